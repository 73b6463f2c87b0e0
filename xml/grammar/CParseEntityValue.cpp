/*
 * Reads a quoted entity value in two passes: the references between the quotes are checked first,
 * and only then is the text cut out and replaced. A text without an opening quote counts as
 * absent. m_value is set last, so a failed read leaves it as it was.
 */
#include "xml/grammar/CParseEntityValue.h"

#include <string>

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
  // A negative close means that an opening quote was found but no matching one.
  if (close < 0) return FailAt(parser, CParseError::ERR_NO_ATTVALUE_QUOTE_END, start + 1, end);
  const wchar_t* s = text.c_str();
  for (int i = start + 1; i < close;) {
    int referenceEnd = i;
    if (s[i] == L'%') {
      CParsePEReference reference;
      if (!reference.Interpreter(parser, i, referenceEnd))
        return FailAt(parser, CParseError::ERR_BAD_PEREFERENCE, referenceEnd, end);
      // Not within a declaration of the internal subset.
      if (parser.InDocumentText()) return FailAt(parser, CParseError::ERR_BAD_PEREFERENCE, i, end);
    } else if (s[i] == L'&') {
      CParseReference reference;
      if (!reference.Interpreter(parser, i, referenceEnd))
        return FailAt(parser, CParseError::ERR_BAD_REFERENCE, referenceEnd, end);
    }
    // Goes past a whole reference, or one character where none was read, so the loop always
    // advances.
    i = referenceEnd > i ? referenceEnd : i + 1;
  }
  // Parameter entities and character references are replaced now, general
  // entities where the entity is used.
  zelstr::CZelStrW value = SubText(text, start + 1, close);
  // Parameter entities must come before character references: a "%" that is written as "&#37;"
  // appears only after this step and so isn't taken for the start of a reference.
  if (value.Pos(zelstr::CZelStrW(L"%")) >= 0) {
    std::wstring expanded;
    if (!parser.ExpandParameterEntities(value, true, expanded)) {
      end = start;
      return false;
    }
    value = zelstr::CZelStrW(expanded.data(), static_cast<int>(expanded.size()));
  }
  m_value = ConvertNumToChar(value);
  end = close + 1;
  return true;
}

}  // namespace zx
