#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CParseEntityDef.h"

namespace zx {

// [71] GEDecl: "<!ENTITY" S Name S EntityDef S? ">". The first declaration
// of a name is recorded in the parser's DTD; an external one without its
// content, which its first reference reads; an unparsed one (NDATA) not.
class CParseGEDecl : public CAbstractExpression {
 public:
  CParseGEDecl() {}
  CParseGEDecl(const CParseGEDecl& other) = default;
  CParseGEDecl& operator=(const CParseGEDecl& other) = default;
  ~CParseGEDecl() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctGEDecl; }

  zelstr::CZelStrW m_name;
  CParseEntityDef m_def;
};

}  // namespace zx
