// Shortest routing: positions along the segment, label anchors, and the
// ends it keeps on the figures of its line's screen.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Graphics.h"
#include "RoutingTestSupport.h"
#include "base/geometry/ZelGeometry.h"
#include "drawing/DrawCnctLineImplShortest.h"
#include "ui/canvas/DrawCnctInfo.h"

using routingtest::CScreen;
using Strings = std::vector<std::string>;
using TUML::CDrawCnctInfo;
using TUML::CDrawCnctLineImplShortest;

namespace {

// Without a parent line and end entries the route is pure geometry, which is enough for positions,
// angles and drawing.
CDrawCnctLineImplShortest Route(TPoint start, TPoint end) {
  CDrawCnctLineImplShortest route;
  route.SetStartPoint(start.x, start.y);
  route.SetEndPoint(end.x, end.y);
  return route;
}

// A route of the line "L" from A's point 1 to B's point 2.
CDrawCnctLineImplShortest& Attach(CScreen& s, CDrawCnctLineImplShortest& route) {
  // The parent comes first because the route finds the figures named by its entries through the
  // parent's screen. The ends then land on (100, 0) and (5200, 0).
  route.SetParentObject(&s.line);
  route.ChangeCnctPnt(0, CDrawCnctInfo("A", 1));
  route.ChangeCnctPnt(1, CDrawCnctInfo("B", 2));
  return route;
}

}  // namespace

TEST(DrawCnctLineImplShortestTest, PositionsAlongTheSegment) {
  const CDrawCnctLineImplShortest route = Route({-101, 0}, {99, 1001});
  EXPECT_EQ(TPoint(-101, 0), route.CnnPnt(0));
  EXPECT_EQ(TPoint(99, 1001), route.CnnPnt(10000));
  EXPECT_EQ(TPoint(-1, 500), route.CnnPnt(5000)) << "-1.0 and 500.5 truncate toward zero";
  EXPECT_TRUE(route.HasCnnPnt());
  EXPECT_EQ(0, route.CnnPntCnt());

  // A position comes from the straight distance to the start, not from the foot of the
  // perpendicular. For (2000, 300) that is 2022.37 of 4000, truncated to 5055, where the foot
  // would give 5000. A point 400 past the end is capped at 10000, and 501 away is already a miss.
  const CDrawCnctLineImplShortest flat = Route({0, 0}, {4000, 0});
  const struct {
    int x, y, position;
  } hits[] = {  // (2000, 300) is 2022.37 from the start
      {0, 0, 0}, {2000, 300, 5055}, {4000, 0, 10000}, {4400, 0, 10000}, {2000, 501, -1}, {-501, 0, -1}};
  for (const auto& h : hits) EXPECT_EQ(h.position, flat.HitTestCnnPnt(h.x, h.y, 100)) << h.x << ", " << h.y;
  // A route of no length has no share to compute, so the answer is position 0.
  EXPECT_EQ(0, Route({7, 7}, {7, 7}).HitTestCnnPnt(100, 100, 100));
}

