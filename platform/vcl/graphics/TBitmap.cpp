/*
 * Keeps a picture in one QImage that the canvas's image device draws into through a plain pointer.
 * New pixels are therefore assigned into that QImage, and the object itself is not exchanged. Code
 * that reads or replaces the pixels first calls Release, to end the canvas's painter, and calls
 * Changed after a replacement; the device gets a callback to Changed for drawing.
 */
#include "graphics/TBitmap.h"

#include <QtGui/QPainter>

#include "bridge/CanvasDevice.h"
#include "bridge/ImageDevice.h"
#include "bridge/QtGraphics.h"
#include "bridge/QtText.h"
#include "classes/ClassesErrors.h"
#include "classes/TStream.h"
#include "graphics/BmpFile.h"
#include "graphics/GraphicsErrors.h"
#include "graphics/TCanvas.h"

namespace Graphics {
namespace {

// EncodeBmp has no 15 or 16 bit form, so these go up to 24; pfDevice and pfCustom take 32.
int BitCount(TPixelFormat format) {
  switch (format) {
    case pf1bit: return 1;
    case pf4bit: return 4;
    case pf8bit: return 8;
    case pf15bit:
    case pf16bit:
    case pf24bit: return 24;
    default: return 32;
  }
}

// Not the exact reverse of BitCount: a 16-bit file gives pf16bit, which is saved at 24 bits.
TPixelFormat FormatOf(int bitCount) {
  switch (bitCount) {
    case 1: return pf1bit;
    case 4: return pf4bit;
    case 8: return pf8bit;
    case 16: return pf16bit;
    case 24: return pf24bit;
    case 32: return pf32bit;
    default: return pfCustom;
  }
}

}  // namespace

// m_Image must stay declared before m_Canvas: the device takes its address here, and members are
// destroyed in reverse order, so the canvas goes while the pixels still exist.
TBitmap::TBitmap()
    : m_Image(std::make_unique<QImage>()),
      m_Canvas(std::make_unique<TCanvas>(
          std::make_unique<Vcl::TImageDevice>(m_Image.get(), [this] { Changed(); }))) {}

TBitmap::~TBitmap() = default;

int TBitmap::GetWidth() const { return m_Image->width(); }

int TBitmap::GetHeight() const { return m_Image->height(); }

bool TBitmap::GetEmpty() const { return m_Image->isNull(); }

void TBitmap::SetWidth(int width) { SetSize(width, GetHeight()); }

void TBitmap::SetHeight(int height) { SetSize(GetWidth(), height); }

// Negative sizes count as 0, and a size with either side 0 leaves a null image. An unchanged size
// returns early, without a call to Changed.
void TBitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == GetWidth() && height == GetHeight()) return;
  Release();
  QImage image;
  if (width > 0 && height > 0) {
    image = QImage(width, height, QImage::Format_RGB32);
    const TBrush& brush = *m_Canvas->GetBrush();
    image.fill(brush.GetStyle() == bsClear ? Qt::white : Vcl::ToQColor(brush.GetColor()));
    if (!m_Image->isNull()) {
      QPainter painter(&image);
      // Copies the old pixels over the fill without blending; what lies beyond the new size is cut
      // off.
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.drawImage(0, 0, *m_Image);
    }
  }
  *m_Image = image;
  Changed();
}

// Leaves the pixels alone, so going to pf1bit and back loses no colours; only saving looks at the
// format.
void TBitmap::SetPixelFormat(TPixelFormat format) {
  if (format == m_PixelFormat) return;
  m_PixelFormat = format;
  Changed();
}

void TBitmap::LoadFromStream(Classes::TStream* Stream) {
  // Takes everything from the current position to the end of the stream, including data that may
  // follow the bitmap.
  const std::int64_t size = Stream->GetSize() - Stream->GetPosition();
  QByteArray bytes(static_cast<int>(size > 0 ? size : 0), '\0');
  if (!bytes.isEmpty()) Stream->ReadBuffer(bytes.data(), static_cast<int>(bytes.size()));
  QImage image;
  int bitCount = 0;
  // Decoding comes before any change, so a failed load leaves the old picture and format in place.
  if (!Vcl::DecodeBmp(bytes, image, bitCount)) throw EInvalidGraphic(AnsiString("Bitmap image is not valid"));
  Release();
  *m_Image = image;
  m_PixelFormat = FormatOf(bitCount);
  Changed();
}

void TBitmap::SaveToStream(Classes::TStream* Stream) {
  Release();
  const QByteArray bytes = Vcl::EncodeBmp(*m_Image, BitCount(m_PixelFormat));
  Stream->WriteBuffer(bytes.constData(), static_cast<int>(bytes.size()));
}

void TBitmap::Assign(Classes::TPersistent* Source) {
  // Tested before TGraphic, since a bitmap is one too. Both painters must let go, because the
  // QImage assignment shares the pixels until one side writes.
  if (auto* bitmap = dynamic_cast<TBitmap*>(Source)) {
    if (bitmap == this) return;
    bitmap->Release();
    Release();
    *m_Image = *bitmap->m_Image;
    m_PixelFormat = bitmap->m_PixelFormat;
    Changed();
    return;
  }
  if (auto* graphic = dynamic_cast<TGraphic*>(Source)) {
    // Takes the source's size first, so that the picture is drawn unscaled; the pixel format stays
    // as it was.
    SetSize(graphic->GetWidth(), graphic->GetHeight());
    m_Canvas->StretchDraw(TRect(0, 0, GetWidth(), GetHeight()), graphic);
    return;
  }
  TGraphic::Assign(Source);
}

void TBitmap::LoadFromResourceName(unsigned, const AnsiString& ResName) {
  const QImage image(QStringLiteral(":/") + Vcl::ToQString(ResName));
  // Checked here because SetQtImage accepts a null image and would just empty the bitmap.
  if (image.isNull()) throw Classes::EResNotFound(AnsiString("Resource ") + ResName + AnsiString(" not found"));
  SetQtImage(image);
}

// The reference is to the live image, so later drawing or loading changes what the caller sees.
const QImage& TBitmap::QtImage() const {
  Release();
  return *m_Image;
}

void TBitmap::SetQtImage(const QImage& image) {
  Release();
  *m_Image = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
  Changed();
}

void TBitmap::Release() const { m_Canvas->GetDevice()->Release(); }

// Rect is already in device pixels, as TCanvas::StretchDraw maps it before the call.
void TBitmap::Draw(TCanvas* Canvas, const TRect& Rect) {
  Release();
  Canvas->GetDevice()->DrawImage(*Canvas, Rect, *m_Image, TRect(0, 0, GetWidth(), GetHeight()));
}

}  // namespace Graphics
