#pragma once
#include <memory>

#include "xml/grammar/CParseContent.h"

namespace zx {

// [78] extParsedEnt: the whole text of an external parsed entity, an
// optional text declaration and then content, which the node keeps for the
// tree builder. Always succeeds.
class CParseExtParsedEnt : public CAbstractExpression {
 public:
  CParseExtParsedEnt() {}
  CParseExtParsedEnt(const CParseExtParsedEnt& other);
  CParseExtParsedEnt& operator=(const CParseExtParsedEnt& other);
  ~CParseExtParsedEnt() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctExtParsedEnt; }

  void ClearContent() { m_pContent.reset(); }
  // Null before a read.
  const CParseContent* GetContent() const { return m_pContent.get(); }

  std::unique_ptr<CParseContent> m_pContent;
};

}  // namespace zx
