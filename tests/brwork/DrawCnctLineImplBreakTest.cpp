// Break routing: the break point's life with its end figures, lengths and
// positions along the two segments, and the errors it reports.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Graphics.h"
#include "PaintTestSupport.h"
#include "RoutingTestSupport.h"
#include "base/geometry/ZelGeometry.h"
#include "drawing/DrawCnctLineImplBreak.h"
#include "tests/support/Pictures.h"
#include "ui/canvas/DrawCnctInfo.h"

using routingtest::CScreen;
using Strings = std::vector<std::string>;
using TUML::CDrawCnctInfo;
using TUML::CDrawCnctLineImplBreak;

namespace {

// Start, end and break point of a fresh route all equal this one value, so a route that was never
// placed can be told from one at the origin.
const TPoint kBreakUnset(CDrawCnctLineImplBreak::Unset, CDrawCnctLineImplBreak::Unset);

// A route from (0, 0) over (10000, 0) to (10000, 10000).
CDrawCnctLineImplBreak BreakCorner() {
  // The route has no parent line, so its three points come from these setters alone. Both segments
  // are 10000 long, which puts the break point exactly halfway along a total of 20000.
  CDrawCnctLineImplBreak route;
  route.SetStartPoint(0, 0);
  route.SetMiddlePoint(0, TPoint(10000, 0));
  route.SetEndPoint(10000, 10000);
  return route;
}

}  // namespace

// Handles 0 and 1 are the ends and handle 2 is the break point. The one middle point is counted
// from the start, even while it still holds the unset value.
TEST(DrawCnctLineImplBreakTest, AFreshRouteIsUnset) {
  const CDrawCnctLineImplBreak route;
  EXPECT_EQ(kBreakUnset, route.StartPoint());
  EXPECT_EQ(kBreakUnset, route.EndPoint());
  EXPECT_EQ(1, route.MiddlePointCount());
  EXPECT_EQ(kBreakUnset, route.MiddlePoint(0));
  EXPECT_EQ(TUML::CDrawObject::Corner, route.ResizePntType(2));
  EXPECT_EQ(TUML::CDrawObject::CnctEnd, route.ResizePntType(0));
}

// The odd distances show the rounding: with A's point at 0 and B's at 101 the middle is 50.5 and
// becomes 50, while -101 gives -50.5 and becomes -50. Both go toward zero; rounding down would
// give -51 in the second case.
TEST(DrawCnctLineImplBreakTest, AttachingPutsTheBreakPointAtTheTruncatedMidpoint) {
  const struct {
    int endX;
    TPoint middle;
  } cases[] = {{101, {50, 0}}, {-101, {-50, 0}}};
  for (const auto& c : cases) {
    CScreen s;
    s.b.SetLeft(c.endX);
    CDrawCnctLineImplBreak route;
    route.SetParentObject(&s.line);
    route.ChangeCnctPnt(0, CDrawCnctInfo("A", 0));
    route.ChangeCnctPnt(1, CDrawCnctInfo("B", 0));
    EXPECT_EQ(c.middle, route.MiddlePoint(0)) << c.endX;
    // A dragged break point stays until an end is attached again.
    route.DoResize(2, 7, 7, 100);
    // Handing over an entry the end already holds must not count as attaching, or the break point
    // dragged to (7, 7) would jump back to the midpoint.
    route.ChangeCnctPnt(1, CDrawCnctInfo("B", 0));
    EXPECT_EQ(TPoint(7, 7), route.MiddlePoint(0)) << "the same entry changes nothing";
    s.b.SetID("B2");
    // A rename attaches the end again under its new name, and that puts the dragged break point
    // back at the truncated midpoint. The figure already carries "B2" when the route is told.
    route.OnChangedID(&s.b, "B", "B2", nullptr);
    EXPECT_EQ(c.middle, route.MiddlePoint(0)) << c.endX;
    // Attaching ends, dragging the break point and renaming a figure leave the mediator without a
    // call.
    EXPECT_TRUE(s.mediator.calls.empty());
  }
}

