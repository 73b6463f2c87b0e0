// About routing: middle points, ends anchored at free positions and clipped
// at their figures' borders, lengths along the drawn segments, the mean
// move of middle points, and a line whose end figure went away.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Graphics.h"
#include "ModelTestSupport.h"
#include "PaintTestSupport.h"
#include "RoutingTestSupport.h"
#include "base/geometry/ZelGeometry.h"
#include "drawing/DrawCnctLineImplAbout.h"
#include "tests/support/Pictures.h"
#include "ui/canvas/DrawCnctInfo.h"

using modeltest::ExpectThrow;
using routingtest::CBoxFigure;
using routingtest::CScreen;
using Strings = std::vector<std::string>;
using TUML::CDrawCnctInfo;
using TUML::CDrawCnctLineImplAbout;

namespace {

// What an end point reads before it is set.
const TPoint kAboutUnset(CDrawCnctLineImplAbout::Unset, CDrawCnctLineImplAbout::Unset);

// A route from (0, 0) over (10000, 0) to (10000, 10000), without figures.
CDrawCnctLineImplAbout AboutCorner() {
  CDrawCnctLineImplAbout route;
  // Both ends are set before the corner goes in between them as middle point 0. The two segments
  // are 10000 long each, which keeps the lengths and positions in the tests round.
  route.SetStartPoint(0, 0);
  route.SetEndPoint(10000, 10000);
  route.InsertMiddlePoint(0, TPoint(10000, 0));
  return route;
}

// "P" at (10000, 10000) of 10000 x 5000, its end at position (5000, 2500):
// the anchor (15000, 12500). "Q" at (40000, 10000) with connection point 0
// at the middle of its left side, (40000, 12500).
struct CAnchored : CScreen {
  CAnchored() {
    screen.AddDrawObject(&p, 0);
    screen.AddDrawObject(&q, 0);
    // The route is not on the screen itself and reaches it through its parent line. The parent is
    // therefore set before the ends are connected to figures named by ID.
    route.SetParentObject(&line);
    // A point in place of a number makes this a free position, counted from P's corner. This kind
    // of end is clipped at the border; an end at a numbered connection point is not.
    route.ChangeCnctPnt(0, CDrawCnctInfo("P", TPoint(5000, 2500)));
    route.ChangeCnctPnt(1, CDrawCnctInfo("Q", 0));
  }
  // The initial values are in place before the constructor's body runs, so both figures are
  // complete when the screen gets them.
  CBoxFigure p{"P", 10000, 10000, 10000, 5000};
  CBoxFigure q{"Q", 40000, 10000, 10000, 5000, {TPoint(0, 2500)}};
  CDrawCnctLineImplAbout route;
};

}  // namespace

