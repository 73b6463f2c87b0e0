#pragma once
#include <map>
#include <memory>

#include "xml/dom/CXmlDtdExternalID.h"
#include "xml/dom/CXmlParsedEntity.h"

namespace zx {

// The document type: root name, external subset and general entities.
class CXmlDtd : public CXmlBaseObject {
 public:
  explicit CXmlDtd(CXmlBaseObject* pParent);
  CXmlDtd(const CXmlDtd&) = delete;
  CXmlDtd& operator=(const CXmlDtd&) = delete;
  ~CXmlDtd() override;

  eXmlClassType GetClassType() const override;
  // "<!DOCTYPE root id []>" (the internal subset is never written), or
  // nothing without a root name.
  TXmlStrBuf& GetSource(TXmlStrBuf& buf) const override;
  void ConvertReturnCode(const zelstr::CZelStrW& retCode) override;

  // Unknown names throw std::out_of_range.
  zelstr::CZelStrW getInternalGE(const zelstr::CZelStrW& name) const;
  void setInternalGE(const zelstr::CZelStrW& name, const zelstr::CZelStrW& text);
  CXmlDtdExternalID getExternalGE(const zelstr::CZelStrW& name) const;
  // May be null; the DTD keeps ownership.
  CXmlParsedEntity* getExternalGEContent(const zelstr::CZelStrW& name) const;
  // Takes ownership of pContent, also when it throws (the name is then
  // removed from both tables).
  void setExternalGE(const zelstr::CZelStrW& name, const CXmlDtdExternalID& id, CXmlParsedEntity* pContent);

  zelstr::CZelStrW m_rootName;
  CXmlDtdExternalID m_externalID;
  std::map<zelstr::CZelStrW, zelstr::CZelStrW> m_internalGE;
  std::map<zelstr::CZelStrW, CXmlDtdExternalID> m_externalGE;
  std::map<zelstr::CZelStrW, std::unique_ptr<CXmlParsedEntity>> m_externalGEContent;
};

}  // namespace zx
