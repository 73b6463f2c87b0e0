#pragma once
#include "xml/grammar/CParseComment.h"
#include "xml/grammar/CParsePI.h"
#include "xml/grammar/CParseS.h"

namespace zx {

// [27] Misc: a comment, a processing instruction or white space; the kind
// tells which embedded production holds it. Never fails.
class CParseMisc : public CAbstractExpression {
 public:
  enum eKind : signed char { kindComment = 0, kindPI = 1, kindS = 2, kindNone = 3 };

  CParseMisc() {}
  CParseMisc(const CParseMisc& other) = default;
  CParseMisc& operator=(const CParseMisc& other) = default;
  ~CParseMisc() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctMisc; }

  CParseComment m_comment;
  CParsePI m_pi;
  CParseS m_s;
  eKind m_kind = kindNone;
};

}  // namespace zx
