/*
 * Plane geometry on doubles: slopes and angles, moving points, perpendicular feet, distances and
 * crossings of lines, segments and rectangles. The functions keep no state and build on one
 * another: a rectangle crossing tests four segment crossings, each of which solves the two
 * infinite lines and then checks that the point lies within both segments. Vertical lines have no
 * slope, so the functions that divide by one handle them apart. Coordinates come by value and
 * points go out through references.
 */
#include "base/geometry/ZelGeometry.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

bool InRange(double v, double a, double b)
{
    // The ends may come in either order, and both belong to the range.
    return std::min(a, b) <= v && v <= std::max(a, b);
}

// A segment's range along one axis is checked only when it has extent there:
// a crossing on the line of a vertical or horizontal segment already lies on it.
bool InSpan(double v, double a, double b)
{
    return a == b || InRange(v, a, b);
}

}  // namespace

double LineInclination(double x1, double y1, double x2, double y2)
{
    if (x1 == x2) {
        return 0.0;  // callers treat a vertical line as slope 0
    }
    return (y2 - y1) / (x2 - x1);
}

double LineSliceYAxis(double x, double y, double slope)
{
    // The intercept b of y = slope * x + b. The overload taking two points answers y1 for a
    // vertical line, because its slope counts as 0.
    return y - slope * x;
}

double LineSliceYAxis(double x1, double y1, double x2, double y2)
{
    return LineSliceYAxis(x1, y1, LineInclination(x1, y1, x2, y2));
}

double LineAngle(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (dx == 0.0 && dy == 0.0) {
        return 0.0;  // atan2 of signed zeros could answer pi
    }
    // Between -PI and PI, positive towards growing y, the same sense in which RotatePoint turns;
    // MovePoint depends on the two agreeing.
    return std::atan2(dy, dx);
}

double LineAngle2(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (dx == 0.0 && dy == 0.0) {
        return 0.0;
    }
    // dy is negated so that angles grow towards smaller y: from (0,0) to (0,-1) is PI / 2.
    // Straight left gives atan2 of a negative zero, which is -PI, and the step below lifts it to
    // PI.
    double angle = std::atan2(-dy, dx);
    if (angle < 0.0) {
        angle += 2.0 * PI;
    }
    return angle;
}

