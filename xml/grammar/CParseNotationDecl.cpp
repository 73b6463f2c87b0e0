// Notation declarations and their public identifiers.
#include "xml/grammar/CParseNotationDecl.h"

#include "xml/grammar/CParseName.h"
#include "xml/grammar/CParsePubidLiteral.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/grammar/ParseNodeCopy.h"
#include "xml/grammar/ParseRequire.h"

namespace zx {

// Absent without the keyword. Once "PUBLIC" stands there, missing blanks or a missing literal are
// a failure, and the literal is stored only after both were read.
bool CParsePublicID::Interpreter(CParse& parser, int start, int& end) {
  if (!MatchAt(parser.GetSourceRef(), start, L"PUBLIC")) {
    end = start;
    return true;
  }
  int p = start + 6;
  CParsePubidLiteral literal;
  if (!RequireBlanks(parser, p) || !Require(parser, literal, p, CParseError::ERR_NO_PUBID_LITERAL)) {
    end = p;
    return false;
  }
  m_publicLiteral = literal.Literal();
  end = p;
  return true;
}

// A unique_ptr cannot be copied, so CopyNode gives each object a node of its own.
CParseNotationDecl::CParseNotationDecl(const CParseNotationDecl& other)
    : CAbstractExpression(other),
      m_name(other.m_name),
      m_pExternalID(CopyNode(other.m_pExternalID)),
      m_pPublicID(CopyNode(other.m_pPublicID)) {}

CParseNotationDecl& CParseNotationDecl::operator=(const CParseNotationDecl& other) {
  if (this != &other) {
    m_name = other.m_name;
    m_pExternalID = CopyNode(other.m_pExternalID);
    m_pPublicID = CopyNode(other.m_pPublicID);
  }
  return *this;
}

namespace {

// Looks ahead without adding errors or moving the caller's position. PUBLIC "a"> gives true;
// PUBLIC "a" "b"> gives false, as a quote stands where the '>' should be.
bool IsPublicIDAlone(const zelstr::CZelStrW& text, int p) {
  if (!MatchAt(text, p, L"PUBLIC")) return false;
  const int q = CParseS::Skip(text, p + 6);
  // q equal to p + 6 means that no blank follows the keyword.
  if (q == p + 6 || q >= text.Length() || (text.c_str()[q] != L'"' && text.c_str()[q] != L'\'')) return false;
  // The opening quote itself is the pattern searched for, so a literal in double quotes may hold
  // apostrophes.
  const int close = FindFrom(text, q + 1, text.c_str() + q, 1);
  return close >= 0 && MatchAt(text, CParseS::Skip(text, close + 1), L">");
}

}  // namespace

bool CParseNotationDecl::Interpreter(CParse& parser, int start, int& end) {
  // Emptied first and filled only after the closing '>', so an absent or failed declaration keeps
  // nothing of an earlier run.
  m_name = zelstr::CZelStrW();
  m_pExternalID.reset();
  m_pPublicID.reset();
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  if (!MatchAt(text, start, L"<!NOTATION")) {
    end = start;
    return true;
  }
  // From here on a missing part is a failure, no longer an absence.
  int p = start + 10;
  CParseName name;
  if (!RequireBlanks(parser, p) || !Require(parser, name, p, CParseError::ERR_NO_ENTITY_NAME) ||
      !RequireBlanks(parser, p)) {
    end = p;
    return false;
  }
  // Both candidates stay local, and each branch drops the one that did not match, so at most one
  // identifier reaches the members.
  std::unique_ptr<CParseExternalID> pExternalID(new CParseExternalID);
  std::unique_ptr<CParsePublicID> pPublicID(new CParsePublicID);
  // A public identifier alone when the declaration ends after its literal;
  // the external identifier would miss its system literal there.
  if (IsPublicIDAlone(text, p) && TryAt(parser, *pPublicID, p)) {
    pExternalID.reset();
  } else if (TryAt(parser, *pExternalID, p)) {
    pPublicID.reset();
  } else if (TryAt(parser, *pPublicID, p)) {
    pExternalID.reset();
  } else {
    return FailAt(parser, CParseError::ERR_NO_EXTERNAL_OR_PUBLIC_ID, p, end);
  }
  p = CParseS::Skip(text, p);
  if (!MatchAt(text, p, L">")) return FailAt(parser, CParseError::ERR_ENTITYDECL_NOT_CLOSED, p, end);
  m_name = name.GetName();
  m_pExternalID = std::move(pExternalID);
  m_pPublicID = std::move(pPublicID);
  end = p + 1;
  return true;
}

}  // namespace zx
