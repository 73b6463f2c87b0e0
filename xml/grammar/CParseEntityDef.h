#pragma once
#include <memory>

#include "xml/grammar/CParseEntityValue.h"
#include "xml/grammar/CParseExternalID.h"
#include "xml/grammar/CParseNDataDecl.h"

namespace zx {

// [73] EntityDef: an entity value, or an external identifier with an
// optional notation declaration. At most one of value and identifier is held.
class CParseEntityDef : public CAbstractExpression {
 public:
  CParseEntityDef() {}
  CParseEntityDef(const CParseEntityDef& other);
  CParseEntityDef& operator=(const CParseEntityDef& other);
  ~CParseEntityDef() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctEntityDef; }

  std::unique_ptr<CParseEntityValue> m_pValue;
  std::unique_ptr<CParseExternalID> m_pExternalID;
  std::unique_ptr<CParseNDataDecl> m_pNDataDecl;
};

}  // namespace zx