TEST(DrawCnctLineImplAboutTest, MiddlePointsAreInsertedMovedAndDeletedByIndex) {
  CDrawCnctLineImplAbout route;
  EXPECT_EQ(kAboutUnset, route.StartPoint());
  EXPECT_EQ(0, route.MiddlePointCount());
  // The handles are the start, the middle points in order, then the end. Handle n is therefore
  // middle point n - 1, and the last handle is the middle point count plus 1.
  EXPECT_EQ(2, route.ResizePntCnt());
  EXPECT_EQ(TUML::CDrawObject::FreeEnd, route.ResizePntType(0));
  EXPECT_EQ(TUML::CDrawObject::FreeEnd, route.ResizePntType(1));
  route.SetStartPoint(0, 0);
  route.SetEndPoint(9000, 0);

  route.InsertMiddlePoint(0, TPoint(3000, 100));  // the only one
  route.InsertMiddlePoint(1, TPoint(6000, 200));  // appended before the end
  // The order is now (1000, 300), (3000, 100), (6000, 200), whatever the order of insertion.
  route.InsertMiddlePoint(0, TPoint(1000, 300));  // the others shift up
  ASSERT_EQ(3, route.MiddlePointCount());
  EXPECT_EQ(TPoint(1000, 300), route.MiddlePoint(0));
  EXPECT_EQ(TPoint(6000, 200), route.ResizePnt(3));
  EXPECT_EQ(TPoint(9000, 0), route.ResizePnt(4));
  EXPECT_EQ(TUML::CDrawObject::Corner, route.ResizePntType(2));
  EXPECT_EQ(TUML::CDrawObject::FreeEnd, route.ResizePntType(4));
  // Handle 2 is middle point 1. The coordinates are the new place and not a distance: the point
  // goes from (3000, 100) to (3000, -700).
  route.DoResize(2, 3000, -700, 100);
  EXPECT_EQ(TPoint(3000, -700), route.MiddlePoint(1));
  // The rectangle follows every point.
  EXPECT_EQ(TRect(0, -700, 9001, 1001), TRect(route.Left(), route.Top(), route.Width(), route.Height()));
  // Without the point at -700 the route spans 0 to 300 downwards, a height of 301 because both
  // limits count. The former middle point 2 becomes number 1.
  route.DeleteMiddlePoint(1);
  EXPECT_EQ(TRect(0, 0, 9001, 301), TRect(route.Left(), route.Top(), route.Width(), route.Height()));
  EXPECT_EQ(TPoint(6000, 200), route.MiddlePoint(1));
  // Two middle points and two ends make handles 0 to 3, so 3 is now the end and 4 is refused
  // further down.
  EXPECT_NO_THROW(route.SelectResizePnt(3));

  using Error = std::invalid_argument;
  // Inserting accepts an index equal to the count, which appends; with two points, 3 is the first
  // one refused. Setting and deleting need an existing point.
  ExpectThrow<Error>([&] { route.InsertMiddlePoint(3, TPoint()); },
                      "CDrawCnctLineImplAbout::InsertMiddlePoint : 引数idxが範囲外");
  ExpectThrow<Error>([&] { route.SetMiddlePoint(2, TPoint()); },
                      "CDrawCnctLineImplAbout::SetMiddlePoint : 引数idxが範囲外");
  ExpectThrow<Error>([&] { route.MiddlePoint(-1); }, "CDrawCnctLineImplAbout::MiddlePoint 引数idxが範囲外");
  // A handle beyond the end is passed on as a middle point index, so the message names
  // MiddlePoint.
  ExpectThrow<Error>([&] { route.ResizePnt(5); }, "CDrawCnctLineImplAbout::MiddlePoint 引数idxが範囲外");
  ExpectThrow<Error>([&] { route.SelectResizePnt(4); }, "CDrawCnctLineImplAbout::SelectResizePnt");
  // The start is an end and not a middle point, so DoResize refuses it just as it refuses an index
  // past the last handle.
  ExpectThrow<std::out_of_range>([&] { route.DoResize(0, 1, 1, 100); }, "CDrawCnctLineImplAbout::DoResize");
  ExpectThrow<std::out_of_range>([&] { route.DoResize(4, 1, 1, 100); }, "CDrawCnctLineImplAbout::DoResize");
  route.DeleteMiddlePoint(0);
  route.DeleteMiddlePoint(0);
  ExpectThrow<Error>([&] { route.DeleteMiddlePoint(0); },
                      "CDrawCnctLineImplAbout::DeleteMiddlePoint : 引数idxが範囲外");
}

TEST(DrawCnctLineImplAboutTest, AFreePositionEndIsDrawnFromItsFiguresBorder) {
  CAnchored s;
  // The anchor is P's corner plus the position; the right border's last
  // unit is 19999 (rectangles hold their right and bottom units).
  EXPECT_EQ(TPoint(15000, 12500), s.route.ResizePnt(0));
  // CnctPoint answers the stored anchor inside P, while VisibleCnctPoint answers where the drawn
  // line begins.
  EXPECT_EQ(TPoint(15000, 12500), s.route.CnctPoint(0));
  EXPECT_EQ(TPoint(19999, 12500), s.route.VisibleTermPos(0));
  EXPECT_EQ(TPoint(19999, 12500), s.route.VisibleCnctPoint(0));
  // A connection-point end is not clipped.
  EXPECT_EQ(TPoint(40000, 12500), s.route.VisibleTermPos(1));
  // Lengths are taken along the drawn line: 40000 - 19999 = 20001. Measured from the anchor it
  // would be 25000.
  EXPECT_EQ(20001, s.route.SumLinesLength(1));
  // Half of 20001 is truncated to 10000, and 19999 + 10000 = 29999.
  EXPECT_EQ(TPoint(29999, 12500), s.route.CenterPoint());
  EXPECT_FALSE(s.route.HitTest(17000, 12500)) << "the hidden piece is not hit";
  EXPECT_TRUE(s.route.HitTest(21000, 12500));
  // TerminalPoint works the position out from the figure and is not clipped at the border.
  TPoint anchor;
  ASSERT_TRUE(s.route.TerminalPoint(0, &anchor));
  EXPECT_EQ(TPoint(15000, 12500), anchor);

  // A first middle point inside P: the drawn line starts at the anchor.
  s.route.InsertMiddlePoint(0, TPoint(12000, 11000));
  EXPECT_EQ(TPoint(15000, 12500), s.route.VisibleTermPos(0));
  // Leaving downwards it meets the bottom border.
  s.route.SetMiddlePoint(0, TPoint(15000, 30000));
  EXPECT_EQ(TPoint(15000, 14999), s.route.VisibleTermPos(0));
  // The angle is that of the stored segment.
  EXPECT_DOUBLE_EQ(3 * zel::PI / 2, s.route.CnctAngle(0));

  ExpectThrow<std::invalid_argument>([&] { s.route.VisibleTermPos(2); },
                                      "CDrawCnctLineImplAbout::VisibleTermPos 引数idxが不正");
  ExpectThrow<std::invalid_argument>([&] { s.route.TerminalPoint(0, nullptr); },
                                      "CDrawCnctLineImplAbout::TerminalPoint pnt == NULL");
  // Nothing is attached to this route, which counts as an error. An end whose figure cannot be
  // found is answered with false instead.
  CDrawCnctLineImplAbout loose;
  ExpectThrow<std::runtime_error>([&] { loose.TerminalPoint(0, &anchor); },
                                   "存在しない接続ポイントの座標を取得しようとしました");
}

