#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CParseAttType.h"
#include "xml/grammar/CParseDefaultDecl.h"

namespace zx {

// [53] AttDef: S Name S AttType S DefaultDecl. Absent without the leading
// blanks and the name, which are then left for the declaration's ">".
class CParseAttDef : public CAbstractExpression {
 public:
  CParseAttDef() {}
  CParseAttDef(const CParseAttDef& other) = default;
  CParseAttDef& operator=(const CParseAttDef& other) = default;
  ~CParseAttDef() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctAttDef; }

  zelstr::CZelStrW m_name;
  CParseAttType m_type;
  CParseDefaultDecl m_default;
};

}  // namespace zx
