#pragma once
#include "drawing/DrawColorObject.h"
#include "drawing/DrawRectObjectIF.h"

namespace TUML {

// A rectangle, with rounded corners when the corner size is not (0, 0).
class CDrawRoundRect : public CDrawColorObject, public CDrawRectObjectIF {
 public:
  CDrawRoundRect() = default;
  CDrawRoundRect(const CDrawRoundRect&) = default;
  CDrawRoundRect& operator=(const CDrawRoundRect&) = default;
  ~CDrawRoundRect() override;

  void Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) override;
  int Width() const override { return CDrawRectObjectIF::Width(); }
  int Height() const override { return CDrawRectObjectIF::Height(); }
  bool HitTest(int x, int y) override;
  bool OnRestoreInstance(const TZelPropertyDataList* list) override;
  bool OnSaveInstance(TZelPropertyDataList* list) override;

  void SetSize(int width, int height);

  // Width and height of the ellipse that rounds each corner, in virtual
  // units; set directly by the shapes built on the figure.
  TPoint corner_;
};

}  // namespace TUML
