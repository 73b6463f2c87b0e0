#pragma once
#include <memory>

#include "xml/grammar/CParseGEDecl.h"
#include "xml/grammar/CParsePEDecl.h"

namespace zx {

// [70] EntityDecl: a parameter-entity declaration, else a general one; at
// most one is held. Never fails: failed attempts count as absent.
class CParseEntityDecl : public CAbstractExpression {
 public:
  CParseEntityDecl() {}
  CParseEntityDecl(const CParseEntityDecl& other);
  CParseEntityDecl& operator=(const CParseEntityDecl& other);
  ~CParseEntityDecl() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctEntityDecl; }

  std::unique_ptr<CParsePEDecl> m_pPEDecl;
  std::unique_ptr<CParseGEDecl> m_pGEDecl;
};

}  // namespace zx
