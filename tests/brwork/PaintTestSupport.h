#pragma once
// What the drawing tests share: a prepared bitmap.
#include "Graphics.h"

namespace painttest {

// A white bitmap whose canvas has a blue pen and a green brush of its own.
inline void Prepare(TBitmap& bitmap, int width, int height) {
  bitmap.SetSize(width, height);
  TCanvas* canvas = bitmap.GetCanvas();
  canvas->GetBrush()->SetColor(clWhite);
  canvas->FillRect(TRect(0, 0, width, height));
  canvas->GetBrush()->SetColor(clGreen);
  canvas->GetPen()->SetColor(clBlue);
}

}  // namespace painttest
