// Editing a diagram in its window as the user does: drags, Ctrl+A,
// Delete and the z-order actions, aligning, centring and distributing,
// label moves, double clicks and the keys of the screen. After each edit
// Ctrl+Z gives back the document byte for byte and Ctrl+Y the edited one.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DgmEditWorld.h"
#include "drawing/ChangeModelIF.h"
#include "forms/diagram/ClassEditWindow.h"
#include "model/classes/UmlClassDictionary.h"
#include "model/classes/UmlClassModel.h"
#include "forms/dialogs/SelectClass.h"
#include "ui/docking/FrmMemoWnd.h"

namespace {

using dgmedit::CEditWorld;
using dgmedit::Lines;
using dgmedit::Placed;

using Figures = std::vector<std::unique_ptr<TUML::CDrawUMLBase>>;

// The pointers are borrowed: the figures keep ownership, so the vector passed in has to live as
// long as the view is used.
std::vector<const TUML::CDrawUMLBase*> View(const Figures& figures) {
  std::vector<const TUML::CDrawUMLBase*> view;
  for (const auto& figure : figures) view.push_back(figure.get());
  return view;
}

// Three memos side by side, a package below them and a line from M1 to M2.
Figures MemoRow() {
  // The order of the pushes is the drawing order, front-most first, so a fresh window lists M1,
  // M2, M3, L, P and several tests compare with exactly that. Two tests also cast by index:
  // figures[0] has to stay a memo and figures[3] the line.
  Figures figures;
  figures.push_back(Placed<TUML::CDrawMemo>("M1", 2000, 2000, 8000, 5000));
  figures.push_back(Placed<TUML::CDrawMemo>("M2", 14000, 3000, 6000, 5000));
  figures.push_back(Placed<TUML::CDrawMemo>("M3", 26000, 4000, 8000, 6000));
  figures.push_back(apptest::Line("L", "M1", "M2"));
  figures.push_back(Placed<TUML::CDrawPackage>("P", 2000, 16000, 30000, 16000));
  return figures;
}

// The edit, then Ctrl+Z (the start again, byte for byte) and Ctrl+Y (the
// edit again).
void ExpectUndoAndRedo(CEditWorld& world, const std::string& start) {
  // Exactly one undo step may lie between start and now, as a single Undo has to reach start. The
  // inequality catches an edit that changed nothing, which would otherwise pass both comparisons.
  // The world is left in the edited state, with the step available to undo again.
  const std::string edited = world.Document();
  EXPECT_NE(edited, start);
  world.Undo();
  EXPECT_TRUE(dgmedit::SameDocument(world.Document(), start));
  world.Redo();
  EXPECT_TRUE(dgmedit::SameDocument(world.Document(), edited));
}

TEST(DgmEdit, ADragIsOneUndoStepRecordedAfterTheScreenMovedTheObjects) {
  const Figures figures = MemoRow();
  CEditWorld world(View(figures));
  const std::string start = world.Document();
  world.Select({"M1", "M2"});
  // Drops what building the window and selecting recorded, so that only lines caused by the drag
  // are counted.
  world.w.recorder.Lines.clear();
  world.Drag(world.Centre("M1"), dgmedit::Offset(world.Centre("M1"), 3000, 1000));
  // Only M1 is gripped, but both selected memos move by the same amount: M1 from (2000, 2000) and
  // M2 from (14000, 3000), each by (3000, 1000).
  EXPECT_EQ(world.Position("M1"), TPoint(5000, 3000));
  EXPECT_EQ(world.Position("M2"), TPoint(17000, 4000));
  EXPECT_TRUE(world.Modified());
  Lines updates;
  // rfind with position 0 tests the start of the line only, so the name occurring later in a line
  // is not counted.
  for (const std::string& line : world.w.recorder.Lines)
    if (line.rfind("OnUpdateDgmData", 0) == 0) updates.push_back(line);
  // The single drag sends two update notices, yet it has to be one undo step, which the helper
  // checks with its single Undo.
  EXPECT_EQ(updates.size(), 2u);
  ExpectUndoAndRedo(world, start);
  EXPECT_TRUE(world.w.messages.empty());
}

// Containers take what is dropped on them; undo gives back the places,
// the parents and the drawing order, also of what a dropped container
// holds.
TEST(DgmEdit, ADropIntoAContainerIsUndoneWithItsParentsAndItsDrawingOrder) {
  // Each case builds its own figures, drags one of them and states the parents and the drawing
  // order expected afterwards.
  struct Case {
    const char* name;
    std::function<Figures()> figures;
    const char* dragged;
    TPoint grip;  // from the dragged object's top-left
    TPoint by;
    Lines parents;  // of the IDs dragged and held: "ID:parent"
    Lines order;    // front-most first, after the drop
  };
  const Case cases[] = {
      {"a class into a package",
       [] {
         Figures f;
         f.push_back(apptest::ClassShape("C", "C", 40000));
         f.push_back(Placed<TUML::CDrawPackage>("P", 2000, 16000, 30000, 16000));
         return f;
       },
       "C", TPoint(4000, 3000), TPoint(-30000, 20000), {"C:P"}, {"C", "P"}},
      {"a package holding a class into a package in front of it",
       [] {
         // Q starts behind P. Moved by (30000, 3000) it covers 32000 to 44000 across and 5000 to
         // 15000 down, wholly inside P. It then has to stand in front of P, with K still in front
         // of Q and still its child.
         Figures f;
         f.push_back(Placed<TUML::CDrawPackage>("P", 30000, 2000, 20000, 16000));
         f.push_back(Placed<TUML::CDrawMemo>("K", 4000, 6000, 6000, 4000, "Q"));
         f.push_back(Placed<TUML::CDrawPackage>("Q", 2000, 2000, 12000, 10000));
         return f;
       },
       "Q", TPoint(1000, 3000), TPoint(30000, 3000), {"Q:P", "K:Q"}, {"K", "Q", "P"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Figures figures = c.figures();
    CEditWorld world(View(figures));
    const std::string start = world.Document();
    // The grip is counted from the top-left corner because the centre may belong to something
    // else: the centre of Q is (8000, 7000), which lies on K, while the grip (3000, 5000) touches
    // Q alone.
    const TPoint at = dgmedit::Offset(world.Position(c.dragged), c.grip.x, c.grip.y);
    world.Drag(at, dgmedit::Offset(at, c.by.x, c.by.y));
    Lines parents;
    // Only the ID before the colon is taken from the expected entry; the parent after it is read
    // from the screen. "K:Q" therefore comes out as "K:" and the real parent of K, and a mismatch
    // shows both.
    for (const std::string& entry : c.parents) {
      const std::string id = entry.substr(0, entry.find(':'));
      parents.push_back(id + ":" + world.Parent(id.c_str()));
    }
    EXPECT_EQ(parents, c.parents);
    // The screen's order reduced to the IDs the case names. Their relative order is kept, so a
    // figure the case does not list cannot disturb the comparison.
    Lines order;
    for (const std::string& id : world.ScreenIDs())
      if (std::find(c.order.begin(), c.order.end(), id) != c.order.end()) order.push_back(id);
    EXPECT_EQ(order, c.order);
    ExpectUndoAndRedo(world, start);
    EXPECT_TRUE(world.w.messages.empty()) << world.w.messages.front();
  }
}

TEST(DgmEdit, CtrlASelectsEverythingOnlyWithTheScreenFocusedInSelectMode) {
  const Figures figures = MemoRow();
  {
    CEditWorld world(View(figures));
    world.Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(world.SelectedIDs(), (Lines{"M1", "M2", "M3", "L", "P"}));
    // Five objects are selected at once, but only one notice goes out. Selecting is no edit
    // either: there is nothing to undo and the document stays unmodified.
    EXPECT_EQ(world.w.recorder.Lines, (Lines{"OnSelectedDgmData P/CUmlClassDgm/編集 "}));
    EXPECT_FALSE(world.CanUndo());
    EXPECT_FALSE(world.Modified());
  }
  {
    CEditWorld world(View(figures));
    // With the focus in the zoom box the shortcut must not reach the diagram, so the selection
    // stays empty.
    world.window->cmbZoom->SetFocus();
    world.Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(world.SelectedIDs(), Lines{});
  }
  {
    CEditWorld world(View(figures));
    // The focus is left alone here; only the mode differs from the first block.
    world.screen->SetRunMode(TZelUmlScreen::rmRectPos);
    world.Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(world.SelectedIDs(), Lines{});
  }
}

// Delete with any modifier deletes the selection with the line attached to
// it, as one step undone by the whole diagram as it was.
TEST(DgmEdit, DeleteWithAnyModifierDeletesTheSelectionAndItsLines) {
  const Figures figures = MemoRow();
  // Each modifier gets its own window, so every pass starts from the full row and an empty undo
  // history.
  for (Qt::KeyboardModifiers mods :
       {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
        Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier)}) {
    SCOPED_TRACE(static_cast<int>(mods));
    CEditWorld world(View(figures));
    const std::string start = world.Document();
    world.Select({"M1", "M3"});
    world.Key(Qt::Key_Delete, mods);
    // L is not selected but ends at M1, so it goes with it. M2, its other end, stays.
    EXPECT_EQ(world.ScreenIDs(), (Lines{"M2", "P"}));
    EXPECT_TRUE(world.Modified());
    ExpectUndoAndRedo(world, start);
    // The helper ended with a redo, so the memos are deleted again at this point. One more undo
    // brings back all five objects in their old drawing order, L included.
    world.Undo();
    EXPECT_EQ(world.ScreenIDs(), (Lines{"M1", "M2", "M3", "L", "P"}));
    EXPECT_TRUE(world.w.messages.empty());
  }
}

TEST(DgmEdit, DeleteDoesNothingWithoutASelectionOrWithTheFocusElsewhere) {
  const Figures figures = MemoRow();
  {
    CEditWorld world(View(figures));
    world.Key(Qt::Key_Delete);
    world.Key(Qt::Key_Delete);
    EXPECT_EQ(world.ScreenIDs().size(), 5u);
    EXPECT_FALSE(world.CanUndo());
  }
  {
    CEditWorld world(View(figures));
    world.Select({"M1"});
    world.window->cmbZoom->SetFocus();
    world.Key(Qt::Key_Delete);
    EXPECT_EQ(world.ScreenIDs().size(), 5u);
    // An action works out its enabled state in Update, so it has to be called before GetEnabled is
    // read.
    world.window->actDelete->Update();
    EXPECT_FALSE(world.window->actDelete->GetEnabled());
    // The z-order needs no focus.
    world.window->actMoveBack->Update();
    EXPECT_TRUE(world.window->actMoveBack->GetEnabled());
  }
}

// The file keeps the screen's order, front-most first.
TEST(DgmEdit, TheZOrderActionsMoveTheSelectionAsABlockAndTheFileFollows) {
  struct Case {
    // A pointer to member lets the table name an action before any window exists; it is applied to
    // the window of each case with ->*.
    Actnlist::TAction* TfrmChildDgm::*action;
    Lines order;
  };
  // The start is A, B, C, D with B and D selected. One step to the front takes B past A and D past
  // C. One step back takes B behind C, while D is already last and stays, so the result equals
  // that of the move to the very back.
  const Case cases[] = {
      {&TfrmChildDgm::actMoveMostFront, {"B", "D", "A", "C"}},
      {&TfrmChildDgm::actMoveMostBack, {"A", "C", "B", "D"}},
      {&TfrmChildDgm::actMoveFront, {"B", "A", "D", "C"}},
      {&TfrmChildDgm::actMoveBack, {"A", "C", "B", "D"}},
  };
  Figures figures;
  int left = 2000;
  for (const char* id : {"A", "B", "C", "D"}) {
    figures.push_back(Placed<TUML::CDrawMemo>(id, left, 2000, 6000, 4000));
    left += 10000;
  }
  for (const Case& c : cases) {
    CEditWorld world(View(figures));
    SCOPED_TRACE(dgmedit::Bytes((world.window->*c.action)->GetName()));
    const std::string start = world.Document();
    world.Select({"B", "D"});
    world.Pick(world.window->*c.action);
    EXPECT_EQ(world.ScreenIDs(), c.order);
    // The result is not needed here. The call comes first so that the order in the diagram data,
    // read next, can be compared with that on the screen.
    world.Document();
    EXPECT_EQ(apptest::ObjectNames(world.w.Diagram(world.id)), c.order);
    EXPECT_TRUE(world.Modified());
    ExpectUndoAndRedo(world, start);
  }
}

// One memo per entry: ID, left, top, width (height 4000).
struct Memo {
  const char* id;
  int left;
  int top;
  int width;
};

// The memos keep the order given, front-most first, and all have the height 4000, which the
// expected places of the vertical arrangements rely on.
Figures Memos(const std::vector<Memo>& memos) {
  Figures figures;
  for (const Memo& m : memos) figures.push_back(Placed<TUML::CDrawMemo>(m.id, m.left, m.top, m.width, 4000));
  return figures;
}

// The examples of the rules with their exact positions: each arrangement
// is one step, undone and redone whole.
TEST(DgmEdit, AligningCentringAndDistributingPutTheObjectsOnTheirExactPlaces) {
  struct Case {
    const char* name;
    Actnlist::TAction* TfrmChildDgm::*action;
    std::vector<Memo> memos;
    std::vector<TPoint> after;  // in the order of memos
  };
  // A covers 0 to 10000 across and 2000 to 6000 down, B 30000 to 34000 and 9000 to 13000. Right
  // puts A at 34000 - 10000 = 24000. The centres use the middle of the area around both: 17000
  // across, so A goes to 12000 and B to 15000, and 7500 down, so both tops become 5500.
  const std::vector<Memo> pair = {{"A", 0, 2000, 10000}, {"B", 30000, 9000, 4000}};
  // In the spreads the outer two stay, and the far edge of the first counts as left + width - 1.
  // "Spread across": 40000 - 9999 - 10000 leaves 20001, half of it cut to 10000, so M goes to 9999
  // + 10000 = 19999. With four memos 20001 - 3999 - 8000 leaves 8002, a third of it cut to 2667:
  // M1 goes to 6666, M2 to 6666 + 4000 + 2667 = 13333, and the last gap is 2668.
  const Case cases[] = {
      {"right", &TfrmChildDgm::actMovePositionRight, pair, {TPoint(24000, 2000), TPoint(30000, 9000)}},
      {"left", &TfrmChildDgm::actMovePositionLeft, pair, {TPoint(0, 2000), TPoint(0, 9000)}},
      {"top", &TfrmChildDgm::actMovePositionTop, pair, {TPoint(0, 2000), TPoint(30000, 2000)}},
      {"bottom", &TfrmChildDgm::actMovePositionBottom, pair, {TPoint(0, 9000), TPoint(30000, 9000)}},
      {"vertical centres", &TfrmChildDgm::actMovePositionVCenter, pair,
       {TPoint(12000, 2000), TPoint(15000, 9000)}},
      {"horizontal centres", &TfrmChildDgm::actMovePositionHCenter, pair,
       {TPoint(0, 5500), TPoint(30000, 5500)}},
      {"spread across", &TfrmChildDgm::actMovePositionDivH,
       {{"F", 0, 2000, 10000}, {"M", 12000, 9000, 10000}, {"L", 40000, 4000, 6000}},
       {TPoint(0, 2000), TPoint(19999, 9000), TPoint(40000, 4000)}},
      {"spread edge to edge", &TfrmChildDgm::actMovePositionDivH,
       {{"F", 0, 2000, 10000}, {"M", 12000, 9000, 10000}, {"L", 19999, 16000, 6000}},
       {TPoint(0, 2000), TPoint(9999, 9000), TPoint(19999, 16000)}},
      {"spread, the remainder in the last gap", &TfrmChildDgm::actMovePositionDivH,
       {{"F", 0, 2000, 4000}, {"M1", 5000, 9000, 4000}, {"M2", 10000, 16000, 4000}, {"L", 20001, 23000, 4000}},
       {TPoint(0, 2000), TPoint(6666, 9000), TPoint(13333, 16000), TPoint(20001, 23000)}},
      {"spread down", &TfrmChildDgm::actMovePositionDivV,
       {{"F", 2000, 0, 4000}, {"M", 9000, 5000, 4000}, {"L", 16000, 30000, 4000}},
       {TPoint(2000, 0), TPoint(9000, 14999), TPoint(16000, 30000)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Figures figures = Memos(c.memos);
    CEditWorld world(View(figures));
    const std::string start = world.Document();
    std::vector<const char*> ids;
    for (const Memo& m : c.memos) ids.push_back(m.id);
    world.Select(ids);
    world.Pick(world.window->*c.action);
    // The places are read in the order of the case's memos, not in screen order, so that they line
    // up with the expected list.
    std::vector<TPoint> after;
    for (const Memo& m : c.memos) after.push_back(world.Position(m.id));
    EXPECT_EQ(after, c.after);
    EXPECT_TRUE(world.Modified());
    ExpectUndoAndRedo(world, start);
    // The selection has to survive the undo and the redo, so the user can go on arranging the same
    // objects.
    EXPECT_EQ(world.SelectedIDs().size(), ids.size());
    EXPECT_TRUE(world.w.messages.empty());
  }
}

TEST(DgmEdit, ArrangingTooFewOrUnmovableObjectsOrWithoutRoomTellsWhyAndRecordsNothing) {
  struct Case {
    const char* name;
    Actnlist::TAction* TfrmChildDgm::*action;
    std::vector<const char*> selected;
    const char* message;
  };
  // What counts is the number of movable objects, not of selected ones: two lines have none to
  // align, and two memos with a line are three selected but only two that can be spread.
  const Case cases[] = {
      {"two lines aligned", &TfrmChildDgm::actMovePositionLeft, {"L1", "L2"}, "移動できるオブジェクトが含まれていません"},
      {"two lines centred", &TfrmChildDgm::actMovePositionHCenter, {"L1", "L2"},
       "移動できるオブジェクトが含まれていません"},
      {"two memos and a line spread", &TfrmChildDgm::actMovePositionDivH, {"A", "B", "L1"},
       "移動可能なオブジェクトを少なくとも３つは選択して下さい"},
      {"no room", &TfrmChildDgm::actMovePositionDivH, {"A", "B", "C"},
       "選択したオブジェクトを等間隔に並べるスペースがありません。\n幅または高さに余裕を持たせてから再実行してください。"},
  };
  // C is one unit too far left for a spread: 19998 - 9999 - 10000 = -1. With C at 19999 the free
  // space would be exactly 0, which the "spread edge to edge" case above accepts.
  Figures figures = Memos({{"A", 0, 2000, 10000}, {"B", 12000, 9000, 10000}, {"C", 19998, 16000, 6000}});
  figures.push_back(apptest::Line("L1", "A", "B"));
  figures.push_back(apptest::Line("L2", "B", "C"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A window for each case keeps the messages and the undo history apart, so the list must hold
    // this case's message and nothing else.
    CEditWorld world(View(figures));
    const std::string start = world.Document();
    world.screen->SetSelectedList({});
    TUML::CDrawObjectList selected;
    for (const char* id : c.selected) selected.push_back(world.screen->FindDrawObject(id));
    world.screen->SetSelectedList(selected);
    world.Pick(world.window->*c.action);
    EXPECT_EQ(world.w.messages, Lines{c.message});
    EXPECT_FALSE(world.CanUndo());
    EXPECT_TRUE(dgmedit::SameDocument(world.Document(), start));
  }
}

TEST(DgmEdit, TheAlignActionsAreEnabledByTheNumberOfSelectedObjects) {
  const Figures figures = MemoRow();
  CEditWorld world(View(figures));
  // Update comes first, as the enabled state has to be worked out anew after each change of the
  // selection.
  const auto enabled = [&](Actnlist::TAction* action) {
    action->Update();
    return action->GetEnabled();
  };
  TfrmChildDgm* w = world.window;
  for (const std::vector<const char*>& selected :
       std::vector<std::vector<const char*>>{{"M1"}, {"M1", "M2"}, {"M1", "M2", "M3"}}) {
    world.Select(selected);
    const std::size_t n = selected.size();
    // Aligning, centring and arranging the selection need two objects and distributing needs
    // three, while actArranger is enabled at each of the counts tried.
    EXPECT_EQ(enabled(w->actMovePositionTop), n >= 2) << n;
    EXPECT_EQ(enabled(w->actMovePositionVCenter), n >= 2) << n;
    EXPECT_EQ(enabled(w->actArrangerSelected), n >= 2) << n;
    EXPECT_EQ(enabled(w->actMovePositionDivV), n >= 3) << n;
    EXPECT_TRUE(enabled(w->actArranger));
  }
}

// A container aligned with what it holds: the container goes first and
// carries its contents, which then go to their own places.
TEST(DgmEdit, AContainerAlignedWithItsContentsLeavesBothOnTheLine) {
  Figures figures;
  figures.push_back(Placed<TUML::CDrawMemo>("X", 12000, 20000, 6000, 4000, "P"));
  figures.push_back(Placed<TUML::CDrawPackage>("P", 8000, 16000, 30000, 16000));
  figures.push_back(Placed<TUML::CDrawMemo>("Y", 2000, 2000, 6000, 4000));
  CEditWorld world(View(figures));
  const std::string start = world.Document();
  world.Select({"X", "Y"});
  // The point lies in P, which covers 8000 to 38000 across and 16000 to 32000 down, but clear of
  // X, which ends at 24000 down. Shift adds P to the two objects already selected.
  world.Click(TPoint(9000, 30000), Qt::ShiftModifier);
  ASSERT_EQ(world.SelectedIDs(), (Lines{"X", "P", "Y"}));
  world.Pick(world.window->actMovePositionLeft);
  // Y gives the line at 2000. P moves from 8000 by -6000 and carries X from 12000 to 6000, then X
  // goes on to 2000. In the other order X would reach 2000 first and be carried off to -4000.
  EXPECT_EQ(world.Position("P"), TPoint(2000, 16000));
  EXPECT_EQ(world.Position("X"), TPoint(2000, 20000));
  EXPECT_EQ(world.Position("Y"), TPoint(2000, 2000));
  ExpectUndoAndRedo(world, start);
}

// The memo window as the user answers it: the text typed, then OK or Cancel.
int AnswerMemo(Vcl::TModalRequest& request, const char* text, int answer, std::vector<std::string>& shown) {
  // A modal window of another kind is answered with 1 and not noted in shown, so the size of shown
  // is the number of memo windows opened.
  auto* memo = dynamic_cast<TfrmMemoWnd*>(request.Source);
  if (!memo) return 1;
  // The text is noted before it is overwritten, so the caller can check what the window offered
  // the user.
  shown.push_back(dgmedit::Bytes(memo->memText->GetText()));
  memo->memText->SetText(text);
  return answer;
}

TEST(DgmEdit, ADoubleClickEditsAMemosTextAsOneStepAtItsPlace) {
  Figures figures = MemoRow();
  // The text is set before the window is built, so it belongs to the start state that undo has to
  // bring back.
  static_cast<TUML::CDrawMemo&>(*figures[0]).SetText("前");
  CEditWorld world(View(figures));
  const std::string start = world.Document();
  std::vector<std::string> shown;
  const Vcl::TModalHook previous = Vcl::SetModalHook([&](Vcl::TModalRequest& request) {
    return AnswerMemo(request, "会議メモ①\r\n２行目", Controls::mrOk, shown);
  });
  world.DoubleClick(world.Centre("M1"));
  // The hook refers to local variables of this test, so the previous one has to be put back before
  // they go out of scope.
  Vcl::SetModalHook(previous);
  EXPECT_EQ(shown, Lines{"前"});
  auto* memo = dynamic_cast<TUML::CDrawMemo*>(world.screen->FindDrawObject("M1"));
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(dgmedit::Bytes(memo->GetText()), "会議メモ①\r\n２行目");
  // The edited memo keeps its place in the drawing order; putting it back at the front or the end
  // would change the list.
  EXPECT_EQ(world.ScreenIDs(), (Lines{"M1", "M2", "M3", "L", "P"}));
  EXPECT_EQ(world.screen->GetRunMode(), TZelUmlScreen::rmNormal);
  EXPECT_TRUE(world.Modified());
  ExpectUndoAndRedo(world, start);
}

TEST(DgmEdit, ADoubleClickRecordsNothingOnCancelAndEvenOnOKWithTheSameText) {
  const Figures figures = MemoRow();
  for (int answer : {int(Controls::mrCancel), int(Controls::mrOk)}) {
    CEditWorld world(View(figures));
    std::vector<std::string> shown;
    const Vcl::TModalHook previous = Vcl::SetModalHook(
        [&](Vcl::TModalRequest& request) { return AnswerMemo(request, "", answer, shown); });
    world.DoubleClick(world.Centre("M2"));
    Vcl::SetModalHook(previous);
    // Makes sure the memo window really opened. Without this the Cancel pass would succeed even if
    // the double click did nothing.
    EXPECT_EQ(shown.size(), 1u);
    // OK with the text as it was is still an edit.
    EXPECT_EQ(world.CanUndo(), answer == Controls::mrOk) << answer;
    EXPECT_EQ(world.Modified(), answer == Controls::mrOk) << answer;
  }
}

// Two selected objects, a package or a line: nothing to edit, and no
// window opens; Ctrl+Enter on one memo edits it.
TEST(DgmEdit, ADoubleClickOnWhatHasNoTextOrWithSeveralSelectedEditsNothing) {
  const Figures figures = MemoRow();
  // The first three selections must open nothing. M3, a single memo, is the counter-check that the
  // key does open a window when there is something to edit.
  const std::vector<std::vector<const char*>> selections = {{"M1", "M2"}, {"P"}, {"L"}, {"M3"}};
  for (const auto& selected : selections) {
    SCOPED_TRACE(selected.front());
    CEditWorld world(View(figures));
    TUML::CDrawObjectList objects;
    for (const char* id : selected) objects.push_back(world.screen->FindDrawObject(id));
    world.screen->SetSelectedList(objects);
    // The hook counts each modal window of whatever kind and answers Cancel, so even the window
    // for M3 leaves nothing to undo.
    int asked = 0;
    const Vcl::TModalHook previous =
        Vcl::SetModalHook([&](Vcl::TModalRequest&) { return ++asked, int(Controls::mrCancel); });
    world.Key(Qt::Key_Return, Qt::ControlModifier);
    Vcl::SetModalHook(previous);
    // The comparison with a std::string compares the characters; two plain char pointers would be
    // compared by address.
    EXPECT_EQ(asked, selected.front() == std::string("M3") ? 1 : 0);
    EXPECT_FALSE(world.CanUndo());
    EXPECT_EQ(world.screen->GetRunMode(), TZelUmlScreen::rmNormal);
  }
}

TEST(DgmEdit, AClassBoxWithoutAModelChoosesItsClassAtTheMouse) {
  Figures figures;
  figures.push_back(apptest::ClassShape("C", "Old", 4000));
  // No dictionary is handed to the window, so the class Old has no model and the double click asks
  // for a class. A box whose class is in a dictionary gets the class edit dialog instead, as a
  // later test shows.
  CEditWorld world(View(figures));
  const std::string start = world.Document();
  int asked = 0;
  const Vcl::TModalHook previous = Vcl::SetModalHook([&](Vcl::TModalRequest& request) {
    auto* dialog = dynamic_cast<TfrmSelectClass*>(request.Source);
    if (!dialog) return 1;
    ++asked;
    dialog->cmbPackage->SetText("pkg");
    dialog->cmbClass->SetText("New");
    return int(Controls::mrOk);
  });
  world.DoubleClick(world.Centre("C"));
  Vcl::SetModalHook(previous);
  EXPECT_EQ(asked, 1);
  auto* box = dynamic_cast<TUML::CDrawClass*>(world.screen->FindDrawObject("C"));
  ASSERT_NE(box, nullptr);
  // Both names have to be taken over from the dialog, the package as well as the class.
  EXPECT_EQ(dgmedit::Bytes(box->m_sPackageName + "::" + box->m_sClassName), "pkg::New");
  ExpectUndoAndRedo(world, start);
}

// Enter edits as a double click and Escape clears the selection, only in
// the select mode and with no button held; Delete acts in every mode.
TEST(DgmEdit, EnterAndEscapeActOnlyInSelectModeWithNoButtonHeld) {
  const Figures figures = MemoRow();
  struct Case {
    int runMode;  // -1: select mode with the button held on M1
    bool acts;
  };
  // Numbers from 0 up are cast to RunModeType, so they depend on the order of that enum; 0 is the
  // select mode and the only case in which the keys act.
  const Case cases[] = {{0, true}, {1, false}, {2, false}, {3, false}, {4, false}, {5, false}, {-1, false}};
  for (const Case& c : cases) {
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Escape)}) {
      SCOPED_TRACE(std::to_string(c.runMode) + " " + std::to_string(key));
      CEditWorld world(View(figures));
      world.Select({"M1"});
      std::vector<std::string> shown;
      const Vcl::TModalHook previous =
          Vcl::SetModalHook([&](Vcl::TModalRequest& request) { return AnswerMemo(request, "x", 2, shown); });
      if (c.runMode >= 0) {
        // Another mode starts without a selection; one is left as a
        // gesture of that mode could leave it.
        world.screen->SetRunMode(static_cast<TZelUmlScreen::RunModeType>(c.runMode));
        world.screen->FindDrawObject("M1")->Selected(true);
      } else
        world.Mouse(QEvent::MouseButtonPress, world.Centre("M1"), Qt::LeftButton, Qt::LeftButton);
      // In the case -1 the button is still down at this point and is released only afterwards, so
      // the key arrives in the middle of a gesture.
      world.Key(key);
      if (c.runMode < 0) world.Mouse(QEvent::MouseButtonRelease, world.Centre("M1"), Qt::LeftButton, Qt::NoButton);
      Vcl::SetModalHook(previous);
      const bool escape = key == Qt::Key_Escape;
      EXPECT_EQ(shown.size(), !escape && c.acts ? 1u : 0u);
      // The selection is cleared by Escape where it acts; in all other combinations M1 stays
      // selected, also after Enter has opened the memo window.
      EXPECT_EQ(world.SelectedIDs(), escape && c.acts ? Lines{} : Lines{"M1"});
    }
  }
  CEditWorld world(View(figures));
  world.Select({"M1"});
  // Unlike Enter and Escape, Delete has to work outside the select mode too. M1 goes and takes L
  // with it, so M2, M3 and P remain.
  world.screen->SetRunMode(TZelUmlScreen::rmCnct);
  world.screen->FindDrawObject("M1")->Selected(true);
  world.Key(Qt::Key_Delete);
  EXPECT_EQ(world.ScreenIDs(), (Lines{"M2", "M3", "P"}));
}

// A point of the line's area where its label is hit.
TPoint LabelPoint(TUML::CDrawObject& line, int label) {
  // A label may lie outside the line's own area, so the search goes 3000 beyond it on each side.
  // It runs row by row in steps of 100 and returns the first hit, the topmost and then leftmost
  // one; (-1, -1) means that no point tried hit the label.
  const TRect r = line.FitRect(100, true);
  for (int y = r.Top - 3000; y <= r.Bottom + 3000; y += 100)
    for (int x = r.Left - 3000; x <= r.Right + 3000; x += 100)
      if (line.HitTestInnerObject(x, y, 100) == label) return TPoint(x, y);
  return TPoint(-1, -1);
}

TEST(DgmEdit, ALabelDraggedIsMovedBackAndAgainByUndoAndRedo) {
  Figures figures = MemoRow();
  static_cast<TUML::CDrawCnctLine&>(*figures[3]).SetAssociationName("関連名");
  CEditWorld world(View(figures));
  world.window->Widget()->grab();
  const std::string start = world.Document();
  TUML::CDrawObject* line = world.screen->FindDrawObject("L");
  // The association's name.
  const int label = 0;
  const TPoint at = LabelPoint(*line, label);
  ASSERT_NE(at, TPoint(-1, -1));
  // The position is kept as a value before the drag, since the check is on the distance moved and
  // not on an absolute place.
  const TPoint before = line->InnerObjectCurrentPosition(label);
  world.Drag(at, dgmedit::Offset(at, 3000, -2000));
  const TPoint after = world.screen->FindDrawObject("L")->InnerObjectCurrentPosition(label);
  EXPECT_EQ(TPoint(after.x - before.x, after.y - before.y), TPoint(3000, -2000));
  EXPECT_TRUE(world.Modified());
  ExpectUndoAndRedo(world, start);
  // A drag ending where it began records nothing more.
  world.Undo();
  // The undo has put the label back, so the point found at the start hits it again. The history is
  // then empty, and any step recorded by this drag would make CanUndo true.
  world.Drag(at, at);
  EXPECT_FALSE(world.CanUndo());
}

// Changed models reach the figures that show them, front-most first.
class CModelWatcher : public TUML::CDrawMemo {
 public:
  // The watchers of a test share one list, which therefore shows the order in which they were told
  // and not only that they were.
  explicit CModelWatcher(std::vector<std::string>& heard) : heard_(heard) {}
  void OnChangeModel(const TUML::CPrjDataID* dictionary, const AnsiString& model, bool deleted) override {
    heard_.push_back(dgmedit::Bytes(ID() + " " + dictionary->GetDataName() + " " + model) + (deleted ? " gone" : ""));
  }

 private:
  std::vector<std::string>& heard_;
};

TEST(DgmEdit, AChangedModelReachesTheFiguresThatTakeIt) {
  const Figures figures = MemoRow();
  CEditWorld world(View(figures));
  std::vector<std::string> heard;
  for (const char* id : {"W2", "W1"}) {
    auto* watcher = new CModelWatcher(heard);
    watcher->SetID(id);
    // Both are inserted at index 2, so the later one pushes the earlier one back: W2 is added
    // first and W1 then stands in front of it.
    world.screen->AddDrawObject(watcher, 2);
  }
  ASSERT_EQ(world.ScreenIDs(), (Lines{"M1", "M2", "W1", "W2", "M3", "L", "P"}));
  world.window->OnChangeModel(TUML::CPrjDataID("P", "辞書", "CUmlClassDictionary"), "pkg::A", true);
  // W1 hears of the change before W2 although it was added later, because the order is that of the
  // screen.
  EXPECT_EQ(heard, (Lines{"W1 辞書 pkg::A gone", "W2 辞書 pkg::A gone"}));

}

TEST(DgmEdit, TheAutomaticLayoutPutsTheGeneralClassAboveInOneStep) {
  Figures figures;
  figures.push_back(apptest::ClassShape("Sub", "Sub", 2000));
  figures.push_back(apptest::ClassShape("Base", "Base", 14000));
  figures.push_back(apptest::ClassShape("Other", "Other", 26000));
  auto line = apptest::Line("G", "Sub", "Base");
  line->SetRerationshipKind(3);
  figures.push_back(std::move(line));
  CEditWorld world(View(figures));
  const std::string start = world.Document();
  world.Pick(world.window->actArranger);
  // Only the relation is checked, not exact places: y grows downwards, so the upper class has the
  // smaller y.
  EXPECT_LT(world.Position("Base").y, world.Position("Sub").y);
  EXPECT_TRUE(world.w.messages.empty());
  ExpectUndoAndRedo(world, start);
}

// The class edit dialog of the dictionary window, as that window would
// open it.
class CClassEditDouble : public TUML::IClassEditWindow {
 public:
  void ShowEditWindow(Classes::TComponent* owner, TUML::CUmlClassModel* model, const TUML::CPrjDataNameID& dictionary,
                      int unused, bool bringUp, bool nameEdit) override {
    // Writes each request as one line. The flags add a word only when set, so "pkg::A 辞書 0 owned"
    // stands for an owner given and both bringUp and nameEdit false.
    asked.push_back(dgmedit::Bytes(model->_packageName + "::" + model->_className + " " +
                                   dictionary.GetDataName()) +
                    " " + std::to_string(unused) + (bringUp ? " up" : "") + (nameEdit ? " names" : "") +
                    (owner ? " owned" : ""));
  }
  Lines asked;
};

TEST(DgmEdit, AClassBoxWhoseClassADictionaryHoldsOpensTheClassEditDialogAndRecordsNothing) {
  TUML::CUmlClassModel model;
  model.SetPackageName("pkg");
  model.SetClassName("A");
  TUML::CUmlClassDictionary dictionary;
  dictionary.SetName("辞書");
  dictionary._items.Add(model);
  Figures figures;
  auto box = apptest::ClassShape("C", "A", 4000);
  // The box has to match the model in package and class name; ClassShape was given the class only,
  // so the package is set here.
  box->m_sPackageName = "pkg";
  figures.push_back(std::move(box));
  CEditWorld world(View(figures), {&dictionary});
  CClassEditDouble dialog;
  // The global pointer refers to a local object, so it has to be reset before the test ends.
  TUML::g_ClassEditWindow = &dialog;
  world.DoubleClick(world.Centre("C"));
  // The double click leaves the box selected, so Enter acts on the same box and has to send the
  // same request a second time.
  world.Key(Qt::Key_Return);
  TUML::g_ClassEditWindow = nullptr;
  EXPECT_EQ(dialog.asked, (Lines{"pkg::A 辞書 0 owned", "pkg::A 辞書 0 owned"}));
  // Opening the dialog alone changes nothing in the diagram, so there is no undo step, unlike the
  // choice of a class for a box without a model.
  EXPECT_FALSE(world.CanUndo());
  EXPECT_FALSE(world.Modified());
}

}  // namespace
