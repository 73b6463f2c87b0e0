/*
 * Runs steps against the world and judges them by comparing whole states taken around the run.
 * CheckStep starts with RunStep, which fills the outcome with the success, the number of recorded
 * steps and the state after; that number then says how many undos and redos to do. Problems come
 * back as text, empty when all held, and a standard exception from a run, an undo or a redo
 * becomes part of that text. The state before comes from the caller, so nothing may run in the
 * world between taking it and the check.
 */
#include "UndoStep.h"

#include <exception>
#include <utility>

#include "app/commands/AppCommand.h"
#include "app/commands/uUndoRedo.h"
#include "base/string/OsPath.h"

namespace undotest {

TStep RunThenRecord(std::string what, TCommand forward, TCommand inverse) {
  return {std::move(what), TEffect::kUndoable, [forward, inverse](CUndoWorld& world) {
            // A failed command returns before AddCommand, so in this order a failure records
            // nothing.
            if (!forward->Execute()) return false;
            world.History().AddCommand(*inverse, *forward);
            return true;
          }};
}

TStep RecordThenRun(std::string what, TCommand forward, TCommand inverse) {
  return {std::move(what), TEffect::kUndoable, [forward, inverse](CUndoWorld& world) {
            // Recorded before it runs, so a command that fails still leaves its undo step behind;
            // RunStep counts it and UndoFailedStep has to undo it.
            world.History().AddCommand(*inverse, *forward);
            return forward->Execute();
          }};
}

TStep RunAlone(std::string what, TCommand command, TEffect effect) {
  return {std::move(what), effect, [command](CUndoWorld&) { return command->Execute(); }};
}

// A row's index is its parameter in the table test and goes into its seed there, so a row put in
// the middle shifts the seeds of those after it.
const std::vector<TRow>& AllRows() {
  static const std::vector<TRow> rows = [] {
    std::vector<TRow> all;
    for (std::vector<TRow> (*group)() : {ObjectRows, CompositeRows, DocumentRows, ProjectRows, ModelRows}) {
      std::vector<TRow> some = group();
      all.insert(all.end(), some.begin(), some.end());
    }
    return all;
  }();
  return rows;
}

std::string RunStep(CUndoWorld& world, const TStep& step, const TState& before, TOutcome& outcome) {
  const int position = world.History().GetCurPos();
  std::string thrown;
  outcome.succeeded = false;
  try {
    outcome.succeeded = step.run(world);
  } catch (const std::exception& e) {
    thrown = " (threw \"" + Text(e.what()) + "\")";
  }
  // Taken after a throw too, since a failed command may have changed documents before it gave up.
  outcome.after = world.State();
  outcome.recorded = world.History().GetCurPos() - position;
  const std::string done = (outcome.succeeded ? "succeeded" : "failed") + thrown;
  if (outcome.recorded < 0) return "the step " + done + " and took steps out of the history";
  switch (step.effect) {
    case TEffect::kNoDocumentChange:
      if (outcome.recorded != 0) return "the step " + done + " and recorded an undo step";
      if (outcome.after != before) return "the step " + done + " and changed a document:\n" + Difference(before, outcome.after);
      return std::string();
    case TEffect::kSavesFiles:
      // The states are not compared here: a save may take new file names, and those are part of
      // the state.
      return outcome.recorded == 0 ? std::string() : "the save " + done + " and recorded an undo step";
    case TEffect::kUndoable:
      // This holds for failed steps as well. When something was recorded, the change is left for
      // the callers to judge by undoing it.
      if (outcome.recorded == 0 && outcome.after != before)
        return "the step " + done + " and left the documents changed with no undo step:\n" +
               Difference(before, outcome.after);
      return std::string();
  }
  return std::string();
}

namespace {

template <class Run>
bool Guarded(Run run, std::string& thrown) {
  try {
    return run();
  } catch (const std::exception& e) {
    // Written on a throw; a run that just returns false leaves thrown as it was.
    thrown = " (threw \"" + Text(e.what()) + "\")";
    return false;
  }
}

}  // namespace

bool Undo(CUndoWorld& world, std::string& thrown) {
  return Guarded([&world] { return world.History().Undo(); }, thrown);
}

bool Redo(CUndoWorld& world, std::string& thrown) {
  return Guarded([&world] { return world.History().Redo(); }, thrown);
}

std::string UndoFailedStep(CUndoWorld& world, const TState& before, const TOutcome& outcome) {
  std::string thrown;
  // Undoes just what this step recorded, so that earlier steps of a sequence stay done.
  for (int i = 0; i < outcome.recorded; ++i)
    if (!Undo(world, thrown))
      return std::string("the step failed and its undo fails too") + thrown +
             (outcome.after == before ? " (the documents are unchanged)" : ":\n" + Difference(before, world.State()));
  const TState undone = world.State();
  return undone == before ? std::string() : "the step failed and its undo did not give the documents back:\n" +
                                                Difference(before, undone);
}

std::string CheckStep(CUndoWorld& world, const TStep& step, const TState& before) {
  TOutcome outcome;
  std::string problem = RunStep(world, step, before, outcome);
  if (!problem.empty() || outcome.recorded == 0) return problem;
  if (!outcome.succeeded) return UndoFailedStep(world, before, outcome);
  const TState& after = outcome.after;
  std::string thrown;
  // The second pass starts from what redo made, not from the first run, and so finds a command
  // that can be undone once but not after its redo.
  for (const char* pass : {"", " again"}) {
    for (int i = 0; i < outcome.recorded; ++i)
      if (!Undo(world, thrown))
        return std::string("undo") + pass + " failed" + thrown + "; the documents are then:\n" +
               Difference(before, world.State());
    const TState undone = world.State();
    if (undone != before) return std::string("undo") + pass + " did not give the documents back:\n" + Difference(before, undone);
    for (int i = 0; i < outcome.recorded; ++i)
      if (!Redo(world, thrown)) return std::string("redo") + pass + " failed" + thrown;
    const TState redone = world.State();
    if (redone != after) return std::string("redo") + pass + " did not make the same documents:\n" + Difference(after, redone);
  }
  return std::string();
}

std::string Text(const AnsiString& text) {
  std::string out;
  return zel::ToOsPath(text.c_str(), out) ? out : std::string(text.c_str());
}

// Project, type, name, as in U/CUmlClassDgm/クラス①; the constructor takes the name before the type.
std::string Text(const TUML::CPrjDataID& id) {
  return Text(id.GetProjectName()) + "/" + Text(id.GetDataType()) + "/" + Text(id.GetDataName());
}

std::string Text(const TPoint& point) { return "(" + std::to_string(point.x) + "," + std::to_string(point.y) + ")"; }

}  // namespace undotest
