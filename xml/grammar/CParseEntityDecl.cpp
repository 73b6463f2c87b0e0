// Entity declarations: parameter entities are checked, general entities
// recorded in the parser's DTD.
#include "xml/grammar/CParseEntityDecl.h"

#include "xml/dom/CXmlDtd.h"
#include "xml/grammar/CParseName.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/grammar/ParseNodeCopy.h"
#include "xml/grammar/ParseRequire.h"

namespace zx {

CParseEntityDecl::CParseEntityDecl(const CParseEntityDecl& other)
    : CAbstractExpression(other), m_pPEDecl(CopyNode(other.m_pPEDecl)), m_pGEDecl(CopyNode(other.m_pGEDecl)) {}

CParseEntityDecl& CParseEntityDecl::operator=(const CParseEntityDecl& other) {
  if (this != &other) {
    m_pPEDecl = CopyNode(other.m_pPEDecl);
    m_pGEDecl = CopyNode(other.m_pGEDecl);
  }
  return *this;
}

bool CParseEntityDecl::Interpreter(CParse& parser, int start, int& end) {
  // A node that is read again must not keep the declaration of the former read.
  m_pPEDecl.reset();
  m_pGEDecl.reset();
  int p = start;
  std::unique_ptr<CParsePEDecl> pPEDecl(new CParsePEDecl);
  // Both forms begin with "<!ENTITY". The parameter form needs a "%" and gives way without one, so
  // it is tried first; the general form then starts from the same position.
  if (TryAt(parser, *pPEDecl, p)) {
    m_pPEDecl = std::move(pPEDecl);
  } else {
    std::unique_ptr<CParseGEDecl> pGEDecl(new CParseGEDecl);
    if (TryAt(parser, *pGEDecl, p)) m_pGEDecl = std::move(pGEDecl);
  }
  end = p;
  return true;
}

// Reads a general entity declaration and records it only after its ">", so an unclosed one leaves
// the DTD unchanged. For <!ENTITY a "b"> read from 0, the name is at 9, the definition runs from
// 11 to 14 and end becomes 15.
bool CParseGEDecl::Interpreter(CParse& parser, int start, int& end) {
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  if (!MatchAt(text, start, L"<!ENTITY")) {
    end = start;
    return true;
  }
  int p = start + 8;
  CParseName name;
  if (!RequireBlanks(parser, p) || !Require(parser, name, p, CParseError::ERR_NO_ENTITY_NAME) ||
      !RequireBlanks(parser, p) || !Require(parser, m_def, p, CParseError::ERR_NO_ENTITYDECL)) {
    end = p;
    return false;
  }
  p = CParseS::Skip(text, p);
  if (!MatchAt(text, p, L">")) return FailAt(parser, CParseError::ERR_ENTITYDECL_NOT_CLOSED, p, end);
  m_name = name.GetName();
  // The first declaration of a name holds. An external entity is read at
  // its first reference, an unparsed one (NDATA) never.
  CXmlDtd& dtd = *parser.GetDtd();
  // Both maps are searched because a name may come back as the other kind: after an internal
  // declaration of a name, an external one is ignored.
  if (!dtd.m_internalGE.count(m_name) && !dtd.m_externalGE.count(m_name) && !m_def.m_pNDataDecl) {
    // Relies on Require having rejected an empty definition: without a value, m_pExternalID must
    // be set.
    if (m_def.m_pValue)
      dtd.setInternalGE(m_name, m_def.m_pValue->getValue());
    else
      dtd.setExternalGE(m_name, m_def.m_pExternalID->ToDtdExternalID(), nullptr);
  }
  end = p + 1;
  return true;
}

bool CParsePEDecl::Interpreter(CParse& parser, int start, int& end) {
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  // Set in advance for the two returns below that report the declaration as absent.
  end = start;
  if (!MatchAt(text, start, L"<!ENTITY")) return true;
  int p = start + 8;
  if (!RequireBlanks(parser, p)) {
    end = p;
    return false;
  }
  // Without "%" this may still be a general entity, so the result is absence and not an error.
  // After the "%" each missing part is an error.
  if (!MatchAt(text, p, L"%")) return true;
  ++p;
  CParseName name;
  if (!RequireBlanks(parser, p) || !Require(parser, name, p, CParseError::ERR_NO_ENTITY_NAME) ||
      !RequireBlanks(parser, p) || !Require(parser, m_def, p, CParseError::ERR_NO_EXTERNAL_ID)) {
    end = p;
    return false;
  }
  p = CParseS::Skip(text, p);
  if (!MatchAt(text, p, L">")) return FailAt(parser, CParseError::ERR_ENTITYDECL_NOT_CLOSED, p, end);
  m_name = name.GetName();
  // The last argument tells what the text is: false goes with a replacement text, true with a
  // system literal. A public literal isn't passed on.
  if (m_def.m_pValue)
    parser.DeclareParameterEntity(m_name, m_def.m_pValue->getValue(), false);
  else
    parser.DeclareParameterEntity(m_name, m_def.m_pExternalID->getSystemLiteral(), true);
  end = p + 1;
  return true;
}

}  // namespace zx
