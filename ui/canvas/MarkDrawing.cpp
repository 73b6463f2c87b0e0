/*
 * Draws a batch of squares with one canvas call, borrowing the canvas's brush and pen and putting
 * back what it changed.
 */
#include "ui/canvas/MarkDrawing.h"

#include <vector>

#include "Graphics.h"
#include "ui/canvas/DrawObject.h"

namespace TUML {

void DrawFilledMarks(TCanvas* canvas, const TPoint& origin, const TRect* marks, std::size_t count, TColor fill) {
  if (count == 0) return;
  TBrush* brush = canvas->GetBrush();
  TPen* pen = canvas->GetPen();
  const TBrushStyle brushStyle = brush->GetStyle();
  const TColor brushColor = brush->GetColor();
  const TColor penColor = pen->GetColor();
  brush->SetStyle(bsSolid);
  brush->SetColor(fill);
  pen->SetColor(clBlack);
  // All squares are converted beforehand, so the canvas gets them together; with no marks the
  // early return leaves it untouched.
  std::vector<TRect> squares(count);
  for (std::size_t i = 0; i < count; ++i) squares[i] = CDrawObject::ConvertPoint(marks[i], origin);
  canvas->Rectangles(squares.data(), static_cast<int>(count));
  // The colour first: setting it makes a clear brush solid.
  brush->SetColor(brushColor);
  brush->SetStyle(brushStyle);
  pen->SetColor(penColor);
}

}  // namespace TUML
