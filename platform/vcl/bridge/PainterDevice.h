#pragma once
#include <memory>
#include <optional>

#include "bridge/CanvasDevice.h"
#include "bridge/ClipRows.h"
#include "graphics/TRegion.h"

class QPaintDevice;
class QPainter;

namespace Vcl {

// A canvas device that draws with QPainter. One painter stays open from the
// first operation until Release (a paint session's end, or the owner about
// to read or replace the pixels); pen, brush, font and raster mode reach it
// only when they change. Descendants say where it paints and may offer the
// pixels, which one-pixel lines are then written to directly.
class TPainterDevice : public TCanvasDevice {
 public:
  TPainterDevice();
  ~TPainterDevice() override;

  void Polyline(const Graphics::TCanvas& canvas, const TPoint* points, int count) override;
  void PolyPolyline(const Graphics::TCanvas& canvas, const TPoint* points, const int* counts, int lines) override;
  void Polygon(const Graphics::TCanvas& canvas, const TPoint* points, int count) override;
  void Rectangle(const Graphics::TCanvas& canvas, const TRect& r) override;
  void Rectangles(const Graphics::TCanvas& canvas, const TRect* rects, int count) override;
  void RoundRect(const Graphics::TCanvas& canvas, const TRect& r, int ellipseWidth,
                 int ellipseHeight) override;
  void Ellipse(const Graphics::TCanvas& canvas, const TRect& r) override;
  void FillRect(const Graphics::TCanvas& canvas, const TRect& r) override;
  void TextOut(const Graphics::TCanvas& canvas, int x, int y, const QString& text, const TRect* rect,
               TTextClip clip) override;
  TSize TextExtent(const Graphics::TCanvas& canvas, const QString& text) const override;
  void DrawImage(const Graphics::TCanvas& canvas, const TRect& dest, const QImage& image,
                 const TRect& source) override;
  Graphics::TColor GetPixel(int x, int y) const override;
  void SetPixel(int x, int y, Graphics::TColor color) override;
  void SetClipRegion(const Graphics::TRegion* region) override;
  TRect GetClipRect() const override;
  const QImage* GetImage() const override;
  void Release() override;

 protected:
  // Where the painter paints.
  virtual QPaintDevice* Target() = 0;
  // The pixels, or null when the device has none.
  virtual QImage* Pixels() const = 0;
  // The device's extent in pixels.
  virtual TSize Extent() const = 0;
  // Hears of every finished operation.
  virtual void Painted() {}
  // The open painter, begun on Target() when none is open.
  QPainter& Painter();

 private:
  class TState;
  void EndPainter() const;
  void ForShape(const Graphics::TCanvas& canvas, bool withBrush);
  void ForText(const Graphics::TCanvas& canvas);
  // The image when its pixels can be written in place, the clip's rows made.
  QImage* DirectImage();
  const TClipRows* DirectClip() const { return m_Clip ? &m_ClipRows : nullptr; }
  bool WritePixels(const Graphics::TCanvas& canvas, const TPoint* points, const int* counts, int lines);
  // The image when the canvas's rectangles can be written in place.
  QImage* RectangleImage(const Graphics::TCanvas& canvas);
  void DrawPixels(const Graphics::TCanvas& canvas, const TPoint* points, int count);

  std::optional<Graphics::TRegion> m_Clip;
  // The clip's rows, made when pixels are first written through it.
  TClipRows m_ClipRows;
  bool m_ClipRowsMade = false;
  // Mutable: ending the painter changes no pixel.
  mutable std::unique_ptr<TState> m_State;
};

}  // namespace Vcl
