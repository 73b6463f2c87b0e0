#pragma once
#include "xml/grammar/CParseCharRef.h"
#include "xml/grammar/CParseEntityRef.h"

namespace zx {

// [67] Reference: a character reference or an entity reference; the kind
// tells which of the two embedded productions holds it.
class CParseReference : public CAbstractExpression {
 public:
  enum eKind : signed char { kindEntityRef = 0, kindCharRef = 1, kindNone = 2 };

  CParseReference() {}
  // Copies the kind and the alternative it names; the other stays empty.
  CParseReference(const CParseReference& other);
  CParseReference& operator=(const CParseReference& other) = default;
  ~CParseReference() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctReference; }

  CParseEntityRef m_entityRef;
  CParseCharRef m_charRef;
  eKind m_kind = kindNone;
};

}  // namespace zx
