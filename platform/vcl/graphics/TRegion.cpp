/*
 * Collects normalized, non-empty rectangles without merging overlaps, so an empty list means an
 * empty region and Contains can stop at the first hit.
 */
#include "graphics/TRegion.h"

namespace Graphics {

TRegion::TRegion(const TRect& rect) { Add(rect); }

void TRegion::Add(const TRect& rect) {
  const TRect r = rect.Normalized();
  if (!r.IsEmpty()) m_Rects.push_back(r);
}

bool TRegion::Contains(const TPoint& p) const {
  for (const TRect& r : m_Rects)
    if (r.Contains(p)) return true;
  return false;
}

TRect TRegion::GetBounds() const {
  TRect bounds;
  for (const TRect& r : m_Rects) UnionRect(bounds, bounds, r);
  return bounds;
}

}  // namespace Graphics
