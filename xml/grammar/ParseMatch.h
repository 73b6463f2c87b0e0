#pragma once
#include <algorithm>
#include <cwchar>

#include "base/string/ZelStr.h"

// Matching primitives of the productions over the parser's text.
namespace zx {

// True when the text at pos starts with the literal; a literal that would
// reach past the end does not match.
inline bool MatchAt(const zelstr::CZelStrW& text, int pos, const wchar_t* literal, int literalLength) {
  if (pos < 0 || pos > text.Length() - literalLength) return false;
  return std::equal(literal, literal + literalLength, text.c_str() + pos);
}

template <int N>
bool MatchAt(const zelstr::CZelStrW& text, int pos, const wchar_t (&literal)[N]) {
  return MatchAt(text, pos, literal, N - 1);
}

// Index of the first occurrence of the literal at or after pos, -1 when none.
inline int FindFrom(const zelstr::CZelStrW& text, int pos, const wchar_t* literal, int literalLength) {
  const wchar_t* s = text.c_str();
  const int last = text.Length() - literalLength;
  while (pos <= last) {
    const wchar_t* hit = std::wmemchr(s + pos, literal[0], static_cast<std::size_t>(last - pos + 1));
    if (!hit) return -1;
    pos = static_cast<int>(hit - s);
    if (std::equal(literal, literal + literalLength, hit)) return pos;
    ++pos;
  }
  return -1;
}

template <int N>
int FindFrom(const zelstr::CZelStrW& text, int pos, const wchar_t (&literal)[N]) {
  return FindFrom(text, pos, literal, N - 1);
}

// The characters from..to-1 as a text of their own.
inline zelstr::CZelStrW SubText(const zelstr::CZelStrW& text, int from, int to) {
  return zelstr::CZelStrW(text.c_str() + from, to - from);
}

}  // namespace zx
