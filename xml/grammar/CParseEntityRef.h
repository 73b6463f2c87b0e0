#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [68] EntityRef: "&" Name ";". Whether the entity exists is decided by
// whoever expands it.
class CParseEntityRef : public CAbstractExpression {
 public:
  CParseEntityRef() {}
  CParseEntityRef(const CParseEntityRef& other) = default;
  CParseEntityRef& operator=(const CParseEntityRef& other) = default;
  ~CParseEntityRef() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctEntityRef; }

  zelstr::CZelStrW GetName() const { return m_name; }

  zelstr::CZelStrW m_name;
};

}  // namespace zx
