#pragma once
#include "drawing/DrawColorObject.h"
#include "drawing/DrawRectObjectIF.h"

namespace TUML {

// An ellipse in its bounding box. Every size change goes through SetSize,
// so a shape built on it sees them all. Not selectable or movable by itself.
class CDrawEllipse : public CDrawColorObject, public CDrawRectObjectIF {
 public:
  CDrawEllipse() = default;
  // The box between two corners, in either order.
  CDrawEllipse(int x1, int y1, int x2, int y2, Graphics::TColor inner, Graphics::TColor outer);
  CDrawEllipse(const CDrawEllipse&) = default;
  CDrawEllipse& operator=(const CDrawEllipse&) = default;
  ~CDrawEllipse() override;

  void Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) override;
  int Width() const override { return CDrawRectObjectIF::Width(); }
  int Height() const override { return CDrawRectObjectIF::Height(); }
  bool HitTest(int x, int y) override;
  bool CanSelect() const override { return false; }
  bool CanMove() const override { return false; }
  bool OnRestoreInstance(const TZelPropertyDataList* list) override;
  bool OnSaveInstance(TZelPropertyDataList* list) override;

  virtual void SetSize(int width, int height);
  void SetWidth(int width) override { SetSize(width, Height()); }
  void SetHeight(int height) override { SetSize(Width(), height); }

 private:
  // The box (Left, Top) to (Left + Width - 1, Top + Height - 1) in pixels.
  TRect PixelBox(const TPoint& origin) const;
};

}  // namespace TUML
