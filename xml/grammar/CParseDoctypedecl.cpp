/*
 * Reads the document type declaration from left to right: root name, optional external ID,
 * optional internal subset, then ">". The internal subset's declarations gather in m_markupDecls,
 * and the external subset is loaded through the parser only after them.
 */
#include "xml/grammar/CParseDoctypedecl.h"

#include "xml/grammar/CParseName.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/grammar/ParseNodeCopy.h"
#include "xml/grammar/ParseRequire.h"

namespace zx {

CParseDoctypedecl::CParseDoctypedecl(const CParseDoctypedecl& other)
    : CAbstractExpression(other),
      m_rootName(other.m_rootName),
      m_pExternalID(CopyNode(other.m_pExternalID)),
      m_markupDecls(other.m_markupDecls) {}

CParseDoctypedecl& CParseDoctypedecl::operator=(const CParseDoctypedecl& other) {
  if (this != &other) {
    m_rootName = other.m_rootName;
    // The external ID is owned by this object, so a copy gets a node of its own.
    m_pExternalID = CopyNode(other.m_pExternalID);
    m_markupDecls = other.m_markupDecls;
  }
  return *this;
}

bool CParseDoctypedecl::Interpreter(CParse& parser, int start, int& end) {
  m_pExternalID.reset();
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  if (!MatchAt(text, start, L"<!DOCTYPE")) {
    end = start;
    return true;
  }
  int p = start + 9;
  CParseName name;
  if (!RequireBlanks(parser, p) || !Require(parser, name, p, CParseError::ERR_NO_ROOT_NAME)) {
    end = p;
    return false;
  }
  p = CParseS::Skip(text, p);

  std::unique_ptr<CParseExternalID> pExternalID(new CParseExternalID);
  // Kept apart from p, which moves on through the internal subset, because a failed load of the
  // external subset reports this position as end.
  int afterID = p;
  if (TryAt(parser, *pExternalID, afterID)) {
    m_pExternalID = std::move(pExternalID);
    p = CParseS::Skip(text, afterID);
  }

  if (MatchAt(text, p, L"[")) {
    ++p;
    while (!MatchAt(text, p, L"]")) {
      // At the end of the text no item can be read either, so a missing "]" also leaves the loop
      // here.
      if (!ReadSubsetItem(parser, p, m_markupDecls)) {
        const CParseError::eError code =
            p < text.Length() ? CParseError::ERR_UNEXPECTED_CHAR : CParseError::ERR_UNEXPECTED_END;
        return FailAt(parser, code, p, end);
      }
    }
    ++p;
  }
  // Read after the internal subset, whose declarations come first and hold.
  if (m_pExternalID && !parser.ParseExtSussetEntityForFile(m_pExternalID->ToDtdExternalID().getSystemLiteral())) {
    end = afterID;
    return false;
  }
  p = CParseS::Skip(text, p);
  if (!MatchAt(text, p, L">")) return FailAt(parser, CParseError::ERR_DOCTYPE_NOT_CLOSED, p, end);
  // Stored last, so a declaration that fails leaves m_rootName unchanged.
  m_rootName = name.GetName();
  end = p + 1;
  return true;
}

}  // namespace zx
