#include "xml/grammar/CParsePI.h"

#include "xml/grammar/ParseMatch.h"
#include "xml/parser/CParse.h"

namespace zx {

bool CParsePI::Interpreter(CParse& parser, int start, int& end) {
  static const wchar_t kOpen[] = L"<?";
  static const wchar_t kClose[] = L"?>";
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  if (!MatchAt(text, start, kOpen)) {
    end = start;
    return true;
  }
  const int p = start + 2;
  const int close = FindFrom(text, p, kClose);
  if (close < 0) {
    parser.AddError(CParseError::ERR_PI_NOT_CLOSED, p);
    end = p;
    return false;
  }
  m_pi = SubText(text, p, close);
  end = close + 2;
  return true;
}

}  // namespace zx
