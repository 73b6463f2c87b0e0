#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CParsePEDef.h"

namespace zx {

// [72] PEDecl: "<!ENTITY" S "%" S Name S PEDef S? ">". The first
// declaration of a name is recorded in the parser.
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
