#pragma once
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [61] conditionalSect of an external subset: "<![", the keyword INCLUDE or
// IGNORE (also as the replacement text of a parameter entity), "[", then
// the section's body up to its "]]>".
class CParseConditionalSect : public CAbstractExpression {
 public:
  CParseConditionalSect() {}
  CParseConditionalSect(const CParseConditionalSect& other) = default;
  CParseConditionalSect& operator=(const CParseConditionalSect& other) = default;
  ~CParseConditionalSect() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctConditionalSect; }
};

// [62] includeSect from just after its "[": subset declarations, whose
// declarations take effect, and "]]>".
class CParseIncludeSect : public CAbstractExpression {
 public:
  CParseIncludeSect() {}
  CParseIncludeSect(const CParseIncludeSect& other) = default;
  CParseIncludeSect& operator=(const CParseIncludeSect& other) = default;
  ~CParseIncludeSect() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctIncludeSect; }
};

// [63] ignoreSect from just after its "[": ignored contents and "]]>".
class CParseIgnoreSect : public CAbstractExpression {
 public:
  CParseIgnoreSect() {}
  CParseIgnoreSect(const CParseIgnoreSect& other) = default;
  CParseIgnoreSect& operator=(const CParseIgnoreSect& other) = default;
  ~CParseIgnoreSect() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctIgnoreSect; }
};

// [64] ignoreSectContents: characters up to the "]]>" that closes the
// section, nested "<![" ... "]]>" pairs included. Fails at the end of the
// text or at a character that is no Char.
class CParseIgnoreSectContents : public CAbstractExpression {
 public:
  CParseIgnoreSectContents() {}
  CParseIgnoreSectContents(const CParseIgnoreSectContents& other) = default;
  CParseIgnoreSectContents& operator=(const CParseIgnoreSectContents& other) = default;
  ~CParseIgnoreSectContents() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctIgnoreSectContents; }
};

}  // namespace zx
