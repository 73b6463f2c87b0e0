#pragma once
#include "xml/grammar/CParseChildren.h"
#include "xml/grammar/CParseMixed.h"

namespace zx {

// [46] contentspec: "EMPTY", "ANY", mixed content or element content. Never
// fails: a failed attempt counts as absent.
class CParseContentSpec : public CAbstractExpression {
 public:
  enum eKind : signed char { kindEmpty = 0, kindAny = 1, kindMixed = 2, kindChildren = 3 };

  CParseContentSpec() {}
  CParseContentSpec(const CParseContentSpec& other) = default;
  CParseContentSpec& operator=(const CParseContentSpec& other) = default;
  ~CParseContentSpec() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctContentSpec; }

  eKind m_kind = kindEmpty;
  CParseMixed m_mixed;
  CParseChildren m_children;
};

}  // namespace zx
