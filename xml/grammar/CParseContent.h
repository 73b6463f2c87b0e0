#pragma once
#include "base/container/SmallVector.h"
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

// [43] content: character data, elements, references, CDATA sections,
// processing instructions and comments, in text order. Owns its items.
// Never fails: it ends where none of them stands.
class CParseContent : public CAbstractExpression {
 public:
  CParseContent() {}
  CParseContent(const CParseContent& other);
  CParseContent& operator=(const CParseContent& other);
  ~CParseContent() override;

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctContent; }

  // Deletes the items.
  void Clear();

  // Appends to dst a new copy of each item of src, made by the item's own
  // class; an item of a kind content cannot hold is logged and throws
  // std::runtime_error (the copies made so far stay in dst).
  static void CopyListToList(zel::CSmallVector<CAbstractExpression*>& dst,
                             const zel::CSmallVector<CAbstractExpression*>& src);

  zel::CSmallVector<CAbstractExpression*> m_items;
};

}  // namespace zx
