// Smart line operations: lengths along the axes, positions and hit tests
// along the route, label anchors, re-attached ends and the drawn route.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Graphics.h"
#include "ModelTestSupport.h"
#include "PaintTestSupport.h"
#include "RoutingTestSupport.h"
#include "base/geometry/ZelGeometry.h"
#include "drawing/DrawCnctLineImplSmart.h"
#include "tests/support/Pictures.h"
#include "ui/canvas/DrawCnctInfo.h"

using modeltest::ExpectThrow;
using routingtest::CBoxFigure;
using routingtest::CScreen;
using Strings = std::vector<std::string>;
using TUML::CDrawCnctInfo;
using TUML::CDrawCnctLineImplSmart;

namespace {

// Two large figures whose margins meet where the route turns: the route
// runs (0, 0), (10000, 0), (10000, 10000).
struct CCorner : CScreen {
  // The base class supplies the screen and the line. The figures are put on the screen before the
  // ends are attached, because attaching looks them up by name and computes the route.
  CCorner() {
    screen.AddDrawObject(&p, 0);
    screen.AddDrawObject(&q, 0);
    route.SetParentObject(&line);
    route.ChangeCnctPnt(0, CDrawCnctInfo("P", 0));
    route.ChangeCnctPnt(1, CDrawCnctInfo("Q", 0));
  }
  // Connection points are relative to the box, so P's point is (0, 0) and Q's is (10000, 10000).
  // The route keeps 1501 away from a box: P's right edge at 8499 gives the turn at x = 10000, and
  // Q's top at 1501 gives y = 0.
  CBoxFigure p{"P", -20000, -20000, 28500, 40001, {TPoint(20000, 20000)}};
  CBoxFigure q{"Q", -10000, 1501, 40001, 28500, {TPoint(20000, 8499)}};
  CDrawCnctLineImplSmart route;
};

}  // namespace

TEST(DrawCnctLineImplSmartPathTest, LengthsPositionsAndLabelAnchorsAlongTheRoute) {
  CCorner s;
  const CDrawCnctLineImplSmart& route = s.route;
  ASSERT_EQ((std::deque<TPoint>{{0, 0}, {10000, 0}, {10000, 10000}}), route.Points());
  EXPECT_EQ(0, route.SumLinesLength(0));
  EXPECT_EQ(20000, route.SumLinesLength(2));
  EXPECT_EQ(0, route.IndexAt(-5));
  // A length that falls exactly on a bend belongs to the segment before it, and one unit more
  // belongs to the next. Negative lengths count as the first segment.
  EXPECT_EQ(0, route.IndexAt(10000));
  EXPECT_EQ(1, route.IndexAt(10001));
  EXPECT_EQ(TPoint(10000, 0), route.CenterPoint());
  EXPECT_EQ(0, route.CnctAngle(0));
  EXPECT_DOUBLE_EQ(zel::PI / 2, route.CnctAngle(1));
  // The centre is the bend itself, so its angle is that of the first segment, 0.
  EXPECT_EQ(0, route.CnctAngle(2));
  EXPECT_EQ(route.CnctPoint(1), route.VisibleCnctPoint(1));
  EXPECT_EQ(TPoint(0, 0), route.CnnPnt(0));
  EXPECT_EQ(TPoint(10000, 0), route.CnnPnt(5000));
  EXPECT_EQ(TPoint(10000, 10000), route.CnnPnt(10000));
  const struct {
    int x, y, position;
  } hits[] = {
      {0, 0, 0},          {10000, 10000, 10000}, {10000, 5000, 7500}, {5000, 5000, -1},
      {10000, 300, 5002},  // already on the first segment, 10004.5 from the start
      {10000, 10500, 10000},
  };
  // Segments are tried from the start, and the first one near enough decides. For (10000, 300) the
  // first gives 10004.5 of 20000, so 5002, where the second would give 5150. The point 500 past
  // the end still hits and is capped at 10000.
  for (const auto& h : hits) EXPECT_EQ(h.position, route.HitTestCnnPnt(h.x, h.y, 100)) << h.x << ", " << h.y;
  EXPECT_TRUE(s.route.HitTest(10400, 5000));
  EXPECT_FALSE(s.route.HitTest(5000, 5000));

  using Error = std::invalid_argument;
  ExpectThrow<Error>([&] { route.SumLinesLength(3); }, "CDrawCnctLineImplSmart::SumLinesLength");
  ExpectThrow<Error>([&] { route.IndexAt(20001); }, "CDrawCnctLineImplSmart::IndexAt");
  ExpectThrow<Error>([&] { route.PointAt(20001); }, "CDrawCnctLineImplSmart::PointAt");
  ExpectThrow<Error>([&] { route.CnctPoint(2); }, "CDrawCnctLineImplSmart::CnctPoint");
  ExpectThrow<std::out_of_range>([&] { route.ResizePnt(2); }, "CDrawCnctLineImplSmart::ResizePnt");
  EXPECT_THROW(route.CnctAngle(3), Error);
  EXPECT_EQ(TUML::CDrawObject::CnctEnd, route.ResizePntType(0));

  // With P 4000 lower the route runs up to the goal and back down over
  // itself; the centre lies 2000 up the second segment.
  s.p.MoveTo(-20000, -16000);
  s.route.OnChanged(&s.p, false, nullptr);
  ASSERT_EQ((std::deque<TPoint>{{0, 4000}, {10000, 4000}, {10000, 0}, {10000, 10000}}), route.Points());
  // The doubled stretch counts both ways: 10000 across, 4000 up and 10000 down. Half of 24000 is
  // 12000, so the centre lies 2000 past the first bend, on the segment going up, and has its
  // angle.
  EXPECT_EQ(24000, route.SumLinesLength(3));
  EXPECT_EQ(TPoint(10000, 2000), route.CenterPoint());
  EXPECT_DOUBLE_EQ(zel::PI / 2, route.CnctAngle(2));
}

