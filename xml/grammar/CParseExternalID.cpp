/*
 * Reads an external identifier and converts it for the document model. Text that begins with
 * neither keyword counts as absent, while a keyword without its blanks or literals is an error.
 * The members change only after all parts were read.
 */
#include "xml/grammar/CParseExternalID.h"

#include "xml/grammar/CParsePubidLiteral.h"
#include "xml/grammar/CParseSystemLiteral.h"
#include "xml/grammar/ParseMatch.h"
#include "xml/grammar/ParseRequire.h"

namespace zx {

CXmlDtdExternalID CParseExternalID::ToDtdExternalID() const {
  CXmlDtdExternalID id;
  if (m_isPublic) {
    // The system literal goes first here, although it comes second in the text.
    id.setPublicLiteral(m_systemLiteral, m_publicLiteral);
  } else {
    id.setSystemLiteral(m_systemLiteral);
  }
  return id;
}

bool CParseExternalID::Interpreter(CParse& parser, int start, int& end) {
  const zelstr::CZelStrW& text = parser.GetSourceRef();
  // Both keywords have six letters, so one offset serves both branches.
  int p = start + 6;
  if (MatchAt(text, start, L"SYSTEM")) {
    CParseSystemLiteral system;
    if (!RequireBlanks(parser, p) || !Require(parser, system, p, CParseError::ERR_NO_SYSTEM_LITERAL)) {
      end = p;
      return false;
    }
    m_isPublic = false;
    m_systemLiteral = system.Literal();
    // Cleared so that a node read before as PUBLIC keeps no old literal.
    m_publicLiteral = zelstr::CZelStrW();
  } else if (MatchAt(text, start, L"PUBLIC")) {
    CParsePubidLiteral pubid;
    CParseSystemLiteral system;
    if (!RequireBlanks(parser, p) || !Require(parser, pubid, p, CParseError::ERR_NO_PUBID_LITERAL) ||
        !RequireBlanks(parser, p) || !Require(parser, system, p, CParseError::ERR_NO_SYSTEM_LITERAL)) {
      end = p;
      return false;
    }
    m_isPublic = true;
    m_systemLiteral = system.Literal();
    m_publicLiteral = pubid.Literal();
  } else {
    end = start;
    return true;
  }
  end = p;
  return true;
}

}  // namespace zx
