/*
 * Keeps an EMF recording as raw bytes beside its pixel size and two header strings. The bytes
 * arrive from a stream, another metafile or a finished canvas recording, and go out unaltered.
 * Setting the width or height changes only the stored number, not the recorded header. Each change
 * to the state ends in Changed, after the fields are set, so a listener sees them in agreement.
 */
#include "graphics/TMetafile.h"

#include <QtCore/QByteArray>

#include <cmath>
#include <cstdint>

#include "bridge/EmfDevice.h"
#include "bridge/QtText.h"
#include "classes/TStream.h"
#include "graphics/GraphicsErrors.h"

namespace Graphics {
namespace {

constexpr std::uint32_t kEmrHeader = 1;
constexpr std::uint32_t kEmfSignature = 0x464D4520;  // " EMF"

// Reads a little-endian value from its highest byte down: 20 45 4D 46 gives 0x464D4520. The
// unsigned char cast stops bytes of 80 and above from spreading their sign. The caller must ensure
// that four bytes exist at the offset.
std::int32_t Get32(const QByteArray& bytes, int at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return static_cast<std::int32_t>(v);
}

// "creator\0description\0" from the header's UTF-16 text.
void ReadDescription(const QByteArray& bytes, AnsiString& createdBy, AnsiString& description) {
  const int count = Get32(bytes, 60);
  const int offset = Get32(bytes, 64);
  // Returning here leaves both strings as they were, so the caller clears them first.
  if (count <= 0 || offset <= 0 || offset + 2 * count > bytes.size()) return;
  QString text;
  for (int i = 0; i < count; ++i)
    text += QChar(static_cast<char16_t>(static_cast<unsigned char>(bytes[offset + 2 * i]) |
                                        (static_cast<unsigned char>(bytes[offset + 2 * i + 1]) << 8)));
  const QStringList parts = text.split(QChar(0));
  if (parts.size() > 0) createdBy = Vcl::ToAnsiString(parts[0]);
  if (parts.size() > 1) description = Vcl::ToAnsiString(parts[1]);
}

}  // namespace

// The byte array exists from here on, so the other methods use it without a null check.
TMetafile::TMetafile() : m_Data(std::make_unique<QByteArray>()) {}

TMetafile::~TMetafile() = default;

bool TMetafile::GetEmpty() const { return m_Data->isEmpty(); }

void TMetafile::SetWidth(int width) {
  if (width == m_Width) return;
  m_Width = width;
  Changed();
}

void TMetafile::SetHeight(int height) {
  if (height == m_Height) return;
  m_Height = height;
  Changed();
}

// Truncates: at 378 pixels per 100 mm, 100 pixels give 2645 hundredths of a millimetre. Loading
// rounds instead, as 2645 * 378 / 10000 = 99.98 has to become 100 again.
int TMetafile::GetMMWidth() const { return m_Width * 10000 / Vcl::TEmfDevice::PixelsPer100mmX(); }

int TMetafile::GetMMHeight() const { return m_Height * 10000 / Vcl::TEmfDevice::PixelsPer100mmY(); }

void TMetafile::Clear() {
  m_Data->clear();
  m_Width = m_Height = 0;
  m_CreatedBy = m_Description = AnsiString();
  Changed();
}

void TMetafile::LoadFromStream(Classes::TStream* Stream) {
  const std::int64_t size = Stream->GetSize() - Stream->GetPosition();
  QByteArray bytes(static_cast<int>(size > 0 ? size : 0), '\0');
  if (!bytes.isEmpty()) Stream->ReadBuffer(bytes.data(), static_cast<int>(bytes.size()));
  // The length test must come first: the header fields read here and below all lie within 88
  // bytes. Throwing before any member is assigned keeps the previous picture.
  if (bytes.size() < 88 || static_cast<std::uint32_t>(Get32(bytes, 0)) != kEmrHeader ||
      static_cast<std::uint32_t>(Get32(bytes, 40)) != kEmfSignature)
    throw EInvalidGraphic(AnsiString("Metafile is not valid"));
  *m_Data = bytes;
  // The frame, in hundredths of a millimetre, gives the size; the frame was
  // truncated when written, so the nearest pixel count is the size recorded.
  const double frameWidth = static_cast<double>(Get32(bytes, 32)) - Get32(bytes, 24);
  const double frameHeight = static_cast<double>(Get32(bytes, 36)) - Get32(bytes, 28);
  m_Width = static_cast<int>(std::lround(frameWidth * Vcl::TEmfDevice::PixelsPer100mmX() / 10000));
  m_Height = static_cast<int>(std::lround(frameHeight * Vcl::TEmfDevice::PixelsPer100mmY() / 10000));
  m_CreatedBy = m_Description = AnsiString();
  ReadDescription(bytes, m_CreatedBy, m_Description);
  Changed();
}

void TMetafile::SaveToStream(Classes::TStream* Stream) {
  if (!m_Data->isEmpty()) Stream->WriteBuffer(m_Data->constData(), static_cast<int>(m_Data->size()));
}

void TMetafile::Assign(Classes::TPersistent* Source) {
  auto* metafile = dynamic_cast<TMetafile*>(Source);
  if (!metafile) {
    TGraphic::Assign(Source);
    return;
  }
  *m_Data = *metafile->m_Data;
  m_Width = metafile->m_Width;
  m_Height = metafile->m_Height;
  m_CreatedBy = metafile->m_CreatedBy;
  m_Description = metafile->m_Description;
  Changed();
}

void TMetafile::Draw(TCanvas* Canvas, const TRect& Rect) {}

// Width and height stay untouched, since the canvas took its recording size from them.
void TMetafile::SetRecording(const QByteArray& data, const AnsiString& createdBy,
                             const AnsiString& description) {
  *m_Data = data;
  m_CreatedBy = createdBy;
  m_Description = description;
  Changed();
}

}  // namespace Graphics