TEST(DrawCnctLineImplAboutTest, LengthsCentreAnglesAndPositionsAlongTheDrawnSegments) {
  CDrawCnctLineImplAbout route = AboutCorner();
  // The argument is the number of segments summed from the start, so 0 gives no length and 2 the
  // whole route.
  EXPECT_EQ(0, route.SumLinesLength(0));
  EXPECT_EQ(20000, route.SumLinesLength(2));
  // A length that falls exactly on a corner belongs to the segment ending there; the next one
  // begins a unit later.
  EXPECT_EQ(0, route.IndexAt(10000));
  EXPECT_EQ(1, route.IndexAt(10001));
  EXPECT_EQ(TPoint(10000, 0), route.CenterPoint());
  EXPECT_EQ(0, route.CnctAngle(0));
  // The angle at the end looks back along the line: from (10000, 10000) the corner lies straight
  // up, which is a quarter turn.
  EXPECT_DOUBLE_EQ(zel::PI / 2, route.CnctAngle(1));
  EXPECT_EQ(0, route.CnctAngle(2));
  EXPECT_EQ(TPoint(0, 0), route.CnnPnt(0));
  // Positions are ten-thousandths of the whole length: 7500 of 20000 units is 15000, that is the
  // first segment and 5000 down the second.
  EXPECT_EQ(TPoint(10000, 5000), route.CnnPnt(7500));
  EXPECT_EQ(TPoint(10000, 10000), route.CnnPnt(10000));
  const struct {
    int x, y, position;
  } hits[] = {{0, 0, 0}, {10000, 0, 5000}, {10000, 5000, 7500}, {10000, 10400, 10000}, {5000, 5000, -1}};
  // A hit needs only to be near the line: 400 units below the end still gives 10000, while (5000,
  // 5000) is far from both segments and gives -1.
  for (const auto& h : hits) EXPECT_EQ(h.position, route.HitTestCnnPnt(h.x, h.y, 100)) << h.x << ", " << h.y;

  // Only the second segment lies under (10300, 6000).
  TPoint from;
  TPoint to;
  int index = -1;
  ASSERT_TRUE(route.FindLine(TPoint(10300, 6000), &from, &to, &index));
  EXPECT_EQ(1, index);
  EXPECT_EQ(TPoint(10000, 0), from);
  EXPECT_EQ(TPoint(10000, 10000), to);
  // The two segment ends are optional; only the index is asked for here.
  EXPECT_TRUE(route.FindLine(TPoint(3000, 0), nullptr, nullptr, &index));
  EXPECT_EQ(0, index);
  index = 7;
  EXPECT_FALSE(route.FindLine(TPoint(5000, 5000), &from, &to, &index));
  EXPECT_EQ(7, index) << "nothing written without a hit";

  using Error = std::invalid_argument;
  ExpectThrow<Error>([&] { route.SumLinesLength(3); }, "CDrawCnctLineImplAbout::SumLinesLength");
  // The whole length, 20000, is the last one accepted; a unit more is refused, not cut back.
  ExpectThrow<Error>([&] { route.IndexAt(20001); }, "CDrawCnctLineImplAbout::IndexAt");
  ExpectThrow<Error>([&] { route.PointAt(20001); }, "CDrawCnctLineImplAbout::PointAt");
  ExpectThrow<Error>([&] { route.CnctPoint(2); }, "CDrawCnctLineImplAbout::CnctPoint");
  EXPECT_THROW(route.CnctAngle(3), Error);
}

