/*
 * Checks the arithmetic with which the screen turns client pixels into virtual units and back, and
 * the questions that build on it: hit tests, scrolling while dragging, repaint rectangles, grid
 * snapping and the fit size. The fixture's view supplies zoom and view point and records scroll
 * requests, so the tests set it first and then ask the screen. Figures are listed front to back in
 * the order they are added. Most cases are tables whose rows sit on rounding or range limits.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "UmlScreenTestSupport.h"

using TUML::CDrawObject;
using TUML::CUmlScreenModel;

namespace {

using UmlScreenCoordinatesTest = UmlScreenFixture;

// To virtual: client * 100 / zoom, truncated, then * 100 plus the view point. At zoom 150, pixel
// 10 gives 1000 / 150 = 6, so 600 and not 666. To client: the distance from the view point / 100,
// truncated, then * zoom / 100. At zoom 200 and view 1000, 850 gives -150 / 100 = -1, so -2 and
// not -3. The order of the divisions matters in both directions.
TEST_F(UmlScreenCoordinatesTest, PointsConvertPerAxisTruncatingTowardZero) {
  struct Case {
    int zoom, viewPoint;
    int client, virt;  // client to virtual
    int virtIn, back;  // virtual to client
  };
  const Case cases[] = {
      {100, 0, 5, 500, 500, 5},
      {100, 0, 7, 700, 199, 1},
      {100, 0, -1, -100, -150, -1},
      {150, 0, 10, 600, 600, 9},
      {200, 1000, 3, 1100, 1100, 2},
      {200, 1000, -3, 900, 850, -2},
      {50, 0, -3, -600, -650, -3},
      {50, 0, 7, 1400, 1499, 7},
      {75, 0, -5, -600, -600, -4},
      {75, -250, 4, 250, -1000, -5},
      {120, 300, -7, -200, -301, -7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "zoom " << c.zoom << " view " << c.viewPoint << " client " << c.client);
    view.zoom = c.zoom;
    view.viewPoint = TPoint(c.viewPoint, c.viewPoint);
    EXPECT_EQ(TPoint(c.virt, c.virt), screen.ClientToVirtual(TPoint(c.client, c.client)));
    // Going there and back may lose a pixel: at zoom 150, client 10 becomes 600, and 600 becomes
    // client 9.
    EXPECT_EQ(TPoint(c.back, c.back), screen.VirtualToClient(TPoint(c.virtIn, c.virtIn)));
  }
}

// Each corner goes through the point conversion by itself and the sides aren't sorted: client left
// 10 becomes 10 / 2 * 100 + 1000 = 1500 and right 0 becomes 1000, so left stays greater than
// right.
TEST_F(UmlScreenCoordinatesTest, RectanglesConvertCornerByCornerUnnormalised) {
  view.zoom = 200;
  view.viewPoint = TPoint(1000, 0);
  EXPECT_EQ(TRect(1500, 1000, 1000, -500), screen.ClientToVirtual(TRect(10, 20, 0, -10)));
  EXPECT_EQ(TRect(2, 0, -40, -2), screen.VirtualToClient(TRect(1100, 99, -1000, -199)));
}

TEST_F(UmlScreenCoordinatesTest, HitTestsTakeTheFrontMost) {
  // Both figures have a connection point at the same place, so the hit below also shows that the
  // front one wins.
  auto* front = Add(new ScreenFigure("F", 0, 0, 2000, 2000, {TPoint(1000, 1000)}, 8));
  auto* back = Add(new ScreenFigure("B", 1000, 1000, 2000, 2000, {TPoint(1000, 1000)}, 8));
  EXPECT_EQ(front, screen.GetObjectAt(TPoint(1500, 1500)));
  EXPECT_EQ(back, screen.GetObjectAt(TPoint(2500, 2500)));
  EXPECT_EQ(nullptr, screen.GetObjectAt(TPoint(3500, 0)));

  CDrawObject* obj = nullptr;
  int index = -7;
  // A connection point is hit up to 400 units away on each axis: 1400 and 600 are the last that
  // count around 1000, and 1401 misses.
  EXPECT_TRUE(screen.GetCnnPnt(TPoint(1400, 600), obj, index));
  EXPECT_EQ(front, obj);
  EXPECT_EQ(0, index);
  obj = nullptr;
  EXPECT_FALSE(screen.GetCnnPnt(TPoint(1401, 600), obj, index));
  EXPECT_EQ(nullptr, obj);

  // Handles of unselected objects are not there.
  TRect rect(1, 2, 3, 4);
  TPoint handle(5, 6);
  // Preset values show that a miss leaves the index and the rectangle as the caller had them.
  index = -7;
  EXPECT_FALSE(screen.GetResizePnt(TPoint(2999, 2999), obj, index, rect, handle));
  EXPECT_EQ(-7, index);
  EXPECT_EQ(TRect(1, 2, 3, 4), rect);
  back->selected_ = true;
  EXPECT_TRUE(screen.GetResizePnt(TPoint(2999, 2999), obj, index, rect, handle));
  EXPECT_EQ(back, obj);
  EXPECT_EQ(7, index);
  // The rectangle includes its last unit: 1000 plus a size of 2000 ends at 2999.
  EXPECT_EQ(TRect(1000, 1000, 2999, 2999), rect);
  EXPECT_EQ(TPoint(2999, 2999), handle);
  front->selected_ = true;  // the front's corner handle covers the back's
  EXPECT_TRUE(screen.GetResizePnt(TPoint(1999, 1000), obj, index, rect, handle));
  EXPECT_EQ(front, obj);
  EXPECT_EQ(4, index);
}

TEST_F(UmlScreenCoordinatesTest, RunModesAreStoredAndAnnouncedEveryTimeAndRefusedOutsideTheCodes) {
  int announced = 0;
  screen.OnChangeRunMode = [&](TObject* s) {
    EXPECT_EQ(&sender, s);
    ++announced;
  };
  screen.SetRunMode(CUmlScreenModel::rmCnct);
  // Setting the mode it already has is announced again, so listeners can't take an announcement
  // for a change.
  screen.SetRunMode(CUmlScreenModel::rmCnct);
  EXPECT_EQ(2, announced);
  EXPECT_EQ(CUmlScreenModel::rmCnct, screen.GetRunMode());

  screen.SetSelectLocationKind(CUmlScreenModel::slkLine);
  EXPECT_EQ(CUmlScreenModel::slkLine, screen.GetSelectLocationKind());
  screen.SetRunMode(CUmlScreenModel::rmRectPos);
  EXPECT_EQ(CUmlScreenModel::slkLine, screen.GetSelectLocationKind());
  // This mode puts the kind back to the rectangle, while rmRectPos above leaves the line in place.
  screen.SetRunMode(CUmlScreenModel::rmSelectRectObj);
  EXPECT_EQ(CUmlScreenModel::slkRect, screen.GetSelectLocationKind());

  auto context = std::make_unique<FakeContext>();
  FakeContext* fake = context.get();
  screen.SetScreenContext(std::move(context));
  screen.SetRunMode(CUmlScreenModel::rmSelectMiddlePnt);
  screen.SetRunMode(CUmlScreenModel::rmSelectMiddlePnt);
  // The context, too, is told of a repeated mode.
  EXPECT_EQ((std::vector<int>{5, 5}), fake->states);
  announced = 0;
  try {
    // The code must be refused before anything is stored or told: the mode, the context's states
    // and the count of announcements stay as they were.
    screen.SetRunMode(static_cast<CUmlScreenModel::RunModeType>(6));
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ("rm is invalid", e.what());
  }
  EXPECT_EQ(CUmlScreenModel::rmSelectMiddlePnt, screen.GetRunMode());
  EXPECT_EQ(2u, fake->states.size());
  EXPECT_EQ(0, announced);
}

TEST_F(UmlScreenCoordinatesTest, DraggingPastTheEdgesScrollsOnlyAGestureOnAnObject) {
  struct Case {
    int x, y;
    bool scrolls;
    TPoint to;
  };
  // The area runs from 0,0 to 600,400 with both edges inside. Each axis beyond it scrolls by a
  // fixed 1600 units, however far out the pointer is: -1 and -5 both take 5000 to 3400, and 900
  // takes it to 6600.
  const Case cases[] = {
      {-1, -1, true, TPoint(3400, 3400)},  {601, 401, true, TPoint(6600, 6600)}, {600, 400, false, TPoint()},
      {0, 0, false, TPoint()},             {-5, 200, true, TPoint(3400, 5000)},  {300, 900, true, TPoint(5000, 6600)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
    view.viewPoint = TPoint(5000, 5000);
    view.scrolls.clear();
    EXPECT_EQ(c.scrolls, screen.DragScroll(c.x, c.y));  // no context: nothing holds it back
    EXPECT_EQ(c.scrolls ? std::vector<TPoint>{c.to} : std::vector<TPoint>{}, view.scrolls);
  }
  auto context = std::make_unique<FakeContext>();
  FakeContext* fake = context.get();
  screen.SetScreenContext(std::move(context));
  view.scrolls.clear();
  view.viewPoint = TPoint(5000, 5000);
  // With a context but no object being dragged, the same point that scrolled above must not
  // scroll.
  EXPECT_FALSE(screen.DragScroll(-1, -1));
  EXPECT_TRUE(view.scrolls.empty());
  ScreenFigure dragged("D", 0, 0, 10, 10);
  fake->dragObject = &dragged;
  EXPECT_TRUE(screen.DragScroll(-1, -1));
  EXPECT_EQ(std::vector<TPoint>{TPoint(3400, 3400)}, view.scrolls);
}

TEST_F(UmlScreenCoordinatesTest, RepaintRectanglesWidenOnlyBelowZoomHundred) {
  struct Case {
    int zoom;
    TRect in, out;
  };
  // Below 100 the first corner moves by -100 and the second by +400 as given, and the sides are
  // sorted afterwards. The reversed rectangle at zoom 99 therefore shrinks: 1000 - 100 = 900 and 0
  // + 400 = 400 give 400 to 900.
  const Case cases[] = {
      {100, TRect(1000, 1000, 0, 0), TRect(1000, 1000, 0, 0)},
      {200, TRect(0, 0, 1000, 1000), TRect(0, 0, 1000, 1000)},
      {50, TRect(0, 0, 1000, 1000), TRect(-100, -100, 1400, 1400)},
      {99, TRect(1000, 1000, 0, 0), TRect(400, 400, 900, 900)},
      {50, TRect(-300, 0, -200, 0), TRect(-400, -100, 200, 400)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zoom);
    view.zoom = c.zoom;
    TRect r = c.in;
    screen.ModifyRectSize(r);
    EXPECT_EQ(c.out, r);
  }
}

TEST_F(UmlScreenCoordinatesTest, SnappingRoundsHalvesUpAndTruncatesTowardZero) {
  screen.SetGridAlignment(true);
  // The step is 1600 units: half a step is added, then the division truncates. 800 gives 1600 /
  // 1600 = 1, while -2399 gives -1599 / 1600 = 0. Negative values therefore reach the next line
  // only at -2400.
  const std::pair<int, int> cases[] = {
      {0, 0},         {799, 0},       {800, 1600},    {2399, 1600},   {2400, 3200},   {-799, 0},
      {-800, 0},      {-2399, 0},     {-2400, -1600}, {-4000, -3200}, {-4001, -3200}, {-5600, -4800},
  };
  for (const auto& [in, out] : cases) {
    SCOPED_TRACE(in);
    EXPECT_EQ(TPoint(out, out), screen.ConvertGridAlignment(TPoint(in, in), false));
  }
  // The step follows the width at 100 units each, here 1000: 500 + 500 makes one step, and -1500 +
  // 500 makes minus one.
  screen.SetGridWidth(10);
  EXPECT_EQ(TPoint(1000, -1000), screen.ConvertGridAlignment(TPoint(500, -1500), false));
}

TEST_F(UmlScreenCoordinatesTest, SnappingNeedsAVisibleGridAndAlignmentOrItsInversion) {
  struct Case {
    bool visible, alignment, invert;
    int width;
    bool snaps;
  };
  // Snapping needs a visible grid, a width above 0, and exactly one of alignment and invert.
  const Case cases[] = {
      {true, false, false, 16, false}, {true, false, true, 16, true}, {true, true, false, 16, true},
      {true, true, true, 16, false},   {false, true, false, 16, false}, {false, false, true, 16, false},
      {true, true, false, 0, false},   {true, false, true, -3, false},  {true, true, false, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.visible << c.alignment << c.invert << " " << c.width);
    screen.SetGridVisible(c.visible);
    screen.SetGridAlignment(c.alignment);
    screen.SetGridWidth(c.width);
    EXPECT_EQ(c.snaps, screen.IsGridAlignment(c.invert));
    // This point lies on no grid line for either width that snaps here, so an unchanged result
    // means no snapping took place.
    const TPoint p(1234, -77);
    EXPECT_EQ(c.snaps, screen.ConvertGridAlignment(p, c.invert) != p);
  }
}

TEST_F(UmlScreenCoordinatesTest, TheFitSizeReachesTheFarthestEdgesAndIsNeverNegative) {
  EXPECT_EQ(TSize(0, 0), screen.GetVirtualFitSize());
  // An object wholly on the negative side adds nothing.
  Box("N", -5000, -5000);
  EXPECT_EQ(TSize(0, 0), screen.GetVirtualFitSize());
  Box("A", 1000, 0, 2000, 500);
  auto* marked = Add(new ScreenFigure("M", 0, 3000, 500, 500, {TPoint(500, 3500)}));
  EXPECT_EQ(TSize(2999, 3499), screen.GetVirtualFitSize());
  marked->SetCnnPntView(true);  // the marks count too
  // The mark reaches 400 units past its point, 3500 + 400 = 3900. Sideways it gets to 900, so the
  // width still comes from A.
  EXPECT_EQ(TSize(2999, 3900), screen.GetVirtualFitSize());
}

}  // namespace
