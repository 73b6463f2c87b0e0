#pragma once
// One user action as its creator carries it out: the command and its
// inverse built from the world's present state, then run and recorded in
// the creator's order. The table of rows builds them; the checks run them
// against the real application object and compare the documents byte for
// byte.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "UndoWorld.h"

namespace TUML {
class CAppCommand;
}

namespace undotest {

// The choices of a row: seeded, so that a sequence can be replayed. Fail()
// says when a row should aim at something that is not there (or a name
// that is taken), so that its command fails.
class CPick {
 public:
  CPick(std::uint32_t seed, int failPercent) : m_Random(seed), m_FailPercent(failPercent) {}
  // 0 to n - 1; n at least 1.
  int Below(int n) { return static_cast<int>(m_Random() % static_cast<std::uint32_t>(n)); }
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool Chance(int percent) { return Below(100) < percent; }
  bool Fail() { return Chance(m_FailPercent); }
  template <class T>
  const T& One(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
  }

 private:
  std::mt19937 m_Random;
  int m_FailPercent;
};

using TCommand = std::shared_ptr<TUML::CAppCommand>;

// What a step does to the documents, for what the checks expect of it.
enum class TEffect {
  // An edit: what changes is recorded, and undo gives it back.
  kUndoable,
  // Selection, run mode, redraw, windows, the tab bar: no document changes.
  kNoDocumentChange,
  // Writes files and takes new file names: never recorded, kept out of
  // the random sequences.
  kSavesFiles,
};

struct TStep {
  // What was done with which values, for a failing sequence's replay.
  std::string what;
  TEffect effect = TEffect::kUndoable;
  // The creator's part: runs and records; true when its command succeeded.
  std::function<bool(CUndoWorld&)> run;
};

// The creator's two orders, and a command no one records.
TStep RunThenRecord(std::string what, TCommand forward, TCommand inverse);
TStep RecordThenRun(std::string what, TCommand forward, TCommand inverse);
TStep RunAlone(std::string what, TCommand command, TEffect effect);

template <class Command>
std::shared_ptr<Command> Make() {
  return std::make_shared<Command>();
}

// Aims a document command at the document.
template <class Command>
void Aim(Command& command, const TUML::CPrjDataID& id) {
  command.m_sPrjName = id.GetProjectName();
  command.m_sDgmName = id.GetDataName();
  command.m_sDgmType = id.GetDataType();
}

// A row of the table: one command class (or one creator of several) and
// how its step is built from the present state; nullopt when the state
// offers nothing to aim at.
struct TRow {
  const char* name;
  std::function<std::optional<TStep>(CUndoWorld&, CPick&)> build;
  // False for a row too slow to draw often: its own checks alone.
  bool inSequences = true;
};

// The rows of each group of commands; the table is all of them.
std::vector<TRow> ObjectRows();
std::vector<TRow> CompositeRows();
std::vector<TRow> DocumentRows();
std::vector<TRow> ProjectRows();
std::vector<TRow> ModelRows();
const std::vector<TRow>& AllRows();

// Runs the step in the world and checks it: a step that fails leaves the
// documents as they were unless it recorded undo steps, and then one undo
// gives them back; the steps a successful one recorded, undone, give back
// the state before byte for byte and, redone, the state after; undone
// again and redone again the same. Empty when all holds, else what did not.
std::string CheckStep(CUndoWorld& world, const TStep& step, const TState& before);

// What running a step did.
struct TOutcome {
  bool succeeded = false;
  // Steps it added to the history.
  int recorded = 0;
  TState after;
};

// Runs the step without undoing it: the rule of failing and unrecorded
// commands alone.
std::string RunStep(CUndoWorld& world, const TStep& step, const TState& before, TOutcome& outcome);

// A step that failed but recorded: its undo must give back the state
// before. Leaves the world there.
std::string UndoFailedStep(CUndoWorld& world, const TState& before, const TOutcome& outcome);

// The history's undo and redo as the main window's actions run them: an
// exception is reported as a failure.
bool Undo(CUndoWorld& world, std::string& thrown);
bool Redo(CUndoWorld& world, std::string& thrown);

// Text helpers for the step descriptions.
std::string Text(const AnsiString& text);
std::string Text(const TUML::CPrjDataID& id);
std::string Text(const TPoint& point);

}  // namespace undotest
