#pragma once
#include "drawing/DrawLineStr.h"
#include "drawing/shapes/LentScreen.h"
#include "graphics/TFont.h"

namespace TUML {

// The one-line text through which a shape of class diagrams measures and
// draws its texts: it carries the shape's screen (for the font's scale)
// while it lives, the shape's colours and a copy of the shape's font, whose
// style the shape switches without touching its own.
class CShapeTextLine {
 public:
  CShapeTextLine(const CDrawColorObject& shape, const CDrawTextObjectImpl& font, CUmlScreenModel* screen,
                 TCanvas* canvas, const TPoint& origin, const TRect& area);
  CShapeTextLine(const CShapeTextLine&) = delete;
  CShapeTextLine& operator=(const CShapeTextLine&) = delete;

  void SetStyle(Graphics::TFontStyle style, bool on);
  void SetAlignH(int code) { line_.SetAlignH(static_cast<std::int8_t>(code)); }
  void SetAlignV(int code) { line_.SetAlignV(static_cast<std::int8_t>(code)); }
  // Pixels as the canvas measures them in the scaled font.
  int RawTextWidth(const AnsiString& text) const { return line_.TextWidth(canvas_, text); }
  int RawTextHeight(const AnsiString& text) const { return line_.TextHeight(canvas_, text); }
  // A line's height with its spacing and a text's width with its margin,
  // virtual units.
  int LineHeight(const AnsiString& text) const { return (RawTextHeight(text) + 1) * 100; }
  int TextWidth(const AnsiString& text) const { return (RawTextWidth(text) + 2) * 100; }
  void Draw(const AnsiString& text, int left, int top, int width, int height);

 private:
  TCanvas* canvas_;
  TPoint origin_;
  TRect area_;
  CDrawLineStr line_;
  CLentScreen lent_;
};

}  // namespace TUML
