#pragma once
#include "graphics/TBrush.h"
#include "graphics/TColor.h"
#include "graphics/TFont.h"

namespace Graphics {
class TCanvas;
}

namespace TUML {

class CDrawTextObjectImpl;

// A text figure's font on a canvas for the length of a drawing or a
// measurement: face, style and a point size scaled from the screen's DPI to
// the canvas font's resolution. Whatever it changed is put back, and only
// that.
class CTextCanvasFont {
 public:
  // Face, size and style only: for measuring.
  CTextCanvasFont(Graphics::TCanvas* canvas, const CDrawTextObjectImpl& font, int screenDPI);
  // Also the brush (inner) and pen (outer) colours and the font colour; a
  // solid brush turns clear unless the text fills its background.
  CTextCanvasFont(Graphics::TCanvas* canvas, const CDrawTextObjectImpl& font, int screenDPI,
                  Graphics::TColor inner, Graphics::TColor outer);
  ~CTextCanvasFont();
  CTextCanvasFont(const CTextCanvasFont&) = delete;
  CTextCanvasFont& operator=(const CTextCanvasFont&) = delete;

 private:
  Graphics::TCanvas* canvas_;
  bool colours_ = false;
  Graphics::TBrushStyle brushStyle_;
  Graphics::TColor brushColor_;
  Graphics::TColor penColor_;
  Graphics::TColor fontColor_;
  AnsiString face_;
  int height_;
  Graphics::TFontStyles style_;
};

}  // namespace TUML
