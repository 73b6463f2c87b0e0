#pragma once
#include "xml/grammar/CParsePEReference.h"

namespace zx {

// [28a] DeclSep: a parameter-entity reference, whose replacement text is
// read as declarations (failing with them), or blanks.
class CParseDeclSep : public CAbstractExpression {
 public:
  CParseDeclSep() {}
  CParseDeclSep(const CParseDeclSep& other) = default;
  CParseDeclSep& operator=(const CParseDeclSep& other) = default;
  ~CParseDeclSep() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctDeclSep; }

  bool m_isPEReference = false;
  CParsePEReference m_reference;
};

}  // namespace zx
