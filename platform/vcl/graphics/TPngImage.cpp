/*
 * Decodes everything from the stream's current position to its end as one PNG, and encodes into
 * memory before writing.
 */
#include "graphics/TPngImage.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

#include "classes/TStream.h"
#include "graphics/GraphicsErrors.h"

namespace Graphics {

void TPngImage::LoadFromStream(Classes::TStream* Stream) {
  const std::int64_t size = Stream->GetSize() - Stream->GetPosition();
  QByteArray bytes(static_cast<int>(size > 0 ? size : 0), '\0');
  if (!bytes.isEmpty()) Stream->ReadBuffer(bytes.data(), static_cast<int>(bytes.size()));
  QImage image;
  // Naming the format refuses other image types; the old picture is replaced only after decoding
  // succeeds.
  if (!image.loadFromData(bytes, "png")) throw EInvalidGraphic(AnsiString("PNG image is not valid"));
  SetQtImage(image);
}

void TPngImage::SaveToStream(Classes::TStream* Stream) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // A null image leaves the buffer empty, so zero bytes are written.
  if (!QtImage().isNull()) QtImage().save(&buffer, "png");
  Stream->WriteBuffer(bytes.constData(), static_cast<int>(bytes.size()));
}

}  // namespace Graphics
