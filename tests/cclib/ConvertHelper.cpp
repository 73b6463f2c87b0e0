/*
 * Converts bytes in two calls, first asking the library for a buffer size and then converting into
 * a zeroed buffer of just that size, and checks that the text and a terminator fitted. The wide
 * helpers pack UTF-16 as little-endian bytes, go through the same routine and unpack again. A
 * refusal comes back as nothing, while a broken buffer rule is a test failure.
 */
#include "ConvertHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/cclib/ZelmoCCLIB.h"

namespace cclibtest {

std::optional<std::string> Convert(const std::string& src, int32_t srcType, int32_t dstType) {
  std::size_t size = 0;
  if (!GetBufSizeByByte(&size, src.size(), srcType, dstType)) return std::nullopt;
  std::vector<char> buffer(size, 0);
  std::size_t written = size;
  if (!ConvertTo(src.data(), src.size(), srcType, buffer.data(), &written, dstType))
    return std::nullopt;
  const std::size_t term = static_cast<std::size_t>(GetTermCharSize(dstType));
  EXPECT_LE(written + term, size) << "no room for a terminator, " << srcType << " -> " << dstType;
  // A failed check above does not stop the test, so min keeps this range inside the buffer.
  EXPECT_TRUE(std::all_of(buffer.begin() + std::min(written, size), buffer.end(),
                          [](char c) { return c == 0; }))
      << "bytes written after the text, " << srcType << " -> " << dstType;
  return std::string(buffer.data(), std::min(written, size));
}

std::string Utf16Bytes(const std::u16string& text) {
  std::string bytes;
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

std::string Utf32Bytes(const std::u32string& text) {
  std::string bytes;
  for (char32_t c : text)
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((c >> shift) & 0xFF);
  return bytes;
}

std::optional<std::string> FromWide(const std::u16string& text, int32_t dstType) {
  return Convert(Utf16Bytes(text), zcc::ctWide, dstType);
}

std::optional<std::u16string> ToWide(const std::string& src, int32_t srcType) {
  const std::optional<std::string> bytes = Convert(src, srcType, zcc::ctWide);
  if (!bytes) return std::nullopt;
  std::u16string text;
  // Unsigned char keeps a byte such as 0xB1 from being sign-extended over the high half; 42 30
  // gives 0x3042. A lone last byte is dropped.
  for (std::size_t i = 0; i + 1 < bytes->size(); i += 2)
    text += static_cast<char16_t>(static_cast<unsigned char>((*bytes)[i]) |
                                  static_cast<unsigned char>((*bytes)[i + 1]) << 8);
  return text;
}

}  // namespace cclibtest
