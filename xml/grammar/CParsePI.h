#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [16] PI: everything between "<?" and the first "?>", target and data
// together. The target is a PITarget, followed by white space before any
// data, and the data holds characters only.
class CParsePI : public CAbstractExpression {
 public:
  CParsePI() {}
  CParsePI(const CParsePI& other) = default;
  CParsePI& operator=(const CParsePI& other) = default;
  ~CParsePI() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctPI; }

  zelstr::CZelStrW m_pi;
};

}  // namespace zx
