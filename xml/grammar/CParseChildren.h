#pragma once
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [47] children: a sequence or else a choice, then at most one of "?", "*"
// and "+". Nothing is stored.
class CParseChildren : public CAbstractExpression {
 public:
  CParseChildren() {}
  CParseChildren(const CParseChildren& other) = default;
  CParseChildren& operator=(const CParseChildren& other) = default;
  ~CParseChildren() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctChildren; }
};

}  // namespace zx
