#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [14] CharData: text up to the next "<", "&" or "]]>". Fails at a
// character outside Char.
class CParseCharData : public CAbstractExpression {
 public:
  CParseCharData() {}
  CParseCharData(const CParseCharData& other) = default;
  CParseCharData& operator=(const CParseCharData& other) = default;
  ~CParseCharData() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctCharData; }

  zelstr::CZelStrW GetCharData() const { return m_charData; }

  zelstr::CZelStrW m_charData;
};

}  // namespace zx
