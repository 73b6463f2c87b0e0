#include "graphics/TFont.h"

#include <cmath>

namespace Graphics {
namespace {

// Windows' MulDiv: a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

}  // namespace

// The Japanese system font of the platform the system was designed for.
TFont::TFont() : m_Name("ＭＳ Ｐゴシック") {}

void TFont::SetName(const AnsiString& name) {
  if (name.IsEmpty() || name == m_Name) return;
  m_Name = name;
  Changed();
}

void TFont::SetHeight(int height) {
  if (height == m_Height) return;
  m_Height = height;
  Changed();
}

int TFont::GetSize() const { return -MulDiv(m_Height, 72, m_PixelsPerInch); }

void TFont::SetSize(int size) { SetHeight(-MulDiv(size, m_PixelsPerInch, 72)); }

void TFont::SetColor(TColor color) {
  if (color == m_Color) return;
  m_Color = color;
  Changed();
}

void TFont::SetStyle(TFontStyles style) {
  if (style == m_Style) return;
  m_Style = style;
  Changed();
}

void TFont::SetPixelsPerInch(int pixelsPerInch) {
  if (pixelsPerInch > 0) m_PixelsPerInch = pixelsPerInch;
}

void TFont::Assign(Classes::TPersistent* Source) {
  auto* font = dynamic_cast<TFont*>(Source);
  if (!font) {
    TGraphicsObject::Assign(Source);
    return;
  }
  m_Name = font->m_Name;
  // Keep the size in points when the resolutions differ, as the VCL does.
  m_Height = font->m_PixelsPerInch == m_PixelsPerInch
                 ? font->m_Height
                 : -MulDiv(font->GetSize(), m_PixelsPerInch, 72);
  m_Color = font->m_Color;
  m_Style = font->m_Style;
  Changed();
}

}  // namespace Graphics
