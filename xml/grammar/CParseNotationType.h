/*
 * Gives the grammar node for an attribute type that lists notation names; Interpreter starts at
 * start and reports through end where it stopped, and the names are held as plain strings, not as
 * name nodes.
 */
#pragma once
#include "base/container/SmallVector.h"
#include "base/string/ZelStr.h"
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [58] NotationType: "NOTATION" S "(" S? Name (S? "|" S? Name)* S? ")".
class CParseNotationType : public CAbstractExpression {
 public:
  CParseNotationType() {}
  CParseNotationType(const CParseNotationType& other) = default;
  CParseNotationType& operator=(const CParseNotationType& other) = default;
  ~CParseNotationType() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctNotationType; }

  zel::CSmallVector<zelstr::CZelStrW> m_names;
};

}  // namespace zx
