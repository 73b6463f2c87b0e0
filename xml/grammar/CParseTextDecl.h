#pragma once
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [77] TextDecl at the start of an external file: "<?xml" S, optionally the
// version "1.0", the encoding (whose value the reader has used), "?>".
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
