#pragma once
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [19] CDStart "<![CDATA[". Never fails.
class CParseCDStart : public CAbstractExpression {
 public:
  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctCDStart; }
};

}  // namespace zx
