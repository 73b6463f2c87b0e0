/*
 * Finds the end mark first, then checks what lies before it for a stray "--" and for characters
 * outside Char, storing the text only when both checks pass.
 */
#include "xml/grammar/CParseComment.h"

#include "xml/grammar/CParseChars.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/grammar/ParseRequire.h"
#include "xml/parser/CParse.h"

namespace zx {

bool CParseComment::Interpreter(CParse& parser, int start, int& end) {
  static const wchar_t kOpen[] = L"<!--";
  static const wchar_t kClose[] = L"-->";
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  if (!MatchAt(text, start, kOpen)) {
    end = start;
    return true;
  }
  const int p = start + 4;
  const int close = FindFrom(text, p, kClose);
  if (close < 0) {
    parser.AddError(CParseError::ERR_COMMENT_NOT_CLOSED, p);
    end = p;
    return false;
  }
  // "--" may only begin the end mark.
  const int hyphens = FindFrom(text, p, L"--");
  // The end mark itself starts with "--", so hyphens never lies after close; in "<!--a--->" close
  // is 6 but hyphens is 5, and the comment fails at 5.
  if (hyphens != close) {
    parser.AddError(CParseError::ERR_COMMENT_NOT_CLOSED, hyphens);
    end = hyphens;
    return false;
  }
  const int bad = CParseChars::FindNonChar(text, p, close);
  if (bad >= 0) return FailAt(parser, CParseError::ERR_COMMENT_NOT_CLOSED, bad, end);
  m_comment = SubText(text, p, close);
  end = close + 3;
  return true;
}

}  // namespace zx
