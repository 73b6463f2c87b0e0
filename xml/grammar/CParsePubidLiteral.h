#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [12] PubidLiteral, read like a system literal: any character but its own
// quote may stand in it.
class CParsePubidLiteral : public CAbstractExpression {
 public:
  CParsePubidLiteral() {}
  CParsePubidLiteral(const CParsePubidLiteral& other) = default;
  CParsePubidLiteral& operator=(const CParsePubidLiteral& other) = default;
  ~CParsePubidLiteral() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctPubidLiteral; }

  zelstr::CZelStrW Literal() const { return m_literal; }

  zelstr::CZelStrW m_literal;
};

}  // namespace zx
