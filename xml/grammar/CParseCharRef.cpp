#include "xml/grammar/CParseCharRef.h"

#include "xml/grammar/ParseMatch.h"
#include "xml/parser/CParse.h"
#include "xml/parser/CommonFunc.h"

namespace zx {

bool CParseCharRef::Interpreter(CParse& parser, int start, int& end) {
  static const wchar_t kHexStart[] = L"&#x";
  static const wchar_t kDecStart[] = L"&#";
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  const wchar_t* s = text.c_str();
  const int length = text.Length();
  bool hex;
  int p;
  if (MatchAt(text, start, kHexStart)) {
    hex = true;
    p = start + 3;
  } else if (MatchAt(text, start, kDecStart)) {
    hex = false;
    p = start + 2;
  } else {
    end = start;
    return true;
  }
  const int digitsStart = p;
  while (p < length) {
    const wchar_t c = s[p];
    const bool digit = (c >= L'0' && c <= L'9') ||
                       (hex && ((c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F')));
    if (digit) {
      ++p;
      continue;
    }
    if (c != L';' || p == digitsStart) {
      parser.AddError(CParseError::ERR_BAD_CHARREF, p);
      end = p;
      return false;
    }
    // A reference must name an XML character: U+0000 or a surrogate would
    // end up in a value that no later save writes whole.
    wchar_t character;
    if (!CharRefCodePoint(text, start + 2, p - 1, character)) {
      parser.AddError(CParseError::ERR_BAD_CHARREF, start);
      end = start;
      return false;
    }
    m_ref = SubText(text, start + 2, p);
    end = p + 1;
    return true;
  }
  // Cut off by the end of the text: no character reference.
  end = start;
  return true;
}

zelstr::CZelStrW CParseCharRef::ToStr() const {
  if (m_ref.Length() == 0) return zelstr::CZelStrW();
  return ConvertNumToChar(m_ref, 0, m_ref.Length() - 1);
}

}  // namespace zx
