/*
 * Draws a bitmap by letting the target canvas's own CopyRect do the scaling. The first overload
 * wraps the pixel rows in a QImage, gives that to a temporary TBitmap and copies from that
 * bitmap's canvas. The other two only work out rectangles and end in the first, so its checks hold
 * for them too.
 */
#include "base/memory/ZelDIBDraw.h"

#include <QtGui/QImage>

#include "Graphics.h"
#include "base/memory/ZelDIB.h"

bool StretchDIBits(const CZelDIB& dib, Graphics::TCanvas* canvas, int x, int y, int width, int height,
                   int srcX, int srcY, int srcWidth, int srcHeight) {
  if (!canvas || !canvas->GetDevice() || !dib.GetPixels()) return false;
  // The rows are blue, green, red bytes, top-down: Qt reads them in place.
  const QImage pixels(dib.GetPixels(), dib.GetWidth(), dib.GetHeight(), dib.GetStride(),
                      QImage::Format_BGR888);
  Graphics::TBitmap source;
  source.SetQtImage(pixels);
  const TCopyMode mode = canvas->GetCopyMode();
  // The mode is the caller's state, so it is put back after the copy, also when that throws.
  canvas->SetCopyMode(cmSrcCopy);
  try {
    canvas->CopyRect(TRect(x, y, x + width, y + height), source.GetCanvas(),
                     TRect(srcX, srcY, srcX + srcWidth, srcY + srcHeight));
  } catch (...) {
    canvas->SetCopyMode(mode);
    throw;
  }
  canvas->SetCopyMode(mode);
  return true;
}

bool StretchDIBits(const CZelDIB& dib, Graphics::TCanvas* canvas, int x, int y) {
  return StretchDIBits(dib, canvas, x, y, dib.GetWidth(), dib.GetHeight(), 0, 0, dib.GetWidth(),
                       dib.GetHeight());
}

bool StretchDIBits(const CZelDIB& dib, Graphics::TCanvas* canvas, int x, int y, double xScale,
                   double yScale) {
  // A width of 5 at a scale of 0.5 gives 2.5 and so 2 pixels.
  return StretchDIBits(dib, canvas, x, y, static_cast<int>(dib.GetWidth() * xScale),
                       static_cast<int>(dib.GetHeight() * yScale), 0, 0, dib.GetWidth(), dib.GetHeight());
}
