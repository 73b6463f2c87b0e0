#pragma once
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [30] extSubset: the whole text of an external DTD subset, an optional text
// declaration and then the subset declarations. Always succeeds; the
// declarations take effect as they are read.
class CParseExtSubset : public CAbstractExpression {
 public:
  CParseExtSubset() {}
  CParseExtSubset(const CParseExtSubset& other) = default;
  CParseExtSubset& operator=(const CParseExtSubset& other) = default;
  ~CParseExtSubset() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctExtSubset; }
};

}  // namespace zx
