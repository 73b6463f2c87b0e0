/*
 * Holds the name tokens an attribute may choose from, as in "(a|b)". The node has no pointer
 * members of its own, so defaulted copying is enough.
 */
#pragma once
#include "base/container/SmallVector.h"
#include "base/string/ZelStr.h"
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [59] Enumeration: "(" S? Nmtoken (S? "|" S? Nmtoken)* S? ")".
class CParseEnumeration : public CAbstractExpression {
 public:
  CParseEnumeration() {}
  CParseEnumeration(const CParseEnumeration& other) = default;
  CParseEnumeration& operator=(const CParseEnumeration& other) = default;
  ~CParseEnumeration() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctEnumeration; }

  // The grammar asks for at least one token, so "()" is not an enumeration.
  zel::CSmallVector<zelstr::CZelStrW> m_tokens;
};

}  // namespace zx
