/*
 * Writes an entity reference from its bare name; GetText goes through GetSource, so a node named
 * lt gives "&lt;" as text and as source.
 */
#include "xml/dom/CXmlEntity.h"

namespace zx {

CXmlEntity::CXmlEntity(CXmlBaseObject* pParent) : CXmlTextObject(pParent) {}

eXmlClassType CXmlEntity::GetClassType() const { return xctEntity; }

TXmlStrBuf& CXmlEntity::GetSource(TXmlStrBuf& buf) const {
  buf.Append(L"&");
  buf.Append(m_name);
  buf.Append(L";");
  return buf;
}

void CXmlEntity::ConvertReturnCode(const zelstr::CZelStrW&) {}

zelstr::CZelStrW CXmlEntity::GetText() const {
  TXmlStrBuf buf;
  return GetSource(buf).ToString();
}

}  // namespace zx
