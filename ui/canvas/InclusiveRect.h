#pragma once
#include <algorithm>

#include "classes/Types.h"

namespace TUML {

// Unions of inclusive rectangles (Right and Bottom are the last unit inside);
// the layer's UnionRect would drop one-unit-wide ones as empty.

// The smallest rectangle holding both.
inline TRect UnionRect(const TRect& a, const TRect& b) {
  return TRect(std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
               std::max(a.Bottom, b.Bottom));
}

// Grows r to hold p.
inline void Widen(TRect& r, const TPoint& p) { r = UnionRect(r, TRect(p.x, p.y, p.x, p.y)); }

// The rectangle with a and b as opposite corners.
inline TRect Spanned(const TPoint& a, const TPoint& b) {
  return TRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

}  // namespace TUML
