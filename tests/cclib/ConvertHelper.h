#pragma once
// Runs a conversion the way the XML library does and checks the buffer
// contract on the way: the text fits with room for one zero unit after it,
// and the zero-filled rest of the buffer is left as it was.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/cclib/ZelmoCCLIB.h"

namespace cclibtest {

// Every code type the library converts.
inline constexpr int32_t kAllTypes[] = {zcc::ctShiftJIS, zcc::ctEucJp, zcc::ctIso2022Jp, zcc::ctWide,
                                        zcc::ctUcs4,     zcc::ctUtf8,  zcc::ctMS932};

// The converted bytes, or nothing when either call answers false.
std::optional<std::string> Convert(const std::string& src, int32_t srcType, int32_t dstType);

// Little-endian bytes of UTF-16 and UTF-32 text.
std::string Utf16Bytes(const std::u16string& text);
std::string Utf32Bytes(const std::u32string& text);

// Shortcuts through code type 3.
std::optional<std::string> FromWide(const std::u16string& text, int32_t dstType);
std::optional<std::u16string> ToWide(const std::string& src, int32_t srcType);

}  // namespace cclibtest
