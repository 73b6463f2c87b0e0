#pragma once
#include <memory>

#include "xml/grammar/CParseEnumeratedType.h"
#include "xml/grammar/CParseStringType.h"
#include "xml/grammar/CParseTokenizedType.h"

namespace zx {

// [54] AttType: a string type, else a tokenized type, else an enumerated
// type. The kind tells which one is held.
class CParseAttType : public CAbstractExpression {
 public:
  enum eKind : signed char { kindNone = 0, kindString = 1, kindTokenized = 2, kindEnumerated = 3 };

  CParseAttType() {}
  CParseAttType(const CParseAttType& other);
  CParseAttType& operator=(const CParseAttType& other);
  ~CParseAttType() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctAttType; }

  std::unique_ptr<CParseStringType> m_pStringType;
  std::unique_ptr<CParseTokenizedType> m_pTokenizedType;
  std::unique_ptr<CParseEnumeratedType> m_pEnumeratedType;
  eKind m_kind = kindNone;
};

}  // namespace zx
