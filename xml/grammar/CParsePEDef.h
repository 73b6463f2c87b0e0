#pragma once
#include <memory>

#include "xml/grammar/CParseEntityValue.h"
#include "xml/grammar/CParseExternalID.h"

namespace zx {

// [74] PEDef: an entity value or an external identifier; at most one held.
class CParsePEDef : public CAbstractExpression {
 public:
  CParsePEDef() {}
  CParsePEDef(const CParsePEDef& other);
  CParsePEDef& operator=(const CParsePEDef& other);
  ~CParsePEDef() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctPEDef; }

  std::unique_ptr<CParseEntityValue> m_pValue;
  std::unique_ptr<CParseExternalID> m_pExternalID;
};

}  // namespace zx
