#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [69] PEReference: "%" Name ";". Only recognised: the name is kept, nothing
// is looked up and nothing is inserted.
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
