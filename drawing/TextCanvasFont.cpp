/*
 * Lends a text figure's font to a canvas for as long as the object lives. Construction records the
 * canvas state before changing it, and destruction compares each value with the record and writes
 * back those that differ. The canvas must therefore outlive the object.
 */
#include "drawing/TextCanvasFont.h"

#include "drawing/DrawTextObjectImpl.h"
#include "graphics/TCanvas.h"
#include "graphics/TPen.h"

namespace TUML {

// The initialisers read the old state before the body overwrites it. A 10 point font at 96 DPI on
// a canvas font of 72 pixels per inch becomes 960 / 72 = 13 points.
CTextCanvasFont::CTextCanvasFont(TCanvas* canvas, const CDrawTextObjectImpl& font, int screenDPI)
    : canvas_(canvas),
      brushStyle_(canvas->GetBrush()->GetStyle()),
      brushColor_(canvas->GetBrush()->GetColor()),
      penColor_(canvas->GetPen()->GetColor()),
      fontColor_(canvas->GetFont()->GetColor()),
      face_(canvas->GetFont()->GetName()),
      height_(canvas->GetFont()->GetHeight()),
      style_(canvas->GetFont()->GetStyle()) {
  TFont* target = canvas->GetFont();
  const TFont& source = *font.Font();
  target->SetName(source.GetName());
  // Truncated toward zero, as integer division of the product does.
  target->SetSize(source.GetSize() * screenDPI / target->GetPixelsPerInch());
  target->SetStyle(source.GetStyle());
}

CTextCanvasFont::CTextCanvasFont(TCanvas* canvas, const CDrawTextObjectImpl& font, int screenDPI, TColor inner,
                                 TColor outer)
    : CTextCanvasFont(canvas, font, screenDPI) {
  // Set before the first colour change: the delegated constructor has finished, so the destructor
  // runs even if a later call here throws.
  colours_ = true;
  TBrush* brush = canvas->GetBrush();
  brush->SetColor(inner);
  // Setting a colour makes a clear brush solid: the style is the caller's.
  brush->SetStyle(brushStyle_);
  canvas->GetPen()->SetColor(outer);
  canvas->GetFont()->SetColor(font.Font()->GetColor());
  if (!font.FillBG() && brush->GetStyle() != bsClear) brush->SetStyle(bsClear);
}

CTextCanvasFont::~CTextCanvasFont() {
  TFont* f = canvas_->GetFont();
  if (f->GetName() != face_) f->SetName(face_);
  // Undoes the scaled size too, since the size was recorded as a height.
  if (f->GetHeight() != height_) f->SetHeight(height_);
  if (f->GetStyle() != style_) f->SetStyle(style_);
  if (!colours_) return;
  TBrush* brush = canvas_->GetBrush();
  if (brush->GetColor() != brushColor_) brush->SetColor(brushColor_);
  // Must follow the colour, which would turn a clear brush solid again.
  if (brush->GetStyle() != brushStyle_) brush->SetStyle(brushStyle_);
  if (canvas_->GetPen()->GetColor() != penColor_) canvas_->GetPen()->SetColor(penColor_);
  if (f->GetColor() != fontColor_) f->SetColor(fontColor_);
}

}  // namespace TUML
