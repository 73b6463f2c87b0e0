/*
 * Keeps the document type: the root name, the external ID and the general entities by name. The
 * getters throw std::out_of_range for an unknown name instead of returning an empty value.
 * External entities live in two maps, one for the ID and one for the content, which setExternalGE
 * fills together.
 */
#include "xml/dom/CXmlDtd.h"

#include <stdexcept>

namespace zx {

CXmlDtd::CXmlDtd(CXmlBaseObject* pParent) : CXmlBaseObject(pParent) {}

CXmlDtd::~CXmlDtd() {}

eXmlClassType CXmlDtd::GetClassType() const { return xctDtd; }

TXmlStrBuf& CXmlDtd::GetSource(TXmlStrBuf& buf) const {
  // Without a root name there is no document type, and nothing is appended.
  if (m_rootName.Length() == 0) return buf;
  buf.Append(L"<!DOCTYPE ");
  buf.Append(m_rootName);
  buf.Append(L" ");
  m_externalID.GetSource(buf);
  buf.Append(L" []>");
  return buf;
}

void CXmlDtd::ConvertReturnCode(const zelstr::CZelStrW&) {}

zelstr::CZelStrW CXmlDtd::getInternalGE(const zelstr::CZelStrW& name) const {
  const auto it = m_internalGE.find(name);
  if (it == m_internalGE.end()) {
    throw std::out_of_range("CXmlDtd::getInternalGE() 存在しないエンティティ名を指定した");
  }
  return it->second;
}

void CXmlDtd::setInternalGE(const zelstr::CZelStrW& name, const zelstr::CZelStrW& text) {
  m_internalGE[name] = text;
}

CXmlDtdExternalID CXmlDtd::getExternalGE(const zelstr::CZelStrW& name) const {
  const auto it = m_externalGE.find(name);
  if (it == m_externalGE.end()) {
    throw std::out_of_range("CXmlDtd::getExternalGE() 存在しないエンティティ名を指定した");
  }
  return it->second;
}

// The map keeps ownership. The pointer is valid until the name is set again or the DTD is
// destroyed, and is null if null was stored.
CXmlParsedEntity* CXmlDtd::getExternalGEContent(const zelstr::CZelStrW& name) const {
  const auto it = m_externalGEContent.find(name);
  if (it == m_externalGEContent.end()) {
    throw std::out_of_range("CXmlDtd::getExternalGEContent() 存在しないエンティティ名を指定した");
  }
  return it->second.get();
}

void CXmlDtd::setExternalGE(const zelstr::CZelStrW& name, const CXmlDtdExternalID& id,
                            CXmlParsedEntity* pContent) {
  // Takes ownership at once, so pContent is freed even when a map insertion throws.
  std::unique_ptr<CXmlParsedEntity> content(pContent);
  try {
    m_externalGE[name] = id;
    m_externalGEContent[name] = std::move(content);
  } catch (...) {
    // Both entries are removed so that no name stays in just one map; an earlier definition of the
    // name goes too.
    m_externalGE.erase(name);
    m_externalGEContent.erase(name);
    throw;
  }
}

}  // namespace zx
