#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [3] S: a run of space, tab, CR and LF. Never fails.
class CParseS : public CAbstractExpression {
 public:
  CParseS() {}
  CParseS(const CParseS& other) = default;
  CParseS& operator=(const CParseS& other) = default;
  ~CParseS() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctS; }

  static bool IsSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }
  // The position after the white space at pos (pos itself when there is none);
  // for callers that only step over it.
  static int Skip(const zelstr::CZelStrW& text, int pos);

  zelstr::CZelStrW GetText() const { return m_text; }

  zelstr::CZelStrW m_text;
};

}  // namespace zx
