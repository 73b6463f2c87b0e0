// Smart routing: the route search between two end figures, its detours,
// the cases where it falls back to the straight line, and one route per
// batch of end moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "RoutingTestSupport.h"
#include "drawing/DrawCnctLineImplSmart.h"
#include "drawing/DrawRectObjectIF.h"
#include "tests/base/LogTestSupport.h"
#include "ui/canvas/DrawCnctInfo.h"

using routingtest::CBoxFigure;
using routingtest::CScreen;
using Points = std::deque<TPoint>;
using Strings = std::vector<std::string>;
using TUML::CDrawCnctInfo;
using TUML::CDrawCnctLineImplSmart;
using TUML::CSmartVector;

namespace {

// An end counts as unset only by both coordinates together, so the marker carries Unset in x and y
// alike.
const TPoint kSmartUnset(CDrawCnctLineImplSmart::Unset, CDrawCnctLineImplSmart::Unset);

// Sides are inclusive: left 0 with width 101 puts the right side at x = 100, which is why the ends
// below sit at 100 and not at 101.
struct TBox {
  int left, top, width, height;
  TPoint end;  // the line's end on it, in diagram units
};

// Two figures "P" and "Q" on a screen and a Smart route of "L" from P's
// end to Q's end.
struct CRouted : CScreen {
  // The figures take their connection points relative to their own corner, so the corner is
  // subtracted here: a box at x = 5000 whose end is at x = 5000 passes 0.
  CRouted(const TBox& from, const TBox& to)
      : p("P", from.left, from.top, from.width, from.height, {TPoint(from.end.x - from.left, from.end.y - from.top)}),
        q("Q", to.left, to.top, to.width, to.height, {TPoint(to.end.x - to.left, to.end.y - to.top)}) {
    // Both figures must be on the screen before the ends are connected, because the route finds
    // them by ID and falls back to the straight line when one is not there.
    screen.AddDrawObject(&p, 0);
    screen.AddDrawObject(&q, 0);
    route.SetParentObject(&line);
    route.ChangeCnctPnt(0, CDrawCnctInfo("P", 0));
    route.ChangeCnctPnt(1, CDrawCnctInfo("Q", 0));
  }
  CBoxFigure p;
  CBoxFigure q;
  // Members are destroyed in reverse order, so the route goes before the figures it is connected
  // to.
  CDrawCnctLineImplSmart route;
};

}  // namespace

