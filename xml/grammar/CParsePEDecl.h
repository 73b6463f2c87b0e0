#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CParsePEDef.h"

namespace zx {

// [72] PEDecl: "<!ENTITY" S "%" S Name S PEDef S? ">". Checked and
// forgotten: parameter entities are never looked up.
class CParsePEDecl : public CAbstractExpression {
 public:
  CParsePEDecl() {}
  CParsePEDecl(const CParsePEDecl& other) = default;
  CParsePEDecl& operator=(const CParsePEDecl& other) = default;
  ~CParsePEDecl() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctPEDecl; }

  zelstr::CZelStrW m_name;
  CParsePEDef m_def;
};

}  // namespace zx
