/*
 * Encodes integers, texts and flags into a stream and decodes them again. Texts build on the int32
 * functions for their length prefix. The Try readers report failure by their result, and the
 * throwing readers wrap them and turn false into EReadError. A failed read does not move the
 * stream back.
 */
#include "classes/StreamFields.h"

#include <string>

#include "classes/ClassesErrors.h"

namespace Classes {
namespace {

void ThrowShortStream() { throw EReadError(AnsiString("Stream read error")); }

}  // namespace

void WriteInt32(TStream* stream, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  // Shifting fixes the byte order whatever the processor's own: 0x01020304 is written as 04 03 02
  // 01.
  const unsigned char bytes[4] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
                                  static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
  stream->WriteBuffer(bytes, 4);
}

void WriteText(TStream* stream, const AnsiString& text) {
  WriteInt32(stream, text.Length());
  if (text.Length() > 0) stream->WriteBuffer(text.c_str(), text.Length());
}

void WriteFlag(TStream* stream, bool flag) {
  const unsigned char byte = flag ? 1 : 0;
  stream->WriteBuffer(&byte, 1);
}

bool TryReadInt32(TStream* stream, std::int32_t& value) {
  unsigned char b[4];
  if (stream->Read(b, 4) != 4) return false;
  // Each byte is widened to unsigned before its shift, so a top byte of 0x80 or more does not
  // overflow a signed int.
  value = static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                                    static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24);
  return true;
}

bool TryReadText(TStream* stream, AnsiString& text) {
  std::int32_t length = 0;
  // The length is checked against the rest of the stream before memory is reserved for it: with 10
  // bytes left, a length of 12 is refused.
  if (!TryReadInt32(stream, length) || length < 0 || length > stream->GetSize() - stream->GetPosition()) return false;
  std::string bytes(static_cast<std::size_t>(length), ' ');
  if (length > 0 && stream->Read(bytes.data(), length) != length) return false;
  text = AnsiString(bytes.data(), length);
  return true;
}

bool TryReadCount(TStream* stream, std::int64_t leastBytes, std::int32_t& count) {
  if (!TryReadInt32(stream, count) || count < 0) return false;
  // Dividing avoids the overflow that count * leastBytes could meet. With 20 bytes left and 8 per
  // item, 20 / 8 gives 2, so a count of 3 is refused. A leastBytes of zero or less skips this
  // bound.
  return leastBytes <= 0 || count <= (stream->GetSize() - stream->GetPosition()) / leastBytes;
}

bool TryReadFlag(TStream* stream, bool& flag) {
  unsigned char byte = 0;
  if (stream->Read(&byte, 1) != 1) return false;
  flag = byte != 0;
  return true;
}

std::int32_t ReadInt32(TStream* stream) {
  std::int32_t value = 0;
  if (!TryReadInt32(stream, value)) ThrowShortStream();
  return value;
}

AnsiString ReadText(TStream* stream) {
  AnsiString text;
  if (!TryReadText(stream, text)) ThrowShortStream();
  return text;
}

bool ReadFlag(TStream* stream) {
  bool flag = false;
  if (!TryReadFlag(stream, flag)) ThrowShortStream();
  return flag;
}

}  // namespace Classes
