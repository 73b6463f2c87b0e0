// The element's fill from an XML fragment, built on the reader.
#include <memory>

#include "base/log/LogEntry.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/dom/CXmlElement.h"
#include "xml/parser/CParse.h"

namespace zx {

bool CXmlElement::ParseFromMemory(const zelstr::CZelStrW& xml, CParseErrorList* pErrList) {
  static const wchar_t kDeclaration[] = L"<?xml version=\"1.0\" encoding=\"ISO-10646-UCS-2\" ?>";
  std::unique_ptr<CXmlDocument> doc(CParse::ParseForBuf(zelstr::CZelStrW(kDeclaration) + xml));
  if (!doc) {
    zel::PutLogEntry(__FILE__, __LINE__, "CXmlElement::ParseFromMemory", "パースエラー");
    return false;
  }
  if (pErrList) *pErrList = doc->m_errList;
  if (doc->m_errList.GetCount() > 0) return false;
  // The parsed root's parts are taken over rather than copied: a fragment
  // may be megabytes. What the element held goes with the document.
  CXmlElement& root = doc->m_root;
  m_name = root.m_name;
  m_attList.swap(root.m_attList);
  AdoptAtts();
  m_childList.m_list.swap(root.m_childList.m_list);
  for (CXmlBaseObject* child : m_childList.m_list) child->m_pParent = &m_childList;
  return true;
}

}  // namespace zx
