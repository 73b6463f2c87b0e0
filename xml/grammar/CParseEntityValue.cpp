#include "xml/grammar/CParseEntityValue.h"

#include "xml/grammar/CParsePEReference.h"
#include "xml/grammar/CParseReference.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/grammar/ParseQuoted.h"
#include "xml/grammar/ParseRequire.h"
#include "xml/parser/CommonFunc.h"

namespace zx {

bool CParseEntityValue::Interpreter(CParse& parser, int start, int& end) {
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  int close;
  if (!FindClosingQuote(text, start, close)) {
    end = start;
    return true;
  }
  if (close < 0) return FailAt(parser, CParseError::ERR_NO_ATTVALUE_QUOTE_END, start + 1, end);
  const wchar_t* s = text.c_str();
  for (int i = start + 1; i < close;) {
    int referenceEnd = i;
    if (s[i] == L'%') {
      CParsePEReference reference;
      if (!reference.Interpreter(parser, i, referenceEnd))
        return FailAt(parser, CParseError::ERR_BAD_PEREFERENCE, referenceEnd, end);
    } else if (s[i] == L'&') {
      CParseReference reference;
      if (!reference.Interpreter(parser, i, referenceEnd))
        return FailAt(parser, CParseError::ERR_BAD_REFERENCE, referenceEnd, end);
    }
    i = referenceEnd > i ? referenceEnd : i + 1;
  }
  m_value = ConvertEntityToChar(ConvertNumToChar(SubText(text, start + 1, close)));
  end = close + 1;
  return true;
}

}  // namespace zx
