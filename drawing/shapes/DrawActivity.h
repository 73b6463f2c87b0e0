#pragma once
#include "drawing/shapes/DrawNamedBox.h"

namespace TUML {

class CDrawRoundRect;

// The action state: a box whose left and right ends are half ellipses,
// with its name inside. 0 x 0 until first sized.
class CDrawActivity : public CDrawNamedBox {
 public:
  // Width of the corner ellipses, the name's margin left and right, and
  // the inset of the points on the top and bottom edges.
  static constexpr int SideInset = 2000;  // 20 pixels
  // Of the name's box from the top; the box is twice this shorter.
  static constexpr int TextTop = 500;  // 5 pixels

  CDrawActivity();
  CDrawActivity(const CDrawActivity&) = default;
  CDrawActivity& operator=(const CDrawActivity&) = default;
  ~CDrawActivity() override;

  void Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) override;
  // Inside the rounded outline.
  bool HitTest(int x, int y) override;
  // The middles of the ends, then three along the top and three along the
  // bottom from SideInset in.
  TPoint CnnPnt(int index) const override;

  // The outline: the shape's box with corner ellipses SideInset wide and as
  // high as the shape, in units as they stand.
  void MakeRoundRect(CDrawRoundRect& outline) const;
};

}  // namespace TUML
