#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [83] PublicID: "PUBLIC" S PubidLiteral, the literal kept without quotes.
class CParsePublicID : public CAbstractExpression {
 public:
  CParsePublicID() {}
  CParsePublicID(const CParsePublicID& other) = default;
  CParsePublicID& operator=(const CParsePublicID& other) = default;
  ~CParsePublicID() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctPublicID; }

  zelstr::CZelStrW m_publicLiteral;
};

}  // namespace zx
