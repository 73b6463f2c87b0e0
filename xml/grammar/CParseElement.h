#pragma once
#include "xml/grammar/CAbstractExpression.h"

namespace zx {

class CParseContent;
class CParseETag;

// [39] element: an empty-element tag (kind 0), or a start tag, content and
// end tag (kind 1); kind 2 until one was read. The tag, end tag and content
// are owned.
class CParseElement : public CAbstractExpression {
 public:
  enum eKind : signed char { kindEmptyElemTag = 0, kindSTag = 1, kindNone = 2 };

  CParseElement() {}
  CParseElement(const CParseElement& other);
  CParseElement& operator=(const CParseElement& other);
  ~CParseElement() override;

  bool Interpreter(CParse& parser, int start, int& end) override;
  eParseClassType GetClassType() const override { return pctElement; }

  // The content of kind 1, null otherwise and for empty content.
  CParseContent* GetContent() const { return m_kind == kindSTag ? m_pContent : nullptr; }
  // Frees the items of the content once they have been built.
  void ClearContent();

  // A CParseEmptyElemTag in kind 0, a CParseSTag in kind 1, else null.
  CAbstractExpression* m_pTag = nullptr;
  CParseETag* m_pETag = nullptr;
  CParseContent* m_pContent = nullptr;
  eKind m_kind = kindNone;

 private:
  // Deep copies of the parts of other's kind.
  void CopyMember(const CParseElement& other);
  void DeleteMember();
};

}  // namespace zx
