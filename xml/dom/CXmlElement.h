#pragma once
#include <cstddef>

#include "base/container/SmallVector.h"
#include "xml/dom/CXmlAttribute.h"
#include "xml/dom/CXmlListContainer.h"
#include "xml/dom/CXmlTextObject.h"

namespace zx {

class CParseErrorList;

// An element: name, attributes in the order they were first set, children.
class CXmlElement : public CXmlTextObject {
 public:
  // Matches an attribute by exact name.
  class CAttByName {
   public:
    CAttByName() {}
    ~CAttByName() {}
    bool operator()(const CXmlAttribute& att) const { return att.m_name == m_name; }
    zelstr::CZelStrW m_name;
  };

  explicit CXmlElement(CXmlBaseObject* pParent);
  CXmlElement(const CXmlElement& other);
  CXmlElement& operator=(const CXmlElement& other);
  ~CXmlElement() override;

  // Trees are made and freed by the hundred thousand elements: a thread
  // keeps the blocks of the elements it freed for the next ones.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;
  // Elements the thread makes while one lives are carved one after the
  // other from shared chunks, which go back when all their elements have:
  // for a tree of hundreds of thousands built at once.
  class CBulkScope {
   public:
    CBulkScope();
    ~CBulkScope();
    CBulkScope(const CBulkScope&) = delete;
    CBulkScope& operator=(const CBulkScope&) = delete;
  };

  eXmlClassType GetClassType() const override;
  TXmlStrBuf& GetSource(TXmlStrBuf& buf) const override;
  // The source around the children: "<" with the name and the attributes,
  // and the end tag; a writer that goes through the children itself puts ">"
  // between them (or "/>" after the first where there are none).
  void AppendTagStart(TXmlStrBuf& buf) const;
  void AppendEndTag(TXmlStrBuf& buf) const;
  void ConvertReturnCode(const zelstr::CZelStrW& retCode) override;
  // The texts of the child elements, character data, entity references and
  // CDATA sections, in child order.
  zelstr::CZelStrW GetText() const override;
  // Replaces all children by one character-data node holding text.
  void SetText(const zelstr::CZelStrW& text);

  void SetName(const zelstr::CZelStrW& name);
  zelstr::CZelStrW GetName() const { return m_name; }

  // Appends the attribute names in order behind what names already holds.
  void GetAttNameList(zel::CSmallVector<zelstr::CZelStrW>& names) const;
  // A detached copy of the attribute; an empty-valued one of that name when
  // the element has none.
  CXmlAttribute GetAtt(const zelstr::CZelStrW& name) const;
  // Stores att's value under name, in place or appended at the end.
  void SetAtt(const zelstr::CZelStrW& name, const CXmlAttribute& att);

  zelstr::CZelStrW GetAttValue(const zelstr::CZelStrW& name) const {
    const CXmlAttribute* pAtt = FindAtt(name);
    return pAtt ? pAtt->m_value : zelstr::CZelStrW();
  }
  void SetAttValue(const zelstr::CZelStrW& name, const zelstr::CZelStrW& value) {
    if (CXmlAttribute* pAtt = FindAtt(name)) {
      pAtt->SetValue(value);
      return;
    }
    CXmlAttribute att(nullptr);
    att.SetName(name);
    att.SetValue(value);
    AppendAtt(att);
  }
  // Appends an attribute holding name and value themselves, without the
  // lookups of SetAttValue: for a builder whose element has no attribute of
  // that name yet.
  void AddAtt(const zelstr::CZelStrW& name, const zelstr::CZelStrW& value);
  bool IsExistAtt(const zelstr::CZelStrW& name) const { return FindAtt(name) != nullptr; }
  // The first attribute of that name itself, or null: a search that only
  // compares values needs no copy.
  const CXmlAttribute* FindAtt(const zelstr::CZelStrW& name) const;

  const CXmlElement* GetFirstChildElement() const;
  CXmlElement* GetFirstChildElement();
  const CXmlElement* GetFirstChildElement(const zelstr::CZelStrW& name) const;
  CXmlElement* GetFirstChildElement(const zelstr::CZelStrW& name);
  // The next element among the siblings in the same child list.
  const CXmlElement* GetNextElement() const;
  CXmlElement* GetNextElement();
  const CXmlElement* GetNextElement(const zelstr::CZelStrW& name) const;
  CXmlElement* GetNextElement(const zelstr::CZelStrW& name);
  int GetElementCount(const zelstr::CZelStrW& name) const;
  // The element whose child list holds this one, or null.
  const CXmlElement* GetParentElement() const;
  CXmlElement* GetParentElement();

  // Fills the element from an XML fragment through the parser.
  bool ParseFromMemory(const zelstr::CZelStrW& xml, CParseErrorList* pErrList);

  // Most elements of a property tree have one attribute: it lives in the
  // element, without an allocation of its own.
  typedef zel::CSmallVector<CXmlAttribute, 1> TAttList;
  TAttList m_attList;
  CXmlListContainer m_childList;
  zelstr::CZelStrW m_name;

 private:
  CXmlAttribute* FindAtt(const zelstr::CZelStrW& name);
  void AppendAtt(const CXmlAttribute& att);
  // The vector copies attributes by assignment, which keeps no parent.
  void AdoptAtts();
};

}  // namespace zx
