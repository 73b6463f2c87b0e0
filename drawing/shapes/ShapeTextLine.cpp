/*
 * Sets up one reusable text line with a shape's font, colours and screen, then places and draws
 * each text handed to it. Style and alignment stay in force from one Draw to the next until
 * changed, so callers switch them before measuring or drawing.
 */
#include "drawing/shapes/ShapeTextLine.h"

namespace TUML {

CShapeTextLine::CShapeTextLine(const CDrawColorObject& shape, const CDrawTextObjectImpl& font,
                               CUmlScreenModel* screen, TCanvas* canvas, const TPoint& origin, const TRect& area)
    : canvas_(canvas), origin_(origin), area_(area), lent_(line_, screen) {
  line_.TextFont() = font;
  line_.SetInnerColor(shape.InnerColor());
  line_.SetOuterColor(shape.OuterColor());
  line_.SetAlignV(1);
}

void CShapeTextLine::SetStyle(Graphics::TFontStyle style, bool on) {
  Graphics::TFont* font = line_.TextFont().Font();
  // This is a copy of the style set, so it has to be written back; the other styles are kept.
  Graphics::TFontStyles styles = font->GetStyle();
  if (on)
    styles << style;
  else
    styles >> style;
  font->SetStyle(styles);
}

void CShapeTextLine::Draw(const AnsiString& text, int left, int top, int width, int height) {
  line_.SetText(text);
  line_.SetLeft(left);
  line_.SetTop(top);
  line_.SetWidth(width);
  line_.SetHeight(height);
  line_.Draw(canvas_, origin_, area_);
}

}  // namespace TUML