TEST(DrawCnctLineImplAboutTest, MiddlePointsMoveByTheMeanOnlyWhenBothEndsMoved) {
  const struct {
    const char* what;
    // The middle point starts at (25000, 12500) and moves by the mean of both ends. For -1 and -2
    // the mean of -1.5 becomes -1, giving 24999; rounding down would give 24998.
    TPoint moveP, moveQ;
    TPoint middle;
    Strings calls;
  } cases[] = {
      {"only one end", {0, 0}, {3000, 400}, {25000, 12500}, {"change(L)"}},
      {"both, mean truncated toward zero", {-1, 0}, {-2, 0}, {24999, 12500}, {"change(L)"}},
      {"both alike", {500, -300}, {500, -300}, {25500, 12200}, {"change(L)"}},
      {"neither", {0, 0}, {0, 0}, {25000, 12500}, {}},
  };
  for (const auto& c : cases) {
    CAnchored s;
    s.route.InsertMiddlePoint(0, TPoint(25000, 12500));
    s.p.MoveTo(10000 + c.moveP.x, 10000 + c.moveP.y);
    s.q.MoveTo(40000 + c.moveQ.x, 10000 + c.moveQ.y);
    // One notice, naming P, after both figures have moved. The route reads both ends again, so it
    // also notices a move of Q alone, as in the first case.
    s.route.OnChanged(&s.p, false, nullptr);
    EXPECT_EQ(c.middle, s.route.MiddlePoint(0)) << c.what;
    EXPECT_EQ(TPoint(15000 + c.moveP.x, 12500 + c.moveP.y), s.route.StartPoint()) << c.what;
    // The mediator hears of a change only if an end really moved.
    EXPECT_EQ(c.calls, s.mediator.calls) << c.what;
  }
}

TEST(DrawCnctLineImplAboutTest, ALineWhoseEndFigureWentIsStillDrawnHitAndMeasured) {
  CAnchored s;
  s.route.InsertMiddlePoint(0, TPoint(25000, 30000));
  // The true flag says that P was deleted, and the route drops that end's connection but keeps its
  // last anchor.
  s.route.OnChanged(&s.p, true, nullptr);
  EXPECT_FALSE(s.route.CnctPnt(0, nullptr));
  // Q is still entered as the other end, so two kinds of loss are tested side by side: an end that
  // was detached and one that can no longer be found.
  EXPECT_TRUE(s.route.CnctPnt(1, nullptr));
  s.q.SetID("gone");  // off the screen as far as the line can tell
  // Both ends now answer their stored anchors.
  EXPECT_EQ(TPoint(15000, 12500), s.route.VisibleTermPos(0));
  // Without figures there are no borders to clip at.
  EXPECT_EQ(TPoint(40000, 12500), s.route.VisibleTermPos(1));
  TBitmap bitmap;
  painttest::Prepare(bitmap, 60, 40);
  EXPECT_NO_THROW(s.route.Draw(bitmap.GetCanvas(), TPoint(10000, 10000), TRect()));
  // This point was inside P. The piece once hidden there is now drawn and hit like the rest: at x
  // = 16000 the line passes y = 14250, close enough.
  EXPECT_TRUE(s.route.HitTest(16000, 14000));
  EXPECT_NO_THROW(s.route.FitRect(100, false));
  EXPECT_NO_THROW(s.route.CenterPoint());
  TPoint anchor;
  // The connection still exists but its figure cannot be found, which is answered with false and
  // not with an exception.
  EXPECT_FALSE(s.route.TerminalPoint(1, &anchor));
}

