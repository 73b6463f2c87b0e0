/*
 * Reads a run of plain text up to the next markup, reference or "]]>", none of which it consumes.
 */
#include "xml/grammar/CParseCharData.h"

#include "xml/grammar/CParseChars.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/parser/CParse.h"

namespace zx {

bool CParseCharData::Interpreter(CParse& parser, int start, int& end) {
  static const wchar_t kCDEnd[] = L"]]>";
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  const wchar_t* s = text.c_str();
  const int length = text.Length();
  int p = start;
  while (p < length && s[p] != L'<' && s[p] != L'&' && CParseChars::IsChar(s[p]) &&
         !(s[p] == L']' && MatchAt(text, p, kCDEnd)))
    ++p;
  end = p;
  // Of the reasons to stop, only a non-character is an error. An empty run returns true and leaves
  // m_charData as it was.
  if (p < length && !CParseChars::IsChar(s[p])) {
    parser.AddError(CParseError::ERR_UNEXPECTED_CHAR, p);
    return false;
  }
  if (p != start) m_charData = SubText(text, start, p);
  return true;
}

}  // namespace zx
