/*
 * Draws and measures a single line of text in the object's font at the DPI of its screen. Without
 * a screen nothing is drawn and each measure is 1. The font is put on the canvas by a local
 * CTextCanvasFont, which must exist before the text call and live through it.
 */
#include "drawing/DrawLineStr.h"

#include "drawing/TextCanvasFont.h"
#include "graphics/DrawText.h"
#include "graphics/TCanvas.h"

namespace TUML {

namespace {

const char kLineStrType[] = "CDrawLineStr";

unsigned VerticalFormat(int code) { return code == 1 ? DT_TOP : code == 2 ? DT_BOTTOM : DT_VCENTER; }

unsigned HorizontalFormat(int code) { return code == 1 ? DT_LEFT : code == 2 ? DT_RIGHT : DT_CENTER; }

}  // namespace

CDrawLineStr::CDrawLineStr() : CDrawTextFigure(kLineStrType, false) {}

CDrawLineStr::~CDrawLineStr() = default;

void CDrawLineStr::Draw(TCanvas* canvas, const TPoint& origin, const TRect&) {
  if (!UmlScreen()) return;
  const CTextCanvasFont font(canvas, font_, ScreenDPI(), InnerColor(), OuterColor());
  // Right and bottom exclusive, as the text output takes a rectangle.
  TRect r = ConvertPoint(Rect(), origin);
  // Rect() includes its last pixel, so 10 to 19 becomes 10 to 20.
  r.Right += 1;
  r.Bottom += 1;
  // DT_NOPREFIX keeps an "&" in the text as a character instead of underlining the one after it.
  Graphics::DrawText(*canvas, GetText(), r,
                     DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS | VerticalFormat(alignV_) |
                         HorizontalFormat(alignH_));
}

int CDrawLineStr::TextWidth(TCanvas* canvas, const AnsiString& text) const {
  if (!UmlScreen()) return 1;
  const CTextCanvasFont font(canvas, font_, ScreenDPI());
  return canvas->TextWidth(text);
}

int CDrawLineStr::TextHeight(TCanvas* canvas, const AnsiString& text) const {
  if (!UmlScreen()) return 1;
  const CTextCanvasFont font(canvas, font_, ScreenDPI());
  return canvas->TextHeight(text);
}

}  // namespace TUML
