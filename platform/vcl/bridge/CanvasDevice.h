#pragma once
#include "classes/Types.h"
#include "graphics/TColor.h"

class QImage;
class QString;

namespace Graphics {
class TCanvas;
}

namespace Vcl {

// What a canvas draws on. Each operation has the meaning the Windows
// graphics device interface gives it (end points, edges and fills) and reads
// the pen, brush and font from the canvas.
class TCanvasDevice {
 public:
  virtual ~TCanvasDevice() = default;

  // Lines through the points; the last point itself is not painted.
  virtual void Polyline(const Graphics::TCanvas& canvas, const TPoint* points, int count) = 0;
  // Closed outline, filled by the alternate (even-odd) rule.
  virtual void Polygon(const Graphics::TCanvas& canvas, const TPoint* points, int count) = 0;
  // Shapes inside r, the right and bottom edges excluded.
  virtual void Rectangle(const Graphics::TCanvas& canvas, const TRect& r) = 0;
  virtual void RoundRect(const Graphics::TCanvas& canvas, const TRect& r, int ellipseWidth,
                         int ellipseHeight) = 0;
  virtual void Ellipse(const Graphics::TCanvas& canvas, const TRect& r) = 0;
  // Fills r with the brush; no pen, and the pen mode does not apply.
  virtual void FillRect(const Graphics::TCanvas& canvas, const TRect& r) = 0;
  // Text with its top-left corner at (x, y), on the brush colour unless the
  // brush is clear. With a clip rectangle (the VCL's TextRect) the text is
  // cut to it and an opaque background fills all of it.
  virtual void TextOut(const Graphics::TCanvas& canvas, int x, int y, const QString& text,
                       const TRect* clip) = 0;
  virtual TSize TextExtent(const Graphics::TCanvas& canvas, const QString& text) const = 0;
  // Copies source of image onto dest, stretching, with the canvas's CopyMode.
  virtual void DrawImage(const Graphics::TCanvas& canvas, const TRect& dest, const QImage& image,
                         const TRect& source) = 0;
  // The pixel's colour; -1 outside the device or its clip rectangle.
  virtual Graphics::TColor GetPixel(int x, int y) const = 0;
  virtual void SetPixel(int x, int y, Graphics::TColor color) = 0;
  // Drawing is cut to the rectangle; null removes the cut.
  virtual void SetClipRect(const TRect* rect) = 0;
  // The area drawing can reach: the clip rectangle or the whole device.
  virtual TRect GetClipRect() const = 0;
  // The pixels, for devices that have them (a source for CopyRect).
  virtual const QImage* GetImage() const { return nullptr; }
};

}  // namespace Vcl
