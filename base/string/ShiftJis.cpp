/*
 * Searches, counts, compares and upper-cases Shift-JIS text by stepping over whole characters,
 * since a trail byte can have the value of an ASCII letter. Ncmp and Nicmp share CompareChars,
 * which reads both texts through NextChar.
 */
#include "base/string/ShiftJis.h"

#include <cstring>

namespace zelstr::sjis {

namespace {

// Code of the character at p (a double-byte one as lead << 8 | trail) and
// the position after it.
unsigned NextChar(const char*& p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  if (CharLen(p) == 2) {
    p += 2;
    return static_cast<unsigned>(u[0]) << 8 | u[1];
  }
  // The position stays on the terminating NUL, so a further call cannot run past the end.
  if (u[0] != 0) ++p;
  return u[0];
}

// Case-blind comparison orders by the lower-case letter, as stricmp does.
unsigned FoldAscii(unsigned c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

int CompareChars(const char* a, const char* b, std::size_t count, bool noCase) {
  // count is in characters, not bytes. The bytes 82 A0 compare as 0x82A0, above every single-byte
  // character.
  for (std::size_t n = 0; n < count; ++n) {
    unsigned ca = NextChar(a);
    unsigned cb = NextChar(b);
    if (noCase) {
      ca = FoldAscii(ca);
      cb = FoldAscii(cb);
    }
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
  }
  return 0;
}

}  // namespace

const char* StrStr(const char* text, const char* pattern) {
  const std::size_t patternLen = std::strlen(pattern);
  if (patternLen == 0) return nullptr;
  for (const char* p = text; *p; p += CharLen(p)) {
    // The comparison is by bytes, but p stands only on character starts, so a pattern "A" (0x41)
    // does not match a trail byte 0x41.
    if (std::strncmp(p, pattern, patternLen) == 0) return p;
  }
  return nullptr;
}

bool IsTrailAt(const char* text, std::size_t len, std::size_t pos) {
  // With the bytes 82 A0 41, i goes from 0 to 2: for pos 1 it has passed pos, so the byte is a
  // trail byte; for pos 2 it stops there. The last byte counts as single, so nothing at or beyond
  // len is read.
  std::size_t i = 0;
  while (i < pos) i += (i + 1 < len) ? CharLen(text + i) : 1;
  return i > pos;
}

std::size_t CharCount(const char* text) {
  std::size_t count = 0;
  for (const char* p = text; *p; p += CharLen(p)) ++count;
  return count;
}

int Ncmp(const char* a, const char* b, std::size_t count) { return CompareChars(a, b, count, false); }

int Nicmp(const char* a, const char* b, std::size_t count) { return CompareChars(a, b, count, true); }

void Upper(char* text, std::size_t len) {
  std::size_t i = 0;
  while (i < len) {
    // A lead byte at the very end has no trail byte within len and is passed as a single byte.
    if (i + 1 < len && CharLen(text + i) == 2) {
      i += 2;
      continue;
    }
    if (text[i] >= 'a' && text[i] <= 'z') text[i] = static_cast<char>(text[i] - ('a' - 'A'));
    ++i;
  }
}

}  // namespace zelstr::sjis
