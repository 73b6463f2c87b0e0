// The two quoted literals of external identifiers.
#include "xml/grammar/CParsePubidLiteral.h"
#include "xml/grammar/CParseSystemLiteral.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/grammar/ParseQuoted.h"
#include "xml/grammar/ParseRequire.h"

namespace zx {

namespace {

// One algorithm for both literals; only the error of a missing closing quote
// differs.
bool InterpretLiteral(CParse& parser, int start, int& end, CParseError::eError unclosed, zelstr::CZelStrW& literal) {
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  int close;
  if (!FindClosingQuote(text, start, close)) {
    end = start;
    return true;
  }
  if (close < 0) return FailAt(parser, unclosed, start + 1, end);
  literal = SubText(text, start + 1, close);
  end = close + 1;
  return true;
}

}  // namespace

bool CParseSystemLiteral::Interpreter(CParse& parser, int start, int& end) {
  return InterpretLiteral(parser, start, end, CParseError::ERR_SYSTEM_LITERAL_NOT_CLOSED, m_literal);
}

bool CParsePubidLiteral::Interpreter(CParse& parser, int start, int& end) {
  return InterpretLiteral(parser, start, end, CParseError::ERR_PUBID_LITERAL_NOT_CLOSED, m_literal);
}

}  // namespace zx
