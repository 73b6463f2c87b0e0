/*
 * Drives mouse gestures and run-mode changes on a canvas screen and checks what they do to
 * positions, inner parts, line ends, selection and cursor. The tests build a StateScreen, add
 * figures, feed it presses, moves and releases in client pixels, then compare the figures with
 * what was expected, along with the event strings that the screen's callbacks left in s.events.
 * One client pixel stands for 100 units here, so a press at (20, 20) lands on (2000, 2000).
 * Figures added earlier lie in front of later ones, and a gesture needs its press before its moves
 * and its release.
 */
#include <gtest/gtest.h>

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <stdexcept>

#include "UMLScreenStateTestSupport.h"
#include "ui/canvas/UMLScreenContext.h"

// Moves, handles, run-mode switches inside a press, the tidying of a mode
// change, and figures removed while a gesture holds them.
namespace {

using TUML::CUmlScreenModel;

// Takes the top-left corner alone: a move is judged by it, and the size is not looked at.
TPoint At(const TUML::CDrawObject* obj) { return TPoint(obj->Left(), obj->Top()); }

// The expected points follow from the press at (2000, 2000). For "free" the pointer goes 3 and 7
// pixels away, which adds (300, 700) to both figures: A goes from (1000, 1000) to (1300, 1700) and
// B from (5000, 1000) to (5300, 1700). With the grid the pull on the union's corner gives a total
// shift of 600 by 600, and B gets the same shift, so the distance between the figures is kept.
TEST(UMLScreenStateMove, PositionsAreTheStartPlusTheOffsetSnappedByTheUnionAndLockedToOneAxis) {
  struct Case {
    const char* name;
    bool grid;
    TShiftState shift;
    TPoint to;     // client pixels; the press is at (20, 20)
    TPoint a, b;   // where A and B end up
  } cases[] = {
      {"free", false, TShiftState(), TPoint(23, 27), TPoint(1300, 1700), TPoint(5300, 1700)},
      {"shift keeps the larger axis", false, TShiftState() << ssShift, TPoint(29, 23), TPoint(1900, 1000),
       TPoint(5900, 1000)},
      {"shift on a tie moves vertically", false, TShiftState() << ssShift, TPoint(25, 25), TPoint(1000, 1500),
       TPoint(5000, 1500)},
      // The union's corner (1300, 1100) snaps to (1600, 1600), whatever the pointer.
      {"grid", true, TShiftState(), TPoint(23, 21), TPoint(1600, 1600), TPoint(5600, 1600)},
      {"alt inverts the grid", true, TShiftState() << ssAlt, TPoint(23, 21), TPoint(1300, 1100), TPoint(5300, 1100)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StateScreen s;
    auto* a = s.Add("A", clRed, 1000, 1000, 2000, 2000);
    auto* b = s.Add("B", clBlue, 5000, 1000, 2000, 2000);
    s.screen->SetGridAlignment(c.grid);
    // Both are selected before the press on A, so the drag takes both along and no "selected"
    // event comes up; the single event expected below is the move report.
    a->Selected(true);
    b->Selected(true);
    s.Down(20, 20, c.shift);
    // Several steps: each goes from the start, so nothing adds up.
    s.Move(21, 22, TShiftState(c.shift) << ssLeft);
    // ssLeft tells the screen that the button is still down; a move without it would end the drag.
    s.Move(c.to.x, c.to.y, TShiftState(c.shift) << ssLeft);
    EXPECT_EQ(s.screen->GetCursor(), crMultiDrag);
    s.Up(c.to.x, c.to.y, c.shift);
    EXPECT_EQ(At(a), c.a);
    EXPECT_EQ(At(b), c.b);
    ASSERT_EQ(s.events.size(), 1u);
    EXPECT_EQ(s.events[0].rfind("moved ", 0), 0u);
  }
}

// Traced on the grid of 1600: the move to 46 shifts A by 2000 to 3600, whose nearest grid value is
// 3200. The move to 31 shifts it by 500 to 2100, which goes back to 1600, the start. Nothing has
// moved at the release, so the gesture ends as a click on A does: B is deselected and no move is
// reported.
TEST(UMLScreenStateMove, ASelectionTheGridTakesBackToItsStartIsAClick) {
  StateScreen s;
  auto* a = s.Add("A", clRed, 1600, 1600, 2000, 2000);
  auto* b = s.Add("B", clBlue, 8000, 1600, 2000, 2000);
  s.screen->SetGridAlignment(true);
  a->Selected(true);
  b->Selected(true);
  s.Down(26, 26);
  s.Move(46, 46);
  EXPECT_EQ(At(a), TPoint(3200, 3200));
  // Off the press point, but the union snaps back to where it began.
  s.Move(31, 31);
  s.Up(31, 31);
  EXPECT_EQ(At(a), TPoint(1600, 1600));
  EXPECT_EQ(s.Selected(), "A");
  EXPECT_EQ(s.events, (std::vector<std::string>{"selected B"}));
}

// The press at (8000, 5500) hits C beside its child D. The first move adds (500, 100) once to
// both, although D is selected itself and also belongs to the moving C; counting it twice would
// put D at (3000, 6200).
TEST(UMLScreenStateMove, AChildOfASelectedContainerMovesOnceAndADropReparents) {
  StateScreen s;
  auto* child = s.Add("D", clRed, 2000, 6000, 1000, 1000);
  auto* container = s.Add("C", clLime, 1000, 5000, 8000, 3000);
  auto* other = s.Add("P", clBlue, 20000, 1000, 8000, 8000);
  container->container = true;
  other->container = true;
  child->hierarchyParentID_ = "C";
  container->Selected(true);
  child->Selected(true);
  s.Down(80, 55);
  s.Move(85, 56);
  EXPECT_EQ(At(container), TPoint(1500, 5100));
  EXPECT_EQ(At(child), TPoint(2500, 6100));
  // (25000, 6000) lies inside P, which is a container, so P is the candidate parent while the
  // button is still down. The parent ID is checked after the release.
  s.Move(250, 60);
  EXPECT_EQ(s.screen->ScreenContext()->GetHierarchyParentCandidate(), other);
  s.Up(250, 60);
  EXPECT_EQ(container->hierarchyParentID_, AnsiString("P"));
  EXPECT_EQ(child->hierarchyParentID_, AnsiString("C"));
  EXPECT_EQ(At(child), TPoint(2000 + 17000, 6000 + 500));
  // D is selected too but is left out of the report, and its parent stays C, because the container
  // carries it along. z1 is C's place in the z-order, D having been added before it.
  ASSERT_EQ(s.events.size(), 1u);
  EXPECT_EQ(s.events[0], "moved C from 1000,5000 z1 in ''");
  EXPECT_EQ(s.screen->ScreenContext()->GetHierarchyParentCandidate(), nullptr);
}

// An inner part is dragged within its figure: A itself stays put, and it is selected at the press,
// before any move. The report gives the part's start and its total shift: from 17 to 22 is 5
// pixels, so 500 by 500, although the pointer went out to 27 in between.
TEST(UMLScreenStateMove, AnInnerObjectDragReportsItsTotalDisplacement) {
  StateScreen s;
  auto* a = s.Add("A", clRed, 1000, 1000, 2000, 2000);
  auto* b = s.Add("B", clBlue, 5000, 1000, 2000, 2000);
  a->hasInner = true;
  a->innerPos = TPoint(1500, 1500);
  b->Selected(true);
  s.Down(17, 17);
  EXPECT_EQ(s.Selected(), "A");
  s.Move(27, 22);
  s.Move(22, 22);
  s.Up(22, 22);
  EXPECT_EQ(a->innerPos, TPoint(2000, 2000));
  EXPECT_EQ(At(a), TPoint(1000, 1000));
  EXPECT_EQ(s.events, (std::vector<std::string>{"selected B,A", "inner A 0 from 1500,1500 by 500,500"}));
  // Dragged back to its start it reports nothing.
  s.events.clear();
  s.Down(21, 21);
  s.Move(30, 30);
  s.Move(21, 21);
  s.Up(21, 21);
  EXPECT_EQ(a->innerPos, TPoint(2000, 2000));
  EXPECT_TRUE(s.events.empty());
}

// End 1 of the line sits on Y's point 0 and is dragged to Y's point 1 at (7000, 3000). The end
// jumps between connection points and does not follow the pointer. The press handler is watched,
// yet the expected list has no "object down" entry, so a press on this end does not reach that
// handler.
TEST(UMLScreenStateMove, ALineEndDraggedToAnotherPointIsReattachedAndReported) {
  StateScreen s;
  auto* line = s.form.Add(new EndLine("L", TPoint(3000, 2000), TPoint(6000, 2000)));
  s.form.Add(new PaintedFigure("X", clRed, 1000, 1000, 2000, 2000, {TPoint(3000, 2000)}));
  s.form.Add(new PaintedFigure("Y", clBlue, 6000, 1000, 2000, 2000, {TPoint(6000, 2000), TPoint(7000, 3000)}));
  line->SetCnctPnt(0, TUML::CDrawCnctInfo("X", 0));
  line->SetCnctPnt(1, TUML::CDrawCnctInfo("Y", 0));
  line->Selected(true);
  s.WatchObjectMouseDown();
  s.Down(60, 20);
  // Over empty space the end stays where it last snapped.
  s.Move(60, 60);
  EXPECT_EQ(line->ResizePnt(1), TPoint(6000, 2000));
  s.Move(70, 30);
  EXPECT_EQ(line->ResizePnt(1), TPoint(7000, 3000));
  s.Up(70, 30);
  // Dropped back on its own point it reports the same end twice.
  s.Down(70, 30);
  s.Up(70, 30);
  EXPECT_EQ(s.events, (std::vector<std::string>{"reconnected L end 1 Y:0 -> Y:1", "reconnected L end 1 Y:1 -> Y:1"}));
  EXPECT_EQ(s.Selected(), "L");
}

// Sends Qt events to the image widget, because the double click itself is under test. The first
// click deselects B, which gives the one expected "selected B"; B is then selected again by hand.
// The double click drops B a second time without an event, and does so before OnDblClick runs, as
// seenByHandler shows.
TEST(UMLScreenStateMove, ADoubleClickLeavesTheFigureUnderThePointerTheOnlySelectedOneUnannounced) {
  StateScreen s;
  auto* a = s.Add("A", clRed, 1000, 1000, 2000, 2000);
  auto* b = s.Add("B", clBlue, 5000, 1000, 2000, 2000);
  a->Selected(true);
  b->Selected(true);
  std::string seenByHandler;
  s.screen->OnDblClick = [&](System::TObject*) { seenByHandler = s.Selected(); };
  QWidget* image = s.screen->Image()->Widget();
  const QPointF at(20, 20);
  const QPointF global = image->mapToGlobal(at);
  // The system pointer is put on the same spot as the events, since the outcome depends on where
  // it is; the check further down skips the test where the platform does not hold it.
  QCursor::setPos(global.toPoint());
  auto send = [&](QEvent::Type type) {
    const bool down = type != QEvent::MouseButtonRelease;
    // On a release the button is named as the cause but no longer counted among those held, as in
    // Qt's own events.
    QMouseEvent event(type, at, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(image, &event);
  };
  // The first click already leaves A alone; B is taken back in before the second.
  send(QEvent::MouseButtonPress);
  send(QEvent::MouseButtonRelease);
  b->Selected(true);
  send(QEvent::MouseButtonDblClick);
  send(QEvent::MouseButtonRelease);
  if (QCursor::pos() != global.toPoint()) GTEST_SKIP() << "the platform keeps no pointer position";
  EXPECT_EQ(seenByHandler, "A");
  EXPECT_EQ(s.Selected(), "A");
  EXPECT_EQ(s.events, (std::vector<std::string>{"selected B"}));
}

// A spans 1000 to 2999 both ways, so (10, 10) is its corner handle, (20, 10) the middle of its top
// side and (30, 20) the middle of its right side. A has to be selected for the handles to be
// found.
TEST(UMLScreenStateMove, TheHoverCursorFollowsTheHandleKind) {
  StateScreen s;
  auto* a = s.Add("A", clRed, 1000, 1000, 2000, 2000);
  a->Selected(true);
  const struct {
    TPoint at;
    TCursor cursor;
  } cases[] = {{TPoint(10, 10), crSizeAll}, {TPoint(20, 10), crSizeNS}, {TPoint(30, 20), crSizeWE},
               {TPoint(20, 20), crDefault}, {TPoint(90, 90), crDefault}};
  for (const auto& c : cases) {
    s.Move(c.at.x, c.at.y, TShiftState());
    EXPECT_EQ(s.screen->GetCursor(), c.cursor) << c.at.x << "," << c.at.y;
  }
  s.Down(20, 20);
  s.Move(22, 20);
  // One figure in tow gives crDrag; the first test, with two, expects crMultiDrag.
  EXPECT_EQ(s.screen->GetCursor(), crDrag);
}

// A handle press calls the handler at once, while the normal state is still busy with the press.
// Changing to the band mode deselects A before the mode is reported, and abort stops the normal
// gesture. The new mode takes over the same press without a second Down, and the band from (1000,
// 1000) to (7500, 3500) holds A and B whole.
TEST(UMLScreenStateMove, AHandlerThatSwitchesTheModeInsideAPressHandsThePressOn) {
  StateScreen s;
  auto* a = s.Add("A", clRed, 1000, 1000, 2000, 2000);
  s.Add("B", clBlue, 5000, 1000, 2000, 2000);
  a->Selected(true);
  s.WatchObjectMouseDown([&](bool& abort) {
    s.screen->SetRunMode(CUmlScreenModel::rmSelectRectObj);
    abort = true;
  });
  // A's top-left handle: the band starts there.
  s.Down(10, 10);
  EXPECT_EQ(s.screen->GetRunMode(), CUmlScreenModel::rmSelectRectObj);
  s.Move(75, 35);
  EXPECT_EQ(s.screen->GetCursor(), crCross);
  s.Up(75, 35);
  EXPECT_EQ(s.events, (std::vector<std::string>{"object down A 0 at 1000,1000", "selected A", "runmode 3",
                                                "selected A,B", "runmode 0"}));
  EXPECT_EQ(s.Selected(), "A,B");
}

// A press on a figure's body calls the handler on the first move, but still passes the press point
// (2000, 2000), with -1 for no handle. The band runs from (4500, 500) to (7500, 3500) and holds B;
// started at the press point it would cut B, whose top is at 1000, and select nothing. A is not
// yet selected when the handler aborts, hence no "selected" entry before the mode change.
TEST(UMLScreenStateMove, AHandlerThatSwitchesTheModeOnTheFirstMoveStepHandsThePressOn) {
  StateScreen s;
  s.Add("A", clRed, 1000, 1000, 2000, 2000);
  s.Add("B", clBlue, 5000, 1000, 2000, 2000);
  s.WatchObjectMouseDown([&](bool& abort) {
    s.screen->SetRunMode(CUmlScreenModel::rmSelectRectObj);
    abort = true;
  });
  s.Down(20, 20);
  s.Move(45, 5);
  s.Move(75, 35);
  s.Up(75, 35);
  // The band starts at the pointer of that move, not at the press.
  EXPECT_EQ(s.Selected(), "B");
  EXPECT_EQ(s.events, (std::vector<std::string>{"object down A -1 at 2000,2000", "runmode 3", "selected B",
                                                "runmode 0"}));
}

// Entering the band mode deselects, and that is reported before the mode itself. Setting the mode
// already in force is reported too, but keeps the selection.
TEST(UMLScreenStateMove, ModeChangesTidyAsTheirTableSaysAndUnknownModesAreRefused) {
  StateScreen s;
  auto* a = s.Add("A", clRed, 1000, 1000, 2000, 2000);
  a->Selected(true);
  TUML::CUmlScreenContextIF* context = s.screen->ScreenContext();
  // The same mode again: a fresh state, no tidying.
  s.screen->SetRunMode(CUmlScreenModel::rmNormal);
  EXPECT_EQ(s.Selected(), "A");
  s.screen->SetRunMode(CUmlScreenModel::rmSelectRectObj);
  EXPECT_EQ(s.Selected(), "");
  EXPECT_EQ(s.events, (std::vector<std::string>{"runmode 0", "selected A", "runmode 3"}));
  // -1 lies just below run mode 0 and 6 just above run mode 5, so both ends of the range are
  // tried.
  for (auto rm : {static_cast<CUmlScreenModel::RunModeType>(-1), static_cast<CUmlScreenModel::RunModeType>(6)}) {
    try {
      context->CreateScreenState(rm);
      // Reached when no exception came; without it an accepted mode would pass unnoticed.
      ADD_FAILURE() << int(rm);
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "rm is invalid");
    }
  }
  // A mode change swaps the state inside the context, not the context, so the pointer taken before
  // the changes still matches.
  EXPECT_EQ(s.screen->ScreenContext(), context);
  EXPECT_THROW(TUML::CUMLScreenContext(nullptr, CUmlScreenModel::rmNormal), std::invalid_argument);
}

// The mend: the screen tells the context before a figure the gesture holds
// goes, and the gesture ends there.
TEST(UMLScreenStateMove, RemovingAFigureTheGestureHoldsEndsTheGesture) {
  {
    // The handler runs on the first move and removes index 0, which is A, the figure being
    // dragged. The later move and the release must then find nothing to act on: B keeps its place
    // and its selection, and no move is reported.
    SCOPED_TRACE("in the press handler of a move step");
    StateScreen s;
    s.Add("A", clRed, 1000, 1000, 2000, 2000);
    auto* b = s.Add("B", clBlue, 5000, 1000, 2000, 2000);
    b->Selected(true);
    s.WatchObjectMouseDown([&](bool&) { s.screen->RemoveDrawObject(0); });
    s.Down(20, 20);
    s.Move(25, 25);
    s.Move(30, 30);
    s.Up(30, 30);
    EXPECT_EQ(s.screen->GetDrawObjectCount(), 1);
    EXPECT_EQ(At(b), TPoint(5000, 1000));
    EXPECT_EQ(s.Selected(), "B");
    EXPECT_EQ(s.events, (std::vector<std::string>{"object down A -1 at 2000,2000"}));
    EXPECT_EQ(s.screen->ScreenContext()->DragObject(), nullptr);
  }
  {
    SCOPED_TRACE("between two moves");
    StateScreen s;
    s.Add("A", clRed, 1000, 1000, 2000, 2000);
    auto* b = s.Add("B", clBlue, 5000, 1000, 2000, 2000);
    s.Down(20, 20);
    s.Move(25, 25);
    // Drops the events of the drag's start, so that whatever is in the list at the end came with
    // the removal or after it.
    s.events.clear();
    s.screen->RemoveDrawObject(0);
    s.Move(30, 30);
    s.Up(30, 30);
    EXPECT_EQ(At(b), TPoint(5000, 1000));
    EXPECT_TRUE(s.events.empty());
    EXPECT_EQ(s.screen->GetRunMode(), CUmlScreenModel::rmNormal);
  }
  {
    SCOPED_TRACE("the drop target, in the handler of the move report");
    StateScreen s;
    auto* a = s.Add("A", clRed, 1000, 1000, 2000, 2000);
    auto* c = s.Add("C", clLime, 1000, 5000, 8000, 3000);
    c->container = true;
    // Takes the place of the recording handler, so the entry is the bare word "moved". The z-order
    // is looked up because removal goes by index. A's parent ID still reads C afterwards, though C
    // itself is gone, and no candidate parent may remain.
    s.screen->OnObjectMoved = [&](System::TObject*, const TUML::CDrawObjectList&, const TUML::ObjectInfoList&) {
      s.events.push_back("moved");
      s.screen->RemoveDrawObject(s.screen->GetDrawObjectZOrder(c));
    };
    s.Down(20, 20);
    // (2000, 6000) lies inside C, so the drop has a target to lose.
    s.Move(20, 60);
    s.Up(20, 60);
    EXPECT_EQ(a->hierarchyParentID_, AnsiString("C"));
    EXPECT_EQ(s.events, (std::vector<std::string>{"selected A", "moved"}));
    EXPECT_EQ(s.screen->ScreenContext()->GetHierarchyParentCandidate(), nullptr);
  }
}

}  // namespace
