#pragma once
// Conversion between two codes through ICU, by way of UTF-16.
#include <cstddef>

namespace zcc {

struct CodeTypeInfo;

// Converts srcBytes bytes of code from into code to at the start of dst.
// Bytes that are not valid in the source code become U+FFFD, and a leading
// byte-order mark is dropped. False when a converter cannot be opened, a
// character has no form in the destination code, dst is too small or ICU
// reports another failure; on true `written` is the byte count put into dst.
bool Convert(const CodeTypeInfo& from, const CodeTypeInfo& to, const char* src, std::size_t srcBytes, char* dst,
             std::size_t dstCapacity, std::size_t& written);

}  // namespace zcc