double Distance(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

void MiddlePoint(double x1, double y1, double x2, double y2, double& ox, double& oy)
{
    ox = (x1 + x2) * 0.5;
    oy = (y1 + y2) * 0.5;
}

void RotatePoint(double x, double y, double cx, double cy, double angle, double& ox, double& oy)
{
    const double dx = x - cx;
    const double dy = y - cy;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // The angle is in radians; PI / 2 takes (1,0) about the origin to (0,1). As the inputs are
    // copies, ox and oy may be the caller's own x and y variables.
    ox = c * dx - s * dy + cx;
    oy = s * dx + c * dy + cy;
}

void ZoomPoint(double x, double y, double cx, double cy, double zoom, double& ox, double& oy)
{
    // zoom is a percentage: 100 changes nothing, and 50 brings x = 30 about cx = 10 to 20.
    ox = (x - cx) * zoom * 0.01 + cx;
    oy = (y - cy) * zoom * 0.01 + cy;
}

void MovePoint(double x1, double y1, double x2, double y2, double distance, double& ox,
               double& oy)
{
    // Steps along the x axis from the first point, then turns that point onto the line: (0,0) to
    // (0,5) with distance 2 goes from (2,0) to (0,2), up to rounding. A negative distance goes the
    // opposite way; two equal points give angle 0, a plain step in x.
    RotatePoint(x1 + distance, y1, x1, y1, LineAngle(x1, y1, x2, y2), ox, oy);
}

void EllipseAnglePoint(double x1, double y1, double x2, double y2, double degrees, double& ox,
                       double& oy)
{
    if (x1 > x2) {
        std::swap(x1, x2);
    }
    if (y1 > y2) {
        std::swap(y1, y2);
    }
    // The shape's width and height count its last pixel too.
    const double a = (x2 - x1 + 1.0) * 0.5;
    const double b = (y2 - y1 + 1.0) * 0.5;
    const double r = degrees * PI / 180.0;
    // The result is an offset from the centre, which is not added. For corners 0 and 9 on both
    // axes the half-axes are 5, so 90 degrees gives about (0,-5). On a flattened ellipse this is
    // the curve's parameter, not the visual angle.
    ox = std::cos(r) * a;
    oy = -(std::sin(r) * b);  // 90 degrees points up on the screen
}

void CrossLinePoint(double px, double py, double x1, double y1, double x2, double y2, double& ox,
                    double& oy)
{
    if (x1 == x2) {
        ox = x1;
        oy = py;
        return;
    }
    if (y1 == y2) {
        ox = px;
        oy = y1;
        return;
    }
    // Meets the line with its perpendicular, whose slope is -1 / a; the two cases above keep a
    // finite and nonzero. For (0,2) and the line (0,0)-(1,1): a = 1, b = 0, a2 = -1, b2 = 2, so
    // the foot is (1,1).
    const double a = LineInclination(x1, y1, x2, y2);
    const double b = LineSliceYAxis(x1, y1, a);
    const double a2 = -1.0 / a;
    const double b2 = LineSliceYAxis(px, py, a2);
    ox = (b - b2) / (a2 - a);
    oy = (b - b2) * a2 / (a2 - a) + b2;
}

double DistanceLinePoint(double px, double py, double x1, double y1, double x2, double y2)
{
    double fx = 0.0;
    double fy = 0.0;
    CrossLinePoint(px, py, x1, y1, x2, y2, fx, fy);
    return Distance(px, py, fx, fy);
}

double DistanceSegmentPoint(double x1, double y1, double x2, double y2, double px, double py)
{
    // A negative dot product means the point lies past that end. For (0,0)-(4,0) and (6,0) it is
    // -4 * 2 = -8, and the distance to (4,0), 2, is the answer.
    if ((x1 - x2) * (px - x2) + (y1 - y2) * (py - y2) < 0.0) {
        return Distance(px, py, x2, y2);  // beyond the end
    }
    if ((x2 - x1) * (px - x1) + (y2 - y1) * (py - y1) < 0.0) {
        return Distance(px, py, x1, y1);  // before the start
    }
    if (x1 == x2 && y1 == y2) {
        return 0.0;
    }
    const double cross = (x2 - x1) * (py - y1) - (y2 - y1) * (px - x1);
    // The cross product is segment length times height, so dividing leaves the height: (0,0)-(4,0)
    // and (2,3) give 12 / 4 = 3.
    return std::fabs(cross) / Distance(x1, y1, x2, y2);
}

void CrossSegmentPoint(double px, double py, double x1, double y1, double x2, double y2,
                       double& ox, double& oy)
{
    double fx = 0.0;
    double fy = 0.0;
    CrossLinePoint(px, py, x1, y1, x2, y2, fx, fy);

    // Candidates in order foot, start, end; the earlier wins a tie.
    struct Candidate {
        bool valid;
        double x;
        double y;
    };
    // The foot lies on the endless line, so it competes only when it falls within the segment. For
    // (6,6) and (0,0)-(4,4) it falls outside, and the nearer end (4,4) wins.
    const Candidate candidates[] = {
        {InRange(fx, x1, x2) && InRange(fy, y1, y2), fx, fy},
        {true, x1, y1},
        {true, x2, y2},
    };
    bool found = false;
    double best = 0.0;
    for (const Candidate& c : candidates) {
        if (!c.valid) {
            continue;
        }
        const double d = Distance(px, py, c.x, c.y);
        if (!found || d < best) {
            found = true;
            best = d;
            ox = c.x;
            oy = c.y;
        }
    }
}

bool LineCrossPoint(double a1, double b1, double a2, double b2, double& ox, double& oy)
{
    // Equal slopes give no single crossing, even when the lines coincide; ox and oy are then left
    // alone.
    if (a1 == a2) {
        return false;
    }
    ox = (b2 - b1) / (a1 - a2);
    oy = a1 * ox + b1;
    return true;
}

bool LineCrossPoint(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double& ox, double& oy)
{
    const double dx1 = x2 - x1;
    const double dy1 = y2 - y1;
    const double dx2 = x4 - x3;
    const double dy2 = y4 - y3;
    if ((dx1 == 0.0 && dy1 == 0.0) || (dx2 == 0.0 && dy2 == 0.0)) {
        return false;
    }
    // Slopes exist only when both lines have extent in x. Otherwise the vertical line fixes x, and
    // the other line is evaluated there.
    if (dx1 != 0.0 && dx2 != 0.0) {
        const double b1 = y1 - dy1 * x1 / dx1;
        const double b2 = y3 - dy2 * x3 / dx2;
        return LineCrossPoint(dy1 / dx1, b1, dy2 / dx2, b2, ox, oy);
    }
    if (dx1 == 0.0 && dx2 != 0.0) {
        ox = x1;
        oy = dy2 * x1 / dx2 + y3 - dy2 * x3 / dx2;
        return true;
    }
    if (dx2 == 0.0 && dx1 != 0.0) {
        ox = x3;
        oy = dy1 * x3 / dx1 + y1 - dy1 * x1 / dx1;
        return true;
    }
    return false;  // both vertical
}

bool SegmentCrossPoint(double x1, double y1, double x2, double y2, double x3, double y3,
                       double x4, double y4, double& ox, double& oy)
{
    if (!LineCrossPoint(x1, y1, x2, y2, x3, y3, x4, y4, ox, oy)) {
        return false;
    }
    // ox and oy are already written by now, so they can change even when the answer is false.
    return InSpan(ox, x1, x2) && InSpan(oy, y1, y2) && InSpan(ox, x3, x4) && InSpan(oy, y3, y4);
}

bool RectSegmentCrossPoint(double left, double top, double right, double bottom, double x1,
                           double y1, double x2, double y2, double& ox, double& oy)
{
    // Edges in the order left, top, right, bottom; the earlier wins a tie.
    const double edges[4][4] = {
        {left, top, left, bottom},
        {left, top, right, top},
        {right, top, right, bottom},
        {left, bottom, right, bottom},
    };
    bool found = false;
    double best = 0.0;
    double bx = 0.0;
    double by = 0.0;
    for (const auto& e : edges) {
        double cx = 0.0;
        double cy = 0.0;
        // Crosses into locals, because a failed test may still write its outputs. An edge parallel
        // to the segment is skipped.
        if (!SegmentCrossPoint(x1, y1, x2, y2, e[0], e[1], e[2], e[3], cx, cy)) {
            continue;
        }
        // Measured to the segment's second point, so of several crossings the one nearest that end
        // is kept. For the rectangle 0,0,10,10 and (-5,5)-(15,5) the distances are 15 at the left
        // edge and 5 at the right, so (10,5) is returned.
        const double d = Distance(cx, cy, x2, y2);
        if (!found || d < best) {
            found = true;
            best = d;
            bx = cx;
            by = cy;
        }
    }
    // Without a crossing, as when the segment lies wholly inside, the caller's values stay
    // untouched.
    if (found) {
        ox = bx;
        oy = by;
    }
    return found;
}

}  // namespace zel
