#pragma once
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

class CParseCpMemo;

// [49] choice: "(" cp ("|" cp)* ")"; one particle is enough. Nothing is stored.
class CParseChoice : public CAbstractExpression {
 public:
  CParseChoice() {}
  CParseChoice(const CParseChoice& other) = default;
  CParseChoice& operator=(const CParseChoice& other) = default;
  ~CParseChoice() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  // The same within a content model whose particles memo keeps.
  bool Interpreter(CParse& parser, int start, int& end, CParseCpMemo& memo);
  eParseClassType GetClassType() const override { return pctChoice; }
};

}  // namespace zx
