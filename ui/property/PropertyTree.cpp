#include "ui/property/PropertyTree.h"

#include <memory>
#include <utility>

#include "ui/property/PropertyXmlNames.h"

namespace zel::proptree {

const CTreeNames& TreeNames() {
  // Permanent: every element and attribute of a tree copies one of them.
  const auto name = [](const wchar_t* text) { return zelstr::CZelStrW::Permanent(text); };
  static const CTreeNames names{name(propxml::kProperty), name(propxml::kValue),      name(propxml::kDefinition),
                                name(propxml::kName),     name(propxml::kType),       name(propxml::kMinCount),
                                name(propxml::kInitData), name(propxml::kTypeStruct), name(propxml::kData)};
  return names;
}

const zx::CXmlElement* FindNamedChild(const zx::CXmlElement& parent, const zelstr::CZelStrW& element,
                                      const zelstr::CZelStrW& name) {
  // "Name" is compared in place; a missing one reads as empty.
  const zelstr::CZelStrW& key = TreeNames().name;
  static const zelstr::CZelStrW kNoValue;
  return FindChild(parent, element, [&](const zx::CXmlElement& child) {
    const zx::CXmlAttribute* pAtt = child.FindAtt(key);
    const zelstr::CZelStrW& value = pAtt ? pAtt->m_value : kNoValue;
    // Writing a list looks each new property up among those before it:
    // most names differ in their first character already.
    return value.c_str()[0] == name.c_str()[0] && value == name;
  });
}

const zx::CXmlElement* FindNthChild(const zx::CXmlElement& parent, const zelstr::CZelStrW& elementName, int index) {
  if (index < 0) return nullptr;
  return FindChild(parent, elementName, [&](const zx::CXmlElement&) { return index-- == 0; });
}

const zx::CXmlElement* FindFirstValue(const zx::CXmlElement& parent, const zelstr::CZelStrW& name) {
  const zx::CXmlElement* pProperty = FindNamedChild(parent, TreeNames().property, name);
  return pProperty ? FindNthChild(*pProperty, TreeNames().value, 0) : nullptr;
}

zx::CXmlElement* AppendChild(zx::CXmlElement& parent, const zelstr::CZelStrW& elementName) {
  auto child = std::make_unique<zx::CXmlElement>(nullptr);
  // The name is shared as given, not looked up in the parser's cache: the
  // tree's own names (TreeNames) then compare by their buffer at once.
  child->m_name = elementName;
  return parent.m_childList.PushBack(std::move(child));
}

zx::CXmlElement* AppendProperty(zx::CXmlElement& parent, const zelstr::CZelStrW& name) {
  zx::CXmlElement* pProp = AppendChild(parent, TreeNames().property);
  pProp->AddAtt(TreeNames().name, name);
  return pProp;
}

zx::CXmlElement* FindOrAppendProperty(zx::CXmlElement& parent, const zelstr::CZelStrW& name) {
  if (const zx::CXmlElement* pFound = FindNamedChild(parent, TreeNames().property, name))
    return const_cast<zx::CXmlElement*>(pFound);
  return AppendProperty(parent, name);
}

}  // namespace zel::proptree
