/*
 * Declares a matcher without fields: end alone tells the outcome, start + 3 on a match and start
 * otherwise.
 */
#pragma once
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [21] CDEnd "]]>". Never fails.
class CParseCDEnd : public CAbstractExpression {
 public:
  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctCDEnd; }
};

}  // namespace zx
