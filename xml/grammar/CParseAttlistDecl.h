#pragma once
#include "base/container/SmallVector.h"
#include "base/string/ZelStr.h"
#include "xml/grammar/CParseAttDef.h"

namespace zx {

// [52] AttlistDecl: "<!ATTLIST" S Name AttDef* S? ">". Checked and dropped:
// no default is applied and no value is checked against its type.
class CParseAttlistDecl : public CAbstractExpression {
 public:
  CParseAttlistDecl() {}
  CParseAttlistDecl(const CParseAttlistDecl& other) = default;
  CParseAttlistDecl& operator=(const CParseAttlistDecl& other) = default;
  ~CParseAttlistDecl() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctAttlistDecl; }

  zel::CSmallVector<CParseAttDef> m_defs;
  zelstr::CZelStrW m_elementName;
};

}  // namespace zx
