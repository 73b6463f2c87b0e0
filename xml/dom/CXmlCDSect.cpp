/*
 * Writes a CDATA section as XML text. GetSource converts the line ends of a copy and leaves m_text
 * as it was, whereas ConvertReturnCode rewrites m_text itself and throws if retCode is refused.
 */
#include "xml/dom/CXmlCDSect.h"

#include "xml/dom/XmlEscape.h"

namespace zx {

CXmlCDSect::CXmlCDSect(CXmlBaseObject* pParent) : CXmlTextObject(pParent) {}

eXmlClassType CXmlCDSect::GetClassType() const { return xctCDSect; }

TXmlStrBuf& CXmlCDSect::GetSource(TXmlStrBuf& buf) const {
  zelstr::CZelStrW text = m_text;
  ApplyDocumentRetCode(text, "CXmlCDSect::GetSource");
  AppendCDSect(buf, text);
  return buf;
}

void CXmlCDSect::ConvertReturnCode(const zelstr::CZelStrW& retCode) {
  RetCodeConvOrThrow(m_text, retCode, "CXmlCDSect::ConvertReturnCode");
}

zelstr::CZelStrW CXmlCDSect::GetText() const { return m_text; }

}  // namespace zx
