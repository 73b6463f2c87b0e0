#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [15] Comment: the text between "<!--" and the first "-->", holding
// characters only and no "--".
class CParseComment : public CAbstractExpression {
 public:
  CParseComment() {}
  CParseComment(const CParseComment& other) = default;
  CParseComment& operator=(const CParseComment& other) = default;
  ~CParseComment() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctComment; }

  zelstr::CZelStrW m_comment;
};

}  // namespace zx
