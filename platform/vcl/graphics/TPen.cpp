/*
 * Stores the pen's properties and calls Changed when a setter alters one; Assign copies all four
 * and calls it once, even if they were equal.
 */
#include "graphics/TPen.h"

namespace Graphics {

void TPen::SetColor(TColor color) {
  if (color == m_Color) return;
  m_Color = color;
  Changed();
}

void TPen::SetWidth(int width) {
  // A negative width is ignored and the old one kept.
  if (width < 0 || width == m_Width) return;
  m_Width = width;
  Changed();
}

void TPen::SetStyle(TPenStyle style) {
  if (style == m_Style) return;
  m_Style = style;
  Changed();
}

void TPen::SetMode(TPenMode mode) {
  if (mode == m_Mode) return;
  m_Mode = mode;
  Changed();
}

void TPen::Assign(Classes::TPersistent* Source) {
  auto* pen = dynamic_cast<TPen*>(Source);
  if (!pen) {
    TGraphicsObject::Assign(Source);
    return;
  }
  m_Color = pen->m_Color;
  m_Width = pen->m_Width;
  m_Style = pen->m_Style;
  m_Mode = pen->m_Mode;
  Changed();
}

}  // namespace Graphics
