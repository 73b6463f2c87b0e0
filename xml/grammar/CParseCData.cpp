/*
 * Takes the text up to the first "]]>" and checks its characters before storing it; the mark
 * itself is left for CParseCDEnd.
 */
#include "xml/grammar/CParseCData.h"

#include "xml/grammar/CParseChars.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/grammar/ParseRequire.h"
#include "xml/parser/CParse.h"

namespace zx {

bool CParseCData::Interpreter(CParse& parser, int start, int& end) {
  static const wchar_t kCDEnd[] = L"]]>";
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  // A close equal to start is accepted: the data is then empty, and end == start does not mean a
  // fault.
  const int close = FindFrom(text, start, kCDEnd);
  if (close < 0) {
    parser.AddError(CParseError::ERR_CDSECT_NOT_CLOSED, start);
    end = start;
    return false;
  }
  const int bad = CParseChars::FindNonChar(text, start, close);
  if (bad >= 0) return FailAt(parser, CParseError::ERR_UNEXPECTED_CHAR, bad, end);
  m_cdata = SubText(text, start, close);
  end = close;
  return true;
}

}  // namespace zx
