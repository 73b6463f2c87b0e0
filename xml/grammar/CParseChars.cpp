/*
 * Scans from start while IsChar accepts, so end lands on the first refused character or the text's
 * end and m_chars may be empty.
 */
#include "xml/grammar/CParseChars.h"

#include "xml/grammar/ParseMatch.h"
#include "xml/parser/CParse.h"

namespace zx {

bool CParseChars::Interpreter(CParse& parser, int start, int& end) {
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  const wchar_t* s = text.c_str();
  const int length = text.Length();
  int p = start;
  while (p < length && IsChar(s[p])) ++p;
  end = p;
  m_chars = p == start ? zelstr::CZelStrW() : SubText(text, start, p);
  return true;
}

}  // namespace zx
