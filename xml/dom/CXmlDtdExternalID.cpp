/*
 * Keeps the literals of an external identifier and writes them out as DTD source. The two setters
 * overwrite all three fields, so m_isPublic and the literals stay in step for GetSource, which
 * writes nothing while the system literal is empty.
 */
#include "xml/dom/CXmlDtdExternalID.h"

namespace zx {

CXmlDtdExternalID::CXmlDtdExternalID() : m_isPublic(false) {}

CXmlDtdExternalID::~CXmlDtdExternalID() {}

void CXmlDtdExternalID::setSystemLiteral(const zelstr::CZelStrW& systemLiteral) {
  m_isPublic = false;
  m_systemLiteral = systemLiteral;
  m_publicLiteral = zelstr::CZelStrW();
}

void CXmlDtdExternalID::setPublicLiteral(const zelstr::CZelStrW& systemLiteral,
                                         const zelstr::CZelStrW& publicLiteral) {
  m_isPublic = true;
  m_systemLiteral = systemLiteral;
  m_publicLiteral = publicLiteral;
}

TXmlStrBuf& CXmlDtdExternalID::GetSource(TXmlStrBuf& buf) const {
  if (m_systemLiteral.Length() == 0) return buf;
  const zelstr::CZelStrW quote(L"\"");
  if (m_isPublic) {
    buf.Append(L"PUBLIC \"");
    // The public literal is written first, though setPublicLiteral takes it second.
    buf.Append(m_publicLiteral);
    buf.Append(L"\" \"");
    buf.Append(m_systemLiteral);
    buf.Append(quote);
  } else {
    buf.Append(L"SYSTEM \"");
    buf.Append(m_systemLiteral);
    buf.Append(L"\" ");
  }
  return buf;
}

}  // namespace zx
