#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [69] PEReference: "%" Name ";". The name is kept; the productions that
// use the reference expand it.
class CParsePEReference : public CAbstractExpression {
 public:
  CParsePEReference() {}
  CParsePEReference(const CParsePEReference& other) = default;
  CParsePEReference& operator=(const CParsePEReference& other) = default;
  ~CParsePEReference() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctPEReference; }

  zelstr::CZelStrW m_name;
};

}  // namespace zx
