// The arrow line's heads, rectangle, hits, handles and stored form.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "FigureTestSupport.h"
#include "base/geometry/ZelGeometry.h"
#include "drawing/ArrowHead.h"
#include "drawing/DrawArrowLine.h"

using figuretest::Common;
using figuretest::Entry;
using figuretest::Item;
using figuretest::List;
using figuretest::P;
using figuretest::S;
using TUML::CArrowHead;
using TUML::CDrawArrowLine;

namespace {

// Line type and width stay as constructed, so a case depends only on its ends and heads.
CDrawArrowLine Line(TPoint start, TPoint end, std::uint8_t startArrow, std::uint8_t endArrow) {
  CDrawArrowLine line;
  line.SetStartPoint(start.x, start.y);
  line.SetEndPoint(end.x, end.y);
  line.SetStartArrowType(startArrow);
  line.SetEndArrowType(endArrow);
  return line;
}

// The values stay text, so a case can store a number that does not fit the byte of an arrow type.
std::string ArrowEnd(const char* key, const std::string& x, const std::string& y, const std::string& type) {
  return S(key, Entry(P("x", x) + P("y", y) + P("Type", type)));
}

}  // namespace

// A head is laid out behind its tip, turned to the line's direction and cast to int, so a tiny
// rounding error costs a whole unit: 499.99999999999989 becomes 499, while a value just past -500
// stays -500. The arrow's corners are 900 behind the tip and 500 to each side. Pointing right from
// (5000, 1000), that gives (4100, 500) and (4100, 1500).
TEST(DrawArrowLineTest, HeadsAreRotatedAndTruncatedTowardZero) {
  const struct {
    const char* what;
    std::uint8_t type;
    // The head sits on tip; other, the far end of the line, only gives the direction. If both
    // coincide, the angle is 0 and the head points right.
    TPoint tip, other;
    // Matters for the half arrow: a head at the start is turned by 180 degrees, so the other barb
    // must go for both ends to keep theirs on the same side of the line. The dropped barb is
    // replaced by the tip, which keeps three points.
    bool atStart;
    // For the circles (types 2 and 8) outline holds two opposite corners of the box around the
    // circle, not a polygon. cross holds two segments as pairs of points.
    std::vector<TPoint> outline, cross;
  } cases[] = {
      {"arrow at the end", 1, {5000, 1000}, {1000, 1000}, false, {{5000, 1000}, {4100, 500}, {4100, 1500}}, {}},
      {"arrow at the start: 499.99999999999989 gives 499", 1, {1000, 1000}, {5000, 1000}, true,
       {{1000, 1000}, {1900, 1500}, {1900, 499}}, {}},
      {"hollow triangle pointing down", 6, {0, 3000}, {0, 0}, false, {{0, 3000}, {499, 2100}, {-500, 2100}}, {}},
      {"diamond", 3, {5000, 0}, {0, 0}, false, {{5000, 0}, {4400, -500}, {3800, 0}, {4400, 500}}, {}},
      {"open arrowhead", 4, {5000, 0}, {0, 0}, false, {{5000, 0}, {4100, -500}, {4100, 500}}, {}},
      {"half arrow at the start drops its first barb (899.99999999999994)", 5, {0, 0}, {5000, 0}, true,
       {{0, 0}, {0, 0}, {899, -500}}, {}},
      {"half arrow at the end drops its second barb", 5, {5000, 0}, {0, 0}, false,
       {{5000, 0}, {4100, -500}, {5000, 0}}, {}},
      {"circle box, not rotated", 2, {3000, 0}, {0, 0}, false, {{2000, -499}, {3000, 500}}, {}},
      {"circle with a cross", 8, {3000, 0}, {0, 0}, false, {{2000, -499}, {3000, 500}},
       {{2500, -500}, {2500, 600}, {2000, 0}, {3100, 0}}},
      {"coinciding ends use the angle 0", 1, {100, 100}, {100, 100}, false, {{100, 100}, {-800, -400}, {-800, 600}}, {}},
      {"coinciding ends centre the circle on the tip", 2, {100, 100}, {100, 100}, false, {{-400, -400}, {600, 600}}, {}},
      {"none", 0, {0, 0}, {10, 0}, false, {}, {}},
      {"unknown", 9, {0, 0}, {10, 0}, false, {}, {}},
  };
  for (const auto& c : cases) {
    const CArrowHead head = CArrowHead::Build(c.type, c.tip, c.other, c.atStart);
    EXPECT_EQ(c.outline, head.outline) << c.what;
    EXPECT_EQ(c.cross, head.cross) << c.what;
  }
}

