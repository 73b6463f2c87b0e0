/*
 * Holds a picture as decoded pixels and as compressed bytes, which may be absent. Loading fills
 * both, while assigning a bitmap sets the pixels and drops the bytes. Saving calls Compress first
 * to make up missing bytes; drawing and the size use the pixels alone.
 */
#include "graphics/TJPEGImage.h"

#include "bridge/CanvasDevice.h"
#include "bridge/QtText.h"
#include "classes/TStream.h"
#include "graphics/GraphicsErrors.h"
#include "graphics/JpegCodec.h"
#include "graphics/TBitmap.h"
#include "graphics/TCanvas.h"

namespace Jpeg {

void TJPEGImage::SetWidth(int width) {
  throw Graphics::EInvalidGraphic(AnsiString("Can't change the size of a JPEG image"));
}

void TJPEGImage::SetHeight(int height) {
  throw Graphics::EInvalidGraphic(AnsiString("Can't change the size of a JPEG image"));
}

void TJPEGImage::SetCompressionQuality(int quality) {
  m_Quality = quality < 1 ? 1 : quality > 100 ? 100 : quality;
}

void TJPEGImage::Compress() {
  // Bytes already present are kept, so a loaded JPEG is written back as it was read, without a
  // second lossy encoding. A new quality therefore counts only once the bytes have been dropped.
  if (m_Data.isEmpty() && !m_Image.isNull()) m_Data = Vcl::EncodeJpeg(m_Image, m_Quality);
}

void TJPEGImage::LoadFromStream(Classes::TStream* Stream) {
  const std::int64_t size = Stream->GetSize() - Stream->GetPosition();
  QByteArray bytes(static_cast<int>(size > 0 ? size : 0), '\0');
  if (!bytes.isEmpty()) Stream->ReadBuffer(bytes.data(), static_cast<int>(bytes.size()));
  QImage image;
  QString error;
  // Decoding goes into locals, so a failure leaves the former picture untouched.
  if (!Vcl::DecodeJpeg(bytes, image, error))
    throw Graphics::EInvalidGraphic(Vcl::ToAnsiString(QStringLiteral("JPEG error: ") + error));
  m_Image = image;
  m_Data = bytes;
  Changed();
}

void TJPEGImage::SaveToStream(Classes::TStream* Stream) {
  Compress();
  if (!m_Data.isEmpty()) Stream->WriteBuffer(m_Data.constData(), static_cast<int>(m_Data.size()));
}

void TJPEGImage::Assign(Classes::TPersistent* Source) {
  if (auto* jpeg = dynamic_cast<TJPEGImage*>(Source)) {
    m_Image = jpeg->m_Image;
    m_Data = jpeg->m_Data;
    m_Quality = jpeg->m_Quality;
    Changed();
    return;
  }
  if (auto* bitmap = dynamic_cast<Graphics::TBitmap*>(Source)) {
    m_Image = bitmap->QtImage();
    // The old bytes belong to the former picture; left in place, Compress would keep them and they
    // would be saved.
    m_Data.clear();
    Changed();
    return;
  }
  TGraphic::Assign(Source);
}

void TJPEGImage::Draw(Graphics::TCanvas* Canvas, const TRect& Rect) {
  Canvas->GetDevice()->DrawImage(*Canvas, Rect, m_Image, TRect(0, 0, GetWidth(), GetHeight()));
}

}  // namespace Jpeg
