#pragma once
#include "drawing/DrawBoxStr.h"
#include "drawing/DrawRoundRect.h"
#include "drawing/shapes/DrawOutlineShape.h"

namespace TUML {

// A text box inset by one pixel in a plain rectangle that is the shape's
// size and is hit anywhere inside: the system boundary and the free text.
// Never smaller than MinWidth x MinHeight.
class CDrawFramedText : public CDrawOutlineShape {
 public:
  static constexpr int MinWidth = 5000;
  static constexpr int MinHeight = 4000;
  static constexpr int DefaultWidth = 8000;
  static constexpr int DefaultHeight = 5000;
  // Of the text box from the frame, on every side.
  static constexpr int Inset = 100;

  CDrawFramedText(const CDrawFramedText&) = default;
  CDrawFramedText& operator=(const CDrawFramedText&) = default;
  ~CDrawFramedText() override;

  void SetLeft(int left) override { SetBounds(left, Top(), Width(), Height()); }
  void SetTop(int top) override { SetBounds(Left(), top, Width(), Height()); }
  int Width() const override { return frame_.Width(); }
  int Height() const override { return frame_.Height(); }
  bool HitTest(int x, int y) override { return frame_.HitTest(x, y); }
  void SetWidth(int width) override { SetBounds(Left(), Top(), width, Height()); }
  void SetHeight(int height) override { SetBounds(Left(), Top(), Width(), height); }

  // Places the frame and the text box; raises the size to the minimum.
  void SetBounds(int left, int top, int width, int height);
  const CDrawBoxStr& TextBox() const override { return textBox_; }
  CDrawBoxStr& TextBox() override { return textBox_; }
  const CDrawRoundRect& Frame() const { return frame_; }

 protected:
  // At (0, 0), DefaultWidth x DefaultHeight, without text.
  explicit CDrawFramedText(const TTextKeys& keys);
  // The text box, after the frame when it is shown, then the focus frame.
  void DrawMembers(TCanvas* canvas, const TPoint& origin, const TRect& area, bool withFrame);

 private:
  CDrawRoundRect frame_;
  CDrawBoxStr textBox_;
};

}  // namespace TUML
