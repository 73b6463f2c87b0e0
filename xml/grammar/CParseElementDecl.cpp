/*
 * Reads an element type declaration and keeps its name and content specification. Once "<!ELEMENT"
 * has matched, every missing part is an error, and the members are set only after the closing ">",
 * so a failed read leaves their former values.
 */
#include "xml/grammar/CParseElementDecl.h"

#include "xml/grammar/CParseName.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/grammar/ParseNodeCopy.h"
#include "xml/grammar/ParseRequire.h"

namespace zx {

CParseElementDecl::CParseElementDecl(const CParseElementDecl& other)
    : CAbstractExpression(other), m_name(other.m_name), m_pContentSpec(CopyNode(other.m_pContentSpec)) {}

CParseElementDecl& CParseElementDecl::operator=(const CParseElementDecl& other) {
  if (this != &other) {
    m_name = other.m_name;
    // The specification is held by unique_ptr, so each node needs a copy of its own.
    m_pContentSpec = CopyNode(other.m_pContentSpec);
  }
  return *this;
}

bool CParseElementDecl::Interpreter(CParse& parser, int start, int& end) {
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  if (!MatchAt(text, start, L"<!ELEMENT")) {
    end = start;
    return true;
  }
  // In "<!ELEMENT a EMPTY>" read from 0, the keyword ends at 9, the name is at 10, the
  // specification runs from 12 to 17 and end becomes 18.
  int p = start + 9;
  CParseName name;
  if (!RequireBlanks(parser, p) || !Require(parser, name, p, CParseError::ERR_NO_ELEMENT_NAME) ||
      !RequireBlanks(parser, p)) {
    end = p;
    return false;
  }
  std::unique_ptr<CParseContentSpec> pSpec(new CParseContentSpec);
  // Only noted here, so that a missing ">" is reported in preference to a missing specification.
  const bool hasSpec = TryAt(parser, *pSpec, p);
  p = CParseS::Skip(text, p);
  if (!MatchAt(text, p, L">")) return FailAt(parser, CParseError::ERR_ELEMENTDECL_NOT_CLOSED, p, end);
  // A declaration closed where its contentspec should stand is
  // missing it, rather than declaring EMPTY.
  if (!hasSpec) return FailAt(parser, CParseError::ERR_NO_CONTENTSPEC, p, end);
  m_name = name.GetName();
  m_pContentSpec = std::move(pSpec);
  end = p + 1;
  return true;
}

}  // namespace zx
