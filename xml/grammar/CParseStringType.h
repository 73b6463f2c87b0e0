/*
 * Declares the production for the CDATA keyword as a node without data: a match shows only in
 * Interpreter's return value and in end.
 */
#pragma once
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [55] StringType: "CDATA".
class CParseStringType : public CAbstractExpression {
 public:
  CParseStringType() {}
  CParseStringType(const CParseStringType& other) = default;
  CParseStringType& operator=(const CParseStringType& other) = default;
  ~CParseStringType() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctStringType; }
};

}  // namespace zx
