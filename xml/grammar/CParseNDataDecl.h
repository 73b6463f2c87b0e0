#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [76] NDataDecl: S "NDATA" S Name. Absent until the keyword and both runs
// of blanks stand there; the notation need not be declared.
class CParseNDataDecl : public CAbstractExpression {
 public:
  CParseNDataDecl() {}
  CParseNDataDecl(const CParseNDataDecl& other) = default;
  CParseNDataDecl& operator=(const CParseNDataDecl& other) = default;
  ~CParseNDataDecl() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctNDataDecl; }

  zelstr::CZelStrW m_notationName;
};

}  // namespace zx