// The ends start at (0, 0) and (5000, 0), so the break point starts at (2500, 0). When only the
// start moves by (30, 10), it stays there and does not go to the new midpoint. When both ends
// move, it shifts by the mean of the two moves: 31 and 30 give 30.5, truncated to 30, hence 2530.
TEST(DrawCnctLineImplBreakTest, TheBreakPointFollowsOnlyWhenBothEndsMove) {
  const struct {
    const char* what;
    TPoint moveA, moveB;
    TPoint middle;
  } cases[] = {
      {"only the start", {30, 10}, {0, 0}, {2500, 0}},
      {"both alike", {30, 10}, {30, 10}, {2530, 10}},
      {"the mean, truncated", {31, 0}, {30, 0}, {2530, 0}},
  };
  for (const auto& c : cases) {
    CScreen s;
    CDrawCnctLineImplBreak route;
    route.SetParentObject(&s.line);
    route.ChangeCnctPnt(0, CDrawCnctInfo("A", 0));
    route.ChangeCnctPnt(1, CDrawCnctInfo("B", 0));
    s.a.SetLeft(c.moveA.x);
    s.a.SetTop(c.moveA.y);
    // B's left edge starts at 5000, so the move is added to that value, while A starts at 0 and
    // takes its move directly.
    s.b.SetLeft(5000 + c.moveB.x);
    s.b.SetTop(c.moveB.y);
    // Both figures have moved before this single notice, which names only A. The route reads both
    // ends again, so B's move counts too and the mediator hears of one change instead of two.
    route.OnChanged(&s.a, false, nullptr);
    EXPECT_EQ(c.middle, route.MiddlePoint(0)) << c.what;
    EXPECT_EQ(Strings{"change(L)"}, s.mediator.calls) << c.what;
  }
}

TEST(DrawCnctLineImplBreakTest, AnUnsetBreakPointIsPlacedEvenWhenNoEndMoved) {
  CScreen s;
  CDrawCnctLineImplBreak route;
  route.SetParentObject(&s.line);
  // The coordinates are set to where the two connection points already lie, and SetCnctPnt stores
  // the entries without placing the break point as ChangeCnctPnt does. The notice below therefore
  // finds both ends unmoved and the break point still unset.
  route.SetStartPoint(0, 0);
  route.SetEndPoint(5000, 0);
  route.SetCnctPnt(0, CDrawCnctInfo("A", 0));
  route.SetCnctPnt(1, CDrawCnctInfo("B", 0));
  route.OnChanged(&s.a, false, nullptr);
  EXPECT_EQ(TPoint(2500, 0), route.MiddlePoint(0));
  // Placing an unset break point is not reported as a change, since neither end moved.
  EXPECT_TRUE(s.mediator.calls.empty());
  // With the flag set the figure counts as deleted: the end on B loses its entry and the end on A
  // keeps its own.
  route.OnChanged(&s.b, true, nullptr);
  EXPECT_FALSE(route.CnctPnt(1, nullptr));
  EXPECT_TRUE(route.CnctPnt(0, nullptr));
}

// Connection point n of these figures lies 100 * n to the right of the left edge, so point 1 of C
// at (0, 9000) is (100, 9000).
TEST(DrawCnctLineImplBreakTest, DraggingAnEndKeepsTheBreakPointAndTellsTheMediator) {
  CScreen s;
  routingtest::CPointsFigure target("C", 0, 9000);
  s.screen.AddDrawObject(&target, 0);
  CDrawCnctLineImplBreak route;
  route.SetParentObject(&s.line);
  route.ChangeCnctPnt(0, CDrawCnctInfo("A", 0));
  route.ChangeCnctPnt(1, CDrawCnctInfo("B", 0));
  // The name in the entry is replaced by the ID of the figure the end is dropped on; only the
  // connection point number is used, and the stored entry becomes C with point 1.
  CDrawCnctInfo end("ignored", 1);
  route.DoResizeEx(1, &target, end, 100);
  EXPECT_EQ(TPoint(100, 9000), route.EndPoint());
  // A fresh placement would give (50, 4500), the middle of (0, 0) and (100, 9000). A drag keeps
  // the break point where it was.
  EXPECT_EQ(TPoint(2500, 0), route.MiddlePoint(0));
  // The order counts: the relation to the old figure is cleared before the one to the new figure
  // is set.
  EXPECT_EQ((Strings{"clear(B, L)", "set(C, L)"}), s.mediator.calls);
  CDrawCnctInfo stored;
  ASSERT_TRUE(route.CnctPnt(1, &stored));
  EXPECT_EQ(CDrawCnctInfo("C", 1), stored);
}

