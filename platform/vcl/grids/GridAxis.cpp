#include "grids/GridAxis.h"

#include <algorithm>

namespace Grids {

int TGridAxis::Size(int index) const {
  return index >= 0 && index < Count() ? m_Sizes[static_cast<std::size_t>(index)] : 0;
}

int TGridAxis::Room(int index) const {
  const int size = Size(index);
  return size >= 0 ? size + m_Line : 0;
}

void TGridAxis::Changed(int index) {
  // The start of index itself stays; those after it move.
  m_Known = std::min(m_Known, static_cast<std::size_t>(index) + 1);
}

void TGridAxis::SetSize(int index, int size) {
  if (index < 0 || index >= Count()) return;
  m_Sizes[static_cast<std::size_t>(index)] = size;
  Changed(index);
}

void TGridAxis::Resize(int count, int size) {
  const int old = Count();
  m_Sizes.resize(static_cast<std::size_t>(count), size);
  Changed(std::min(old, count));
}

void TGridAxis::Fill(int size) {
  std::fill(m_Sizes.begin(), m_Sizes.end(), size);
  Changed(0);
}

void TGridAxis::Update(int index) const {
  m_Starts.resize(m_Sizes.size() + 1);
  // Only as far as asked: sizing rows one by one, each followed by a look
  // at its cell, adds each size once.
  const std::size_t needed = static_cast<std::size_t>(index) + 1;
  for (std::size_t i = m_Known; i < needed; ++i) m_Starts[i] = m_Starts[i - 1] + Room(static_cast<int>(i) - 1);
  m_Known = std::max(m_Known, needed);
}

std::int64_t TGridAxis::Start(int index) const {
  index = std::clamp(index, 0, Count());
  Update(index);
  return m_Starts[static_cast<std::size_t>(index)];
}

int TGridAxis::IndexAt(std::int64_t at) const {
  if (at < 0) return -1;
  Update(Count());
  // The last start at or before the point: a hidden entry starts where
  // the next one does and never is the last.
  const auto after = std::upper_bound(m_Starts.begin(), m_Starts.end(), at);
  const int index = static_cast<int>(after - m_Starts.begin()) - 1;
  return index < Count() ? index : -1;
}

}  // namespace Grids
