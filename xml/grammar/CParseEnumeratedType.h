#pragma once
#include <memory>

#include "xml/grammar/CParseEnumeration.h"
#include "xml/grammar/CParseNotationType.h"

namespace zx {

// [57] EnumeratedType: a notation type, else an enumeration; at most one of
// the two is held.
class CParseEnumeratedType : public CAbstractExpression {
 public:
  CParseEnumeratedType() {}
  CParseEnumeratedType(const CParseEnumeratedType& other);
  CParseEnumeratedType& operator=(const CParseEnumeratedType& other);
  ~CParseEnumeratedType() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctEnumeratedType; }

  std::unique_ptr<CParseNotationType> m_pNotationType;
  std::unique_ptr<CParseEnumeration> m_pEnumeration;
};

}  // namespace zx
