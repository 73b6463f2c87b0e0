/*
 * Writes character data as XML text through AppendCharData, after giving a copy the document's
 * line ends. ConvertReturnCode changes the stored text in place and throws if retCode is refused.
 */
#include "xml/dom/CXmlCData.h"

#include "xml/dom/XmlEscape.h"

namespace zx {

CXmlCData::CXmlCData(CXmlBaseObject* pParent) : CXmlTextObject(pParent) {}

eXmlClassType CXmlCData::GetClassType() const { return xctCData; }

TXmlStrBuf& CXmlCData::GetSource(TXmlStrBuf& buf) const {
  zelstr::CZelStrW text = m_text;
  ApplyDocumentRetCode(text, "CXmlCData::GetSource");
  AppendCharData(buf, text);
  return buf;
}

void CXmlCData::ConvertReturnCode(const zelstr::CZelStrW& retCode) {
  RetCodeConvOrThrow(m_text, retCode, "CXmlCData::ConvertReturnCode");
}

zelstr::CZelStrW CXmlCData::GetText() const { return m_text; }

}  // namespace zx
