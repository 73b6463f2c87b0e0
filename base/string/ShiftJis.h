#pragma once
#include <cstddef>

// Multibyte rules of Shift-JIS (code page 932) for the narrow strings.
// A double-byte character is a lead byte followed by a valid trail byte; a
// lead byte without one counts as a single byte. Texts here are C texts
// unless a length is given.
namespace zelstr::sjis {

inline bool IsLeadByte(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}
inline bool IsTrailByte(unsigned char c) {
  return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}
// Byte length (1 or 2) of the character at p; p[1] must be readable when p[0]
// is not NUL.
inline std::size_t CharLen(const char* p) {
  return IsLeadByte(static_cast<unsigned char>(p[0])) &&
                 IsTrailByte(static_cast<unsigned char>(p[1]))
             ? 2
             : 1;
}

// First occurrence of pattern that starts on a character boundary of text;
// null when pattern is empty or absent.
const char* StrStr(const char* text, const char* pattern);
// True when the byte at pos of text (len bytes, NULs allowed) is the trail
// byte of a double-byte character.
bool IsTrailAt(const char* text, std::size_t len, std::size_t pos);
// Number of characters of a C text.
std::size_t CharCount(const char* text);
// strncmp over at most count characters; a double-byte character compares as
// its 16-bit code. Nicmp folds the single-byte ASCII letters only.
int Ncmp(const char* a, const char* b, std::size_t count);
int Nicmp(const char* a, const char* b, std::size_t count);
// Upper-cases the single-byte ASCII letters of len bytes; double-byte
// characters stay as they are.
void Upper(char* text, std::size_t len);

}  // namespace zelstr::sjis