TEST(DrawCnctLineImplShortestTest, LabelAnchorsAndTheirErrors) {
  // The middle of -3 and 0 is -1.5, truncated toward zero to -1.
  EXPECT_EQ(TPoint(-1, 0), Route({-3, 0}, {0, 0}).CenterPoint());
  const CDrawCnctLineImplShortest up = Route({0, 0}, {100, -100});
  // Angles grow counter-clockwise although y grows downward, so a line going up to the right has a
  // positive angle. Each end looks along the line toward the other one, which puts the end's angle
  // half a turn after the start's. The centre takes the start's angle.
  EXPECT_DOUBLE_EQ(zel::PI / 4, up.CnctAngle(0));
  EXPECT_DOUBLE_EQ(5 * zel::PI / 4, up.CnctAngle(1));
  EXPECT_DOUBLE_EQ(up.CnctAngle(0), up.CnctAngle(2));
  // Coinciding ends have no direction, and the angle is then 0.
  EXPECT_EQ(0, Route({5, 5}, {5, 5}).CnctAngle(1));
  EXPECT_EQ(TPoint(100, -100), up.CnctPoint(1));
  EXPECT_EQ(up.CnctPoint(0), up.VisibleCnctPoint(0));
  EXPECT_EQ(TUML::CDrawObject::CnctEnd, up.ResizePntType(0));

  const struct {
    const char* text;
    void (*call)(const CDrawCnctLineImplShortest&);
  } errors[] = {
      {"CDrawCnctLineImplShortest::CnctPoint", [](const CDrawCnctLineImplShortest& r) { r.CnctPoint(2); }},
      {"CDrawCnctLineImplShortest::CnctAngle", [](const CDrawCnctLineImplShortest& r) { r.CnctAngle(3); }},
  };
  for (const auto& e : errors) {
    try {
      e.call(up);
      ADD_FAILURE() << e.text;
    } catch (const std::invalid_argument& x) {
      EXPECT_STREQ(e.text, x.what());
    }
  }
  EXPECT_THROW(up.ResizePnt(2), std::out_of_range);
  CDrawCnctLineImplShortest route;
  CDrawCnctInfo end("A", 0);
  EXPECT_THROW(route.DoResizeEx(2, &route, end, 100), std::out_of_range);
  // Without a figure the call returns before it checks the handle, so even the wrong handle 2
  // raises nothing here.
  route.DoResizeEx(2, nullptr, end, 100);
}

TEST(DrawCnctLineImplShortestTest, SelectedRoutesAreDrawnTwiceAsWide) {
  CDrawCnctLineImplShortest route = Route({0, 1000}, {3000, 1000});
  route.SetOuterColor(clRed);
  // The selected route is drawn first, so the second pass also shows that the double width does
  // not stay behind in the route.
  for (bool selected : {true, false}) {
    TBitmap bitmap;
    bitmap.SetSize(40, 20);
    bitmap.GetCanvas()->GetBrush()->SetColor(clWhite);
    bitmap.GetCanvas()->FillRect(TRect(0, 0, 40, 20));
    route.selected_ = selected;
    route.Draw(bitmap.GetCanvas(), TPoint(), TRect());
    int rows = 0;
    // Each comparison adds 0 or 1, so the sum is the thickness of the line in pixel column 15,
    // halfway along the route.
    for (int y = 0; y < 20; ++y) rows += bitmap.GetCanvas()->GetPixels(15, y) == clRed;
    EXPECT_EQ(selected ? 2 : 1, rows);
    // Selection widens only what is drawn; the stored width stays 1 in both passes.
    EXPECT_EQ(1, route.LineWidth());
  }
}

TEST(DrawCnctLineImplShortestTest, EndsFollowTheirFiguresOnTheLinesScreen) {
  CScreen s;
  CDrawCnctLineImplShortest route;
  Attach(s, route);
  EXPECT_EQ(TPoint(100, 0), route.StartPoint());
  EXPECT_EQ(TPoint(5200, 0), route.EndPoint());
  EXPECT_TRUE(s.mediator.calls.empty());

  s.b.SetTop(300);
  route.OnChanged(&s.b, false, nullptr);
  EXPECT_EQ(TPoint(5200, 300), route.EndPoint());
  // B has not moved since the last notice, so the route finds its end unchanged and keeps quiet.
  route.OnChanged(&s.b, false, nullptr);
  EXPECT_EQ(Strings{"change(L)"}, s.mediator.calls) << "told once, and only when an end moved";

  // The figure itself still has the ID "A" here: the new name in the entry comes from the
  // arguments, and the connection point number is kept.
  route.OnChangedID(&s.a, "A", "A2", nullptr);
  CDrawCnctInfo start;
  ASSERT_TRUE(route.CnctPnt(0, &start));
  EXPECT_EQ(CDrawCnctInfo("A2", 1), start);

  route.OnChanged(&s.b, true, nullptr);
  EXPECT_FALSE(route.CnctPnt(1, nullptr));
  EXPECT_TRUE(route.CnctPnt(0, nullptr)) << "only the ends on the deleted figure go";
}

