/*
 * Draws a label's background, text and optional frame by hand. The setters store a value and
 * invalidate, and Paint turns the stored values into text-drawing flags on the next repaint. Paint
 * borrows the canvas's pen, font and brush, and puts the saved values back before it returns.
 */
#include "ui/docking/ZelLabel.h"

// The label keeps the size it is given, which leaves room for the vertical alignment to show.
TZelLabel::TZelLabel(TComponent* AOwner) : TLabel(AOwner) { SetAutoSize(false); }

void TZelLabel::SetDrawBevel(bool value) {
  m_DrawBevel = value;
  Invalidate();
}

void TZelLabel::SetBevelColor(TColor value) {
  m_BevelColor = value;
  Invalidate();
}

void TZelLabel::SetVAlignment(TZelVAlignment value) {
  m_VAlignment = value;
  Invalidate();
}

void TZelLabel::SetEndEllipsis(bool value) {
  m_EndEllipsis = value;
  Invalidate();
}

void TZelLabel::SetPathEllipsis(bool value) {
  m_PathEllipsis = value;
  Invalidate();
}

void TZelLabel::SetWordEllipsis(bool value) {
  m_WordEllipsis = value;
  Invalidate();
}

void TZelLabel::Paint() {
  TCanvas* canvas = GetCanvas();
  const TColor penColor = canvas->GetPen()->GetColor();
  const AnsiString fontName = canvas->GetFont()->GetName();
  const TColor fontColor = canvas->GetFont()->GetColor();
  const int fontSize = canvas->GetFont()->GetSize();
  const TColor brushColor = canvas->GetBrush()->GetColor();
  const TBrushStyle brushStyle = canvas->GetBrush()->GetStyle();

  canvas->GetPen()->SetColor(GetFont()->GetColor());
  canvas->GetFont()->SetColor(GetFont()->GetColor());
  canvas->GetFont()->SetName(GetFont()->GetName());
  canvas->GetFont()->SetSize(GetFont()->GetSize());
  canvas->GetBrush()->SetStyle(bsSolid);
  canvas->GetBrush()->SetColor(GetColor());
  const int width = GetWidth();
  const int height = GetHeight();
  if (!GetTransparent()) canvas->FillRect(TRect(0, 0, width, height));

  unsigned format = GetAlignment() == taRightJustify ? DT_RIGHT : GetAlignment() == taCenter ? DT_CENTER : DT_LEFT;
  // The text drawing honours the vertical flags for single-line text alone, so wrapped text starts
  // at the top whatever m_VAlignment says.
  if (GetWordWrap())
    format |= DT_WORDBREAK;
  else
    format |= DT_SINGLELINE | (m_VAlignment == zelvalCenter   ? DT_VCENTER
                               : m_VAlignment == zelvalBottom ? DT_BOTTOM
                                                              : DT_TOP);
  if (m_EndEllipsis) format |= DT_END_ELLIPSIS;
  if (m_PathEllipsis) format |= DT_PATH_ELLIPSIS;
  if (m_WordEllipsis) format |= DT_WORD_ELLIPSIS;
  // Without this flag an ampersand would be taken as an accelerator mark and not drawn.
  if (!GetShowAccelChar()) format |= DT_NOPREFIX;
  // The text stays inside the frame: a 100 by 20 label gives (1, 1, 98, 18) with the bevel and (0,
  // 0, 99, 19) without.
  const TRect text = m_DrawBevel ? TRect(1, 1, width - 2, height - 2) : TRect(0, 0, width - 1, height - 1);
  // A clear brush keeps the text from painting its own background, which matters for a transparent
  // label.
  canvas->GetBrush()->SetStyle(bsClear);
  DrawText(*canvas, GetCaption(), text, format);

  canvas->GetPen()->SetColor(penColor);
  canvas->GetFont()->SetName(fontName);
  canvas->GetFont()->SetColor(fontColor);
  canvas->GetFont()->SetSize(fontSize);
  canvas->GetBrush()->SetColor(brushColor);
  // The style goes back after the colour, since in the VCL setting a colour turns a clear brush
  // solid.
  canvas->GetBrush()->SetStyle(brushStyle);

  if (m_DrawBevel) {
    canvas->GetPen()->SetColor(m_BevelColor);
    // The fifth point repeats the first to close the frame; right and bottom are size minus one to
    // stay within the label.
    const TPoint frame[] = {TPoint(0, 0), TPoint(width - 1, 0), TPoint(width - 1, height - 1), TPoint(0, height - 1),
                            TPoint(0, 0)};
    canvas->Polyline(frame, 4);  // the index of the last point
    canvas->GetPen()->SetColor(penColor);
  }
}
