#pragma once
#include "drawing/shapes/DrawFixedShape.h"

namespace TUML {

class CDrawPolygon;

// The decision: a diamond of fixed size without text.
class CDrawDecision : public CDrawFixedShape {
 public:
  static constexpr int FixedWidth = 3200;   // 32 pixels
  static constexpr int FixedHeight = 2400;  // 24 pixels

  CDrawDecision();
  CDrawDecision(const CDrawDecision&) = default;
  CDrawDecision& operator=(const CDrawDecision&) = default;
  ~CDrawDecision() override;

  void Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) override;
  bool HitTest(int x, int y) override;
  // Counter-clockwise from the top vertex, the edges' middles between.
  TPoint CnnPnt(int index) const override;

  // The diamond's corners: top, left, bottom, right.
  void MakePolygonPoints(TPoint (&points)[4]) const;
  void MakePolygon(CDrawPolygon& polygon) const;
};

}  // namespace TUML
