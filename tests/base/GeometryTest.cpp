/*
 * Checks plane geometry functions on points, lines, segments, an ellipse and a rectangle against
 * results worked out by hand. Most tests run a table of cases through one function and collect its
 * output references in an XY. The y axis points down, as on a screen, and angles are in radians
 * except for the ellipse, which takes degrees. Results that come out exact in binary are compared
 * with EXPECT_EQ, the others within a tolerance. The tests share no changing state, so their order
 * does not matter.
 */
#include "base/geometry/ZelGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// An absolute tolerance that suits the small coordinates used here: near 100, neighbouring doubles
// lie about 1.4e-14 apart, which leaves room for several roundings. Much larger coordinates would
// need a wider one.
constexpr double kRound = 1e-12;

struct XY {
    double x = 0.0;
    double y = 0.0;
};

TEST(GeometryTest, PiIsTheNearestDouble)
{
    EXPECT_EQ(zel::PI, 3.141592653589793);
    EXPECT_EQ(zel::PI, std::acos(-1.0));
}

TEST(GeometryTest, VerticalLineHasSlopeZero)
{
    // x2 - x1 is 0 here, and the slope is defined as 0 instead of a division by zero. The
    // intercept then becomes y1 = 1, so a caller cannot tell this line from a horizontal one by
    // these two values.
    EXPECT_EQ(zel::LineInclination(3, 1, 3, 9), 0.0);
    EXPECT_EQ(zel::LineSliceYAxis(3, 1, 3, 9), 1.0);
    EXPECT_EQ(zel::LineInclination(0, 1, 2, 5), 2.0);
    EXPECT_EQ(zel::LineSliceYAxis(1, 3, 2, 5), 1.0);
    // This overload takes a point and a slope: 7 - 3 * 2 = 1.
    EXPECT_EQ(zel::LineSliceYAxis(2, 7, 3.0), 1.0);
}

TEST(GeometryTest, LineAngles)
{
    struct Case {
        double x2, y2, angle, angle2;
    };
    // The two functions turn in opposite directions. LineAngle follows the screen, so down is PI /
    // 2 and up is negative; LineAngle2 counts up as PI / 2 and stays non-negative, so down becomes
    // 3 * PI / 2.
    const Case cases[] = {
        {0, 10, zel::PI / 2, 3 * zel::PI / 2},  // down on the screen
        {0, -10, -zel::PI / 2, zel::PI / 2},    // up on the screen
        {-10, 0, zel::PI, zel::PI},
        {10, 0, 0.0, 0.0},
        {0, 0, 0.0, 0.0},  // equal points
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to (" << c.x2 << ", " << c.y2 << ")");
        EXPECT_DOUBLE_EQ(zel::LineAngle(0, 0, c.x2, c.y2), c.angle);
        EXPECT_DOUBLE_EQ(zel::LineAngle2(0, 0, c.x2, c.y2), c.angle2);
    }
    // Signed zeros must not turn equal points into pi.
    EXPECT_EQ(zel::LineAngle(0.0, 0.0, -0.0, -0.0), 0.0);
    // -0.0 - 0.0 is still negative zero, and std::atan2 gives pi or minus pi for a zero y with a
    // negative zero x. Equal points therefore need handling of their own.
    EXPECT_EQ(zel::LineAngle2(0.0, 0.0, -0.0, -0.0), 0.0);
}

TEST(GeometryTest, PointOperations)
{
    EXPECT_EQ(zel::Distance(1, 1, 4, 5), 5.0);

    XY o;
    zel::MiddlePoint(1, 2, 4, 7, o.x, o.y);
    EXPECT_EQ(o.x, 2.5);
    EXPECT_EQ(o.y, 4.5);

    // The direction (3, 4) has length 5, so a move by 10 goes twice as far, to (6, 8).
    zel::MovePoint(0, 0, 3, 4, 10, o.x, o.y);
    EXPECT_NEAR(o.x, 6.0, kRound);
    EXPECT_NEAR(o.y, 8.0, kRound);

    zel::MovePoint(2, 3, 2, 3, 5, o.x, o.y);  // no direction: along +x
    EXPECT_EQ(o.x, 7.0);
    EXPECT_EQ(o.y, 3.0);

    zel::RotatePoint(10, 0, 0, 0, zel::PI / 2, o.x, o.y);  // clockwise on the screen
    EXPECT_NEAR(o.x, 0.0, kRound);
    EXPECT_NEAR(o.y, 10.0, kRound);

    // The offset from the centre (2, 5) is (10, 0); half a turn makes it (-10, 0), which gives
    // (-8, 5).
    zel::RotatePoint(12, 5, 2, 5, zel::PI, o.x, o.y);
    EXPECT_NEAR(o.x, -8.0, kRound);
    EXPECT_NEAR(o.y, 5.0, kRound);

    zel::ZoomPoint(200, 100, 0, 0, 50, o.x, o.y);
    EXPECT_EQ(o.x, 100.0);
    EXPECT_EQ(o.y, 50.0);

    // The zoom is in percent about the centre (10, 20): the offset (20, -10) doubles to (40, -20),
    // which gives (50, 0).
    zel::ZoomPoint(30, 10, 10, 20, 200, o.x, o.y);
    EXPECT_EQ(o.x, 50.0);
    EXPECT_EQ(o.y, 0.0);
}

