/*
 * Drives the undo list with steps that write their name into a shared journal when they run, so a
 * test can read which commands ran and in what order. A recorded step is a pair, an undo and a
 * redo, and the list's position is the index of the newest step still done, -1 when there is none.
 * The journal also counts the living steps, which shows when the list frees its clones. The tests
 * declare it before the list, so that it is destroyed after the steps that write to it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "app/commands/uUndoRedo.h"

using cmdtest::CJournal;
using cmdtest::CStep;
using cmdtest::LogEntries;

namespace {

// Records steps 0..n-1 as ("u<i>", "r<i>").
void Record(TUML::CUndoRedoList& list, CJournal& journal, int from, int to) {
  // The upper bound is left out, so a test can go on numbering: 3 to 4 adds step 3 alone. Both
  // commands are temporaries, so what runs later can only be the list's own clones.
  for (int i = from; i < to; ++i)
    list.AddCommand(CStep(journal, "u" + std::to_string(i)), CStep(journal, "r" + std::to_string(i)));
}

// Undoes everything that can be undone, then redoes everything: the journal
// shows which steps are kept and where the position was.
std::vector<std::string> Walk(TUML::CUndoRedoList& list, CJournal& journal) {
  // Drops earlier runs so the result holds this walk alone. No step may be set to fail here: a
  // failed undo keeps the position, CanUndo stays true and the loop would not end. Afterwards all
  // kept steps are done, wherever the position was before.
  journal.runs.clear();
  while (list.CanUndo()) list.Undo();
  while (list.CanRedo()) list.Redo();
  return journal.runs;
}

using Runs = std::vector<std::string>;

// A step that writes down when it is told to keep what its next run needs.
class CKeepingStep : public CStep {
 public:
  CKeepingStep(CJournal& journal, const std::string& name) : CStep(journal, name), m_Journal(journal), m_Name(name) {}
  // The list stores clones, so without this override the stored copy would be a plain CStep and
  // its KeepForRedo would write nothing.
  CKeepingStep* Clone() const override { return new CKeepingStep(*this); }
  void KeepForRedo() override { m_Journal.runs.push_back("keep " + m_Name); }

 private:
  CJournal& m_Journal;
  std::string m_Name;
};

}  // namespace

TEST(UndoRedoList, ANewListHasNothingToUndoOrRedo) {
  modeltest::LogToTempFile log;
  TUML::CUndoRedoList list;
  EXPECT_FALSE(list.CanUndo());
  EXPECT_FALSE(list.CanRedo());
  EXPECT_FALSE(list.Undo());
  EXPECT_FALSE(list.Redo());
  // A refused call is not silent: it returns false and leaves one log entry.
  EXPECT_EQ((Runs{"uUndoRedo.cpp: CUndoRedoList::Undo: CUndoRedoList::Undo() アンドゥが出来ない状態で実行した",
                  "uUndoRedo.cpp: CUndoRedoList::Redo: CRedoRedoList::Redo() リドゥが出来ない状態で実行した"}),
            LogEntries(log.Text()));
}

TEST(UndoRedoList, UndoAndRedoRunTheRecordedClonesAndMoveThePosition) {
  CJournal journal;
  TUML::CUndoRedoList list;
  Record(list, journal, 0, 3);
  // Only the list's clones are left after the originals went.
  EXPECT_EQ(6, journal.alive);
  EXPECT_EQ(2, list.GetCurPos());

  // From position 2, three undos lead to -1, where nothing is left to undo, and one redo leads to
  // 0, with steps 1 and 2 still to redo.
  EXPECT_TRUE(list.Undo());
  EXPECT_TRUE(list.Undo());
  EXPECT_TRUE(list.Undo());
  EXPECT_FALSE(list.CanUndo());
  EXPECT_EQ(-1, list.GetCurPos());
  EXPECT_TRUE(list.Redo());
  EXPECT_EQ(0, list.GetCurPos());
  EXPECT_EQ((Runs{"u2", "u1", "u0", "r0"}), journal.runs);
  EXPECT_TRUE(list.CanUndo());
  EXPECT_TRUE(list.CanRedo());
}

// Also before an undo that fails: the step stays and may be undone again.
TEST(UndoRedoList, TheRedoIsToldToKeepWhatItNeedsBeforeEachUndoThroughItsChildren) {
  CJournal journal;
  TUML::CUndoRedoList list;
  CStep redo(journal, "r0");
  redo.InsertToCollection(CKeepingStep(journal, "child"), 0);
  list.AddCommand(CStep(journal, "u0"), redo);
  // The failing undo still writes "u0", and the child was told to keep before it. The second undo
  // repeats both, hence two keeps for a single redo.
  journal.failing = {"u0"};
  EXPECT_FALSE(list.Undo());
  journal.failing.clear();
  EXPECT_TRUE(list.Undo());
  EXPECT_TRUE(list.Redo());
  EXPECT_EQ((Runs{"keep child", "u0", "keep child", "u0", "r0"}), journal.runs);
}

TEST(UndoRedoList, TheBufferKeepsTheNewestTwentySteps) {
  CJournal journal;
  {
    TUML::CUndoRedoList list;
    // One step too many: step 0 goes, and the 20 pairs left are 40 living clones. The walk then
    // holds u20 down to u1 at 0 to 19 and starts redoing with r1 at 20.
    Record(list, journal, 0, 21);
    EXPECT_EQ(20, list.GetStepCount());
    EXPECT_EQ(19, list.GetCurPos());
    EXPECT_EQ(40, journal.alive);
    const Runs walk = Walk(list, journal);
    EXPECT_EQ("u20", walk.front());
    EXPECT_EQ("u1", walk[19]);
    EXPECT_EQ("r1", walk[20]);
  }
  EXPECT_EQ(0, journal.alive);
}

TEST(UndoRedoList, RecordingAfterUndoDiscardsTheUndoneSteps) {
  CJournal journal;
  TUML::CUndoRedoList list;
  Record(list, journal, 0, 3);
  // Two undos leave step 0 done. Recording step 3 then drops steps 1 and 2 with their clones, so
  // two pairs remain.
  list.Undo();
  list.Undo();
  Record(list, journal, 3, 4);
  EXPECT_EQ(2, list.GetStepCount());
  EXPECT_EQ(1, list.GetCurPos());
  EXPECT_FALSE(list.CanRedo());
  EXPECT_EQ(4, journal.alive);
  EXPECT_EQ((Runs{"u3", "u0", "r0", "r3"}), Walk(list, journal));
}

TEST(UndoRedoList, AFailingOrThrowingCommandKeepsThePosition) {
  modeltest::LogToTempFile log;
  CJournal journal;
  TUML::CUndoRedoList list;
  Record(list, journal, 0, 2);
  journal.failing = {"u1"};
  EXPECT_FALSE(list.Undo());
  EXPECT_EQ(1, list.GetCurPos());
  EXPECT_TRUE(list.CanUndo());

  journal.failing.clear();
  journal.throwing = {"u1"};
  modeltest::ExpectThrow<std::runtime_error>([&] { list.Undo(); }, "壊れた u1");
  EXPECT_EQ(1, list.GetCurPos());
  // Undo logs what it passes on; Redo passes it on unlogged.
  EXPECT_EQ((Runs{"uUndoRedo.cpp: CUndoRedoList::Undo: auto dump infomation.",
                  "uUndoRedo.cpp: CUndoRedoList::Undo: 例外発生(壊れた u1)"}),
            LogEntries(log.Text()));

  journal.throwing.clear();
  // Neither the failure nor the exception used up step 1, so it can still be undone. That moves
  // the position to 0, which the throwing redo must keep.
  ASSERT_TRUE(list.Undo());
  journal.throwing = {"r1"};
  modeltest::ExpectThrow<std::runtime_error>([&] { list.Redo(); }, "壊れた r1");
  EXPECT_EQ(0, list.GetCurPos());
  EXPECT_EQ(2u, LogEntries(log.Text()).size());
}

TEST(UndoRedoList, ShrinkingDropsUndoneStepsFirstThenTheOldest) {
  const struct {
    const char* what;
    int steps;
    int undos;
    int size;
    int pos;
    Runs walk;
  } cases[] = {
      // Five steps at position 1 shrunk to 2: the two done steps stay.
      {"undone steps go first", 5, 3, 2, 1, {"u1", "u0", "r0", "r1"}},
      {"then the oldest done ones", 5, 1, 2, 1, {"u3", "u2", "r2", "r3"}},
      {"some undone stay", 5, 4, 3, 0, {"u0", "r0", "r1", "r2"}},
      {"nothing above the size", 3, 1, 3, 1, {"u1", "u0", "r0", "r1", "r2"}},
      {"zero drops all", 4, 2, 0, -1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CJournal journal;
    TUML::CUndoRedoList list;
    // For "then the oldest done ones", five steps and one undo give position 3. Shrinking to 2
    // drops the undone step 4, then steps 0 and 1; steps 2 and 3 stay, with the position at 1.
    Record(list, journal, 0, c.steps);
    for (int i = 0; i < c.undos; ++i) list.Undo();
    list.SetBufferSize(c.size);
    EXPECT_EQ(c.pos, list.GetCurPos());
    EXPECT_EQ(2 * list.GetStepCount(), journal.alive);
    EXPECT_EQ(c.walk, Walk(list, journal));
  }
}

TEST(UndoRedoList, SizeZeroRecordsNothingAndANegativeSizeIsRefused) {
  modeltest::LogToTempFile log;
  CJournal journal;
  TUML::CUndoRedoList list;
  list.SetBufferSize(0);
  Record(list, journal, 0, 2);
  EXPECT_EQ(0, journal.alive);
  EXPECT_FALSE(list.CanUndo());

  list.SetBufferSize(2);
  Record(list, journal, 0, 3);
  modeltest::ExpectThrow<std::invalid_argument>([&] { list.SetBufferSize(-1); }, "CUndoRedoList::SetBufferSize");
  EXPECT_EQ((Runs{"uUndoRedo.cpp: CUndoRedoList::SetBufferSize: 不正な引数(iSize=-1)"}), LogEntries(log.Text()));
  // The size of 2 still holds.
  Record(list, journal, 3, 4);
  // The three steps before the refused call left 1 and 2; step 3 pushes out 1.
  EXPECT_EQ(2, list.GetStepCount());
}
