/*
 * Draws nested one-pixel frames from the outside in with the canvas's own pen, whose colour and
 * width are put back at the end.
 */
#include "extctrls/Frame3D.h"

#include "graphics/TCanvas.h"

namespace Extctrls {

void Frame3D(Graphics::TCanvas* Canvas, TRect& Rect, Graphics::TColor TopColor,
             Graphics::TColor BottomColor, int Width) {
  Graphics::TPen* pen = Canvas->GetPen();
  const Graphics::TColor oldColor = pen->GetColor();
  const int oldWidth = pen->GetWidth();
  pen->SetWidth(1);
  // A rectangle that is used up ends the loop early: one of 4 by 4 takes at most two frames.
  for (int i = 0; i < Width && Rect.Width() > 0 && Rect.Height() > 0; ++i) {
    const int right = Rect.Right - 1;
    const int bottom = Rect.Bottom - 1;
    pen->SetColor(TopColor);
    const TPoint topLeft[] = {TPoint(Rect.Left, bottom), TPoint(Rect.Left, Rect.Top), TPoint(right, Rect.Top)};
    Canvas->Polyline(topLeft, 2);
    pen->SetColor(BottomColor);
    // Drawn second, so the two corners that both lines touch end up in BottomColor.
    const TPoint bottomRight[] = {TPoint(right, Rect.Top), TPoint(right, bottom), TPoint(Rect.Left - 1, bottom)};
    Canvas->Polyline(bottomRight, 2);
    Rect.Inflate(-1, -1);
  }
  pen->SetColor(oldColor);
  pen->SetWidth(oldWidth);
}

}  // namespace Extctrls
