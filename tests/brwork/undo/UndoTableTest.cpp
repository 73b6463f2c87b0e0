// Every row of the table, each on the fixture project as it opens: once
// with arguments that exist and once with arguments that do not (or names
// that are taken), each under two seeds. After the step: a failing step
// leaves the documents as they were unless it recorded an undo step, whose
// undo gives them back; a recorded step's undo gives back the documents
// byte for byte, its redo the documents after it, and the same again.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "UndoStep.h"

namespace undotest {
namespace {

class UndoTableTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(UndoTableTest, TheRowGivesTheDocumentsBack) {
  const TRow& row = AllRows()[GetParam()];
  int built = 0;
  for (const int failPercent : {0, 100}) {
    for (std::uint32_t seed = 1; seed <= 2; ++seed) {
      CUndoWorld world;
      CPick pick(seed * 7919u + static_cast<std::uint32_t>(GetParam()), failPercent);
      const std::optional<TStep> step = row.build(world, pick);
      if (!step) continue;
      ++built;
      const TState before = world.State();
      const std::string problem = CheckStep(world, *step, before);
      if (!problem.empty())
        ADD_FAILURE() << step->what << " (seed " << seed << ", failing " << failPercent << "%): " << problem;
    }
  }
  EXPECT_GT(built, 0) << "the fixture offers the row nothing to aim at";
}

std::string RowName(const ::testing::TestParamInfo<std::size_t>& info) {
  std::string name;
  for (const char c : std::string(AllRows()[info.param].name))
    name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Rows, UndoTableTest, ::testing::Range<std::size_t>(0, AllRows().size()), RowName);

}  // namespace
}  // namespace undotest