TEST(DrawCnctLineImplSmartPathTest, AStraightFallbackMeasuresAlongItsWiderAxis) {
  // With neither parent nor end entries there are no boxes to go round, and the route is the
  // single straight segment between its two points.
  CDrawCnctLineImplSmart loose;
  loose.SetStartPoint(0, 0);
  loose.SetEndPoint(3000, -4000);
  // The slanted segment counts with its horizontal extent of 3000, although it spans 4000
  // vertically. The centre walks half of that along x and keeps the start's y.
  EXPECT_EQ(3000, loose.SumLinesLength(1));
  EXPECT_EQ(TPoint(1500, 0), loose.CenterPoint());
  // Positions walk the slanted segment itself, 3000 of its 5000.
  const TPoint end = loose.CnnPnt(10000);
  // The walk covers 3000 / 5000 = 0.6 of the segment: 0.6 * 3000 = 1800 and 0.6 * -4000 = -2400.
  // The tolerance of 1 allows for rounding to whole units.
  EXPECT_NEAR(1800, end.x, 1);
  EXPECT_NEAR(-2400, end.y, 1);
}

TEST(DrawCnctLineImplSmartPathTest, DraggedEndsAndRenamedFiguresKeepTheRelations) {
  CScreen s;
  CBoxFigure x("X", 0, 0, 1001, 1001, {TPoint(1000, 500), TPoint(500, 1000)});
  CBoxFigure y("Y", 5000, 0, 1001, 1001, {TPoint(0, 500)});
  s.screen.AddDrawObject(&x, 0);
  s.screen.AddDrawObject(&y, 0);
  CDrawCnctLineImplSmart route;
  route.SetParentObject(&s.line);
  route.ChangeCnctPnt(0, CDrawCnctInfo("X", 0));
  route.ChangeCnctPnt(1, CDrawCnctInfo("X", 1));
  const auto before = route.Points();
  CDrawCnctInfo end("ignored", TPoint(3, 3));
  // A drop on no figure leaves the route as it was, while a wrong handle is refused once a figure
  // is given.
  route.DoResizeEx(1, nullptr, end, 100);
  EXPECT_EQ(before, route.Points());
  ExpectThrow<std::out_of_range>([&] { route.DoResizeEx(2, &y, end, 100); }, "CDrawCnctLineImplSmart::DoResize");

  // Both ends were on X: X keeps its relation to the line.
  route.DoResizeEx(1, &y, end, 100);
  EXPECT_EQ(Strings{"set(Y, L)"}, s.mediator.calls);
  CDrawCnctInfo stored;
  ASSERT_TRUE(route.CnctPnt(1, &stored));
  EXPECT_EQ(CDrawCnctInfo("Y", 0), stored) << "a position end becomes connection point 0";
  // The two inner points lie 1501 from each box, at 1000 + 1501 and 5000 - 1501. They stay in the
  // list although all four points are on one line.
  EXPECT_EQ((std::deque<TPoint>{{1000, 500}, {2501, 500}, {3499, 500}, {5000, 500}}), route.Points());

  y.SetID("Y2");
  // The rename changes the name in the entry and keeps its connection point, so the end stays at
  // (5000, 500).
  route.OnChangedID(&y, "Y", "Y2", nullptr);
  ASSERT_TRUE(route.CnctPnt(1, &stored));
  EXPECT_EQ(CDrawCnctInfo("Y2", 0), stored);
  EXPECT_EQ(TPoint(5000, 500), route.EndPoint());
}

