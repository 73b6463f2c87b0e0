#include "xml/dom/CXmlDocument.h"

#include "base/log/LogEntry.h"
#include "xml/dom/XmlEscape.h"
#include "xml/dom/XmlFileWriter.h"

namespace zx {

CXmlDocument::CXmlDocument(CXmlBaseObject* pParent)
    : CXmlBaseObject(pParent),
      m_prologList(this),
      m_root(this),
      m_trailingList(this),
      m_retCode(L"\r\n"),
      m_pDtd(new CXmlDtd(this)) {}

CXmlDocument::CXmlDocument(const CXmlDocument& other)
    : CXmlBaseObject(other),
      m_version(other.m_version),
      m_encoding(other.m_encoding),
      m_standalone(other.m_standalone),
      m_prologList(other.m_prologList),
      m_root(other.m_root),
      m_trailingList(other.m_trailingList),
      m_errList(other.m_errList),
      m_retCode(other.m_retCode),
      m_pDtd(new CXmlDtd(this)) {
  m_prologList.m_pParent = this;
  m_root.m_pParent = this;
  m_trailingList.m_pParent = this;
  copyParsedEntity(other);
  zel::PutLogEntry(__FILE__, __LINE__, "CXmlDocument::CXmlDocument",
                   "CXmlDtdのコピーが発生しましたが未実装です");
}

CXmlDocument& CXmlDocument::operator=(const CXmlDocument& other) {
  if (this == &other) return *this;
  CXmlBaseObject::operator=(other);
  m_version = other.m_version;
  m_encoding = other.m_encoding;
  m_standalone = other.m_standalone;
  m_prologList = other.m_prologList;
  m_root = other.m_root;
  m_trailingList = other.m_trailingList;
  m_errList = other.m_errList;
  m_retCode = other.m_retCode;
  deleteParsedEntity();
  copyParsedEntity(other);
  zel::PutLogEntry(__FILE__, __LINE__,
                   "CXmlDocument::operator =", "CXmlDtdのコピーが発生しましたが未実装です");
  return *this;
}

CXmlDocument::~CXmlDocument() {
  deleteParsedEntity();
  m_pDtd.reset();
}

eXmlClassType CXmlDocument::GetClassType() const { return xctDocument; }

TXmlStrBuf& CXmlDocument::GetSource(TXmlStrBuf& buf) const {
  if (m_version.Length() > 0 || m_encoding.Length() > 0 || m_standalone.Length() > 0) {
    buf.Append(L"<?xml");
    const struct {
      const wchar_t* name;
      const zelstr::CZelStrW& value;
    } items[] = {{L"version", m_version}, {L"encoding", m_encoding}, {L"standalone", m_standalone}};
    for (const auto& item : items) {
      if (item.value.Length() == 0) continue;
      buf.Append(L" ");
      AppendAttribute(buf, zelstr::CZelStrW(item.name), item.value);
    }
    buf.Append(L"?>");
    buf.Append(m_retCode);
  }
  m_pDtd->GetSource(buf);
  buf.Append(m_retCode);
  m_prologList.GetSource(buf);
  m_root.GetSource(buf);
  m_trailingList.GetSource(buf);
  return buf;
}

void CXmlDocument::ConvertReturnCode(const zelstr::CZelStrW& retCode) {
  m_prologList.ConvertReturnCode(retCode);
  m_root.ConvertReturnCode(retCode);
  m_trailingList.ConvertReturnCode(retCode);
}

void CXmlDocument::AddError(CParseError::eError code) { m_errList.PushBack(CParseError(code)); }

void CXmlDocument::AddError(const CParseError& error) { m_errList.PushBack(error); }

void CXmlDocument::copyParsedEntity(const CXmlDocument& other) {
  for (const auto& entry : other.m_parsedEntities) {
    m_parsedEntities[entry.first].reset(entry.second ? new CXmlParsedEntity(*entry.second) : nullptr);
  }
}

void CXmlDocument::deleteParsedEntity() { m_parsedEntities.clear(); }

bool CXmlDocument::SaveToFile(const zelstr::CZelStr& path) const {
  TXmlStrBuf buf;
  GetSource(buf);
  return WriteXmlFile(path, buf.ToString(), m_encoding);
}

}  // namespace zx
