// Entity definitions of general and parameter entities.
#include "xml/grammar/CParseEntityDef.h"
#include "xml/grammar/CParseName.h"
#include "xml/grammar/CParsePEDef.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/grammar/ParseNodeCopy.h"
#include "xml/grammar/ParseRequire.h"

namespace zx {

namespace {

// An entity value, else an external identifier, at p: the one that matched
// is held, and p moves past it.
void ReadValueOrExternalID(CParse& parser, int& p, std::unique_ptr<CParseEntityValue>& pValue,
                           std::unique_ptr<CParseExternalID>& pExternalID) {
  // Each attempt fills a new node, so one that doesn't match never reaches the caller's pointers.
  // The identifier is tried only when no value was found.
  std::unique_ptr<CParseEntityValue> pNewValue(new CParseEntityValue);
  if (TryAt(parser, *pNewValue, p)) {
    pValue = std::move(pNewValue);
    return;
  }
  std::unique_ptr<CParseExternalID> pNewID(new CParseExternalID);
  if (TryAt(parser, *pNewID, p)) pExternalID = std::move(pNewID);
}

}  // namespace

// Reads the optional notation part after an external identifier, including the blanks before it.
// For " NDATA gif" read from 0, the keyword runs from 1 to 6, the name from 7 to 10, and end
// becomes 10.
bool CParseNDataDecl::Interpreter(CParse& parser, int start, int& end) {
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  end = start;
  int p = CParseS::Skip(text, start);
  // The blanks are not consumed when the keyword is missing, since end is still at start.
  if (p == start || !MatchAt(text, p, L"NDATA")) return true;
  p += 5;
  // "NDATA" without a blank after it also counts as absent; CParseGEDecl then finds it where ">"
  // should stand and reports the declaration as not closed.
  if (CParseS::Skip(text, p) == p) return true;
  p = CParseS::Skip(text, p);
  CParseName name;
  if (!Require(parser, name, p, CParseError::ERR_NO_NOTATION_NAME)) {
    end = p;
    return false;
  }
  m_notationName = name.GetName();
  end = p;
  return true;
}

CParseEntityDef::CParseEntityDef(const CParseEntityDef& other)
    : CAbstractExpression(other),
      m_pValue(CopyNode(other.m_pValue)),
      m_pExternalID(CopyNode(other.m_pExternalID)),
      m_pNDataDecl(CopyNode(other.m_pNDataDecl)) {}

CParseEntityDef& CParseEntityDef::operator=(const CParseEntityDef& other) {
  if (this != &other) {
    // The parts are held by unique_ptr, so they are copied node by node; the check above keeps a
    // self-assignment from replacing them.
    m_pValue = CopyNode(other.m_pValue);
    m_pExternalID = CopyNode(other.m_pExternalID);
    m_pNDataDecl = CopyNode(other.m_pNDataDecl);
  }
  return *this;
}

// Returns true even when nothing matched, with end at start, so callers must look at the position.
bool CParseEntityDef::Interpreter(CParse& parser, int start, int& end) {
  m_pValue.reset();
  m_pExternalID.reset();
  m_pNDataDecl.reset();
  int p = start;
  ReadValueOrExternalID(parser, p, m_pValue, m_pExternalID);
  // A notation is looked for only after an external identifier, so m_pNDataDecl is never set
  // beside a value.
  if (m_pExternalID) {
    std::unique_ptr<CParseNDataDecl> pNData(new CParseNDataDecl);
    if (TryAt(parser, *pNData, p)) m_pNDataDecl = std::move(pNData);
  }
  end = p;
  return true;
}

CParsePEDef::CParsePEDef(const CParsePEDef& other)
    : CAbstractExpression(other), m_pValue(CopyNode(other.m_pValue)), m_pExternalID(CopyNode(other.m_pExternalID)) {}

CParsePEDef& CParsePEDef::operator=(const CParsePEDef& other) {
  if (this != &other) {
    m_pValue = CopyNode(other.m_pValue);
    m_pExternalID = CopyNode(other.m_pExternalID);
  }
  return *this;
}

// Works like CParseEntityDef but reads no notation: an "NDATA" after the identifier is left over,
// and CParsePEDecl fails on it for want of a ">".
bool CParsePEDef::Interpreter(CParse& parser, int start, int& end) {
  m_pValue.reset();
  m_pExternalID.reset();
  int p = start;
  ReadValueOrExternalID(parser, p, m_pValue, m_pExternalID);
  end = p;
  return true;
}

}  // namespace zx
