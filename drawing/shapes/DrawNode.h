#pragma once
#include "drawing/shapes/DrawFixedShape.h"

namespace TUML {

class CDrawEllipse;

// The initial and the final node: round markers of fixed size whose
// connection points lie every 45 degrees on the circle, clockwise on the
// screen from the right.
class CDrawNode : public CDrawFixedShape {
 public:
  static constexpr int Diameter = 3200;  // 32 pixels

  CDrawNode(const CDrawNode&) = default;
  CDrawNode& operator=(const CDrawNode&) = default;
  ~CDrawNode() override;

  // The right end of the horizontal diameter turned about the centre,
  // truncated toward zero.
  TPoint CnnPnt(int index) const override;

 protected:
  explicit CDrawNode(const TKindInfo& kind) : CDrawFixedShape(kind, Diameter, Diameter) {}
  // The circle through the node's box, both colours as given.
  CDrawEllipse Circle(Graphics::TColor inner, Graphics::TColor outer) const;
};

}  // namespace TUML
