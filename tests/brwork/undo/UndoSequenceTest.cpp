// Random sequences of 1 to 30 steps drawn from the table (less the rows
// too slow to draw often, and saves), each on the fixture project as it opens, with arguments taken from the state (and
// now and then ones that are not there). After the sequence, undoing
// everything gives back the documents of the start byte for byte, and
// redoing everything the documents after the sequence. 200 sequences by
// default; ZEL_UNDO_SEQUENCES=N runs N, ZEL_UNDO_SEED=S starts at seed S
// (a failing sequence prints its seed and its steps), and
// ZEL_UNDO_STEPWISE=1 also undoes and redoes every step at once, which
// names the first step whose own undo goes wrong.
#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <string>

#include "UndoStep.h"

namespace undotest {
namespace {

long Setting(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

// The sequence of the seed, its steps written to steps as they are drawn;
// empty when it held, else what went wrong.
std::string RunSteps(std::uint32_t seed, bool stepwise, std::string& steps) {
  CUndoWorld world;
  CPick pick(seed, 10);
  static const std::vector<TRow> rows = [] {
    std::vector<TRow> drawn;
    for (const TRow& row : AllRows())
      if (row.inSequences) drawn.push_back(row);
    return drawn;
  }();
  const TState start = world.State();
  TState now = start;
  const int length = pick.Between(1, 30);
  for (int k = 1; k <= length; ++k) {
    std::optional<TStep> step;
    // Saves are no edits: they take new file names that no undo gives back.
    for (int tries = 0; tries < 50 && (!step || step->effect == TEffect::kSavesFiles); ++tries)
      step = pick.One(rows).build(world, pick);
    if (!step || step->effect == TEffect::kSavesFiles) continue;
    steps += std::to_string(k) + ". " + step->what + "\n";
    if (stepwise) {
      const std::string problem = CheckStep(world, *step, now);
      if (!problem.empty()) return problem;
      now = world.State();
      continue;
    }
    TOutcome outcome;
    std::string problem = RunStep(world, *step, now, outcome);
    if (problem.empty() && !outcome.succeeded && outcome.recorded > 0) {
      problem = UndoFailedStep(world, now, outcome);
      outcome.after = now;
    }
    if (!problem.empty()) return problem;
    now = outcome.after;
  }
  // A failed step undone above stays in the history, to be redone first
  // when it is the last: only the steps undone here are redone.
  std::string thrown;
  int undone = 0;
  for (; world.History().CanUndo(); ++undone)
    if (!Undo(world, thrown)) return "undo all: undo " + std::to_string(undone + 1) + " failed" + thrown;
  const TState first = world.State();
  if (first != start) return "undo all did not give the documents back:\n" + Difference(start, first);
  for (int redone = 0; redone < undone; ++redone)
    if (!Redo(world, thrown)) return "redo all: redo " + std::to_string(redone + 1) + " failed" + thrown;
  const TState redone = world.State();
  if (redone != now) return "redo all did not make the same documents:\n" + Difference(now, redone);
  return std::string();
}

// The sequence of the seed; empty when it held, else its steps and what
// went wrong, also when something outside the steps' own runs threw.
std::string RunSequence(std::uint32_t seed, bool stepwise) {
  std::string steps;
  std::string problem;
  try {
    problem = RunSteps(seed, stepwise, steps);
  } catch (const std::exception& e) {
    problem = "threw \"" + Text(e.what()) + "\"";
  }
  return problem.empty() ? problem : steps + problem;
}

// The sequences run in blocks, so that a parallel test run shares them out.
constexpr long kBlocks = 4;

class UndoSequenceTest : public ::testing::TestWithParam<long> {};

TEST_P(UndoSequenceTest, UndoingEverythingGivesBackTheDocuments) {
  const long count = Setting("ZEL_UNDO_SEQUENCES", 200);
  const auto first = static_cast<std::uint32_t>(Setting("ZEL_UNDO_SEED", 1));
  const bool stepwise = Setting("ZEL_UNDO_STEPWISE", 0) != 0;
  int failures = 0;
  for (long i = GetParam(); i < count && failures < 5; i += kBlocks) {
    const std::uint32_t seed = first + static_cast<std::uint32_t>(i);
    const std::string failure = RunSequence(seed, stepwise);
    if (failure.empty()) continue;
    ++failures;
    ADD_FAILURE() << "sequence of seed " << seed << " (replay: ZEL_UNDO_SEED=" << seed
                  << " ZEL_UNDO_SEQUENCES=1):\n"
                  << failure;
  }
}

INSTANTIATE_TEST_SUITE_P(Blocks, UndoSequenceTest, ::testing::Range<long>(0, kBlocks));

}  // namespace
}  // namespace undotest
