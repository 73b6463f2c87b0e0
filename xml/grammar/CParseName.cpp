/*
 * Tests characters against the XML name classes and reads the longest name at a position, leaving
 * m_name empty when none starts there.
 */
#include "xml/grammar/CParseName.h"

#include "xml/parser/CParse.h"
#include "xml/parser/CParseCache.h"

namespace zx {

bool CParseName::IsLetter(wchar_t c) {
  // The ranges after IsBaseChar are the ideographic characters of XML 1.0.
  return IsBaseChar(c) || (c >= 0x4E00 && c <= 0x9FA5) || c == 0x3007 || (c >= 0x3021 && c <= 0x3029);
}

bool CParseName::IsNameChar(wchar_t c) {
  return IsLetter(c) || IsDigit(c) || c == L'.' || c == L'-' || c == L'_' || c == L':' || IsCombiningChar(c) ||
         IsExtender(c);
}

bool CParseName::Interpreter(CParse& parser, int start, int& end) {
  m_name = zelstr::CZelStrW();
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  const wchar_t* s = text.c_str();
  const int length = text.Length();
  if (start >= length || !(IsLetter(s[start]) || s[start] == L'_' || s[start] == L':')) {
    end = start;
    return true;
  }
  int p = start + 1;
  while (p < length && IsNameChar(s[p])) ++p;
  // Holds at least the start character checked above; for "a-1=" the loop stops at '=' and the
  // length is 3.
  m_name = NameCache().Get(s + start, p - start);
  end = p;
  return true;
}

}  // namespace zx
