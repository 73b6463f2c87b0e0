#pragma once
#include <memory>

#include "graphics/TGraphic.h"

class QImage;

namespace Graphics {

class TCanvas;

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };

// A picture made of pixels, with a canvas to draw on it. The pixels are kept
// in full colour; the pixel format is the depth the bitmap has when saved
// (pfDevice, pf15bit and pf16bit are saved at 32, 24 and 24 bits).
class TBitmap : public TGraphic {
 public:
  TBitmap();
  ~TBitmap() override;

  TCanvas* GetCanvas() const { return m_Canvas.get(); }
  int GetWidth() const override;
  // Keeps the picture at the top left; new pixels take the brush colour.
  void SetWidth(int width) override;
  int GetHeight() const override;
  void SetHeight(int height) override;
  void SetSize(int width, int height);
  bool GetEmpty() const override;
  TPixelFormat GetPixelFormat() const { return m_PixelFormat; }
  void SetPixelFormat(TPixelFormat format);

  // BMP files; a stream that holds none throws EInvalidGraphic.
  void LoadFromStream(Classes::TStream* Stream) override;
  void SaveToStream(Classes::TStream* Stream) override;
  // A picture among the program's Qt resources, ":/" + ResName (any format
  // Qt reads); EResNotFound when there is none. Instance is not used here.
  void LoadFromResourceName(unsigned Instance, const AnsiString& ResName);
  // Copies a bitmap, or has another picture (a JPEG image) draw itself here.
  void Assign(Classes::TPersistent* Source) override;

  // The pixels, for the layer's own users of Qt.
  const QImage& QtImage() const;
  void SetQtImage(const QImage& image);

 protected:
  void Draw(TCanvas* Canvas, const TRect& Rect) override;

 private:
  // The canvas's painter lets go of the pixels, before they are copied,
  // handed out or replaced.
  void Release() const;

  // Kept apart, so that users of the bitmap need not see Qt.
  std::unique_ptr<QImage> m_Image;
  TPixelFormat m_PixelFormat = pfDevice;
  std::unique_ptr<TCanvas> m_Canvas;
};

}  // namespace Graphics

using Graphics::pf15bit;
using Graphics::pf16bit;
using Graphics::pf1bit;
using Graphics::pf24bit;
using Graphics::pf32bit;
using Graphics::pf4bit;
using Graphics::pf8bit;
using Graphics::pfCustom;
using Graphics::pfDevice;
using Graphics::TBitmap;
using Graphics::TPixelFormat;
