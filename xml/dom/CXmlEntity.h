#pragma once
#include "xml/dom/CXmlTextObject.h"

namespace zx {

// An entity reference, kept unexpanded; m_name is without '&' and ';'.
class CXmlEntity : public CXmlTextObject {
 public:
  explicit CXmlEntity(CXmlBaseObject* pParent);
  CXmlEntity(const CXmlEntity& other) = default;
  CXmlEntity& operator=(const CXmlEntity& other) = default;

  eXmlClassType GetClassType() const override;
  TXmlStrBuf& GetSource(TXmlStrBuf& buf) const override;
  void ConvertReturnCode(const zelstr::CZelStrW& retCode) override;
  // The reference as written: "&name;".
  zelstr::CZelStrW GetText() const override;

  zelstr::CZelStrW m_name;
};

}  // namespace zx