TEST(DrawCnctLineImplBreakTest, LengthsCentreAnglesAndPositions) {
  CDrawCnctLineImplBreak route = BreakCorner();
  EXPECT_EQ(0, route.SumLinesLength(0));
  // The argument is the number of segments to add up from the start, so 0 gives nothing and 2
  // gives 10000 + 10000.
  EXPECT_EQ(20000, route.SumLinesLength(2));
  EXPECT_EQ(TPoint(10000, 0), route.CenterPoint());
  // The centre lies exactly on the break point and takes the angle of the first, horizontal
  // segment. The end's angle looks back along its segment, straight up, which is a positive
  // quarter turn.
  EXPECT_EQ(0, route.CnctAngle(2));
  EXPECT_DOUBLE_EQ(zel::PI / 2, route.CnctAngle(1));
  EXPECT_EQ(0, route.CnctAngle(0));
  EXPECT_EQ(TPoint(0, 0), route.CnnPnt(0));
  // Positions are ten-thousandths of the whole length: 7500 of 10000 is 15000 of 20000, so the
  // point lies 5000 down the second segment.
  EXPECT_EQ(TPoint(10000, 5000), route.CnnPnt(7500));
  EXPECT_EQ(TPoint(10000, 10000), route.CnnPnt(10000));
  const struct {
    int x, y, position;
  } hits[] = {{0, 0, 0}, {10000, 0, 5000}, {10000, 10000, 10000}, {10000, 10400, 10000}, {5000, 5000, -1}};
  // The point 400 beyond the end still hits and is capped at 10000. The point (5000, 5000) is 5000
  // away from both segments and gives -1.
  for (const auto& h : hits) EXPECT_EQ(h.position, route.HitTestCnnPnt(h.x, h.y, 100)) << h.x << ", " << h.y;
  EXPECT_TRUE(route.HitTest(10400, 5000));
  EXPECT_FALSE(route.HitTest(5000, 5000));
  // The rectangle holds the break point and both ends.
  EXPECT_EQ(TRect(0, 0, 10001, 10001), TRect(route.Left(), route.Top(), route.Width(), route.Height()));
  route.SetMiddlePoint(0, TPoint(-3000, 12000));
  // Width and height count both border coordinates, hence the extra 1: x runs from -3000 to 10000,
  // which is 13001 wide, and y from 0 to 12000, which is 12001 high.
  EXPECT_EQ(TRect(-3000, 0, 13001, 12001), TRect(route.Left(), route.Top(), route.Width(), route.Height()));
}

// Wrong handles raise out_of_range, while wrong indexes and lengths raise invalid_argument. A
// length of 20001 is one more than the route has. Coordinates can drag only the break point, so
// DoResize refuses handle 0, and only ends can be dropped on a figure, so DoResizeEx refuses
// handle 2.
TEST(DrawCnctLineImplBreakTest, ErrorsCarryTheirTexts) {
  CDrawCnctLineImplBreak route = BreakCorner();
  CDrawCnctInfo end("A", 0);
  const struct {
    const char* text;
    void (*call)(CDrawCnctLineImplBreak&, CDrawCnctInfo&);
    bool outOfRange;
  } cases[] = {
      {"CDrawCnctLineImplBreak::CnctPoint", [](CDrawCnctLineImplBreak& r, CDrawCnctInfo&) { r.CnctPoint(2); }, false},
      {"CDrawCnctLineImplBreak::SetMiddlePoint idx!=0",
       [](CDrawCnctLineImplBreak& r, CDrawCnctInfo&) { r.SetMiddlePoint(1, TPoint()); }, false},
      {"CDrawCnctLineImplBreak::SetMiddlePoint idx!=0",
       [](CDrawCnctLineImplBreak& r, CDrawCnctInfo&) { r.MiddlePoint(1); }, false},
      {"CDrawCnctLineImplBreak::SumLinesLength", [](CDrawCnctLineImplBreak& r, CDrawCnctInfo&) { r.SumLinesLength(3); },
       false},
      {"CDrawCnctLineImplBreak::IndexAt", [](CDrawCnctLineImplBreak& r, CDrawCnctInfo&) { r.IndexAt(20001); }, false},
      {"CDrawCnctLineImplBreak::PointAt", [](CDrawCnctLineImplBreak& r, CDrawCnctInfo&) { r.PointAt(20001); }, false},
      {"CDrawCnctLineImplBreak::ResizePnt", [](CDrawCnctLineImplBreak& r, CDrawCnctInfo&) { r.ResizePnt(3); }, true},
      {"CDrawCnctLineImplBreak::DoResize", [](CDrawCnctLineImplBreak& r, CDrawCnctInfo&) { r.DoResize(0, 1, 1, 100); },
       true},
      {"CDrawCnctLineImplBreak::DoResize", [](CDrawCnctLineImplBreak& r, CDrawCnctInfo&) { r.DoResize(3, 1, 1, 100); },
       true},
      {"CDrawCnctLineImplBreak::DoResizeEx",
       [](CDrawCnctLineImplBreak& r, CDrawCnctInfo& e) { r.DoResizeEx(2, &r, e, 100); }, true},
  };
  // The two exception types are siblings, neither derived from the other, so each catch block
  // takes only its own kind and the flag shows which one was due.
  for (const auto& c : cases) {
    try {
      c.call(route, end);
      ADD_FAILURE() << c.text;
    } catch (const std::out_of_range& e) {
      EXPECT_TRUE(c.outOfRange) << c.text;
      EXPECT_STREQ(c.text, e.what());
    } catch (const std::invalid_argument& e) {
      EXPECT_FALSE(c.outOfRange) << c.text;
      EXPECT_STREQ(c.text, e.what());
    }
  }
  EXPECT_THROW(route.CnctAngle(3), std::invalid_argument);
  // The refused calls, among them a SetMiddlePoint with a wrong index, have left the break point
  // where it was.
  EXPECT_EQ(TPoint(10000, 0), route.MiddlePoint(0));
}

