/*
 * Sets the colour and style of a brush and calls Changed afterwards; the setters skip values that
 * change nothing, while Assign reports in any case.
 */
#include "graphics/TBrush.h"

namespace Graphics {

void TBrush::SetColor(TColor color) {
  // A clear brush goes on even with the same colour, since it still has to turn solid.
  if (color == m_Color && m_Style != bsClear) return;
  m_Color = color;
  if (m_Style == bsClear) m_Style = bsSolid;
  Changed();
}

void TBrush::SetStyle(TBrushStyle style) {
  if (style == m_Style) return;
  m_Style = style;
  Changed();
}

void TBrush::Assign(Classes::TPersistent* Source) {
  auto* brush = dynamic_cast<TBrush*>(Source);
  if (!brush) {
    TGraphicsObject::Assign(Source);
    return;
  }
  m_Color = brush->m_Color;
  m_Style = brush->m_Style;
  Changed();
}

}  // namespace Graphics
