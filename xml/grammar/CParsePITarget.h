#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [17] PITarget: a name other than "xml" in any letter case, which only the
// XML declaration at the very start may use.
class CParsePITarget : public CAbstractExpression {
 public:
  CParsePITarget() {}
  CParsePITarget(const CParsePITarget& other) = default;
  CParsePITarget& operator=(const CParsePITarget& other) = default;
  ~CParsePITarget() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctPITarget; }

  zelstr::CZelStrW m_target;
};

}  // namespace zx
