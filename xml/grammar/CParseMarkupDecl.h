#pragma once
#include <list>
#include <memory>

#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [29] markupdecl: an element type, attribute-list, entity or notation
// declaration, a processing instruction or a comment, tried in this order.
// Never fails: failed attempts count as absent, their errors stay.
class CParseMarkupDecl : public CAbstractExpression {
 public:
  enum eKind : signed char {
    kindNone = 0,
    kindElementDecl = 1,
    kindAttlistDecl = 2,
    kindEntityDecl = 3,
    kindNotationDecl = 4,
    kindPI = 5,
    kindComment = 6,
  };

  CParseMarkupDecl() {}
  CParseMarkupDecl(const CParseMarkupDecl& other);
  CParseMarkupDecl& operator=(const CParseMarkupDecl& other);
  ~CParseMarkupDecl() override {}

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctMarkupDecl; }

  eKind m_kind = kindNone;
  // The node of the kind's class; null for kind 0.
  std::unique_ptr<CAbstractExpression> m_pDecl;

 private:
  // Takes a copy of other's declaration, made by the class its kind names.
  void CopyDecl(const CParseMarkupDecl& other, const char* function);
};

// One step through a subset at p: a markup declaration, appended to decls,
// or else a declaration separator. True with p after it; false when neither
// stands there.
bool ReadSubsetItem(CParse& parser, int& p, std::list<CParseMarkupDecl>& decls);

}  // namespace zx
