#pragma once
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

class CParseCpMemo;

// [48] cp: a name, a sequence or a choice, then at most one of "?", "*" and
// "+". Never fails: a failed group counts as absent. Nothing is stored.
class CParseCp : public CAbstractExpression {
 public:
  CParseCp() {}
  CParseCp(const CParseCp& other) = default;
  CParseCp& operator=(const CParseCp& other) = default;
  ~CParseCp() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  // The same within a content model whose particles memo keeps.
  bool Interpreter(CParse& parser, int start, int& end, CParseCpMemo& memo);
  eParseClassType GetClassType() const override { return pctCp; }

  // Reads the particle at start: its end, or start when none stands there.
  // Groups nest no deeper than elements may.
  static int Read(CParse& parser, int start, CParseCpMemo& memo);
};

}  // namespace zx
