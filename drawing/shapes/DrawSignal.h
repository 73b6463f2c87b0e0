#pragma once
#include "drawing/shapes/DrawNamedBox.h"

namespace TUML {

class CDrawPolygon;

// A signal: a named box whose right side is a point (sent) or has a notch
// cut into it (received). Points and handles follow the box; the outline's
// right and bottom reach one unit beyond it. 0 x 0 until first sized.
class CDrawSignal : public CDrawNamedBox {
 public:
  // Horizontal depth of the point or the notch.
  static constexpr int NotchDepth = 1600;  // 16 pixels
  // Between the outline and the name's box on the left, top and bottom.
  static constexpr int TextInset = 200;  // 2 pixels

  CDrawSignal(const CDrawSignal&) = default;
  CDrawSignal& operator=(const CDrawSignal&) = default;
  ~CDrawSignal() override;

  void Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) override;
  // Inside the outline: not beside the point, not in the notch.
  bool HitTest(int x, int y) override;
  // Those of the box's standard handles.
  TPoint CnnPnt(int index) const override;

  // The five corners of the outline, clockwise from the top left.
  void MakePolygon(CDrawPolygon& polygon) const;

 protected:
  // pointed: the right side is a point rather than a notch.
  CDrawSignal(const TKindInfo& kind, bool pointed);

 private:
  bool pointed_;
};

}  // namespace TUML
