#pragma once
// What the library knows of each code type: its ICU converter and its size bounds.
#include <cstddef>
#include <cstdint>

namespace zcc {

struct CodeTypeInfo {
  const char* icuName;
  int32_t unitBytes;              // one character unit; the terminator size
  bool windows932;                // code page 932 through ICU's IBM-based table
  std::size_t maxBytesPerUnit;    // output bytes one UTF-16 unit can need
  std::size_t closingBytes;       // a stateful code's return to its initial state
};

// Null for a type the library does not know.
const CodeTypeInfo* FindCodeType(int32_t type);

// Most UTF-16 units that srcBytes bytes of the code can decode to.
std::size_t MaxUtf16Units(const CodeTypeInfo& code, std::size_t srcBytes);

// Largest source that one conversion takes; it keeps every ICU call within
// its 32-bit length limits.
constexpr std::size_t kMaxSourceBytes = std::size_t(1) << 28;

}  // namespace zcc
