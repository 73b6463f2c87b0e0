#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// A run of [2] Char characters. Never fails.
class CParseChars : public CAbstractExpression {
 public:
  CParseChars() {}
  CParseChars(const CParseChars& other) = default;
  CParseChars& operator=(const CParseChars& other) = default;
  ~CParseChars() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctChars; }

  // [2] Char of XML 1.0. Our text holds whole code points, so the characters
  // beyond U+FFFF are tested as such; surrogates, U+FFFE, U+FFFF and the
  // control characters other than tab, LF and CR are no characters.
  static bool IsChar(wchar_t c) {
    const unsigned long u = static_cast<unsigned long>(c);
    return u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF) || (u >= 0xE000 && u <= 0xFFFD) ||
           (u >= 0x10000 && u <= 0x10FFFF);
  }

  // The first position from from to to-1 that holds no Char, or -1.
  static int FindNonChar(const zelstr::CZelStrW& text, int from, int to) {
    const wchar_t* s = text.c_str();
    for (int i = from; i < to; ++i) {
      if (!IsChar(s[i])) return i;
    }
    return -1;
  }

  zelstr::CZelStrW m_chars;
};

}  // namespace zx
