/*
 * Owns an ordered list of heap-allocated nodes and does its searching, copying and reordering.
 * Nodes enter as copies or as handed-over objects, and both ways set the node's parent to this
 * list, which sibling and parent lookups in CXmlElement rely on. Copying a list copies whole
 * subtrees, since an element's copy constructor copies its own child list in turn. Writing source
 * and converting return codes simply pass through the children in order. Nodes leave by deletion,
 * in Erase or DeleteAll.
 */
#include "xml/dom/CXmlListContainer.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "base/log/LogEntry.h"
#include "xml/dom/CXmlAttribute.h"
#include "xml/dom/CXmlCDSect.h"
#include "xml/dom/CXmlCData.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/dom/CXmlElement.h"
#include "xml/dom/CXmlEntity.h"
#include "xml/dom/CXmlParsedEntity.h"

namespace zx {

namespace {

template <class T>
CXmlBaseObject* CopyAs(const CXmlBaseObject& node) {
  return new T(static_cast<const T&>(node));
}

// A copy of a node of any copyable kind, made by its own class.
CXmlBaseObject* CopyNode(const CXmlBaseObject& node) {
  // The class tag decides the static_cast in CopyAs, so GetClassType must name the node's real
  // class. A new kind of node needs a case here before a list holding it can be copied; until then
  // the copy throws.
  switch (node.GetClassType()) {
    case xctDocument:
      return CopyAs<CXmlDocument>(node);
    case xctElement:
      return CopyAs<CXmlElement>(node);
    case xctAttribute:
      return CopyAs<CXmlAttribute>(node);
    case xctCData:
      return CopyAs<CXmlCData>(node);
    case xctEntity:
      return CopyAs<CXmlEntity>(node);
    case xctParsedEntity:
      return CopyAs<CXmlParsedEntity>(node);
    case xctCDSect:
      return CopyAs<CXmlCDSect>(node);
    default:
      zel::PutLogEntry(__FILE__, __LINE__, "CXmlListContainer::CopyListToList", "不明なクラス");
      throw std::runtime_error("CXmlListContainer::CopyListToList()");
  }
}

}  // namespace

CXmlListContainer::CXmlListContainer(CXmlBaseObject* pParent) : CXmlBaseObject(pParent) {}

CXmlListContainer::CXmlListContainer(const CXmlListContainer& other) : CXmlBaseObject(other) {
  try {
    CopyListToList(m_list, other.m_list, this, false);
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the copies
    // CopyListToList left in m_list have to be deleted here.
    DeleteAll();
    throw;
  }
}

CXmlListContainer& CXmlListContainer::operator=(const CXmlListContainer& other) {
  if (this != &other) {
    CXmlBaseObject::operator=(other);
    DeleteAll();
    CopyListToList(m_list, other.m_list, this, false);
  }
  return *this;
}

CXmlListContainer::~CXmlListContainer() { DeleteAll(); }

void CXmlListContainer::DeleteAll() {
  for (CXmlBaseObject* pNode : m_list) delete pNode;
  // Dropping the pointers keeps a later copy or a second DeleteAll from touching freed nodes.
  m_list.resize(0, nullptr);
}

eXmlClassType CXmlListContainer::GetClassType() const { return xctListContainer; }

TXmlStrBuf& CXmlListContainer::GetSource(TXmlStrBuf& buf) const {
  for (const CXmlBaseObject* pNode : m_list) pNode->GetSource(buf);
  return buf;
}

void CXmlListContainer::ConvertReturnCode(const zelstr::CZelStrW& retCode) {
  for (CXmlBaseObject* pNode : m_list) pNode->ConvertReturnCode(retCode);
}

int CXmlListContainer::GetCount(eXmlClassType type) const {
  int count = 0;
  for (const CXmlBaseObject* pNode : m_list) {
    if (pNode->GetClassType() == type) ++count;
  }
  return count;
}

int CXmlListContainer::GetIndexInAll(eXmlClassType type, int n) const {
  const int size = static_cast<int>(m_list.size());
  // The bound is the number of all children, not of those of the kind. With one text and one
  // element, asking for element 1 gives -1, while asking for element 2 throws.
  if (n < 0 || n >= size) throw std::out_of_range("CXmlListContainer::GetIndexInAll()");
  for (int i = 0; i < size; ++i) {
    if (m_list[i]->GetClassType() == type && n-- == 0) return i;
  }
  return -1;
}

const CXmlBaseObject* CXmlListContainer::GetAt(eXmlClassType type, int n) const {
  const int index = GetIndexInAll(type, n);
  return index < 0 ? nullptr : m_list[index];
}

CXmlBaseObject* CXmlListContainer::GetAt(eXmlClassType type, int n) {
  const int index = GetIndexInAll(type, n);
  return index < 0 ? nullptr : m_list[index];
}

int CXmlListContainer::GetIndexInType(eXmlClassType type, int pos) const {
  if (pos < 0 || pos >= static_cast<int>(m_list.size())) {
    throw std::out_of_range("CXmlListContainer::GetIndexInType()");
  }
  int count = 0;
  for (int i = 0; i <= pos; ++i) {
    if (m_list[i]->GetClassType() == type) ++count;
  }
  // Turns the count into a zero-based ordinal: for element, text, element, position 1 gives 0 and
  // position 2 gives 1. Without a child of the kind up to pos the result is -1.
  return count - 1;
}

int CXmlListContainer::GetIndex(const CXmlBaseObject* pNode) const {
  const unsigned size = m_list.size();
  // A walk over the siblings asks for a node a little after the last
  // answer, so the search starts there and wraps around: the walk then
  // costs the length of the list, not its square.
  const unsigned from = m_lastIndex < size ? m_lastIndex : 0;
  for (unsigned n = 0; n < size; ++n) {
    // With five children and a start at 3, the order visited is 3, 4, 0, 1, 2, so a stale hint
    // costs time but never misses a node.
    const unsigned i = from + n < size ? from + n : from + n - size;
    if (m_list[i] == pNode) {
      m_lastIndex = i;
      return static_cast<int>(i);
    }
  }
  return -1;
}

template <class T>
T* CXmlListContainer::InsertCopy(const T& node, int index) {
  if (index < 0 || index > static_cast<int>(m_list.size())) {
    throw std::out_of_range("CXmlListContainer::Insert()");
  }
  // The index was checked before this point, so a bad one costs no deep copy.
  return Adopt(std::make_unique<T>(node), index);
}

template <class T>
T* CXmlListContainer::Adopt(std::unique_ptr<T> node, int index) {
  if (!node) throw std::invalid_argument("CXmlListContainer::PushBack()");
  node->m_pParent = this;
  m_list.insert(m_list.begin() + index, node.get());
  // Ownership passes only once the pointer is in the list; if the insertion throws, the unique_ptr
  // still deletes the node.
  return node.release();
}

CXmlCData* CXmlListContainer::Insert(const CXmlCData& node, int index) { return InsertCopy(node, index); }
CXmlCDSect* CXmlListContainer::Insert(const CXmlCDSect& node, int index) { return InsertCopy(node, index); }
CXmlEntity* CXmlListContainer::Insert(const CXmlEntity& node, int index) { return InsertCopy(node, index); }
CXmlElement* CXmlListContainer::Insert(const CXmlElement& node, int index) { return InsertCopy(node, index); }

CXmlCData* CXmlListContainer::PushBack(const CXmlCData& node) { return InsertCopy(node, m_list.size()); }
CXmlCDSect* CXmlListContainer::PushBack(const CXmlCDSect& node) { return InsertCopy(node, m_list.size()); }
CXmlEntity* CXmlListContainer::PushBack(const CXmlEntity& node) { return InsertCopy(node, m_list.size()); }
CXmlElement* CXmlListContainer::PushBack(const CXmlElement& node) { return InsertCopy(node, m_list.size()); }

CXmlCData* CXmlListContainer::PushBack(std::unique_ptr<CXmlCData> node) {
  return Adopt(std::move(node), m_list.size());
}
CXmlElement* CXmlListContainer::PushBack(std::unique_ptr<CXmlElement> node) {
  return Adopt(std::move(node), m_list.size());
}

void CXmlListContainer::PushBack(const CXmlListContainer& other) {
  CopyListToList(m_list, other.m_list, this, false);
}

void CXmlListContainer::Erase(int index) {
  // The small vector's own range test, before anything is deleted.
  CXmlBaseObject* pNode = m_list[static_cast<unsigned>(index)];
  // Later siblings move down by one, and the slot is gone before the node is deleted, so the list
  // never holds a dangling pointer.
  m_list.erase(m_list.begin() + index);
  delete pNode;
}

void CXmlListContainer::Move(int src, int dst) {
  const int size = static_cast<int>(m_list.size());
  if (src < 0 || src >= size || dst < 0 || dst >= size) {
    throw std::out_of_range("CXmlListContainer::Move()");
  }
  CXmlBaseObject** first = m_list.begin();
  if (src < dst) {
    // Moving 0 to 2 in A B C D rotates the first three slots left by one and gives B C A D. The
    // other branch rotates right: moving 3 to 1 gives A D B C. Only pointers move, so nodes keep
    // their addresses and parent.
    std::rotate(first + src, first + src + 1, first + dst + 1);
  } else if (dst < src) {
    std::rotate(first + dst, first + src, first + src + 1);
  }
}

void CXmlListContainer::CopyListToList(TNodeList& dst, const TNodeList& src, CXmlBaseObject* pParent,
                                       bool clear) {
  if (clear) dst.resize(0, nullptr);
  // dst grows once, then takes the copies in place: the copies are read by
  // index, so dst may be src itself (its first n stay the originals).
  const unsigned n = src.size();
  const unsigned first = dst.size();
  dst.resize(first + n, nullptr);
  unsigned made = 0;
  try {
    for (; made < n; ++made) {
      dst[first + made] = CopyNode(*src[made]);
      dst[first + made]->m_pParent = pParent;
    }
  } catch (...) {
    // Cuts off the slots still null, which the other methods would dereference. If dst held 3
    // nodes and the third of 4 copies fails, 5 remain.
    dst.resize(first + made, nullptr);  // the copies made before the failure stay in the list
    throw;
  }
}

}  // namespace zx
