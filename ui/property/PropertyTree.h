#pragma once
#include "base/string/ZelStr.h"
#include "xml/dom/CXmlElement.h"

// Walking and growing the property trees.
namespace zel::proptree {

// The names the walks ask for at every element, as strings made once.
struct CTreeNames {
  zelstr::CZelStrW property, value, definition, name, type, minCount, initData, typeStruct, data;
};
CTreeNames MakeTreeNames();
// Inline: every value a list stores asks for several of them.
inline const CTreeNames& TreeNames() {
  static const CTreeNames names = MakeTreeNames();
  return names;
}

// The first child of that element name for which match(child) holds, or
// null. The list is walked by position: finding each next sibling from the
// last would search the list for it again at every step.
template <class Match>
const zx::CXmlElement* FindChild(const zx::CXmlElement& parent, const zelstr::CZelStrW& elementName, Match&& match) {
  for (const zx::CXmlBaseObject* pNode : parent.m_childList.m_list) {
    if (pNode->GetClassType() != zx::xctElement) continue;
    const auto& child = static_cast<const zx::CXmlElement&>(*pNode);
    if (child.m_name == elementName && match(child)) return &child;
  }
  return nullptr;
}

// Whether two property names are equal. The lookups compare each wanted
// name with many others: most differ in their first character or their
// length already.
inline bool SameName(const zelstr::CZelStrW& a, const zelstr::CZelStrW& b) {
  return a.c_str()[0] == b.c_str()[0] && a.Length() == b.Length() && a == b;
}

// The first child of that element name whose "Name" is name, or null.
const zx::CXmlElement* FindNamedChild(const zx::CXmlElement& parent, const zelstr::CZelStrW& elementName,
                                      const zelstr::CZelStrW& name);
// The child of that element name at index among its namesakes, or null.
const zx::CXmlElement* FindNthChild(const zx::CXmlElement& parent, const zelstr::CZelStrW& elementName, int index);

// The first value of the parent's first property of that name, or null.
const zx::CXmlElement* FindFirstValue(const zx::CXmlElement& parent, const zelstr::CZelStrW& name);

// A new empty element of that name after the parent's children.
zx::CXmlElement* AppendChild(zx::CXmlElement& parent, const zelstr::CZelStrW& elementName);
// A new property of that name after the parent's children.
zx::CXmlElement* AppendProperty(zx::CXmlElement& parent, const zelstr::CZelStrW& name);
// The parent's property of that name, appended when missing.
zx::CXmlElement* FindOrAppendProperty(zx::CXmlElement& parent, const zelstr::CZelStrW& name);

}  // namespace zel::proptree
