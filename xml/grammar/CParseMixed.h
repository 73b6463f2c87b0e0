#pragma once
#include "base/container/SmallVector.h"
#include "xml/grammar/CParseName.h"

namespace zx {

// [51] Mixed: "(" S? "#PCDATA" S? ")" or ")*", or with names joined by "|"
// and closed by ")*". Absent without "#PCDATA", so that element content can
// read the same group. A "|" followed by no name adds an empty name.
class CParseMixed : public CAbstractExpression {
 public:
  CParseMixed() {}
  CParseMixed(const CParseMixed& other) = default;
  CParseMixed& operator=(const CParseMixed& other) = default;
  ~CParseMixed() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctMixed; }

  zel::CSmallVector<CParseName> m_names;
};

}  // namespace zx