// The head takes the sine and cosine once; each corner must still be what
// the geometry library's rotation gives, truncated, in every direction.
TEST(DrawArrowLineTest, HeadsMatchTheGeometryRotationInEveryDirection) {
  // One coordinate is positive and one negative, and no corner reaches far enough to change a
  // sign, so truncation toward zero is tried both downwards (x) and upwards (y).
  const TPoint tip(12345, -6789);
  // dx and dy are offsets from the tip for a head that points right.
  const auto rotated = [&](double angle, int dx, int dy) {
    double x = 0;
    double y = 0;
    zel::RotatePoint(static_cast<double>(tip.x) + dx, static_cast<double>(tip.y) + dy, tip.x, tip.y, angle, x, y);
    return TPoint(static_cast<int>(x), static_cast<int>(y));
  };
  for (int step = 0; step < 3600; ++step) {
    const double a = step * 2 * 3.141592653589793 / 3600;
    const TPoint other(tip.x - static_cast<int>(std::lround(7000 * std::cos(a))),
                       tip.y - static_cast<int>(std::lround(7000 * std::sin(a))));
    // The angle is taken from the rounded point, not from a, because rounding turns the line
    // slightly: at step 1 the offset 12.2 becomes 12, so the direction is about 0.098 degrees
    // instead of 0.1.
    const double angle = zel::LineAngle(other.x, other.y, tip.x, tip.y);
    const std::vector<TPoint> arrow{rotated(angle, 0, 0), rotated(angle, -900, -500), rotated(angle, -900, 500)};
    const std::vector<TPoint> diamond{rotated(angle, 0, 0), rotated(angle, -600, -500), rotated(angle, -1200, 0),
                                      rotated(angle, -600, 500)};
    // The cross is centred 500 behind the tip; each segment runs from 500 before that centre to
    // 600 after it, hence -1000 to 100 along the line.
    const std::vector<TPoint> cross{rotated(angle, -500, -500), rotated(angle, -500, 600), rotated(angle, -1000, 0),
                                    rotated(angle, 100, 0)};
    // ASSERT stops at the first bad direction instead of reporting up to 3600 of them.
    ASSERT_EQ(arrow, CArrowHead::Build(1, tip, other, false).outline) << step;
    ASSERT_EQ(diamond, CArrowHead::Build(3, tip, other, false).outline) << step;
    ASSERT_EQ(cross, CArrowHead::Build(8, tip, other, false).cross) << step;
  }
}

// Both border units count, so 1000 to 5000 is 4001 wide. The truncated head corners show up here:
// the start arrow spans 499 to 1500 and is 1002 high, the end arrow 500 to 1500 and 1001. Ends
// given in reverse order still yield a positive size.
TEST(DrawArrowLineTest, TheRectangleEnclosesPointsAndHeads) {
  const struct {
    const char* what;
    CDrawArrowLine line;
    TRect rect;  // Left, Top, Width, Height
  } cases[] = {
      {"end arrow", Line({1000, 1000}, {5000, 1000}, 0, 1), {1000, 500, 4001, 1001}},
      {"start arrow", Line({1000, 1000}, {5000, 1000}, 1, 0), {1000, 499, 4001, 1002}},
      {"hollow triangle downwards", Line({0, 0}, {0, 3000}, 0, 6), {-500, 0, 1000, 3001}},
      {"circle at the end", Line({0, 0}, {3000, 0}, 0, 2), {0, -499, 3001, 1000}},
      {"the cross of type 8 stays out", Line({0, 0}, {3000, 0}, 0, 8), {0, -499, 3001, 1000}},
      {"no heads", Line({300, 700}, {100, 200}, 0, 0), {100, 200, 201, 501}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.rect, TRect(c.line.Left(), c.line.Top(), c.line.Width(), c.line.Height())) << c.what;
  }
}