// Relations belong to a figure and the line, not to one end. When both ends are on B, moving one
// away must not clear the relation the other still needs. An end that had no entry is stored and
// moved all the same, but the mediator is not told.
TEST(DrawCnctLineImplShortestTest, ReattachingADraggedEndChangesTheRelations) {
  CScreen s;
  routingtest::CPointsFigure target("C", 0, 9000);
  s.screen.AddDrawObject(&target, 0);
  const struct {
    const char* what;
    int handle;
    const char* other;  // the figure the other end names
    bool hadEntry;
    Strings calls;
  } cases[] = {
      {"to another figure", 1, "A", true, {"clear(B, L)", "set(C, L)"}},
      {"the other end on the same figure keeps the relation", 1, "B", true, {"set(C, L)"}},
      {"an end without entry makes no relation", 1, "A", false, {}},
  };
  for (const auto& c : cases) {
    CDrawCnctLineImplShortest route;
    route.SetParentObject(&s.line);
    route.ChangeCnctPnt(0, CDrawCnctInfo(c.other, 0));
    if (c.hadEntry) route.ChangeCnctPnt(1, CDrawCnctInfo("B", 0));
    // Only the calls made by the drag itself are to be compared, so the record is emptied after
    // the set-up.
    s.mediator.calls.clear();
    CDrawCnctInfo end("ignored", 3);
    // Point 3 of C at (0, 9000) is (300, 9000), and the stored entry names C instead of the name
    // passed in.
    route.DoResizeEx(c.handle, &target, end, 100);
    EXPECT_EQ(c.calls, s.mediator.calls) << c.what;
    EXPECT_EQ(TPoint(300, 9000), route.EndPoint()) << c.what;
    CDrawCnctInfo stored;
    ASSERT_TRUE(route.CnctPnt(1, &stored));
    EXPECT_EQ(CDrawCnctInfo("C", 3), stored) << c.what;
  }
}

TEST(DrawCnctLineImplShortestTest, ACopyWithoutParentTellsNobody) {
  CScreen s;
  CDrawCnctLineImplShortest route;
  Attach(s, route);
  // The copy keeps its end entries and coordinates but has no parent, and so neither a screen to
  // look up B nor a line to report for. Its end stays at (5200, 0) although B has moved down to
  // 700.
  CDrawCnctLineImplShortest copy(route);
  s.b.SetTop(700);
  copy.OnChanged(&s.b, false, nullptr);
  EXPECT_EQ(TPoint(5200, 0), copy.EndPoint()) << "its figures are out of reach";
  CDrawCnctInfo end("B", 1);
  // Here the figure is handed over directly, yet without a parent line there is still no relation
  // to report.
  copy.DoResizeEx(1, &s.b, end, 100);
  EXPECT_TRUE(s.mediator.calls.empty());
}

// A route end cannot stay at a free position on a figure: the entry is turned into connection
// point 0 as it is stored, both when attaching and when dragging. Later notices then find an
// ordinary connection point.
TEST(DrawCnctLineImplShortestTest, APositionEndBecomesConnectionPointZero) {
  CScreen s;
  CDrawCnctLineImplShortest route;
  route.SetParentObject(&s.line);
  route.ChangeCnctPnt(0, CDrawCnctInfo("A", TPoint(40, 40)));
  CDrawCnctInfo start;
  ASSERT_TRUE(route.CnctPnt(0, &start));
  EXPECT_FALSE(start.IsPosition());
  EXPECT_EQ(0, start.CnctPnt());
  s.a.SetLeft(1000);
  EXPECT_NO_THROW(route.OnChanged(&s.a, false, nullptr));
  EXPECT_EQ(TPoint(1000, 0), route.StartPoint());
  CDrawCnctInfo dragged("B", TPoint(1, 1));
  EXPECT_NO_THROW(route.DoResizeEx(1, &s.b, dragged, 100));
  EXPECT_NO_THROW(route.OnChangedID(&s.b, "B", "B2", nullptr));
  // This is B's point 0, not the position (1, 1) that was dragged in.
  EXPECT_EQ(TPoint(5000, 0), route.EndPoint());
}
