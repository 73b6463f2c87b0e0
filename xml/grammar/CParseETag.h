/*
 * Holds the name read from an end tag. Each read clears the name first, so an empty one afterwards
 * means that no "</" followed by a name was found.
 */
#pragma once
#include "base/string/ZelStr.h"
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [42] ETag: "</" Name S? ">".
class CParseETag : public CAbstractExpression {
 public:
  CParseETag() {}
  CParseETag(const CParseETag& other) = default;
  CParseETag& operator=(const CParseETag& other) = default;
  ~CParseETag() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctETag; }

  zelstr::CZelStrW GetName() const { return m_name; }

  zelstr::CZelStrW m_name;
};

}  // namespace zx
