#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [20] CData: the text of a CDATA section up to its "]]>", characters only.
class CParseCData : public CAbstractExpression {
 public:
  CParseCData() {}
  CParseCData(const CParseCData& other) = default;
  CParseCData& operator=(const CParseCData& other) = default;
  ~CParseCData() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctCData; }

  zelstr::CZelStrW GetCData() const { return m_cdata; }

  zelstr::CZelStrW m_cdata;
};

}  // namespace zx
