/*
 * Reads one reference such as %ab; and keeps its name; without the '%' it is absent, and after it
 * each missing part is an error.
 */
#include "xml/grammar/CParsePEReference.h"

#include "xml/grammar/CParseName.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/grammar/ParseRequire.h"

namespace zx {

bool CParsePEReference::Interpreter(CParse& parser, int start, int& end) {
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  if (!MatchAt(text, start, L"%")) {
    end = start;
    return true;
  }
  int p = start + 1;
  if (p >= text.Length()) return FailAt(parser, CParseError::ERR_UNEXPECTED_END, p, end);
  CParseName name;
  if (!Require(parser, name, p, CParseError::ERR_NO_ENTITY_NAME)) {
    end = p;
    return false;
  }
  // The end of the text is told apart from a wrong character: "%ab" gives ERR_UNEXPECTED_END, "%ab
  // " gives ERR_NO_ENTITY_END.
  if (p >= text.Length()) return FailAt(parser, CParseError::ERR_UNEXPECTED_END, p, end);
  if (!MatchAt(text, p, L";")) return FailAt(parser, CParseError::ERR_NO_ENTITY_END, p, end);
  m_name = name.GetName();
  end = p + 1;
  return true;
}

}  // namespace zx
