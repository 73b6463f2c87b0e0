#pragma once
#include "drawing/shapes/DrawNode.h"

namespace TUML {

// The final node: a ring in the inner colour, outlined in the outer one,
// around a dot in the outer colour. Only the outer circle is hit.
class CDrawEnd : public CDrawNode {
 public:
  static constexpr int DotDiameter = 2400;  // 24 pixels

  CDrawEnd();
  CDrawEnd(const CDrawEnd&) = default;
  CDrawEnd& operator=(const CDrawEnd&) = default;
  ~CDrawEnd() override;

  void Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) override;
  bool HitTest(int x, int y) override;

  // The ring and the dot centred in it, in their colours.
  void MakeEllipses(CDrawEllipse& ring, CDrawEllipse& dot) const;
};

}  // namespace TUML
