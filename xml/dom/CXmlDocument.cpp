/*
 * Turns a document into XML text in the order declaration, DTD, prolog, root and trailing nodes.
 * GetSource collects it all in one buffer, while SaveToFile passes a flush so that the text leaves
 * in pieces; both share AppendSource. Copies must link their top nodes to the new document,
 * because nodes below find the line-end text through their parents.
 */
#include "xml/dom/CXmlDocument.h"

#include <memory>

#include "base/log/LogEntry.h"
#include "xml/dom/XmlEscape.h"
#include "xml/dom/XmlFileWriter.h"

namespace zx {

namespace {

// The source of node; with a flush, an element goes through its children
// itself and flushes after each, so that the writer never holds much more
// than a piece.
// With pLeading (for the root element), the children it writes come first.
void AppendNodeSource(const CXmlBaseObject& node, TXmlStrBuf& buf, const TXmlFlush* pFlush,
                      const CXmlDocument::TXmlChildSource* pLeading = nullptr) {
  // Only elements are split up. Any other node, such as the prolog list, is written whole and then
  // flushed once.
  const CXmlElement* pElement =
      node.GetClassType() == xctElement ? static_cast<const CXmlElement*>(&node) : nullptr;
  // The first leading child is held apart until it shows whether the
  // element has content at all.
  TXmlStrBuf first;
  // This call already consumes the first leading child, so its text has to be written from first
  // before the loop asks for the next.
  const bool leads = pLeading && pElement && (*pLeading)(first);
  // An element with neither children nor leading content is left to its own GetSource. Leading
  // children are written only when there is a flush, and SaveToFile passes both together.
  if (!pFlush || !pElement || (pElement->m_childList.m_list.size() == 0 && !leads)) {
    node.GetSource(buf);
    if (pFlush) (*pFlush)();
    return;
  }
  pElement->AppendTagStart(buf);
  buf.Append(L">");
  if (leads) {
    buf.Append(first.ToString());
    (*pFlush)();
    while ((*pLeading)(buf)) (*pFlush)();
  }
  // pLeading is not handed down, so only the root receives the leading children.
  for (const CXmlBaseObject* pChild : pElement->m_childList.m_list) AppendNodeSource(*pChild, buf, pFlush);
  pElement->AppendEndTag(buf);
  (*pFlush)();
}

}  // namespace

void CXmlDocument::AppendSource(const CXmlDocument& doc, TXmlStrBuf& buf, const TXmlFlush* pFlush,
                                const TXmlChildSource* pLeading) {
  // With all three values empty there is no declaration and no line end for it.
  if (doc.m_version.Length() > 0 || doc.m_encoding.Length() > 0 || doc.m_standalone.Length() > 0) {
    buf.Append(L"<?xml");
    // The order matters, as XML requires version, encoding and standalone in this sequence. The
    // values are held by reference and not copied.
    const struct {
      const wchar_t* name;
      const zelstr::CZelStrW& value;
    } items[] = {{L"version", doc.m_version}, {L"encoding", doc.m_encoding}, {L"standalone", doc.m_standalone}};
    for (const auto& item : items) {
      if (item.value.Length() == 0) continue;
      buf.Append(L" ");
      AppendAttribute(buf, zelstr::CZelStrW(item.name), item.value);
    }
    buf.Append(L"?>");
    buf.Append(doc.m_retCode);
  }
  doc.m_pDtd->GetSource(buf);
  buf.Append(doc.m_retCode);
  AppendNodeSource(doc.m_prologList, buf, pFlush);
  AppendNodeSource(doc.m_root, buf, pFlush, pLeading);
  AppendNodeSource(doc.m_trailingList, buf, pFlush);
}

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
  // The copied nodes come without a parent. If these links were not set, GetDocument would return
  // null below them and their text would be written without the document's line ends.
  m_prologList.m_pParent = this;
  m_root.m_pParent = this;
  m_trailingList.m_pParent = this;
  copyParsedEntity(other);
  zel::PutLogEntry(__FILE__, __LINE__, "CXmlDocument::CXmlDocument",
                   "CXmlDtdのコピーが発生しましたが未実装です");
}

CXmlDocument& CXmlDocument::operator=(const CXmlDocument& other) {
  // Without this test, assigning a document to itself would clear the parsed entities before they
  // are copied.
  if (this == &other) return *this;
  CXmlBaseObject::operator=(other);
  m_version = other.m_version;
  m_encoding = other.m_encoding;
  m_standalone = other.m_standalone;
  // No new parent links are needed here, unlike in the copy constructor, because assignment keeps
  // each target's parent.
  m_prologList = other.m_prologList;
  m_root = other.m_root;
  m_trailingList = other.m_trailingList;
  m_errList = other.m_errList;
  m_retCode = other.m_retCode;
  // copyParsedEntity only adds or replaces names, so the old entries must go first or names
  // unknown to other would remain.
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
  AppendSource(*this, buf, nullptr);
  return buf;
}

// m_retCode itself does not change, so a later GetSource still writes the line ends it names.
void CXmlDocument::ConvertReturnCode(const zelstr::CZelStrW& retCode) {
  m_prologList.ConvertReturnCode(retCode);
  m_root.ConvertReturnCode(retCode);
  m_trailingList.ConvertReturnCode(retCode);
}

void CXmlDocument::AddError(CParseError::eError code) { m_errList.PushBack(CParseError(code)); }

void CXmlDocument::AddError(const CParseError& error) { m_errList.PushBack(error); }

// Each entity is copied, so the two documents never share one; a name with a null entity stays in
// the map as null.
void CXmlDocument::copyParsedEntity(const CXmlDocument& other) {
  for (const auto& entry : other.m_parsedEntities) {
    m_parsedEntities[entry.first].reset(entry.second ? new CXmlParsedEntity(*entry.second) : nullptr);
  }
}

void CXmlDocument::deleteParsedEntity() { m_parsedEntities.clear(); }

bool CXmlDocument::SaveToFile(const zelstr::CZelStr& path) const {
  // The non-null flush is what makes AppendSource hand the tree out piece by piece.
  return WriteXmlFile(path, m_encoding,
                      [this](TXmlStrBuf& buf, const TXmlFlush& flush) { AppendSource(*this, buf, &flush); });
}

bool CXmlDocument::SaveToFile(const zelstr::CZelStr& path, const TXmlChildSource& leading) const {
  return WriteXmlFile(path, m_encoding, [this, &leading](TXmlStrBuf& buf, const TXmlFlush& flush) {
    AppendSource(*this, buf, &flush, &leading);
  });
}

}  // namespace zx
