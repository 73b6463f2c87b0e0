#pragma once
#include "classes/Types.h"
#include "graphics/TColor.h"

class QImage;
class QString;

namespace Graphics {
class TCanvas;
class TRegion;
}

namespace Vcl {

// How TextOut treats its rectangle: text cut to it, and with opaque also the
// whole rectangle filled with the brush first (the VCL's TextRect).
enum class TTextClip { Clip, ClipOpaque };

// What a canvas draws on. Coordinates are device pixels: the canvas has
// mapped them from its logical units. Each operation has the meaning the
// Windows graphics device interface gives it (end points, edges and fills)
// and reads the pen, brush and font from the canvas, their widths and
// heights scaled by the canvas's mapping.
class TCanvasDevice {
 public:
  virtual ~TCanvasDevice() = default;

  // Lines through the points; the last point itself is not painted.
  virtual void Polyline(const Graphics::TCanvas& canvas, const TPoint* points, int count) = 0;
  // Polylines one after another, counts[i] points each, as that many calls
  // of Polyline; devices that can draw them at once say so.
  virtual void PolyPolyline(const Graphics::TCanvas& canvas, const TPoint* points, const int* counts, int lines) {
    for (int i = 0; i < lines; points += counts[i], ++i) Polyline(canvas, points, counts[i]);
  }
  // Closed outline, filled by the alternate (even-odd) rule.
  virtual void Polygon(const Graphics::TCanvas& canvas, const TPoint* points, int count) = 0;
  // Shapes inside r, the right and bottom edges excluded.
  virtual void Rectangle(const Graphics::TCanvas& canvas, const TRect& r) = 0;
  // Rectangles one after another, as that many calls of Rectangle; devices
  // that can draw them at once say so.
  virtual void Rectangles(const Graphics::TCanvas& canvas, const TRect* rects, int count) {
    for (int i = 0; i < count; ++i) Rectangle(canvas, rects[i]);
  }
  virtual void RoundRect(const Graphics::TCanvas& canvas, const TRect& r, int ellipseWidth,
                         int ellipseHeight) = 0;
  virtual void Ellipse(const Graphics::TCanvas& canvas, const TRect& r) = 0;
  // Fills r with the brush; no pen, and the pen mode does not apply.
  virtual void FillRect(const Graphics::TCanvas& canvas, const TRect& r) = 0;
  // Text with its top-left corner at (x, y). Outside a rectangle the
  // character cells take the brush colour unless the brush is clear.
  virtual void TextOut(const Graphics::TCanvas& canvas, int x, int y, const QString& text,
                       const TRect* rect, TTextClip clip) = 0;
  virtual TSize TextExtent(const Graphics::TCanvas& canvas, const QString& text) const = 0;
  // Copies source of image onto dest, stretching, with the canvas's CopyMode.
  virtual void DrawImage(const Graphics::TCanvas& canvas, const TRect& dest, const QImage& image,
                         const TRect& source) = 0;
  // The pixel's colour; -1 outside the device or its clip region.
  virtual Graphics::TColor GetPixel(int x, int y) const = 0;
  virtual void SetPixel(int x, int y, Graphics::TColor color) = 0;
  // Drawing is cut to the region; null removes the cut.
  virtual void SetClipRegion(const Graphics::TRegion* region) = 0;
  // The area drawing can reach: the clip region's bounds or the whole device.
  virtual TRect GetClipRect() const = 0;
  // The pixels, for devices that have them (a source for CopyRect).
  virtual const QImage* GetImage() const { return nullptr; }
  // Lets go of the surface for now: a painter kept open between operations
  // is ended, so that the pixels can be shown, copied or replaced. The next
  // operation opens it again.
  virtual void Release() {}
};

}  // namespace Vcl
