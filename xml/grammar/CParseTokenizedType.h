#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [56] TokenizedType: the longest of "ID", "IDREF", "IDREFS", "ENTITY",
// "ENTITIES", "NMTOKEN" and "NMTOKENS" that stands at the position, whatever
// follows it.
class CParseTokenizedType : public CAbstractExpression {
 public:
  CParseTokenizedType() {}
  CParseTokenizedType(const CParseTokenizedType& other) = default;
  CParseTokenizedType& operator=(const CParseTokenizedType& other) = default;
  ~CParseTokenizedType() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctTokenizedType; }

  zelstr::CZelStrW m_keyword;
};

}  // namespace zx
