/*
 * Compares two texts by their common length first, then by length.
 */
#include "forms/documents/TypeListOrder.h"

#include <algorithm>
#include <cstring>

namespace TUML {

int CompareTypeTexts(const AnsiString& a, const AnsiString& b) {
  const std::size_t la = static_cast<std::size_t>(a.Length());
  const std::size_t lb = static_cast<std::size_t>(b.Length());
  // memcmp compares as unsigned char.
  const int order = std::memcmp(a.c_str(), b.c_str(), std::min(la, lb));
  if (order != 0) return order;
  // With an equal common part the shorter text comes first: "ab" against "abc" gives -1.
  return la < lb ? -1 : la > lb ? 1 : 0;
}

}  // namespace TUML
