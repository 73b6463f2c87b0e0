/*
 * Turns a list of rectangles, which may overlap, into sorted and separate spans for each pixel
 * row, so that lookups read only the row they ask about. Assign cuts the rectangles to the extent,
 * sorts their spans into rows by counting, then orders and joins the spans of each row.
 */
#include "bridge/ClipRows.h"

#include <algorithm>

namespace Vcl {

void TClipRows::Assign(const std::vector<TRect>& rects, const TRect& extent) {
  m_Extent = extent;
  m_IsRect = false;
  m_Top = m_Bottom = 0;
  m_First.clear();
  m_Spans.clear();
  m_Cut.clear();
  for (const TRect& r : rects) {
    TRect inside;
    if (IntersectRect(inside, r, extent)) m_Cut.push_back(inside);
  }
  // Top and bottom are both 0 here, so lookups return before they read the empty m_First.
  if (m_Cut.empty()) return;
  int top = m_Cut.front().Top, bottom = m_Cut.front().Bottom;
  for (const TRect& r : m_Cut) {
    top = std::min(top, r.Top);
    bottom = std::max(bottom, r.Bottom);
  }
  m_Top = top;
  m_Bottom = bottom;
  const std::size_t rows = static_cast<std::size_t>(bottom - top);
  std::vector<int>& first = m_Count;
  first.assign(rows + 1, 0);
  for (const TRect& r : m_Cut)
    for (int y = r.Top; y < r.Bottom; ++y) ++first[static_cast<std::size_t>(y - top) + 1];
  // Running sums turn counts into starts: rows of 2 and 1 spans give 0, 2, 3.
  for (std::size_t i = 0; i < rows; ++i) first[i + 1] += first[i];
  std::vector<std::pair<int, int>>& spans = m_Unsorted;
  spans.resize(static_cast<std::size_t>(first[rows]));
  // Write positions that advance, while first keeps the row starts for the sort below.
  m_Next.assign(first.begin(), first.end() - 1);
  for (const TRect& r : m_Cut)
    for (int y = r.Top; y < r.Bottom; ++y) {
      int& at = m_Next[static_cast<std::size_t>(y - top)];
      spans[static_cast<std::size_t>(at++)] = {r.Left, r.Right};
    }
  // Each row's spans in order, overlapping and touching ones joined.
  m_First.assign(rows + 1, 0);
  for (std::size_t i = 0; i < rows; ++i) {
    const auto begin = spans.begin() + first[i], end = spans.begin() + first[i + 1];
    std::sort(begin, end);
    for (auto s = begin; s != end; ++s) {
      // The size test keeps a row from joining the previous row's last span. [0, 5) and [5, 9)
      // become [0, 9).
      if (static_cast<int>(m_Spans.size()) > m_First[i] && s->first <= m_Spans.back().second)
        m_Spans.back().second = std::max(m_Spans.back().second, s->second);
      else
        m_Spans.push_back(*s);
    }
    m_First[i + 1] = static_cast<int>(m_Spans.size());
  }
  // One span to each row, the same in all.
  const std::pair<int, int> span = m_Spans.front();
  // A row of two spans and an empty row could also give this count, but two spans of one row
  // differ, so the comparison fails.
  m_IsRect = m_Spans.size() == rows &&
             std::all_of(m_Spans.begin(), m_Spans.end(), [&](const std::pair<int, int>& s) { return s == span; });
  m_Rect = TRect(span.first, m_Top, span.second, m_Bottom);
}

}  // namespace Vcl
