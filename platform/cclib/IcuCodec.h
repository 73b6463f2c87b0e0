#pragma once
// The two halves of every conversion: bytes of a code to UTF-16 and back.
#include <cstddef>
#include <string>

namespace zcc {

struct CodeTypeInfo;

// Bytes that are not valid in the code become U+FFFD. False only when the
// converter cannot be opened or ICU reports a failure.
bool DecodeToUtf16(const CodeTypeInfo& code, const char* src, std::size_t srcBytes,
                   std::u16string& text);

// False when a character has no form in the code or dst is too small; on true
// `written` is the byte count put at the start of dst.
bool EncodeFromUtf16(const CodeTypeInfo& code, std::u16string text, char* dst,
                     std::size_t dstCapacity, std::size_t& written);

}  // namespace zcc
