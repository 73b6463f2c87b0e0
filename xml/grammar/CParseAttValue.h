#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [10] AttValue: a quoted value, kept without the quotes and with its
// references expanded. Line ends and tabs stay as they are.
class CParseAttValue : public CAbstractExpression {
 public:
  CParseAttValue() {}
  CParseAttValue(const CParseAttValue& other) = default;
  CParseAttValue& operator=(const CParseAttValue& other) = default;
  ~CParseAttValue() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctAttValue; }

  zelstr::CZelStrW GetValue() const { return m_value; }

  zelstr::CZelStrW m_value;
};

}  // namespace zx
