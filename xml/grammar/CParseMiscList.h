#pragma once
#include "base/container/SmallVector.h"
#include "xml/grammar/CParseMisc.h"

namespace zx {

// Misc*: the items read are appended to the list (a second run keeps those
// of the first). Never fails.
class CParseMiscList : public CAbstractExpression {
 public:
  CParseMiscList() {}
  CParseMiscList(const CParseMiscList& other) = default;
  CParseMiscList& operator=(const CParseMiscList& other) = default;
  ~CParseMiscList() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctMiscList; }

  zel::CSmallVector<CParseMisc> m_list;
};

}  // namespace zx
