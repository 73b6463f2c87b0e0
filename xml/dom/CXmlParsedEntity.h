#pragma once
#include "xml/dom/CXmlListContainer.h"

namespace zx {

// The parsed content of an external general entity.
class CXmlParsedEntity : public CXmlBaseObject {
 public:
  explicit CXmlParsedEntity(CXmlBaseObject* pParent);
  CXmlParsedEntity(const CXmlParsedEntity& other);
  CXmlParsedEntity& operator=(const CXmlParsedEntity& other);
  ~CXmlParsedEntity() override;

  eXmlClassType GetClassType() const override;
  // Not writable: throws std::runtime_error "未作成".
  TXmlStrBuf& GetSource(TXmlStrBuf& buf) const override;
  void ConvertReturnCode(const zelstr::CZelStrW& retCode) override;

  CXmlListContainer m_content;
};

}  // namespace zx
