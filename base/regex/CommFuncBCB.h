#pragma once
#include <cstdint>

namespace zel {

// Shift-JIS (code page 932) position tests. Both walk the text from start by
// whole characters (two bytes after a lead byte, else one) and read no byte
// at or beyond position other than the one at position itself.
//
// True when the byte at position begins a character and is a lead byte.
bool IsDBCSLeadByteForStr(const char* start, const char* position);
// True when the byte at position is the second byte of a double-byte
// character; false at start.
bool IsDBCSTrailByteForStr(const char* start, const char* position);

namespace ic {
// Limits of integer input fields.
inline constexpr std::int32_t IntMax = 2147483647;
inline constexpr std::int32_t IntMin = -2147483647 - 1;
}  // namespace ic

}  // namespace zel
