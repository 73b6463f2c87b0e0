#pragma once

// Plane geometry on the drawing surface (y grows downwards). Pure functions:
// no state, no exceptions; equality tests are exact, with no tolerance.
namespace zel {

// The double nearest to pi.
inline constexpr double PI = 3.141592653589793;

// Lines through two points.
double LineInclination(double x1, double y1, double x2, double y2);
double LineSliceYAxis(double x, double y, double slope);
double LineSliceYAxis(double x1, double y1, double x2, double y2);
double LineAngle(double x1, double y1, double x2, double y2);
double LineAngle2(double x1, double y1, double x2, double y2);

// Points.
double Distance(double x1, double y1, double x2, double y2);
void MiddlePoint(double x1, double y1, double x2, double y2, double& ox, double& oy);
void RotatePoint(double x, double y, double cx, double cy, double angle, double& ox, double& oy);
void ZoomPoint(double x, double y, double cx, double cy, double zoom, double& ox, double& oy);
void MovePoint(double x1, double y1, double x2, double y2, double distance, double& ox, double& oy);
void EllipseAnglePoint(double x1, double y1, double x2, double y2, double degrees, double& ox,
                       double& oy);

// Point and line or segment.
void CrossLinePoint(double px, double py, double x1, double y1, double x2, double y2, double& ox,
                    double& oy);
double DistanceLinePoint(double px, double py, double x1, double y1, double x2, double y2);
double DistanceSegmentPoint(double x1, double y1, double x2, double y2, double px, double py);
void CrossSegmentPoint(double px, double py, double x1, double y1, double x2, double y2,
                       double& ox, double& oy);

// Crossings: true with the crossing point in (ox, oy).
bool LineCrossPoint(double a1, double b1, double a2, double b2, double& ox, double& oy);
bool LineCrossPoint(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double& ox, double& oy);
bool SegmentCrossPoint(double x1, double y1, double x2, double y2, double x3, double y3,
                       double x4, double y4, double& ox, double& oy);
bool RectSegmentCrossPoint(double left, double top, double right, double bottom, double x1,
                           double y1, double x2, double y2, double& ox, double& oy);

}  // namespace zel
