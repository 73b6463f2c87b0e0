#pragma once
#include <list>
#include <memory>

#include "base/string/ZelStr.h"
#include "xml/grammar/CParseExternalID.h"
#include "xml/grammar/CParseMarkupDecl.h"

namespace zx {

// [28] doctypedecl: "<!DOCTYPE" S Name (S ExternalID)? S? ("[" intSubset
// "]")? S? ">". The external subset is read after the internal one, whose
// declarations come first; general entities take effect in the parser's
// DTD and parameter entities in the parser, the rest is checked and dropped.
class CParseDoctypedecl : public CAbstractExpression {
 public:
  CParseDoctypedecl() {}
  CParseDoctypedecl(const CParseDoctypedecl& other);
  CParseDoctypedecl& operator=(const CParseDoctypedecl& other);
  ~CParseDoctypedecl() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctDoctypedecl; }

  // Set only when the whole declaration was read.
  zelstr::CZelStrW m_rootName;
  std::unique_ptr<CParseExternalID> m_pExternalID;
  // The declarations of the internal subset, in text order.
  std::list<CParseMarkupDecl> m_markupDecls;
};

}  // namespace zx