TEST(GeometryTest, EllipseAnglePointIsAnOffsetFromTheCentre)
{
    struct Case {
        double x1, y1, x2, y2, degrees, ox, oy;
    };
    // The corners are inclusive, so 0 to 99 is 100 wide and the half axis is 50, not 49.5. Corner
    // order has no effect. A caller must add the centre to get a position on the screen.
    const Case cases[] = {
        {0, 0, 99, 49, 90, 0.0, -25.0},  // half axes 50 and 25, up on the screen
        {0, 0, 99, 49, 0, 50.0, 0.0},
        {99, 49, 0, 0, 180, -50.0, 0.0},  // corners given in reverse
        {0, 49, 99, 0, 270, 0.0, 25.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << " degrees");
        XY o;
        zel::EllipseAnglePoint(c.x1, c.y1, c.x2, c.y2, c.degrees, o.x, o.y);
        EXPECT_NEAR(o.x, c.ox, kRound);
        EXPECT_NEAR(o.y, c.oy, kRound);
    }
}

TEST(GeometryTest, CrossLinePointIsThePerpendicularFoot)
{
    struct Case {
        std::string name;
        double px, py, x1, y1, x2, y2, fx, fy;
    };
    // The line runs on beyond its two points: in "horizontal" the foot has x = 7 although the
    // points span 0 to 1.
    const Case cases[] = {
        {"diagonal", 0, 2, 0, 0, 2, 2, 1, 1},
        {"vertical", 0, 2, 5, 0, 5, 9, 5, 2},
        {"horizontal", 7, -3, 0, 4, 1, 4, 7, 4},
        {"point on the line", 3, 3, 0, 0, 2, 2, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XY f;
        zel::CrossLinePoint(c.px, c.py, c.x1, c.y1, c.x2, c.y2, f.x, f.y);
        EXPECT_NEAR(f.x, c.fx, kRound);
        EXPECT_NEAR(f.y, c.fy, kRound);
        EXPECT_NEAR(zel::DistanceLinePoint(c.px, c.py, c.x1, c.y1, c.x2, c.y2),
                    zel::Distance(c.px, c.py, c.fx, c.fy), kRound);
    }
}

// The segment comes before the point here, while DistanceLinePoint and CrossSegmentPoint take the
// point first. All arguments are doubles, so a swapped call still compiles.
TEST(GeometryTest, DistanceSegmentPointTakesTheSegmentFirst)
{
    struct Case {
        std::string name;
        double x1, y1, x2, y2, px, py, distance;
    };
    // Beyond an end the distance is that to the end point: (13, 4) to (10, 0) is 5. A segment of
    // zero length gives 0 wherever the point lies.
    const Case cases[] = {
        {"above the middle", 0, 0, 10, 0, 5, 5, 5},
        {"beyond the end", 0, 0, 10, 0, 13, 4, 5},
        {"before the start", 0, 0, 10, 0, -3, -4, 5},
        {"on the segment", 0, 0, 10, 0, 4, 0, 0},
        {"zero length", 2, 2, 2, 2, 9, 9, 0},
        {"slanted", 0, 0, 4, 4, 0, 4, std::sqrt(8.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(zel::DistanceSegmentPoint(c.x1, c.y1, c.x2, c.y2, c.px, c.py), c.distance,
                    kRound);
    }
}

TEST(GeometryTest, CrossSegmentPointIsTheNearestPointOfTheSegment)
{
    struct Case {
        std::string name;
        double px, py, x1, y1, x2, y2, ox, oy;
    };
    // The perpendicular foot is held to the segment: for (13, 4) it would be (13, 0), so the end
    // (10, 0) is returned.
    const Case cases[] = {
        {"foot inside", 5, 5, 0, 0, 10, 0, 5, 0},
        {"foot beyond the end", 13, 4, 0, 0, 10, 0, 10, 0},
        {"foot before the start", -2, 1, 0, 0, 10, 0, 0, 0},
        {"foot on the start", 0, 7, 0, 0, 10, 0, 0, 0},
        {"slanted", 0, 4, 0, 0, 4, 4, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XY o;
        zel::CrossSegmentPoint(c.px, c.py, c.x1, c.y1, c.x2, c.y2, o.x, o.y);
        EXPECT_NEAR(o.x, c.ox, kRound);
        EXPECT_NEAR(o.y, c.oy, kRound);
    }
}

TEST(GeometryTest, LineCrossPointBySlopes)
{
    XY o{-1, -1};
    // The arguments are slope and intercept of each line: x = (4 - 0) / (1 - -1) = 2. Equal slopes
    // would divide by zero and give false.
    EXPECT_TRUE(zel::LineCrossPoint(1, 0, -1, 4, o.x, o.y));
    EXPECT_EQ(o.x, 2.0);
    EXPECT_EQ(o.y, 2.0);
    EXPECT_FALSE(zel::LineCrossPoint(2, 0, 2, 4, o.x, o.y));
}

TEST(GeometryTest, LineCrossPointThroughPoints)
{
    struct Case {
        std::string name;
        double x1, y1, x2, y2, x3, y3, x4, y4;
        bool crosses;
        double ox, oy;
    };
    // A vertical line has no usable slope, so its x is put into the other line: x = 3 in y = 2x
    // gives 6. Two equal points define no direction and give false, as do parallel and identical
    // lines.
    const Case cases[] = {
        {"slanted", 0, 0, 1, 1, 0, 10, 10, 0, true, 5, 5},
        {"first vertical", 3, 0, 3, 1, 0, 0, 1, 2, true, 3, 6},
        {"second vertical", 0, 0, 1, 2, 3, 0, 3, 1, true, 3, 6},
        {"parallel", 0, 0, 1, 1, 0, 1, 1, 2, false, 0, 0},
        {"same line", 0, 0, 1, 1, 2, 2, 3, 3, false, 0, 0},
        {"both vertical", 1, 0, 1, 1, 2, 0, 2, 1, false, 0, 0},
        {"first is a point", 1, 1, 1, 1, 0, 0, 2, 3, false, 0, 0},
        {"second is a point", 0, 0, 2, 3, 1, 1, 1, 1, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XY o;
        EXPECT_EQ(zel::LineCrossPoint(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, o.x, o.y),
                  c.crosses);
        if (c.crosses) {
            EXPECT_NEAR(o.x, c.ox, kRound);
            EXPECT_NEAR(o.y, c.oy, kRound);
        }
    }
}

TEST(GeometryTest, SegmentCrossPoint)
{
    struct Case {
        std::string name;
        double x1, y1, x2, y2, x3, y3, x4, y4;
        bool crosses;
        double ox, oy;  // also what is left behind when the segments miss
    };
    // The outputs are written whenever the lines cross, even if the segments miss: y = x and y =
    // 10 - x meet at (5, 5), outside the segment up to (1, 1). A caller must go by the return
    // value. Touching at an end counts as crossing.
    const Case cases[] = {
        {"diagonals", 0, 0, 10, 10, 0, 10, 10, 0, true, 5, 5},
        {"lines cross beyond a segment", 0, 0, 1, 1, 0, 10, 10, 0, false, 5, 5},
        {"touching at an end", 0, 0, 10, 0, 10, -5, 10, 5, true, 10, 0},
        {"vertical and horizontal", 5, -5, 5, 5, 0, 0, 10, 0, true, 5, 0},
        {"horizontal misses vertical", 0, 0, 4, 0, 5, -5, 5, 5, false, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XY o;
        EXPECT_EQ(
            zel::SegmentCrossPoint(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, o.x, o.y),
            c.crosses);
        EXPECT_NEAR(o.x, c.ox, kRound);
        EXPECT_NEAR(o.y, c.oy, kRound);
    }
    // Parallel lines have no crossing to write, so the 7s must survive.
    XY o{7, 7};
    EXPECT_FALSE(zel::SegmentCrossPoint(0, 0, 1, 0, 0, 1, 1, 1, o.x, o.y));  // parallel
    EXPECT_EQ(o.x, 7.0);
    EXPECT_EQ(o.y, 7.0);
}

TEST(GeometryTest, RectSegmentCrossPointTakesTheCrossingNearestTheFarEnd)
{
    // With two crossings the one nearest (x2, y2) wins: going to (150, 50), the right edge at x =
    // 100 is 50 away and the left edge 150, so (100, 50) is returned. Reversing the segment gives
    // (0, 50).
    struct Case {
        std::string name;
        double x1, y1, x2, y2;
        bool crosses;
        double ox, oy;
    };
    // The rectangle (0, 0)-(100, 100) throughout.
    const Case cases[] = {
        {"leaves through the right edge", 50, 50, 150, 50, true, 100, 50},
        {"enters through the left edge", -50, 50, 50, 50, true, 0, 50},
        {"crosses twice", -50, 50, 150, 50, true, 100, 50},
        {"crosses twice, reversed", 150, 50, -50, 50, true, 0, 50},
        {"through a corner", 50, 50, 150, 150, true, 100, 100},
        {"stays inside", 10, 10, 90, 90, false, -1, -1},
        {"stays outside", 110, 0, 120, 50, false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // -1 lies outside the rectangle, so it cannot be mistaken for a crossing with its edges.
        XY o{-1, -1};
        EXPECT_EQ(zel::RectSegmentCrossPoint(0, 0, 100, 100, c.x1, c.y1, c.x2, c.y2, o.x, o.y),
                  c.crosses);
        EXPECT_NEAR(o.x, c.ox, kRound);  // untouched on false
        EXPECT_NEAR(o.y, c.oy, kRound);
    }
}

}  // namespace
