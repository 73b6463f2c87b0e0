/*
 * Holds the name and attributes of a start tag. Interpreter also returns true when no start tag
 * stands there, so a caller must compare end with start before using either member.
 */
#pragma once
#include "base/container/SmallVector.h"
#include "base/string/ZelStr.h"
#include "xml/grammar/CParseAttribute.h"

namespace zx {

// [40] STag: "<" Name (S Attribute)* S? ">".
class CParseSTag : public CAbstractExpression {
 public:
  CParseSTag() {}
  CParseSTag(const CParseSTag& other) = default;
  CParseSTag& operator=(const CParseSTag& other) = default;
  ~CParseSTag() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctSTag; }

  zelstr::CZelStrW GetName() const { return m_name; }

  zelstr::CZelStrW m_name;
  zel::CSmallVector<CParseAttribute> m_attList;
};

}  // namespace zx
