#pragma once
#include "drawing/DrawBoxStr.h"
#include "drawing/DrawPolygon.h"
#include "drawing/shapes/DrawOutlineShape.h"

namespace TUML {

// The memo: a box with its top-right corner folded and its content wrapped
// below the fold. Never smaller than MinWidth x MinHeight.
class CDrawMemo : public CDrawOutlineShape {
 public:
  static constexpr int DefaultWidth = 8000;
  static constexpr int DefaultHeight = 5500;
  static constexpr int MinWidth = 4000;
  static constexpr int MinHeight = 3000;

  // At (0, 0), DefaultWidth x DefaultHeight, without content.
  CDrawMemo();
  CDrawMemo(const CDrawMemo&) = default;
  CDrawMemo& operator=(const CDrawMemo&) = default;
  ~CDrawMemo() override;

  // The outline, the content and the fold, in the memo's colours.
  void Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) override;
  // Move every member by the difference.
  void SetLeft(int left) override;
  void SetTop(int top) override;
  int Width() const override { return outline_.Width(); }
  int Height() const override { return outline_.Height(); }
  bool HitTest(int x, int y) override { return outline_.HitTest(x, y); }
  void SetWidth(int width) override;
  void SetHeight(int height) override;
  AnsiString GetKindName() const override;
  int GetKind() const override { return kindMemo; }

  // Builds the outline, the fold and the text box for a size at the current position.
  void SetMemoSize(int width, int height);
  const CDrawBoxStr& TextBox() const override { return textBox_; }
  CDrawBoxStr& TextBox() override { return textBox_; }
  const CDrawPolygon& Outline() const { return outline_; }
  const CDrawPolygon& Fold() const { return fold_; }

 private:
  CDrawPolygon outline_;
  CDrawPolygon fold_;
  CDrawBoxStr textBox_;
};

}  // namespace TUML
