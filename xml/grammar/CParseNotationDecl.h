#pragma once
#include <memory>

#include "base/string/ZelStr.h"
#include "xml/grammar/CParseExternalID.h"
#include "xml/grammar/CParsePublicID.h"

namespace zx {

// [82] NotationDecl: "<!NOTATION" S Name S (ExternalID | PublicID) S? ">".
// Checked and dropped; at most one of the identifiers is held.
class CParseNotationDecl : public CAbstractExpression {
 public:
  CParseNotationDecl() {}
  CParseNotationDecl(const CParseNotationDecl& other);
  CParseNotationDecl& operator=(const CParseNotationDecl& other);
  ~CParseNotationDecl() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctNotationDecl; }

  zelstr::CZelStrW m_name;
  std::unique_ptr<CParseExternalID> m_pExternalID;
  std::unique_ptr<CParsePublicID> m_pPublicID;
};

}  // namespace zx
