#pragma once
#include <QtCore/QByteArray>

#include <memory>

#include "bridge/CanvasDevice.h"

namespace Vcl {

// Records a canvas's drawing as an enhanced metafile (EMF) through libEMF:
// lines, shapes, text as wide (UTF-16) text records, and clip regions, which
// are written into the recording when it ends. Pen modes and images are not
// recorded: libEMF cannot write them. The metafile's units are pixels of
// libEMF's reference device (1024 x 768 pixels on 320 x 240 mm); the canvas
// maps its logical units to them.
class TEmfDevice : public TCanvasDevice {
 public:
  // size: the picture's extent in reference pixels; description: the
  // header's creator and description texts.
  TEmfDevice(const TSize& size, const QString& creator, const QString& description);
  ~TEmfDevice() override;

  // Ends the recording; the metafile's bytes. Drawing afterwards does nothing.
  QByteArray Finish();

  // The reference device's resolution: pixels per 100 millimetres.
  static int PixelsPer100mmX();
  static int PixelsPer100mmY();

  void Polyline(const Graphics::TCanvas& canvas, const TPoint* points, int count) override;
  void Polygon(const Graphics::TCanvas& canvas, const TPoint* points, int count) override;
  void Rectangle(const Graphics::TCanvas& canvas, const TRect& r) override;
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

 private:
  struct TState;
  std::unique_ptr<TState> m_State;
};

}  // namespace Vcl
