#pragma once
#include <utility>
#include <vector>

#include "classes/Types.h"

namespace Vcl {

// The pixels of a clip of rectangles, cut to an extent, row by row: whether
// a pixel lies in it costs a search among the spans of its row, however
// many rectangles the clip has.
class TClipRows {
 public:
  TClipRows(const std::vector<TRect>& rects, const TRect& extent);
  const TRect& Extent() const { return m_Extent; }
  bool Contains(int x, int y) const;

 private:
  TRect m_Extent;
  int m_Top = 0;
  // The spans [left, right) of row m_Top + i are m_Spans[m_First[i]] up to
  // m_Spans[m_First[i + 1]], ordered and apart.
  std::vector<int> m_First;
  std::vector<std::pair<int, int>> m_Spans;
};

}  // namespace Vcl
