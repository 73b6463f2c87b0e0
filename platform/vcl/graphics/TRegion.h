#pragma once
#include <vector>

#include "classes/Types.h"

namespace Graphics {

// An area of device pixels made of rectangles (their union), for clipping a
// canvas. Empty rectangles add nothing.
class TRegion {
 public:
  TRegion() = default;
  explicit TRegion(const TRect& rect);

  void Add(const TRect& rect);
  bool IsEmpty() const { return m_Rects.empty(); }
  // True when p lies in one of the rectangles (right and bottom edges outside).
  bool Contains(const TPoint& p) const;
  // The smallest rectangle holding the whole region.
  TRect GetBounds() const;
  const std::vector<TRect>& GetRects() const { return m_Rects; }

 private:
  std::vector<TRect> m_Rects;
};

}  // namespace Graphics

using Graphics::TRegion;