// SetLeft and SetTop place the enclosing rectangle, not the start point. Its top is 500 because of
// the head, so SetTop(0) shifts both ends up by 500, from 1000 to 500.
TEST(DrawArrowLineTest, MovingKeepsTheSizeAndTheLineTypeLeavesTheRectangle) {
  CDrawArrowLine line = Line({1000, 1000}, {5000, 1000}, 0, 1);
  line.SetLeft(1500);
  line.SetTop(0);
  EXPECT_EQ(TPoint(1500, 500), line.StartPoint());
  EXPECT_EQ(TPoint(5500, 500), line.EndPoint());
  EXPECT_EQ(TRect(1500, 0, 4001, 1001), TRect(line.Left(), line.Top(), line.Width(), line.Height()));

  CDrawArrowLine fresh;
  EXPECT_EQ(TRect(0, 0, 0, 0), TRect(fresh.Left(), fresh.Top(), fresh.Width(), fresh.Height()));
  fresh.SetLineType(3);
  // Even a line of no length measures 1 once its rectangle is worked out, so 0 shows that
  // SetLineType did not do so.
  EXPECT_EQ(0, fresh.Width());
  EXPECT_FALSE(fresh.CanSelect());
  EXPECT_FALSE(fresh.CanMove());
}

// What counts is the distance to the segment between the ends, with 500 itself still a hit. The
// point at x 5500 hits although it lies outside the rectangle, so that must not be used as a
// filter. For a line of no length the distance to its point is taken: 300 and 400 give exactly
// 500.
TEST(DrawArrowLineTest, HitsWithin500OfTheSegmentOnly) {
  CDrawArrowLine line = Line({1000, 1000}, {5000, 1000}, 0, 1);
  CDrawArrowLine point = Line({100, 100}, {100, 100}, 0, 0);
  const struct {
    const char* what;
    CDrawArrowLine& line;
    int x, y;
    bool hit;
  } cases[] = {
      {"500 above the middle", line, 3000, 500, true},
      {"501 below the middle", line, 3000, 1501, false},
      {"500 beyond the end", line, 5500, 1000, true},
      {"501 before the start", line, 499, 1000, false},
      {"beside the head, 600 from the segment", line, 4200, 1600, false},
      {"300/400 from a point line", point, 400, 500, true},
      {"just beyond it", point, 401, 500, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.hit, c.line.HitTest(c.x, c.y)) << c.what;
}

// Handle 0 is the start and handle 1 the end; DoResize puts that end at the given position. The
// flat line that results still has height 1.
TEST(DrawArrowLineTest, TwoHandlesAndNoOthers) {
  CDrawArrowLine line = Line({10, 20}, {30, 40}, 0, 0);
  EXPECT_EQ(2, line.ResizePntCnt());
  EXPECT_EQ(TPoint(10, 20), line.ResizePnt(0));
  EXPECT_EQ(TPoint(30, 40), line.ResizePnt(1));
  EXPECT_EQ(TUML::CDrawObject::Corner, line.ResizePntType(1));
  line.DoResize(0, 0, 0, 100);
  line.DoResize(1, 3000, 0, 100);
  EXPECT_EQ(TRect(0, 0, 3001, 1), TRect(line.Left(), line.Top(), line.Width(), line.Height()));
  for (int index : {-1, 2}) {
    try {
      line.ResizePnt(index);
      ADD_FAILURE() << index;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ("CDrawArrowLine::ResizePnt iIdxが範囲外", e.what());
    }
    try {
      line.DoResize(index, 1, 1, 100);
      ADD_FAILURE() << index;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ("CDrawArrowLine::DoResize iIdxが範囲外", e.what());
    }
  }
  // The refused calls asked for (1, 1), so the end would show it if one of them had moved a point.
  EXPECT_EQ(TPoint(3000, 0), line.EndPoint());
}

TEST(DrawArrowLineTest, RestoreNeedsBothEndsAndDefaultsTheRest) {
  const std::string start = ArrowEnd("StartArrow", "1000", "1000", "1");
  const std::string end = ArrowEnd("EndArrow", "5000", "1000", "260");
  CDrawArrowLine line;
  // Set beforehand, because the minimal list has no LineType and the present value must then
  // survive.
  line.SetLineType(3);
  TZelPropertyDataList minimal = List(Item(Common("7", "7") + start + end));
  ASSERT_TRUE(line.RestoreInstance(&minimal));
  EXPECT_EQ(3, line.LineType());
  EXPECT_EQ(1, line.LineWidth());
  EXPECT_EQ(1, line.StartArrowType());
  EXPECT_EQ(4, line.EndArrowType()) << "only the low byte is kept";
  // The saved position gives way to the restored points and heads.
  EXPECT_EQ(TRect(1000, 499, 4001, 1002), TRect(line.Left(), line.Top(), line.Width(), line.Height()));

  TZelPropertyDataList full = List(Item(Common() + P("LineType", "1") + start + end + P("LineWidth", "3")));
  ASSERT_TRUE(line.RestoreInstance(&full));
  EXPECT_EQ(1, line.LineType());
  EXPECT_EQ(3, line.LineWidth());

  // Four ways to be incomplete: no end arrow, no start arrow, an end without its Type, a start
  // without its y. Each one has to make the whole restore fail.
  for (const std::string& body :
       {start, end, start + S("EndArrow", Entry(P("x", "1") + P("y", "1"))),
        S("StartArrow", Entry(P("x", "1") + P("Type", "1"))) + end}) {
    CDrawArrowLine broken;
    TZelPropertyDataList l = List(Item(Common() + body));
    EXPECT_FALSE(broken.RestoreInstance(&l)) << body;
  }
}

TEST(DrawArrowLineTest, SavedKeysRestoreTheSameLine) {
  // The values differ between the two ends, so a mix-up of start and end would show. Type 5 also
  // depends on which end it sits at.
  CDrawArrowLine line = Line({-100, 200}, {3000, 4000}, 8, 5);
  line.SetLineType(2);
  line.SetLineWidth(4);
  TZelPropertyDataList saved;
  ASSERT_TRUE(line.OnSaveInstance(&saved));
  const std::string text = figuretest::Text(saved);
  EXPECT_NE(std::string::npos, text.find(P("ObjectType", "CDrawArrowLine")));
  // The order of the stored keys is part of the format: LineType comes before the arrows and
  // LineWidth after them.
  EXPECT_LT(text.find("\"LineType\""), text.find("\"StartArrow\""));
  EXPECT_LT(text.find("\"EndArrow\""), text.find("\"LineWidth\""));
  CDrawArrowLine copy;
  ASSERT_TRUE(copy.OnRestoreInstance(&saved));
  EXPECT_EQ(line.StartPoint(), copy.StartPoint());
  EXPECT_EQ(line.EndPoint(), copy.EndPoint());
  EXPECT_EQ(8, copy.StartArrowType());
  EXPECT_EQ(5, copy.EndArrowType());
  EXPECT_EQ(2, copy.LineType());
  EXPECT_EQ(4, copy.LineWidth());
  EXPECT_EQ(TRect(line.Left(), line.Top(), line.Width(), line.Height()),
            TRect(copy.Left(), copy.Top(), copy.Width(), copy.Height()));
}
