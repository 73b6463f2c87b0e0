/*
 * Edge arithmetic on rectangles, each result built whole before out is written, so out may be the
 * same object as a or b.
 */
#include "classes/Types.h"

#include <algorithm>

namespace Types {

TRect TRect::Normalized() const {
  return TRect(std::min(Left, Right), std::min(Top, Bottom), std::max(Left, Right),
               std::max(Top, Bottom));
}

bool IntersectRect(TRect& out, const TRect& a, const TRect& b) {
  out = TRect(std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
              std::min(a.Bottom, b.Bottom));
  // Rectangles that merely touch share nothing: (0,0,10,10) and (10,0,20,10) give Left 10 and
  // Right 10, which is empty.
  if (out.IsEmpty()) {
    out = TRect();
    return false;
  }
  return true;
}

bool UnionRect(TRect& out, const TRect& a, const TRect& b) {
  if (a.IsEmpty()) {
    out = b.IsEmpty() ? TRect() : b;
  } else if (b.IsEmpty()) {
    out = a;
  } else {
    out = TRect(std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                std::max(a.Bottom, b.Bottom));
  }
  return !out.IsEmpty();
}

}  // namespace Types
