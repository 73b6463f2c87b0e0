#pragma once
#include "xml/grammar/CParseName.h"

namespace zx {

// [7] Nmtoken: the longest run of name characters, kept as the name.
class CParseNmtoken : public CParseName {
 public:
  CParseNmtoken() {}
  CParseNmtoken(const CParseNmtoken& other) = default;
  CParseNmtoken& operator=(const CParseNmtoken& other) = default;
  ~CParseNmtoken() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctNmtoken; }
};

}  // namespace zx
