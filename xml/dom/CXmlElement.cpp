#include "xml/dom/CXmlElement.h"

#include "base/log/LogEntry.h"
#include "base/memory/BulkBlocks.h"
#include "base/memory/ThreadFreeList.h"
#include "xml/dom/CXmlCData.h"
#include "xml/dom/XmlSource.h"
#include "xml/parser/CParseCache.h"

namespace zx {

// Trees are made and freed by the hundred thousand elements: an element
// stays within the sizes that glibc's malloc serves from its fast lists
// (blocks up to 128 bytes on 64-bit systems). Bigger, each one went through
// its slow path and cost more than the allocation the inner attribute saves.
static_assert(sizeof(void*) != 8 || sizeof(CXmlElement) <= 120, "an element outgrows malloc's fast lists");

namespace {

// A property list is often built, written out and freed, one object after
// the other: its elements then come back at once, still in the cache. The
// list stays small (400 KB): a large one kept the blocks of a freed tree
// scattered over the heap, and the next tree built of them was slower to
// walk than one the heap lays out anew.
typedef zel::CThreadFreeList<sizeof(CXmlElement), 4096> TFreeElements;
typedef zel::CBulkBlocks<sizeof(CXmlElement)> TBulkElements;

}  // namespace

CXmlElement::CBulkScope::CBulkScope() { TBulkElements::Enter(); }

CXmlElement::CBulkScope::~CBulkScope() { TBulkElements::Leave(); }

void* CXmlElement::operator new(std::size_t size) {
  // A derived class, of another size, comes from the heap.
  if (size != sizeof(CXmlElement)) return ::operator new(size);
  if (void* block = TBulkElements::Take()) return block;
  return TFreeElements::Take();
}

void CXmlElement::operator delete(void* block, std::size_t size) noexcept {
  if (size != sizeof(CXmlElement))
    ::operator delete(block);
  else if (TBulkElements::Owns(block))
    TBulkElements::Give(block);
  else
    TFreeElements::Give(block);
}

CXmlElement::CXmlElement(CXmlBaseObject* pParent) : CXmlTextObject(pParent), m_childList(this) {}

CXmlElement::CXmlElement(const CXmlElement& other)
    : CXmlTextObject(other), m_attList(other.m_attList), m_childList(other.m_childList), m_name(other.m_name) {
  AdoptAtts();
  m_childList.m_pParent = this;
}

CXmlElement& CXmlElement::operator=(const CXmlElement& other) {
  if (this != &other) {
    CXmlTextObject::operator=(other);
    m_name = other.m_name;
    m_attList = other.m_attList;
    AdoptAtts();
    m_childList = other.m_childList;
  }
  return *this;
}

CXmlElement::~CXmlElement() {}

eXmlClassType CXmlElement::GetClassType() const { return xctElement; }

TXmlStrBuf& CXmlElement::GetSource(TXmlStrBuf& buf) const {
  source::AppendElement(*this, buf);
  return buf;
}

void CXmlElement::AppendTagStart(TXmlStrBuf& buf) const { source::AppendTagStart(*this, buf); }

void CXmlElement::AppendEndTag(TXmlStrBuf& buf) const { source::AppendEndTag(*this, buf); }

void CXmlElement::ConvertReturnCode(const zelstr::CZelStrW& retCode) {
  for (unsigned i = 0; i < m_attList.size(); ++i) m_attList[i].ConvertReturnCode(retCode);
  m_childList.ConvertReturnCode(retCode);
}

zelstr::CZelStrW CXmlElement::GetText() const {
  TXmlStrBuf buf;
  for (unsigned i = 0; i < m_childList.m_list.size(); ++i) {
    const CXmlBaseObject* pNode = m_childList.m_list[i];
    switch (pNode->GetClassType()) {
      case xctElement:
      case xctCData:
      case xctEntity:
      case xctCDSect:
        buf.Append(static_cast<const CXmlTextObject*>(pNode)->GetText());
        break;
      default:
        zel::PutLogEntry(__FILE__, __LINE__, "CXmlElement::GetText", "予期せぬデータが格納されてる");
        break;
    }
  }
  return buf.ToString();
}

void CXmlElement::SetText(const zelstr::CZelStrW& text) {
  for (int i = static_cast<int>(m_childList.m_list.size()) - 1; i >= 0; --i) m_childList.Erase(i);
  CXmlCData data(nullptr);
  data.m_text = text;
  m_childList.PushBack(data);
}

void CXmlElement::SetName(const zelstr::CZelStrW& name) { m_name = ElementNameCache().Get(name); }

void CXmlElement::GetAttNameList(zel::CSmallVector<zelstr::CZelStrW>& names) const {
  for (unsigned i = 0; i < m_attList.size(); ++i) names.insert(names.end(), m_attList[i].m_name);
}

CXmlAttribute CXmlElement::GetAtt(const zelstr::CZelStrW& name) const {
  if (const CXmlAttribute* pAtt = FindAtt(name)) return CXmlAttribute(*pAtt);
  CXmlAttribute att(nullptr);
  att.SetName(name);
  return att;
}

void CXmlElement::SetAtt(const zelstr::CZelStrW& name, const CXmlAttribute& att) {
  CXmlAttribute copy(att);
  copy.SetName(name);
  if (CXmlAttribute* pAtt = FindAtt(name)) {
    pAtt->m_name = copy.m_name;
    pAtt->m_value = copy.m_value;
  } else {
    AppendAtt(copy);
  }
}

const CXmlAttribute* CXmlElement::FindAtt(const zelstr::CZelStrW& name) const {
  // Compared in place: a copy of the name for a matcher costs more than the
  // comparisons of the usual few attributes.
  for (unsigned i = 0; i < m_attList.size(); ++i) {
    if (m_attList[i].m_name == name) return &m_attList[i];
  }
  return nullptr;
}

CXmlAttribute* CXmlElement::FindAtt(const zelstr::CZelStrW& name) {
  return const_cast<CXmlAttribute*>(static_cast<const CXmlElement*>(this)->FindAtt(name));
}

void CXmlElement::AddAtt(const zelstr::CZelStrW& name, const zelstr::CZelStrW& value) {
  // The texts go into a cleared slot: no attribute is built and copied.
  const CXmlAttribute* pBefore = m_attList.begin();
  CXmlAttribute& att = m_attList.emplace_back();
  att.m_name = name;
  att.m_value = value;
  if (m_attList.begin() != pBefore)
    AdoptAtts();
  else
    att.m_pParent = this;
}

void CXmlElement::AppendAtt(const CXmlAttribute& att) {
  const CXmlAttribute* pBefore = m_attList.begin();
  CXmlAttribute* pAdded = m_attList.insert(m_attList.end(), att);
  // Only a move of the block loses the parents of the others; adopting all
  // on every append would make n appends cost n squared.
  if (m_attList.begin() != pBefore)
    AdoptAtts();
  else
    pAdded->m_pParent = this;
}

void CXmlElement::AdoptAtts() {
  for (unsigned i = 0; i < m_attList.size(); ++i) m_attList[i].m_pParent = this;
}

const CXmlElement* CXmlElement::GetFirstChildElement() const {
  if (m_childList.m_list.size() == 0) return nullptr;
  return static_cast<const CXmlElement*>(m_childList.GetAt(xctElement, 0));
}

CXmlElement* CXmlElement::GetFirstChildElement() {
  return const_cast<CXmlElement*>(static_cast<const CXmlElement*>(this)->GetFirstChildElement());
}

const CXmlElement* CXmlElement::GetFirstChildElement(const zelstr::CZelStrW& name) const {
  const CXmlElement* pFirst = GetFirstChildElement();
  if (!pFirst || pFirst->m_name == name) return pFirst;
  return pFirst->GetNextElement(name);
}

CXmlElement* CXmlElement::GetFirstChildElement(const zelstr::CZelStrW& name) {
  return const_cast<CXmlElement*>(static_cast<const CXmlElement*>(this)->GetFirstChildElement(name));
}

const CXmlElement* CXmlElement::GetNextElement() const {
  if (!m_pParent || m_pParent->GetClassType() != xctListContainer) return nullptr;
  const CXmlListContainer* pList = static_cast<const CXmlListContainer*>(m_pParent);
  const int index = pList->GetIndex(this);
  if (index < 0) return nullptr;
  for (unsigned i = index + 1; i < pList->m_list.size(); ++i) {
    const CXmlBaseObject* pNode = pList->m_list[i];
    if (pNode->GetClassType() == xctElement) return static_cast<const CXmlElement*>(pNode);
  }
  return nullptr;
}

CXmlElement* CXmlElement::GetNextElement() {
  return const_cast<CXmlElement*>(static_cast<const CXmlElement*>(this)->GetNextElement());
}

const CXmlElement* CXmlElement::GetNextElement(const zelstr::CZelStrW& name) const {
  const CXmlElement* pNext = GetNextElement();
  while (pNext && !(pNext->m_name == name)) pNext = pNext->GetNextElement();
  return pNext;
}

CXmlElement* CXmlElement::GetNextElement(const zelstr::CZelStrW& name) {
  return const_cast<CXmlElement*>(static_cast<const CXmlElement*>(this)->GetNextElement(name));
}

int CXmlElement::GetElementCount(const zelstr::CZelStrW& name) const {
  int count = 0;
  for (const CXmlElement* p = GetFirstChildElement(name); p; p = p->GetNextElement(name)) ++count;
  return count;
}

const CXmlElement* CXmlElement::GetParentElement() const {
  if (!m_pParent || m_pParent->GetClassType() != xctListContainer) return nullptr;
  const CXmlBaseObject* pHolder = m_pParent->m_pParent;
  if (!pHolder || pHolder->GetClassType() != xctElement) return nullptr;
  return static_cast<const CXmlElement*>(pHolder);
}

CXmlElement* CXmlElement::GetParentElement() {
  return const_cast<CXmlElement*>(static_cast<const CXmlElement*>(this)->GetParentElement());
}

}  // namespace zx
