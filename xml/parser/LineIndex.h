#pragma once
#include <vector>

#include "base/string/ZelStr.h"

namespace zx {

// Line starts of one text, so that a parse with many errors turns each
// position into line and column without scanning the text again. Gives the
// same answers as GetLineAndCol.
class CLineIndex {
 public:
  CLineIndex() {}
  CLineIndex(const CLineIndex&) = delete;
  CLineIndex& operator=(const CLineIndex&) = delete;

  void GetLineAndCol(const zelstr::CZelStrW& text, int offset, int& line, int& column);

 private:
  // Indexes text unless it is the one indexed already (same buffer).
  void Build(const zelstr::CZelStrW& text);

  zelstr::CZelStrW m_text;     // keeps the indexed buffer alive
  std::vector<int> m_starts;  // position of each line's first character
  bool m_built = false;
};

}  // namespace zx
