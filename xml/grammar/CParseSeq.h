#pragma once
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

class CParseCpMemo;

// [50] seq: "(" cp ("," cp)* ")". Absent when a "|" follows its first
// particle, so that a choice can read the group. Nothing is stored.
class CParseSeq : public CAbstractExpression {
 public:
  CParseSeq() {}
  CParseSeq(const CParseSeq& other) = default;
  CParseSeq& operator=(const CParseSeq& other) = default;
  ~CParseSeq() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  // The same within a content model whose particles memo keeps.
  bool Interpreter(CParse& parser, int start, int& end, CParseCpMemo& memo);
  eParseClassType GetClassType() const override { return pctSeq; }
};

}  // namespace zx
