#pragma once
#include <QtCore/QByteArray>
#include <QtGui/QImage>

#include "graphics/TGraphic.h"

namespace Jpeg {

// A JPEG picture: the compressed bytes and the decoded pixels. A bitmap
// assigned to it is compressed, at CompressionQuality, when it is saved or
// Compress is called.
class TJPEGImage : public Graphics::TGraphic {
 public:
  int GetWidth() const override { return m_Image.width(); }
  int GetHeight() const override { return m_Image.height(); }
  // A JPEG image keeps its size: both throw EInvalidGraphic.
  void SetWidth(int width) override;
  void SetHeight(int height) override;
  bool GetEmpty() const override { return m_Image.isNull(); }
  // 1 to 100 (values outside are brought inside); 90 at first.
  int GetCompressionQuality() const { return m_Quality; }
  void SetCompressionQuality(int quality);
  void Compress();

  // A stream without a JPEG throws EInvalidGraphic.
  void LoadFromStream(Classes::TStream* Stream) override;
  void SaveToStream(Classes::TStream* Stream) override;
  // From a JPEG image, or any picture (a bitmap) drawn into it.
  void Assign(Classes::TPersistent* Source) override;

 protected:
  void Draw(Graphics::TCanvas* Canvas, const TRect& Rect) override;

 private:
  QImage m_Image;
  QByteArray m_Data;
  int m_Quality = 90;
};

}  // namespace Jpeg

using Jpeg::TJPEGImage;
