/*
 * Draws the 16 x 16 button pictures with plain canvas calls. DrawListButtonGlyph floods the bitmap
 * with the transparent colour, then paints a page, a folder or a cross; the two adding kinds get
 * the plus last, so that it lies over the base picture. The shapes share one pen and brush, so
 * each sets its colours through Pen first.
 */
#include "forms/dialogs/ListButtonGlyphs.h"

#include "Graphics.h"

namespace TUML {

namespace listglyphs {

constexpr TColor kTransparent = clFuchsia;

void Pen(TCanvas& c, TColor pen, TColor brush) {
  c.GetPen()->SetColor(pen);
  c.GetPen()->SetWidth(1);
  c.GetBrush()->SetColor(brush);
  c.GetBrush()->SetStyle(bsSolid);
}

void Line(TCanvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

// A green plus in the bottom-right corner: something is added.
void Plus(TCanvas& c) {
  Pen(c, TColor(0x008000), TColor(0x00A000));
  c.Rectangle(10, 8, 13, 16);
  c.Rectangle(7, 11, 16, 14);
}

void Page(TCanvas& c) {
  Pen(c, TColor(0x606060), clWhite);
  const TPoint outline[] = {TPoint(2, 1), TPoint(9, 1), TPoint(12, 4), TPoint(12, 14), TPoint(2, 14)};
  c.Polygon(outline, 4);
  Line(c, 9, 1, 9, 4);
  Line(c, 9, 4, 12, 4);
  Pen(c, TColor(0xA0A0A0), clWhite);
  for (int y = 6; y <= 10; y += 2) Line(c, 4, y, 10, y);
}

void Folder(TCanvas& c) {
  Pen(c, TColor(0x0080A0), TColor(0x40D0F0));
  c.Rectangle(1, 3, 7, 6);
  c.Rectangle(1, 5, 14, 14);
}

void Cross(TCanvas& c) {
  Pen(c, TColor(0x0000C0), TColor(0x0000C0));
  // The second pass repeats both strokes one pixel to the right, which thickens them.
  for (int d = 0; d <= 1; ++d) {
    Line(c, 3 + d, 3, 13 + d, 13);
    Line(c, 12 + d, 3, 2 + d, 13);
  }
}

}  // namespace listglyphs

void DrawListButtonGlyph(Graphics::TBitmap& glyph, TListButtonGlyph kind) {
  glyph.SetSize(16, 16);
  TCanvas& c = *glyph.GetCanvas();
  listglyphs::Pen(c, listglyphs::kTransparent, listglyphs::kTransparent);
  // The shapes must leave pixel (0, 15) in this colour, since it decides what shows as
  // transparent.
  c.FillRect(TRect(0, 0, 16, 16));
  switch (kind) {
    case TListButtonGlyph::AddFile:
      listglyphs::Page(c);
      listglyphs::Plus(c);
      break;
    case TListButtonGlyph::AddFolder:
      listglyphs::Folder(c);
      listglyphs::Plus(c);
      break;
    case TListButtonGlyph::Delete:
      listglyphs::Cross(c);
      break;
  }
}

}  // namespace TUML
