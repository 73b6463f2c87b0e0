#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [9] EntityValue: a quoted replacement text. Its references are checked;
// parameter entities (outside the internal subset, where they are an error)
// and character references are replaced at once, general entities stay as
// written and are expanded where the entity is used.
class CParseEntityValue : public CAbstractExpression {
 public:
  CParseEntityValue() {}
  CParseEntityValue(const CParseEntityValue& other) = default;
  CParseEntityValue& operator=(const CParseEntityValue& other) = default;
  ~CParseEntityValue() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctEntityValue; }

  zelstr::CZelStrW getValue() const { return m_value; }

  zelstr::CZelStrW m_value;
};

}  // namespace zx
