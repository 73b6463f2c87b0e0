#pragma once
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [77] TextDecl at the start of an external file: "<?xml" S, the version
// "1.0", optionally an encoding (whose value is not looked at), "?>". Another
// attribute in place of the encoding is reported but accepted.
class CParseTextDecl : public CAbstractExpression {
 public:
  CParseTextDecl() {}
  CParseTextDecl(const CParseTextDecl& other) = default;
  CParseTextDecl& operator=(const CParseTextDecl& other) = default;
  ~CParseTextDecl() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctTextDecl; }
};

}  // namespace zx
