#pragma once
// Character-code conversion library: plain C functions over byte buffers.
//
// Shift-JIS (0) and MS932 (6) are both Windows code page 932, so text that
// declares Shift_JIS but holds the code page's extensions (NEC row 13, the IBM
// rows) converts without loss. UTF-16 (3) and UCS-4 (4) are little-endian and
// get no byte-order mark; a mark in the source is kept as U+FEFF.
//
// Bytes that are not valid in the source code become U+FFFD. A character that
// the destination code cannot hold makes the conversion fail, except that the
// JIS forms of the few characters Windows maps to another form (U+301C,
// U+2016, U+2212, U+00A2, U+00A3, U+00AC, U+2014, U+00A5, U+203E) take that
// form, and invisible default-ignorable characters are dropped.
// One conversion takes at most 256 MiB of source bytes.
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
// Size in bytes of the buffer that ConvertTo needs for this conversion: an
// upper bound of the converted text plus room for one all-zero unit of the
// destination code after it. False for a null out pointer, an unknown code
// type or a source beyond the limit.
bool GetBufSizeByByte(std::size_t* outBytes, std::size_t srcBytes, int32_t srcType, int32_t dstType);
// Converts into a buffer of the size GetBufSizeByByte gave; the text starts
// at the buffer's start and the bytes after it are not touched, so a
// zero-filled buffer holds a terminated text.
// *dstBytes is the buffer size in and the converted byte count out. The
// converted length comes from the converter, so a U+0000 inside the text is
// converted like any other character. False (with *dstBytes unchanged) for bad
// arguments, a character the destination cannot hold or a buffer too small.
bool ConvertTo(const void* src, std::size_t srcBytes, int32_t srcType, void* dst,
               std::size_t* dstBytes, int32_t dstType);
// Size in bytes of one character unit of the code; 0 for an unknown type.
int32_t GetTermCharSize(int32_t type);
}
