#pragma once
#include <memory>

#include "base/string/ZelStr.h"
#include "xml/grammar/CParseContentSpec.h"

namespace zx {

// [45] elementdecl: "<!ELEMENT" S Name S contentspec S? ">". Checked and
// dropped: nothing of it reaches the DTD object or the document.
class CParseElementDecl : public CAbstractExpression {
 public:
  CParseElementDecl() {}
  CParseElementDecl(const CParseElementDecl& other);
  CParseElementDecl& operator=(const CParseElementDecl& other);
  ~CParseElementDecl() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctElementDecl; }

  zelstr::CZelStrW m_name;
  // Null until a declaration was matched.
  std::unique_ptr<CParseContentSpec> m_pContentSpec;
};

}  // namespace zx
