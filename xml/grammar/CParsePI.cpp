/*
 * Finds the closing "?>" first, then checks the target, the white space after it and the data up
 * to that point; m_pi is set only when all of them pass.
 */
#include "xml/grammar/CParsePI.h"

#include "xml/grammar/CParseChars.h"
#include "xml/grammar/CParsePITarget.h"
#include "xml/grammar/CParseS.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/grammar/ParseRequire.h"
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
  // The target, then white space before any data.
  CParsePITarget target;
  int q = p;
  if (!target.Interpreter(parser, p, q)) {
    end = q;
    return false;
  }
  // q equal to p means no target. <?a?> passes because q is already at the close, <?a b?> because
  // a blank follows, and <?a+b?> fails at the '+'.
  if (q == p || (q != close && CParseS::Skip(text, q) == q)) {
    parser.AddError(CParseError::ERR_UNEXPECTED_CHAR, q);
    end = q;
    return false;
  }
  const int bad = CParseChars::FindNonChar(text, q, close);
  if (bad >= 0) return FailAt(parser, CParseError::ERR_UNEXPECTED_CHAR, bad, end);
  m_pi = SubText(text, p, close);
  end = close + 2;
  return true;
}

}  // namespace zx