TEST(DrawCnctLineImplSmartPathTest, EverySegmentIsDrawnWithAHeadOnlyAtEachEnd) {
  // The re-aimed route (1000, 500), (5501, 500), (5501, 12501), (3500, 12501),
  // (3500, 11000): in pixels (10, 5), (55, 5), (55, 125), (35, 125), (35, 110).
  CScreen s;
  CBoxFigure p("P", 0, 0, 1001, 1001, {TPoint(1000, 500)});
  // Q's point is the middle of its bottom edge, (3500, 11000), so the route has to pass Q and come
  // up from below. Its turns lie 1501 outside the box: x = 4000 + 1501 and y = 11000 + 1501.
  CBoxFigure q("Q", 3000, 10000, 1001, 1001, {TPoint(500, 1000)});
  s.screen.AddDrawObject(&p, 0);
  s.screen.AddDrawObject(&q, 0);
  CDrawCnctLineImplSmart route;
  route.SetParentObject(&s.line);
  route.ChangeCnctPnt(0, CDrawCnctInfo("P", 0));
  route.ChangeCnctPnt(1, CDrawCnctInfo("Q", 0));
  route.SetStartArrowType(1);
  route.SetEndArrowType(1);
  route.SetOuterColor(clRed);
  // The pixels checked below fit only this five-point route, so a different route stops the test
  // here.
  ASSERT_EQ(5u, route.Points().size());
  for (bool selected : {false, true}) {
    TBitmap bitmap;
    painttest::Prepare(bitmap, 70, 140);
    route.selected_ = selected;
    route.Draw(bitmap.GetCanvas(), TPoint(), TRect());
    testsupport::KeepPicture(bitmap.QtImage(), "zelmo-routing-pictures", selected ? "smart-selected.png" : "smart.png",
                             4);
    const auto red = [&](int x, int y) { return bitmap.GetCanvas()->GetPixels(x, y) == clRed; };
    // This pixel is 6 along the first segment and 2 above it, too far off the line to be coloured
    // by the line itself, even at double width.
    EXPECT_TRUE(red(16, 3)) << "the filled head at the start";
    EXPECT_TRUE(red(33, 116)) << "the filled head at the end";
    EXPECT_TRUE(red(30, 5));
    EXPECT_TRUE(red(55, 60));
    EXPECT_TRUE(red(45, 125));
    EXPECT_FALSE(red(52, 8)) << "no head at a bend";
    EXPECT_FALSE(red(58, 122)) << "no head at a bend";
    // Selection doubles the line's width, and on this vertical segment the extra pixel lies to the
    // left, in column 54.
    EXPECT_EQ(selected, red(54, 60)) << "the second pixel column of the second segment";
  }
}
