#include "drawing/ArrowHead.h"

#include <cmath>
#include <initializer_list>

#include "base/geometry/ZelGeometry.h"

namespace TUML {

namespace {

// Offsets from the tip, in the frame in which the line arrives from the left.
struct Offset {
  int dx;
  int dy;
};

// zel::RotatePoint's arithmetic, with the sine and cosine taken once per head.
std::vector<TPoint> Rotated(const TPoint& tip, double angle, std::initializer_list<Offset> offsets) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  std::vector<TPoint> points;
  points.reserve(offsets.size());
  for (const Offset& o : offsets) {
    const double dx = o.dx;
    const double dy = o.dy;
    points.emplace_back(static_cast<int>(c * dx - s * dy + tip.x), static_cast<int>(s * dx + c * dy + tip.y));
  }
  return points;
}

// The box of the circle of diameter 1000 that touches the tip from the line's side.
std::vector<TPoint> CircleBox(const TPoint& tip, const TPoint& other) {
  double cx = tip.x;
  double cy = tip.y;
  if (tip.x != other.x || tip.y != other.y) zel::MovePoint(tip.x, tip.y, other.x, other.y, 500, cx, cy);
  return {TPoint(static_cast<int>(cx - 500), static_cast<int>(cy - 500)),
          TPoint(static_cast<int>(cx + 500), static_cast<int>(cy + 500))};
}

}  // namespace

CArrowHead CArrowHead::Build(std::uint8_t type, const TPoint& tip, const TPoint& other, bool atStart) {
  // Only the rotated heads need the direction; a plain end is asked for on every route.
  const auto angle = [&] { return zel::LineAngle(other.x, other.y, tip.x, tip.y); };
  CArrowHead head;
  switch (type) {
    case 1:
    case 4:
    case 6:
      head.outline = Rotated(tip, angle(), {{0, 0}, {-900, -500}, {-900, 500}});
      break;
    case 3:
    case 7:
      head.outline = Rotated(tip, angle(), {{0, 0}, {-600, -500}, {-1200, 0}, {-600, 500}});
      break;
    case 5:
      // Both halves keep the barb on the left of the start-to-end direction.
      head.outline = Rotated(tip, angle(), {{0, 0}, {-900, -500}, {-900, 500}});
      head.outline[atStart ? 1 : 2] = tip;
      break;
    case 2:
      head.outline = CircleBox(tip, other);
      break;
    case 8:
      head.outline = CircleBox(tip, other);
      head.cross = Rotated(tip, angle(), {{-500, -500}, {-500, 600}, {-1000, 0}, {100, 0}});
      break;
    default:
      break;
  }
  return head;
}

}  // namespace TUML
