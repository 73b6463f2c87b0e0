#pragma once
#include <optional>

#include "bridge/CanvasDevice.h"

class QPainter;

namespace Vcl {

// A canvas device that draws with QPainter. Descendants say where the
// painter paints (an image, a printer page) and may offer the pixels.
class TPainterDevice : public TCanvasDevice {
 public:
  void Polyline(const Graphics::TCanvas& canvas, const TPoint* points, int count) override;
  void Polygon(const Graphics::TCanvas& canvas, const TPoint* points, int count) override;
  void Rectangle(const Graphics::TCanvas& canvas, const TRect& r) override;
  void RoundRect(const Graphics::TCanvas& canvas, const TRect& r, int ellipseWidth,
                 int ellipseHeight) override;
  void Ellipse(const Graphics::TCanvas& canvas, const TRect& r) override;
  void FillRect(const Graphics::TCanvas& canvas, const TRect& r) override;
  void TextOut(const Graphics::TCanvas& canvas, int x, int y, const QString& text,
               const TRect* clip) override;
  TSize TextExtent(const Graphics::TCanvas& canvas, const QString& text) const override;
  void DrawImage(const Graphics::TCanvas& canvas, const TRect& dest, const QImage& image,
                 const TRect& source) override;
  Graphics::TColor GetPixel(int x, int y) const override;
  void SetPixel(int x, int y, Graphics::TColor color) override;
  void SetClipRect(const TRect* rect) override;
  TRect GetClipRect() const override;
  const QImage* GetImage() const override;

 protected:
  // A painter ready to draw, and its release after one operation.
  virtual QPainter* BeginPaint() = 0;
  virtual void EndPaint(QPainter* painter) = 0;
  // The pixels, or null when the device has none.
  virtual QImage* Pixels() const = 0;
  // The device's extent in pixels.
  virtual TSize Extent() const = 0;

 private:
  class TScope;
  std::optional<TRect> m_Clip;
};

}  // namespace Vcl
