#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [5] Name with the character classes of XML 1.0 Appendix B. Never fails: no
// name at the position means absent. The predicates take one code unit; a
// character above U+FFFF belongs to none of the classes.
class CParseName : public CAbstractExpression {
 public:
  CParseName() {}
  CParseName(const CParseName& other) = default;
  CParseName& operator=(const CParseName& other) = default;
  ~CParseName() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctName; }

  zelstr::CZelStrW GetName() const { return m_name; }

  // [84] Letter: a base character or an ideographic one.
  static bool IsLetter(wchar_t c);
  // [4] NameChar.
  static bool IsNameChar(wchar_t c);
  // [85] BaseChar, [88] Digit, [87] CombiningChar, [89] Extender.
  static bool IsBaseChar(wchar_t c);
  static bool IsDigit(wchar_t c);
  static bool IsCombiningChar(wchar_t c);
  static bool IsExtender(wchar_t c);

  zelstr::CZelStrW m_name;
};

}  // namespace zx
