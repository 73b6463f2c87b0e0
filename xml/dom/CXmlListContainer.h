#pragma once
#include <memory>

#include "base/container/SmallVector.h"
#include "xml/dom/CXmlBaseObject.h"

namespace zx {

class CXmlCData;
class CXmlCDSect;
class CXmlEntity;
class CXmlElement;

// The ordered child list of an element or a document. It owns its children;
// their parent is the list itself, the list's parent the element or document.
class CXmlListContainer : public CXmlBaseObject {
 public:
  // Most elements of a property tree hold one child: it lives in the list,
  // without an allocation of its own.
  typedef zel::CSmallVector<CXmlBaseObject*, 1> TNodeList;

  explicit CXmlListContainer(CXmlBaseObject* pParent);
  CXmlListContainer(const CXmlListContainer& other);
  CXmlListContainer& operator=(const CXmlListContainer& other);
  ~CXmlListContainer() override;

  eXmlClassType GetClassType() const override;
  TXmlStrBuf& GetSource(TXmlStrBuf& buf) const override;
  void ConvertReturnCode(const zelstr::CZelStrW& retCode) override;

  // Number of children of the kind.
  int GetCount(eXmlClassType type) const;
  // Position among all children of the n-th child of the kind, -1 when there
  // is none; n outside 0..count-1 throws std::out_of_range.
  int GetIndexInAll(eXmlClassType type, int n) const;
  const CXmlBaseObject* GetAt(eXmlClassType type, int n) const;
  CXmlBaseObject* GetAt(eXmlClassType type, int n);
  // Ordinal among its kind of the last child of the kind at or before pos.
  int GetIndexInType(eXmlClassType type, int pos) const;
  // Position of that very object, -1 when it is not a child.
  int GetIndex(const CXmlBaseObject* pNode) const;

  // Store a deep copy before index (index == count appends) and return it.
  CXmlCData* Insert(const CXmlCData& node, int index);
  CXmlCDSect* Insert(const CXmlCDSect& node, int index);
  CXmlEntity* Insert(const CXmlEntity& node, int index);
  CXmlElement* Insert(const CXmlElement& node, int index);
  CXmlCData* PushBack(const CXmlCData& node);
  CXmlCDSect* PushBack(const CXmlCDSect& node);
  CXmlEntity* PushBack(const CXmlEntity& node);
  CXmlElement* PushBack(const CXmlElement& node);
  // Take the node itself, not a copy, as the last child and return it: a
  // tree built for writing grows without copying each part into its parent.
  CXmlCData* PushBack(std::unique_ptr<CXmlCData> node);
  CXmlElement* PushBack(std::unique_ptr<CXmlElement> node);
  // Appends deep copies of the children the other list holds at the call
  // (so appending a list to itself doubles it once).
  void PushBack(const CXmlListContainer& other);

  void Erase(int index);
  // The child at src ends up at dst; the ones between shift towards src.
  void Move(int src, int dst);

  // Appends deep copies of src's nodes to dst with the given parent; with
  // clear set, dst is first emptied without deleting what it held.
  static void CopyListToList(TNodeList& dst, const TNodeList& src, CXmlBaseObject* pParent, bool clear);

  TNodeList m_list;

 private:
  template <class T>
  T* InsertCopy(const T& node, int index);
  template <class T>
  T* Adopt(std::unique_ptr<T> node, int index);
  void DeleteAll();

  // Where GetIndex last found a node; only a hint, checked before use.
  mutable unsigned m_lastIndex = 0;
};

}  // namespace zx
