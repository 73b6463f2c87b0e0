/*
 * Finds line and column by binary search in a table of line starts, which one scan builds and
 * later calls with the same buffer reuse.
 */
#include "xml/parser/LineIndex.h"

#include <algorithm>

namespace zx {

void CLineIndex::Build(const zelstr::CZelStrW& text) {
  if (m_built && m_text.c_str() == text.c_str() && m_text.Length() == text.Length()) return;
  m_text = text;
  m_starts.assign(1, 0);
  const wchar_t* s = text.c_str();
  const int length = text.Length();
  for (int i = 0; i < length; ++i) {
    if (s[i] == L'\n') m_starts.push_back(i + 1);
  }
  m_built = true;
}

void CLineIndex::GetLineAndCol(const zelstr::CZelStrW& text, int offset, int& line, int& column) {
  if (offset < 0) {
    line = 1;
    column = 0;
    return;
  }
  Build(text);
  // The lines that start at or before offset.
  const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), offset);
  line = static_cast<int>(after - m_starts.begin());
  column = offset - *(after - 1) + 1;
}

}  // namespace zx