TEST(DrawCnctLineImplAboutTest, DraggedEndsKeepTheirKindAndRenamesFollow) {
  CAnchored s;
  s.route.InsertMiddlePoint(0, TPoint(25000, 30000));
  CBoxFigure r("R", 0, 40000, 8000, 8000);
  s.screen.AddDrawObject(&r, 0);
  // The ID in this entry is not used: the stored one comes from the figure passed to DoResizeEx,
  // while the position is kept.
  CDrawCnctInfo dragged("ignored", TPoint(100, 200));
  // With one middle point, handle 2 is the end. Its anchor becomes R's corner plus the position:
  // (0 + 100, 40000 + 200).
  s.route.DoResizeEx(2, &r, dragged, 100);
  EXPECT_EQ(TPoint(100, 40200), s.route.EndPoint());
  EXPECT_EQ(TPoint(25000, 30000), s.route.MiddlePoint(0));
  // The old figure is released before the new one is entered.
  EXPECT_EQ((Strings{"clear(Q, L)", "set(R, L)"}), s.mediator.calls);
  CDrawCnctInfo stored;
  ASSERT_TRUE(s.route.CnctPnt(7, &stored)) << "ids above 1 mean 1";
  EXPECT_EQ(CDrawCnctInfo("R", TPoint(100, 200)), stored);

  // Handle 1 is the middle point, which cannot be connected to a figure.
  ExpectThrow<std::out_of_range>([&] { s.route.DoResizeEx(1, &r, dragged, 100); },
                                  "CDrawCnctLineImplAbout::DoResizeEx 中間点に対して接続先を変更しようとしました");
  ExpectThrow<std::out_of_range>([&] { s.route.DoResizeEx(3, &r, dragged, 100); },
                                  "CDrawCnctLineImplAbout::DoResizeEx 引数か不正");
  // The same index that was refused with a figure is let through without one.
  EXPECT_NO_THROW(s.route.DoResizeEx(3, nullptr, dragged, 100));

  // The figure already bears its new ID when the notice arrives, so the route finds its entry by
  // the old ID passed along. The position within the figure stays.
  s.p.SetID("P2");
  s.route.OnChangedID(&s.p, "P", "P2", nullptr);
  ASSERT_TRUE(s.route.CnctPnt(0, &stored));
  EXPECT_EQ(CDrawCnctInfo("P2", TPoint(5000, 2500)), stored);
  // Attaching the same entry again changes nothing, even a moved anchor.
  s.route.SetStartPoint(1, 1);
  s.route.ChangeCnctPnt(0, stored);
  EXPECT_EQ(TPoint(1, 1), s.route.StartPoint());
  // Same figure but another position, so this time the entry differs and the anchor is worked out
  // anew.
  s.route.ChangeCnctPnt(2, CDrawCnctInfo("R", TPoint(0, 0)));
  EXPECT_EQ(TPoint(0, 40000), s.route.EndPoint()) << "id 2 is the end";
}

TEST(DrawCnctLineImplAboutTest, TheHiddenPieceIsDashedOnlyWhileTheLineIsSelected) {
  // P from (10, 10) to (29, 19) in pixels with the anchor at (20, 15); the
  // drawn line runs from P's right border to Q's point at (60, 15).
  CScreen s;
  CBoxFigure p("P", 1000, 1000, 2000, 1000);
  CBoxFigure q("Q", 6000, 1000, 1000, 1000, {TPoint(0, 500)});
  s.screen.AddDrawObject(&p, 0);
  s.screen.AddDrawObject(&q, 0);
  CDrawCnctLineImplAbout route;
  route.SetParentObject(&s.line);
  // The anchor is (2000, 1500), which lies in pixel (20, 15).
  route.ChangeCnctPnt(0, CDrawCnctInfo("P", TPoint(1000, 500)));
  route.ChangeCnctPnt(1, CDrawCnctInfo("Q", 0));
  route.InsertMiddlePoint(0, TPoint(4500, 3000));
  route.SetStartArrowType(7);
  route.SetEndArrowType(1);
  route.SetOuterColor(clRed);
  // From the anchor to the middle point the line falls 1500 over 2500. It meets P's last row,
  // 1999, after 499 / 0.6 = 831 units, so x = 2831.
  EXPECT_EQ(TPoint(2831, 1999), route.VisibleTermPos(0)) << "on the bottom border, slope 0.6";
  for (bool selected : {false, true}) {
    TBitmap bitmap;
    painttest::Prepare(bitmap, 70, 40);
    // The flag is set on the parent line and on the route alike, since no selection call passes it
    // on here.
    s.line.selected_ = selected;
    route.selected_ = selected;
    route.Draw(bitmap.GetCanvas(), TPoint(), TRect());
    testsupport::KeepPicture(bitmap.QtImage(), "zelmo-routing-pictures", selected ? "about-selected.png" : "about.png",
                             8);
    const auto red = [&](int x, int y) { return bitmap.GetCanvas()->GetPixels(x, y) == clRed; };
    // At x = 2100 the line is at y = 1560, so this pixel lies on the hidden piece.
    EXPECT_EQ(selected, red(21, 15)) << "the dashed piece inside P";
    EXPECT_TRUE(red(45, 30)) << "the middle point";
    // The line runs from (45, 30) to (60, 15) and passes row 19 in this column, so row 16 can be
    // red only through the head.
    EXPECT_TRUE(red(56, 16)) << "the filled head at Q";
  }
}
