// The element's fill from an XML fragment, built on the reader.
#include "xml/parser/ParseFromMemory.h"

#include <memory>
#include <stdexcept>
#include <optional>

#include "base/log/LogEntry.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/dom/CXmlElement.h"
#include "xml/parser/CParse.h"
#include "xml/parser/PlainDocumentReader.h"

namespace zx {

namespace {

// From this many units on, a fragment's tree is large enough to fill the
// chunks its elements are carved from.
constexpr int kBulkUnits = 1 << 20;

// The parsed root's parts are taken over rather than copied: a fragment may
// be megabytes. What the element held goes with the document.
void TakeRoot(CXmlElement& element, CXmlDocument& doc) {
  CXmlElement& root = doc.m_root;
  element.m_name = root.m_name;
  element.m_attList.swap(root.m_attList);
  for (unsigned i = 0; i < element.m_attList.size(); ++i) element.m_attList[i].m_pParent = &element;
  element.m_childList.m_list.swap(root.m_childList.m_list);
  for (CXmlBaseObject* child : element.m_childList.m_list) child->m_pParent = &element.m_childList;
}

}  // namespace

bool ParseDeclaredFragment(CXmlElement& element, const zelstr::CZelStrW& declaredXml, CParseErrorList* pErrList,
                           bool mayHoldCr) {
  std::optional<CXmlElement::CBulkScope> bulk;
  if (declaredXml.Length() >= kBulkUnits) bulk.emplace();
  std::unique_ptr<CXmlDocument> doc(mayHoldCr ? CParse::ParseForBuf(declaredXml)
                                              : CParse::ParseForBufWithoutCr(declaredXml));
  if (!doc) {
    zel::PutLogEntry(__FILE__, __LINE__, "CXmlElement::ParseFromMemory", "パースエラー");
    return false;
  }
  if (pErrList) *pErrList = doc->m_errList;
  if (doc->m_errList.GetCount() > 0) return false;
  TakeRoot(element, *doc);
  return true;
}

bool ReadPlainUtf16Fragment(CXmlElement& element, const char16_t* units, int length, bool& referencedLineEnd) {
  std::optional<CXmlElement::CBulkScope> bulk;
  if (kFragmentDeclarationLength + length >= kBulkUnits) bulk.emplace();
  std::unique_ptr<CXmlDocument> doc(new CXmlDocument(nullptr));
  try {
    if (!ReadPlainUtf16Body(units, length, *doc, referencedLineEnd)) return false;
  } catch (const std::exception&) {
    // Left to the reading of the decoded text, which reports it as it does.
    return false;
  }
  TakeRoot(element, *doc);
  return true;
}

bool CXmlElement::ParseFromMemory(const zelstr::CZelStrW& xml, CParseErrorList* pErrList) {
  return ParseDeclaredFragment(*this, zelstr::CZelStrW(kFragmentDeclaration) + xml, pErrList);
}

}  // namespace zx
