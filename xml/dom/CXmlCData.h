/*
 * Declares the node that keeps character data in m_text and writes it as XML.
 */
#pragma once
#include "xml/dom/CXmlTextObject.h"

namespace zx {

// Character data; callers fill m_text directly.
class CXmlCData : public CXmlTextObject {
 public:
  explicit CXmlCData(CXmlBaseObject* pParent);
  CXmlCData(const CXmlCData& other) = default;
  CXmlCData& operator=(const CXmlCData& other) = default;

  eXmlClassType GetClassType() const override;
  TXmlStrBuf& GetSource(TXmlStrBuf& buf) const override;
  void ConvertReturnCode(const zelstr::CZelStrW& retCode) override;
  zelstr::CZelStrW GetText() const override;

  // Keeps whatever line ends it was given until ConvertReturnCode runs; GetSource converts only a
  // copy.
  zelstr::CZelStrW m_text;
};

}  // namespace zx
