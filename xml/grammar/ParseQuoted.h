#pragma once
#include <cwchar>

#include "base/string/ZelStr.h"

namespace zx {

// A quoted stretch at start (apostrophe or double quote): false when no quote
// stands there; else true, with close the index of the first same quote
// after it anywhere in the text, or -1 when there is none.
inline bool FindClosingQuote(const zelstr::CZelStrW& text, int start, int& close) {
  const wchar_t* s = text.c_str();
  const int length = text.Length();
  if (start < 0 || start >= length || (s[start] != L'\'' && s[start] != L'"')) return false;
  const wchar_t* hit = std::wmemchr(s + start + 1, s[start], static_cast<std::size_t>(length - start - 1));
  close = hit ? static_cast<int>(hit - s) : -1;
  return true;
}

}  // namespace zx
