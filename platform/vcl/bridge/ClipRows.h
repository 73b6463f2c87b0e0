#pragma once
#include <algorithm>
#include <utility>
#include <vector>

#include "classes/Types.h"

namespace Vcl {

// The pixels of a clip of rectangles, cut to an extent, row by row: whether
// a pixel lies in it costs a search among the spans of its row, however
// many rectangles the clip has.
class TClipRows {
 public:
  TClipRows() = default;
  TClipRows(const std::vector<TRect>& rects, const TRect& extent) { Assign(rects, extent); }
  // Made anew for other rectangles, in the memory it already has: a screen
  // paints through a new clip each time.
  void Assign(const std::vector<TRect>& rects, const TRect& extent);
  const TRect& Extent() const { return m_Extent; }
  // Whether the clip is one rectangle (none when empty), and which.
  bool IsRect(TRect& r) const {
    r = m_Rect;
    return m_IsRect;
  }
  // Asked for each pixel of a line: kept inline.
  bool Contains(int x, int y) const {
    if (y < m_Top || y >= m_Bottom) return false;
    const std::size_t row = static_cast<std::size_t>(y - m_Top);
    const std::pair<int, int>* s = m_Spans.data() + m_First[row];
    const std::pair<int, int>* end = m_Spans.data() + m_First[row + 1];
    // Mostly a few spans to a row; else the last one starting at or before x.
    if (end - s > 8) {
      s = std::upper_bound(s, end, x, [](int v, const std::pair<int, int>& span) { return v < span.first; });
      return s != m_Spans.data() + m_First[row] && x < (s - 1)->second;
    }
    for (; s != end && s->first <= x; ++s)
      if (x < s->second) return true;
    return false;
  }
  // Calls f(left, right) for each run of pixels of row y between left and
  // right (outside) within the clip, left to right.
  template <class TRun>
  void Runs(int y, int left, int right, TRun f) const {
    if (y < m_Top || y >= m_Bottom) return;
    const std::size_t row = static_cast<std::size_t>(y - m_Top);
    const std::pair<int, int>* end = m_Spans.data() + m_First[row + 1];
    for (const std::pair<int, int>* s = m_Spans.data() + m_First[row]; s != end && s->first < right; ++s) {
      const int from = std::max(left, s->first);
      const int to = std::min(right, s->second);
      if (from < to) f(from, to);
    }
  }

 private:
  TRect m_Extent;
  TRect m_Rect;
  bool m_IsRect = false;
  int m_Top = 0;
  int m_Bottom = 0;
  // The spans [left, right) of row m_Top + i are m_Spans[m_First[i]] up to
  // m_Spans[m_First[i + 1]], ordered and apart.
  std::vector<int> m_First;
  std::vector<std::pair<int, int>> m_Spans;
  // What Assign works with, kept for the next one.
  std::vector<TRect> m_Cut;
  std::vector<int> m_Count;
  std::vector<std::pair<int, int>> m_Unsorted;
  std::vector<int> m_Next;
};

}  // namespace Vcl
