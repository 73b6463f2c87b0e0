/*
 * Reads a name and refuses it when it is exactly the three letters of xml in any case; the length
 * test lets longer names such as xml-stylesheet through.
 */
#include "xml/grammar/CParsePITarget.h"

#include <cwctype>

#include "xml/grammar/CParseName.h"
#include "xml/parser/CParse.h"

namespace zx {

bool CParsePITarget::Interpreter(CParse& parser, int start, int& end) {
  CParseName name;
  name.Interpreter(parser, start, end);
  if (end == start) return true;
  const wchar_t* s = name.m_name.c_str();
  if (name.m_name.Length() == 3 && std::towlower(s[0]) == L'x' && std::towlower(s[1]) == L'm' &&
      std::towlower(s[2]) == L'l') {
    parser.AddError(CParseError::ERR_UNEXPECTED_CHAR, start);
    end = start;
    return false;
  }
  m_target = name.m_name;
  return true;
}

}  // namespace zx
