#pragma once
#include "xml/dom/CXmlTextObject.h"

namespace zx {

// A CDATA section; m_text is its content without the delimiters.
class CXmlCDSect : public CXmlTextObject {
 public:
  explicit CXmlCDSect(CXmlBaseObject* pParent);
  CXmlCDSect(const CXmlCDSect& other) = default;
  CXmlCDSect& operator=(const CXmlCDSect& other) = default;

  eXmlClassType GetClassType() const override;
  TXmlStrBuf& GetSource(TXmlStrBuf& buf) const override;
  void ConvertReturnCode(const zelstr::CZelStrW& retCode) override;
  zelstr::CZelStrW GetText() const override;

  zelstr::CZelStrW m_text;
};

}  // namespace zx
