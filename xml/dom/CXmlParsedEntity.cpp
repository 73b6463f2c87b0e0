/*
 * Wraps a child list that holds an entity's content and can be copied but not written out, as
 * GetSource always throws.
 */
#include "xml/dom/CXmlParsedEntity.h"

#include <stdexcept>

namespace zx {

CXmlParsedEntity::CXmlParsedEntity(CXmlBaseObject* pParent) : CXmlBaseObject(pParent), m_content(this) {}

CXmlParsedEntity::CXmlParsedEntity(const CXmlParsedEntity& other)
    : CXmlBaseObject(other), m_content(other.m_content) {
  // The copied list must name this entity as its parent, or going up from the content would not
  // lead here.
  m_content.m_pParent = this;
}

CXmlParsedEntity& CXmlParsedEntity::operator=(const CXmlParsedEntity& other) {
  CXmlBaseObject::operator=(other);
  m_content = other.m_content;
  return *this;
}

CXmlParsedEntity::~CXmlParsedEntity() {}

eXmlClassType CXmlParsedEntity::GetClassType() const { return xctParsedEntity; }

TXmlStrBuf& CXmlParsedEntity::GetSource(TXmlStrBuf&) const { throw std::runtime_error("未作成"); }

void CXmlParsedEntity::ConvertReturnCode(const zelstr::CZelStrW&) {}

}  // namespace zx