TEST(DrawCnctLineImplBreakTest, APositionEndBecomesConnectionPointZero) {
  CScreen s;
  CDrawCnctLineImplBreak route;
  route.SetParentObject(&s.line);
  route.ChangeCnctPnt(0, CDrawCnctInfo("A", TPoint(40, 40)));
  // Point 2 of B lies at (5200, 0), so the break point is first placed at (2600, 0).
  route.ChangeCnctPnt(1, CDrawCnctInfo("B", 2));
  CDrawCnctInfo start;
  ASSERT_TRUE(route.CnctPnt(0, &start));
  EXPECT_EQ(CDrawCnctInfo("A", 0), start);
  s.a.SetLeft(1000);
  EXPECT_NO_THROW(route.OnChanged(&s.a, false, nullptr));
  EXPECT_EQ(TPoint(1000, 0), route.StartPoint());
  CDrawCnctInfo dragged("B", TPoint(1, 1));
  EXPECT_NO_THROW(route.DoResizeEx(1, &s.b, dragged, 100));
  s.a.SetID("A2");
  EXPECT_NO_THROW(route.OnChangedID(&s.a, "A", "A2", nullptr));
  // The drag moved the end to B's point 0 at (5000, 0) and kept the break point. Only the rename
  // places it anew, halfway between (1000, 0) and (5000, 0).
  EXPECT_EQ(TPoint(3000, 0), route.MiddlePoint(0));
}

// One pixel stands for 100 units, so the route runs over the pixels (5, 5), (45, 5) and (45, 45).
TEST(DrawCnctLineImplBreakTest, BothSegmentsAreDrawnWithEachHeadOnce) {
  CDrawCnctLineImplBreak route;
  route.SetStartPoint(500, 500);
  route.SetMiddlePoint(0, TPoint(4500, 500));
  route.SetEndPoint(4500, 4500);
  route.SetStartArrowType(1);
  route.SetEndArrowType(1);
  route.SetOuterColor(clRed);
  for (bool selected : {false, true}) {
    TBitmap bitmap;
    painttest::Prepare(bitmap, 50, 50);
    route.selected_ = selected;
    route.Draw(bitmap.GetCanvas(), TPoint(), TRect());
    testsupport::KeepPicture(bitmap.QtImage(), "zelmo-arrow-pictures",
                             selected ? "break-selected.png" : "break.png", 8);
    const auto red = [&](int x, int y) { return bitmap.GetCanvas()->GetPixels(x, y) == clRed; };
    // The filled heads at (5, 5) and (45, 45); none at the break point (45, 5).
    EXPECT_TRUE(red(13, 5));
    EXPECT_TRUE(red(45, 37));
    // This pixel lies off both segments, 5 to the left of the break point and 4 below it, so only
    // a head drawn there could colour it.
    EXPECT_FALSE(red(40, 9));
    EXPECT_TRUE(red(25, 5));
    EXPECT_EQ(selected, red(25, 4)) << "the second pixel row of the first segment";
  }
}
