/*
 * Keeps one picture in a QImage and reads and writes it through Qt's image formats. Loading and
 * assigning both end in SetQtImage, which brings the pixels to one format and reports the change.
 * The QImage object exists from construction on, so the other methods use it unchecked; an empty
 * icon is a null image inside it.
 */
#include "graphics/TIcon.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QImageReader>

#include "bridge/CanvasDevice.h"
#include "classes/TStream.h"
#include "graphics/GraphicsErrors.h"
#include "graphics/TCanvas.h"

namespace Graphics {

TIcon::TIcon() : m_Image(std::make_unique<QImage>()) {}

TIcon::~TIcon() = default;

int TIcon::GetWidth() const { return m_Image->width(); }

int TIcon::GetHeight() const { return m_Image->height(); }

bool TIcon::GetEmpty() const { return m_Image->isNull(); }

void TIcon::SetWidth(int width) { KeepSize(width, GetHeight()); }

void TIcon::SetHeight(int height) { KeepSize(GetWidth(), height); }

void TIcon::KeepSize(int width, int height) const {
  if (width != GetWidth() || height != GetHeight())
    throw EInvalidGraphic(AnsiString("Cannot change the size of an icon"));
}

void TIcon::LoadFromStream(Classes::TStream* Stream) {
  const std::int64_t size = Stream->GetSize() - Stream->GetPosition();
  // Everything from the stream's position to its end is taken as the icon.
  QByteArray bytes(static_cast<int>(size > 0 ? size : 0), '\0');
  if (!bytes.isEmpty()) Stream->ReadBuffer(bytes.data(), static_cast<int>(bytes.size()));
  QImage best;
  if (bytes.startsWith("\x89PNG\r\n\x1a\n")) {
    best.loadFromData(bytes, "png");
  } else {
    QBuffer buffer(&bytes);
    // A count of zero still gives one attempt, and the first index that cannot be reached ends the
    // search. The strict comparison keeps the earlier of two equal areas: of 16x16, 32x32 and
    // 32x32 the second is kept.
    QImageReader reader(&buffer, "ico");
    // An icon file holds one picture per size: keep the largest.
    for (int i = 0; i < std::max(reader.imageCount(), 1) && reader.jumpToImage(i); ++i) {
      const QImage image = reader.read();
      if (!image.isNull() && image.width() * image.height() > best.width() * best.height()) best = image;
    }
  }
  if (best.isNull()) throw EInvalidGraphic(AnsiString("Icon image is not valid"));
  SetQtImage(best);
}

void TIcon::SaveToStream(Classes::TStream* Stream) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!m_Image->isNull()) m_Image->save(&buffer, "ico");
  Stream->WriteBuffer(bytes.constData(), static_cast<int>(bytes.size()));
}

void TIcon::Assign(Classes::TPersistent* Source) {
  if (auto* icon = dynamic_cast<TIcon*>(Source)) {
    // Assigning an icon to itself does nothing, so OnChange stays silent.
    if (icon != this) SetQtImage(*icon->m_Image);
    return;
  }
  TGraphic::Assign(Source);
}

void TIcon::SetQtImage(const QImage& image) {
  *m_Image = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_ARGB32);
  Changed();
}

void TIcon::Draw(TCanvas* Canvas, const TRect& Rect) {
  if (m_Image->isNull()) return;
  Canvas->GetDevice()->DrawImage(*Canvas, Rect, *m_Image, TRect(0, 0, GetWidth(), GetHeight()));
}

}  // namespace Graphics
