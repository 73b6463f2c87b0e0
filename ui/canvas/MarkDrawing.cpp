#include "ui/canvas/MarkDrawing.h"

#include "Graphics.h"
#include "ui/canvas/DrawObject.h"

namespace TUML {

void DrawFilledMarks(TCanvas* canvas, const TPoint& origin, int count, TColor fill,
                     const std::function<TRect(int)>& markOf) {
  TBrush* brush = canvas->GetBrush();
  TPen* pen = canvas->GetPen();
  const TBrushStyle brushStyle = brush->GetStyle();
  const TColor brushColor = brush->GetColor();
  const TColor penColor = pen->GetColor();
  brush->SetStyle(bsSolid);
  brush->SetColor(fill);
  pen->SetColor(clBlack);
  for (int i = 0; i < count; ++i) canvas->Rectangle(CDrawObject::ConvertPoint(markOf(i), origin));
  // The colour first: setting it makes a clear brush solid.
  brush->SetColor(brushColor);
  brush->SetStyle(brushStyle);
  pen->SetColor(penColor);
}

}  // namespace TUML
