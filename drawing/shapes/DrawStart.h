#pragma once
#include "drawing/shapes/DrawNode.h"

namespace TUML {

// The initial node: a disc in the outer colour.
class CDrawStart : public CDrawNode {
 public:
  CDrawStart();
  CDrawStart(const CDrawStart&) = default;
  CDrawStart& operator=(const CDrawStart&) = default;
  ~CDrawStart() override;

  void Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) override;
  bool HitTest(int x, int y) override;

  // Filled and outlined in the node's outer colour.
  CDrawEllipse MakeEllipse() const;
};

}  // namespace TUML
