#pragma once
#include "xml/dom/CXmlBaseObject.h"

namespace zx {

// A SYSTEM or PUBLIC identifier of a document type or an external entity.
class CXmlDtdExternalID {
 public:
  CXmlDtdExternalID();
  CXmlDtdExternalID(const CXmlDtdExternalID& other) = default;
  CXmlDtdExternalID& operator=(const CXmlDtdExternalID& other) = default;
  virtual ~CXmlDtdExternalID();

  // Makes it SYSTEM with that literal and no public literal.
  void setSystemLiteral(const zelstr::CZelStrW& systemLiteral);
  // Makes it PUBLIC with both literals.
  void setPublicLiteral(const zelstr::CZelStrW& systemLiteral, const zelstr::CZelStrW& publicLiteral);
  zelstr::CZelStrW getSystemLiteral() const { return m_systemLiteral; }
  // Nothing without a system literal; else 'SYSTEM "s" ' or 'PUBLIC "p" "s"'.
  TXmlStrBuf& GetSource(TXmlStrBuf& buf) const;

  bool m_isPublic;
  zelstr::CZelStrW m_systemLiteral;
  zelstr::CZelStrW m_publicLiteral;
};

}  // namespace zx
