#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [11] SystemLiteral: the text between two equal quotes, kept as written. The
// first matching quote anywhere after the opening one closes it.
class CParseSystemLiteral : public CAbstractExpression {
 public:
  CParseSystemLiteral() {}
  CParseSystemLiteral(const CParseSystemLiteral& other) = default;
  CParseSystemLiteral& operator=(const CParseSystemLiteral& other) = default;
  ~CParseSystemLiteral() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctSystemLiteral; }

  zelstr::CZelStrW Literal() const { return m_literal; }

  zelstr::CZelStrW m_literal;
};

}  // namespace zx
