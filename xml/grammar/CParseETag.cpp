/*
 * Reads an end tag such as "</a >" and keeps its name for comparison with the start tag's. Text
 * without "</" and a name counts as absent: the result is true, with end at start and m_name
 * empty.
 */
#include "xml/grammar/CParseETag.h"

#include "xml/grammar/CParseName.h"
#include "xml/grammar/CParseS.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/parser/CParse.h"
#include "xml/parser/CParseCache.h"

namespace zx {

bool CParseETag::Interpreter(CParse& parser, int start, int& end) {
  static const wchar_t kOpen[] = L"</";
  m_name = zelstr::CZelStrW();
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  if (!MatchAt(text, start, kOpen)) {
    end = start;
    return true;
  }
  CParseName name;
  int p;
  name.Interpreter(parser, start + 2, p);
  if (p == start + 2) {
    end = start;
    return true;
  }
  m_name = ElementNameCache().Get(name.m_name);
  // From here the tag is certain, so a missing ">" is an error; m_name stays set even then.
  p = CParseS::Skip(text, p);
  if (p < text.Length() && text.c_str()[p] == L'>') {
    end = p + 1;
    return true;
  }
  parser.AddError(p >= text.Length() ? CParseError::ERR_UNEXPECTED_END : CParseError::ERR_UNEXPECTED_CHAR, p);
  end = p;
  return false;
}

}  // namespace zx