TEST(DrawCnctLineImplSmartTest, RoutesBetweenEndFiguresPlacedAroundEachOther) {
  // The expected points follow from a margin of 1500 round each figure and 1 more to be outside
  // it: a right side at 100 gives 1601, a left side at 5000 gives 3499. In the blocked case, -1501
  // and 1601 are both 1551 away from x = 50. In the re-aimed case the start margin alone would
  // give x = 2501, inside the end margin of 1500 to 5500, so the turn moves to 4000 + 1501 = 5501.
  const struct {
    const char* what;
    TBox from, to;
    Points points;
  } cases[] = {
      {"side by side: one straight line",
       {0, 0, 101, 101, {100, 50}},
       {5000, 0, 101, 101, {5000, 50}},
       {{100, 50}, {1601, 50}, {3499, 50}, {5000, 50}}},
      {"closer than the two margins: out beyond each and back",
       {0, 0, 101, 101, {100, 50}},
       {1000, 0, 101, 101, {1000, 50}},
       {{100, 50}, {1601, 50}, {-501, 50}, {1000, 50}}},
      {"straight down is blocked: the clockwise detour of two equal ones",
       {0, 0, 101, 101, {50, 0}},
       {0, 5000, 101, 101, {50, 5000}},
       {{50, 0}, {50, -1501}, {-1501, -1501}, {-1501, 3499}, {50, 3499}, {50, 5000}}},
      {"the turn would touch the end margin: re-aimed beyond it",
       {0, 0, 1001, 1001, {1000, 500}},
       {3000, 10000, 1001, 1001, {3500, 11000}},
       {{1000, 500}, {5501, 500}, {5501, 12501}, {3500, 12501}, {3500, 11000}}},
      {"out to the left, then straight on before turning down into the top",
       {0, 0, 1001, 1001, {0, 500}},
       {-9000, 6000, 1001, 1001, {-8500, 6000}},
       {{0, 500}, {-1501, 500}, {-8500, 500}, {-8500, 4499}, {-8500, 6000}}},
      {"the end figure within the start figure's margin: nothing to detour",
       {0, 0, 10001, 10001, {10000, 5000}},
       {10500, 4000, 1001, 1001, {11000, 5000}},
       {{10000, 5000}, {11501, 5000}, {11501, 6501}, {11000, 6501}, {11000, 5000}}},
  };
  for (const auto& c : cases) {
    CRouted s(c.from, c.to);
    EXPECT_EQ(c.points, s.route.Points()) << c.what;
    EXPECT_EQ(c.points.front(), s.route.StartPoint()) << c.what;
    EXPECT_EQ(c.points.back(), s.route.EndPoint()) << c.what;
    // Without heads the bounds are the points' own.
    int left = c.points.front().x, right = left, top = c.points.front().y, bottom = top;
    for (const TPoint& p : c.points) {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
    // TRect merely carries four numbers for the comparison: the last two are width and height,
    // counted inclusively, so a flat route has height 1.
    EXPECT_EQ(TRect(left, top, right - left + 1, bottom - top + 1),
              TRect(s.route.Left(), s.route.Top(), s.route.Width(), s.route.Height()))
        << c.what;
    // Connecting the ends reports nothing to the mediator; the reports expected in the later tests
    // come from OnChanged.
    EXPECT_TRUE(s.mediator.calls.empty());
  }
}

TEST(DrawCnctLineImplSmartTest, MovingTheEndFigureReroutes) {
  // From side by side, Q (ending on the middle of its left side) moves.
  const struct {
    const char* what;
    TPoint to;
    Points points;
  } cases[] = {
      {"far below: down beside the start margin, then across",
       {5000, 8000},
       {{100, 50}, {1601, 50}, {1601, 8050}, {3499, 8050}, {5000, 8050}}},
      {"behind the start figure: round it clockwise",
       {-8000, 0},
       {{100, 50}, {1601, 50}, {1601, -1501}, {-9501, -1501}, {-9501, 50}, {-8000, 50}}},
      {"close below and right, margins overlapping: round the end figure",
       {2000, 3000},
       {{100, 50}, {3601, 50}, {3601, 4601}, {499, 4601}, {499, 3050}, {2000, 3050}}},
  };
  for (const auto& c : cases) {
    CRouted s({0, 0, 101, 101, {100, 50}}, {5000, 0, 101, 101, {5000, 50}});
    s.q.MoveTo(c.to.x, c.to.y);
    // The route takes over the new place on this notification; the second argument would be true
    // if the figure were being deleted.
    s.route.OnChanged(&s.q, false, nullptr);
    EXPECT_EQ(c.points, s.route.Points()) << c.what;
    EXPECT_EQ(Strings{"change(L)"}, s.mediator.calls) << c.what;
  }
}

TEST(DrawCnctLineImplSmartTest, TheFirstSegmentLeavesThroughTheNearestSide) {
  // This is the margin of 1500 round a box from 0 to 100. Its right and bottom are inclusive: 1600
  // is still inside and 1601 is the first place outside.
  const TRect margin(-1500, -1500, 1600, 1600);
  // The line ends one unit beyond the nearest side: (50, -1400) is 100 from the top and leaves at
  // y = -1501. On a corner two sides are equally near; up is taken if its end falls in the other
  // rectangle, otherwise the line leaves sideways.
  const struct {
    const char* what;
    TPoint pt;
    TRect other;
    TPoint end;
  } cases[] = {
      {"middle of the top", {50, -1400}, {9000, 9000, 9100, 9100}, {50, -1501}},
      {"middle of the right side", {1500, 50}, {9000, 9000, 9100, 9100}, {1601, 50}},
      {"corner: up, which leads into the other margin", {-1500, -1500}, {-1600, -1600, -1500, -1501}, {-1500, -1501}},
      {"corner: up leads nowhere, so left", {-1500, -1500}, {9000, 9000, 9100, 9100}, {-1501, -1500}},
      {"corner on the right: up before right", {1600, -1500}, {1600, -2000, 1700, -1501}, {1600, -1501}},
      {"corner on the right: else right", {1600, -1500}, {9000, 9000, 9100, 9100}, {1601, -1500}},
  };
  for (const auto& c : cases) {
    const CSmartVector v = CDrawCnctLineImplSmart::MakeInitLine(c.pt, margin, c.other);
    EXPECT_EQ(c.pt, v.Start()) << c.what;
    EXPECT_EQ(c.end, v.End()) << c.what;
  }
  // One unit past the right side is already outside the margin, and such a point is refused
  // instead of being pulled back in.
  EXPECT_THROW(CDrawCnctLineImplSmart::MakeInitLine(TPoint(1601, 0), margin, margin), std::invalid_argument);

  CSmartVector v;
  // Directions run clockwise, and y grows downward, so (5, 5) to (5, 9) is 2. A vector of no
  // length is accepted and reads as 0.
  const struct {
    TPoint start, end;
    int direction;
  } vectors[] = {{{5, 5}, {5, 5}, 0}, {{5, 5}, {5, 9}, 2}, {{5, 5}, {1, 5}, 3}, {{5, 5}, {9, 5}, 1}};
  for (const auto& c : vectors) {
    v.SetVector(c.start, c.end);
    EXPECT_EQ(c.direction, v.Direction());
  }
  try {
    // A slanted vector fits none of the four directions and is refused.
    v.SetVector(TPoint(0, 0), TPoint(1, 1));
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ("CSmartVector::SetVector", e.what());
  }
  // Quarter turns wrap round both ways: one back from 0 is 3, and 3 + 2 comes to 1.
  EXPECT_EQ(3, CSmartVector::Turned(CSmartVector::Up, -1));
  EXPECT_EQ(1, CSmartVector::Turned(CSmartVector::Left, 2));
}

TEST(DrawCnctLineImplSmartTest, FallsBackToTheStraightLine) {
  // The halfway turn from (49, -1501) toward (50, 6601) is the point itself:
  // the search would add segments of length 0 for ever.
  CRouted looping({0, 0, 100, 100, {49, 0}}, {0, 5000, 101, 101, {50, 5100}});
  // In integers (49 + 50) / 2 is 49, so x does not advance. The 6601 is the end's 5100 plus 1501.
  EXPECT_EQ((Points{{49, 0}, {50, 5100}}), looping.route.Points());

  // An end point farther than the margin from its figure.
  CRouted outside({0, 0, 1001, 1001, {1000, 500}}, {9000, 0, 1001, 1001, {9000, 500}});
  // Four points show that the line was really routed first, so the two points below are due to the
  // move. The end margin reaches to 10000 + 1500 = 11500, and 19000 lies beyond it.
  ASSERT_EQ(4u, outside.route.Points().size());
  EXPECT_NO_THROW(outside.route.SetEndPoint(19000, 3000));
  EXPECT_EQ((Points{{1000, 500}, {19000, 3000}}), outside.route.Points());
  EXPECT_FALSE(outside.route.Suspended());

  // An end that is not connected, or whose figure is not on the screen.
  CDrawCnctLineImplSmart loose;
  loose.SetStartPoint(0, 0);
  loose.SetEndPoint(3000, 4000);
  EXPECT_EQ((Points{{0, 0}, {3000, 4000}}), loose.Points());
  CRouted gone({0, 0, 101, 101, {100, 50}}, {5000, 0, 101, 101, {5000, 50}});
  // The route still names "Q", so after the renaming its search for that figure finds nothing. The
  // arrow setter below serves to start a new route without moving an end.
  gone.q.SetID("gone");
  gone.route.SetStartArrowType(1);
  EXPECT_EQ((Points{{100, 50}, {5000, 50}}), gone.route.Points());
}

// A line dragged along while its search keeps giving up, or gives up on
// every other move, would log on every move: it logs each reason once.
TEST(DrawCnctLineImplSmartTest, ALineLogsEachReasonToFallBackOnce) {
  // The log has to be redirected before a line is built, because connecting the ends in the
  // constructor already runs the first search that gives up.
  logtest::LogToTempFile log;
  const auto logged = [&](const std::string& reason) {
    const std::string text = log.Text();
    int count = 0;
    // Resuming one character after each hit counts repeated messages too, so a second log entry
    // shows up as 2.
    for (std::size_t at = text.find(reason); at != std::string::npos; at = text.find(reason, at + 1)) ++count;
    return count;
  };
  const std::string unbounded = "経路探索が64手で終わらないので直線で結ぶ";
  const std::string outside = "接続ポイントがマージンの外にあるので直線で結ぶ";

  CRouted s({0, 0, 100, 100, {49, 0}}, {0, 5000, 101, 101, {50, 5100}});
  EXPECT_EQ(1, logged(unbounded));
  // Both figures shift by the same x, so the halfway turn stays on the start, (x + 49 + x + 50) /
  // 2 = x + 49, and each move gives up for the same reason.
  for (int x : {1000, 2000, 3000}) {
    s.p.MoveTo(x, 0);
    s.q.MoveTo(x, 5000);
    s.route.OnChanged(&s.p, false, nullptr);
    ASSERT_EQ((Points{{x + 49, 0}, {x + 50, 5100}}), s.route.Points());
  }
  EXPECT_EQ(1, logged(unbounded)) << "still the same fallback";

  // A route that succeeds in between must not make the line forget which reasons it has logged.
  s.q.MoveTo(9000, 0);
  s.route.OnChanged(&s.q, false, nullptr);
  ASSERT_LT(2u, s.route.Points().size()) << "routed again";
  s.q.MoveTo(3000, 5000);
  s.route.OnChanged(&s.q, false, nullptr);
  EXPECT_EQ(2u, s.route.Points().size());
  EXPECT_EQ(1, logged(unbounded)) << "falling back again";

  // Q now stands at x = 3000 and its margin ends at 4600, so this end lies outside and brings up
  // the second reason.
  s.route.SetEndPoint(20000, 20000);
  EXPECT_EQ(2u, s.route.Points().size());
  EXPECT_EQ(1, logged(outside)) << "another reason";
  s.route.SetEndPoint(20000, 30000);
  // This is Q's own connection point again, 3000 + 50 and 5000 + 100, so the search gives up for
  // the first reason once more and neither count may grow.
  s.route.SetEndPoint(3050, 5100);
  EXPECT_EQ(1, logged(outside));
  EXPECT_EQ(1, logged(unbounded));

  // Another line logs for itself.
  CRouted other({0, 0, 100, 100, {49, 0}}, {0, 5000, 101, 101, {50, 5100}});
  // The count rises to 2, so the memory of logged reasons belongs to a line and is not shared
  // between lines.
  EXPECT_EQ(2, logged(unbounded));
}

TEST(DrawCnctLineImplSmartTest, UnsetEndsAreNotRouted) {
  CDrawCnctLineImplSmart route;
  EXPECT_EQ((Points{kSmartUnset, kSmartUnset}), route.Points());
  EXPECT_EQ(kSmartUnset, route.StartPoint());
  // One end is not enough: the list stays unset at both places until the other end is given, and
  // only then does this start appear in it.
  route.SetStartPoint(0, 0);
  EXPECT_EQ((Points{kSmartUnset, kSmartUnset}), route.Points());
  route.SetEndPoint(-65536, 7);  // one coordinate alone is a place
  EXPECT_EQ((Points{{0, 0}, {-65536, 7}}), route.Points());
}

TEST(DrawCnctLineImplSmartTest, OneRoutePerNotificationAndNoSuspensionLeftBehind) {
  const TBox from{0, 0, 101, 101, {100, 50}};
  const TBox to{5000, 0, 101, 101, {5000, 50}};
  CRouted s(from, to);
  // A route asks P for its width once, so the difference from this count is the number of routes
  // made since.
  const int runs = s.p.widthCalls;
  s.p.MoveTo(0, 2000);
  s.q.MoveTo(5000, 2000);
  // The notification names P alone, yet Q's new place is taken over too. Routing has to wait until
  // both ends are updated, or the count would rise by 2.
  s.route.OnChanged(&s.p, false, nullptr);
  EXPECT_EQ(runs + 1, s.p.widthCalls) << "both ends moved, one route";
  EXPECT_EQ((Points{{100, 2050}, {1601, 2050}, {3499, 2050}, {5000, 2050}}), s.route.Points());
  EXPECT_EQ(Strings{"change(L)"}, s.mediator.calls);

  // Nothing moved: no route, no setter, no word to the mediator ...
  s.route.OnChanged(&s.q, false, nullptr);
  EXPECT_EQ(runs + 1, s.p.widthCalls);
  EXPECT_EQ(Strings{"change(L)"}, s.mediator.calls);
  EXPECT_FALSE(s.route.Suspended());
  // ... and the next setter routes at once.
  s.route.SetEndArrowType(1);
  EXPECT_EQ(runs + 2, s.p.widthCalls);
  EXPECT_FALSE(s.route.RouteRequested());

  // Deleting an end figure drops its end and leaves the route alone.
  s.route.OnChanged(&s.q, true, nullptr);
  EXPECT_FALSE(s.route.CnctPnt(1, nullptr));
  EXPECT_EQ(runs + 2, s.p.widthCalls);
  EXPECT_EQ(4u, s.route.Points().size());
}

TEST(DrawCnctLineImplSmartTest, AnEndOnAnotherLineUsesThatLinesRoute) {
  // A line reports the unbounded extent; its route's rectangle counts.
  class CLineDouble : public CBoxFigure {
   public:
    CLineDouble() : CBoxFigure("M", 0, 0, TUML::UnboundedWidth(), TUML::UnboundedHeight()) {}
    int Left() const override { return TUML::UnboundedLeft(); }
    int Top() const override { return TUML::UnboundedTop(); }
    TRect FitRect(int zoom, bool figureOnly) const override {
      // Other arguments get an empty rectangle, which would not lead to the points expected below.
      // The rectangle is the vertical at x = 5000, so the route reaches its margin at 5000 - 1501
      // = 3499.
      return zoom == 100 && figureOnly ? TRect(5000, -1000, 5000, 1000) : TRect();
    }
    TPoint CnnPnt(int) const override { return TPoint(5000, 0); }
  };
  CScreen s;
  CBoxFigure p("P", 0, -50, 101, 101, {TPoint(100, 50)});
  CLineDouble m;
  s.screen.AddDrawObject(&p, 0);
  s.screen.AddDrawObject(&m, 0);
  CDrawCnctLineImplSmart route;
  route.SetParentObject(&s.line);
  route.ChangeCnctPnt(0, CDrawCnctInfo("P", 0));
  // The double gives the same place for whatever number it is asked, so the 5000 does not affect
  // the result.
  route.ChangeCnctPnt(1, CDrawCnctInfo("M", 5000));
  EXPECT_EQ((Points{{100, 0}, {1601, 0}, {3499, 0}, {5000, 0}}), route.Points());
}

TEST(DrawCnctLineImplSmartTest, TheBoundsHoldAHeadOnlyWhenItIsSet) {
  CRouted s({0, 0, 101, 101, {100, 50}}, {5000, 0, 101, 101, {5000, 50}});
  const auto bounds = [&] { return TRect(s.route.Left(), s.route.Top(), s.route.Width(), s.route.Height()); };
  EXPECT_EQ(TRect(100, 50, 4901, 1), bounds());
  s.route.SetEndArrowType(4);  // an open arrowhead 900 back and 500 aside
  // The head reaches 500 to each side of y = 50, giving a top of -450 and a height of 2 * 500 + 1
  // = 1001. Its 900 back lie along the line, so left and width stay.
  EXPECT_EQ(TRect(100, -450, 4901, 1001), bounds());
  s.route.SetEndArrowType(0);
  EXPECT_EQ(TRect(100, 50, 4901, 1), bounds());
  s.route.SetStartArrowType(1);
  // These two checks ask for a reach of at least 499 to each side: 50 - 499 = -449 and 50 + 499 =
  // 549. The left stays at 100 because the head does not extend beyond the start.
  EXPECT_GE(-449, s.route.Top());
  EXPECT_LE(549, s.route.Top() + s.route.Height() - 1);
  EXPECT_EQ(100, s.route.Left());
}

TEST(DrawCnctLineImplSmartTest, ANotificationThatFailsHalfwayStillRoutesWhatMoved) {
  CRouted s({0, 0, 101, 101, {100, 50}}, {5000, 0, 101, 101, {5000, 50}});
  // An end entry written as a free position cannot name a connection point.
  s.route.SetCnctPnt(1, CDrawCnctInfo("Q", TPoint(1, 1)));
  s.p.MoveTo(0, 2000);
  EXPECT_THROW(s.route.OnChanged(&s.p, false, nullptr), std::runtime_error);
  // The exception reaches the caller, but the suspension has ended and the pending route has been
  // made by then. The end that failed keeps its last place.
  EXPECT_FALSE(s.route.Suspended());
  EXPECT_FALSE(s.route.RouteRequested());
  // The start moved before the failure and the route followed it.
  EXPECT_EQ(TPoint(100, 2050), s.route.Points().front());
  EXPECT_EQ(TPoint(5000, 50), s.route.Points().back());
  const int runs = s.p.widthCalls;
  s.route.SetEndArrowType(2);
  EXPECT_EQ(runs + 1, s.p.widthCalls) << "the next setter routes at once";
}
