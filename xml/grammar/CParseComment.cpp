#include "xml/grammar/CParseComment.h"

#include "xml/grammar/CParseChars.h"
#include "xml/grammar/ParseMatch.h"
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
  const wchar_t* s = text.c_str();
  for (int i = p; i < close; ++i) {
    if (!CParseChars::IsChar(s[i])) {
      parser.AddError(CParseError::ERR_COMMENT_NOT_CLOSED, i);
      end = i;
      return false;
    }
  }
  m_comment = SubText(text, p, close);
  end = close + 3;
  return true;
}

}  // namespace zx
