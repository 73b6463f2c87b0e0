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
  *this = doc->m_root;
  return true;
}

}  // namespace zx
