#pragma once
#include <list>

#include "xml/grammar/CParseMarkupDecl.h"

namespace zx {

// [31] extSubsetDecl: markup declarations, conditional sections and
// separators as far as they go; the reader of the whole text reports what
// is left. Never fails.
class CParseExtSubsetDecl : public CAbstractExpression {
 public:
  CParseExtSubsetDecl() {}
  CParseExtSubsetDecl(const CParseExtSubsetDecl& other) = default;
  CParseExtSubsetDecl& operator=(const CParseExtSubsetDecl& other) = default;
  ~CParseExtSubsetDecl() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctExtSubsetDecl; }

  std::list<CParseMarkupDecl> m_markupDecls;
};

}  // namespace zx
