/*
 * Computes the connection points and the circle of a round node from its position and the constant
 * Diameter.
 */
#include "drawing/shapes/DrawNode.h"

#include "base/geometry/ZelGeometry.h"
#include "drawing/DrawEllipse.h"

namespace TUML {

CDrawNode::~CDrawNode() = default;

TPoint CDrawNode::CnnPnt(int index) const {
  CheckCnnPnt(index);
  const double cx = Left() + Diameter / 2, cy = Top() + Diameter / 2;
  // The integer division gives 360 / 8 = 45 degrees exactly, so index 2 becomes 90 degrees, or PI
  // / 2 radians.
  const double angle = index * (360 / CnnPntCnt()) * zel::PI / 180;
  double x = 0, y = 0;
  zel::RotatePoint(Left() + Diameter, cy, cx, cy, angle, x, y);
  return TPoint(static_cast<int>(x), static_cast<int>(y));
}

CDrawEllipse CDrawNode::Circle(Graphics::TColor inner, Graphics::TColor outer) const {
  // Built from its corners, so one unit narrower than the node.
  return CDrawEllipse(Left(), Top(), Left() + Diameter - 1, Top() + Diameter - 1, inner, outer);
}

}  // namespace TUML
