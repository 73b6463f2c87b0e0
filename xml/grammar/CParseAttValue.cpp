/*
 * Reads a quoted attribute value by finding the closing quote first and then checking what lies
 * before it. A '<', a non-character or a malformed reference ends the reading with an error. Only
 * a value with a reference is expanded by the parser; either way the stored string comes from
 * AttributeValueCache.
 */
#include "xml/grammar/CParseAttValue.h"

#include <cwchar>

#include "xml/grammar/CParseChars.h"
#include "xml/grammar/CParseReference.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/parser/CParse.h"
#include "xml/parser/CParseCache.h"

namespace zx {

bool CParseAttValue::Interpreter(CParse& parser, int start, int& end) {
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  const wchar_t* s = text.c_str();
  const int length = text.Length();
  if (start >= length || (s[start] != L'"' && s[start] != L'\'')) {
    end = start;
    return true;
  }
  const wchar_t quote = s[start];
  const int p = start + 1;
  // Only the same kind of quote closes the value, so the other kind may stand inside. With the
  // opening quote last in the text the count is 0 and nothing is found.
  const wchar_t* close = std::wmemchr(s + p, quote, static_cast<std::size_t>(length - p));
  if (!close) {
    parser.AddError(CParseError::ERR_NO_ATTVALUE_QUOTE_END, p);
    end = p;
    return false;
  }
  const int c = static_cast<int>(close - s);
  bool hasReference = false;
  for (int i = p; i < c;) {
    if (s[i] == L'&') {
      CParseReference reference;
      int referenceEnd = i;
      if (!reference.Interpreter(parser, i, referenceEnd)) {
        parser.AddError(CParseError::ERR_BAD_REFERENCE, referenceEnd);
        end = referenceEnd;
        return false;
      }
      hasReference = true;
      i = referenceEnd;
    } else if (s[i] == L'<' || !CParseChars::IsChar(s[i])) {
      parser.AddError(CParseError::ERR_UNEXPECTED_CHAR, i);
      end = i;
      return false;
    } else {
      ++i;
    }
  }
  if (hasReference) {
    // The same string is handed in and filled with the expansion. When that fails, end is the
    // opening quote and not a place inside the value.
    zelstr::CZelStrW value = SubText(text, p, c);
    if (!parser.ExpandAttValue(value, start, value)) {
      end = start;
      return false;
    }
    m_value = AttributeValueCache().Get(value);
  } else {
    // Without references the source characters are the value. For "ab" with its opening quote at
    // 10, p is 11, c is 13, two characters are stored and end becomes 14.
    m_value = AttributeValueCache().Get(s + p, c - p);
  }
  end = c + 1;
  return true;
}

}  // namespace zx
