/*
 * Tries the two keywords, then mixed content, then element content, and notes the match in m_kind;
 * when nothing matches, end equals start and m_kind keeps its earlier value.
 */
#include "xml/grammar/CParseContentSpec.h"

#include "xml/grammar/ParseMatch.h"
#include "xml/grammar/ParseRequire.h"

namespace zx {

bool CParseContentSpec::Interpreter(CParse& parser, int start, int& end) {
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  end = start;
  if (MatchAt(text, start, L"EMPTY")) {
    m_kind = kindEmpty;
    end = start + 5;
  } else if (MatchAt(text, start, L"ANY")) {
    m_kind = kindAny;
    end = start + 3;
  } else {
    // Drops names left from an earlier reading.
    m_mixed.m_names.resize(0, CParseName());
    int p = start;
    if (TryAt(parser, m_mixed, p)) {
      m_kind = kindMixed;
    } else if (TryAt(parser, m_children, p)) {
      m_kind = kindChildren;
    }
    end = p;
  }
  return true;
}

}  // namespace zx
