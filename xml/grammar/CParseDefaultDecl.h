#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [60] DefaultDecl: "#REQUIRED", "#IMPLIED", or a value with or without
// "#FIXED" (which is not kept).
class CParseDefaultDecl : public CAbstractExpression {
 public:
  enum eKind : signed char { kindNone = 0, kindRequired = 1, kindImplied = 2, kindValue = 3 };

  CParseDefaultDecl() {}
  CParseDefaultDecl(const CParseDefaultDecl& other) = default;
  CParseDefaultDecl& operator=(const CParseDefaultDecl& other) = default;
  ~CParseDefaultDecl() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctDefaultDecl; }

  eKind m_kind = kindNone;
  zelstr::CZelStrW m_value;
};

}  // namespace zx
