/*
 * Tries a character reference and then an entity reference from the same start; when neither moves
 * the position, the kind is left unchanged and end equals start.
 */
#include "xml/grammar/CParseReference.h"

#include "xml/parser/CParse.h"

namespace zx {

CParseReference::CParseReference(const CParseReference& other) : CAbstractExpression(other), m_kind(other.m_kind) {
  if (m_kind == kindEntityRef) m_entityRef = other.m_entityRef;
  if (m_kind == kindCharRef) m_charRef = other.m_charRef;
}

bool CParseReference::Interpreter(CParse& parser, int start, int& end) {
  CParseCharRef charRef;
  int p = start;
  // A failure here is final: after "&#" no entity reference can follow, since '#' starts no name.
  if (!charRef.Interpreter(parser, start, p)) {
    parser.AddError(CParseError::ERR_BAD_REFERENCE, p);
    end = p;
    return false;
  }
  if (p != start) {
    m_kind = kindCharRef;
    m_charRef = charRef;
    end = p;
    return true;
  }
  CParseEntityRef entityRef;
  if (!entityRef.Interpreter(parser, start, p)) {
    parser.AddError(CParseError::ERR_BAD_REFERENCE, p);
    end = p;
    return false;
  }
  if (p != start) {
    m_kind = kindEntityRef;
    m_entityRef = entityRef;
  }
  end = p;
  return true;
}

}  // namespace zx
