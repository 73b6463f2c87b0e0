#pragma once
// Character-code conversion library: plain C functions over byte buffers.
#include <cstddef>
#include <cstdint>

namespace zcc {
// Passed as a 32-bit integer across the C interface.
enum eCodeType : int32_t {
  ctShiftJIS = 0,
  ctEucJp = 1,
  ctIso2022Jp = 2,
  ctWide = 3,   // UTF-16 little-endian, 2-byte units
  ctUcs4 = 4,   // UCS-4 little-endian, 4-byte units
  ctUtf8 = 5,
  ctMS932 = 6,
};
}  // namespace zcc

extern "C" {
// Size in bytes of the buffer that ConvertTo needs for this conversion.
bool GetBufSizeByByte(std::size_t* outBytes, std::size_t srcBytes, int32_t srcType, int32_t dstType);
// Converts into a zero-filled buffer of the size GetBufSizeByByte gave; the
// text starts at the buffer's start and only zeros follow it. *dstBytes is the
// buffer size in and the converted byte count out.
bool ConvertTo(const void* src, std::size_t srcBytes, int32_t srcType, void* dst,
               std::size_t* dstBytes, int32_t dstType);
// Size in bytes of one character unit of the code.
int32_t GetTermCharSize(int32_t type);
}
