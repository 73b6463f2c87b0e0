/*
 * Steps over optional white space: Interpreter takes the end from Skip and stores the run, while
 * an empty run succeeds and leaves m_text as it was.
 */
#include "xml/grammar/CParseS.h"

#include "xml/grammar/ParseMatch.h"
#include "xml/parser/CParse.h"

namespace zx {

int CParseS::Skip(const zelstr::CZelStrW& text, int pos) {
  const wchar_t* s = text.c_str();
  const int length = text.Length();
  while (pos < length && IsSpace(s[pos])) ++pos;
  return pos;
}

bool CParseS::Interpreter(CParse& parser, int start, int& end) {
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  end = Skip(text, start);
  if (end != start) m_text = SubText(text, start, end);
  return true;
}

}  // namespace zx
