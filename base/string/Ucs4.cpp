/*
 * Searches, compares and changes the case of UTF-32 arrays by length alone, so a zero unit is a
 * unit like the others. The search and both comparisons rest on CompareUnits, the two case
 * functions on MapRange.
 */
#include "base/string/Ucs4.h"

#include <cstdint>

namespace zelstr {

namespace {

std::uint32_t Unit(wchar_t c) { return static_cast<std::uint32_t>(c); }

std::uint32_t FoldAscii(std::uint32_t c) { return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c; }

int CompareUnits(const wchar_t* a, int aLen, const wchar_t* b, int bLen, bool noCase) {
  const int n = aLen < bLen ? aLen : bLen;
  for (int i = 0; i < n; ++i) {
    const std::uint32_t ca = Unit(a[i]), cb = Unit(b[i]);
    // Folding decides only whether units are equal; the order uses the stored values. Without
    // case, "a" against "B" gives 1, as 0x61 is above 0x42.
    if (ca != cb && !(noCase && FoldAscii(ca) == FoldAscii(cb))) return ca < cb ? -1 : 1;
  }
  // Not symmetric: "ab" against "abc" gives -1, but "abc" against "ab" gives 0. __ucs4str relies
  // on this, as a zero means that the rest of the text begins with the pattern.
  return aLen < bLen ? -1 : 0;
}

void MapRange(wchar_t* text, int len, wchar_t from, wchar_t to, int shift) {
  for (int i = 0; i < len; ++i) {
    if (text[i] >= from && text[i] <= to) text[i] = static_cast<wchar_t>(text[i] + shift);
  }
}

}  // namespace

const wchar_t* __ucs4str(const wchar_t* text, int textLen, const wchar_t* pattern, int patternLen) {
  if (textLen < 1 || patternLen < 1) return nullptr;
  // A pattern longer than the text makes the limit negative, so the loop does not run.
  for (int i = 0; i <= textLen - patternLen; ++i) {
    if (CompareUnits(text + i, textLen - i, pattern, patternLen, false) == 0) return text + i;
  }
  return nullptr;
}

int __ucs4strncmp(const wchar_t* a, int aLen, const wchar_t* b, int bLen) {
  return CompareUnits(a, aLen, b, bLen, false);
}

int __ucs4strnicmp(const wchar_t* a, int aLen, const wchar_t* b, int bLen) {
  return CompareUnits(a, aLen, b, bLen, true);
}

void __ucs4upr(wchar_t* text, int len) { MapRange(text, len, L'a', L'z', 'A' - 'a'); }

void __ucs4lwr(wchar_t* text, int len) { MapRange(text, len, L'A', L'Z', 'a' - 'A'); }

}  // namespace zelstr
