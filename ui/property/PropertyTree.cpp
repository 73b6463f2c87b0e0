#include "ui/property/PropertyTree.h"

#include <memory>
#include <utility>

#include "ui/property/PropertyXmlNames.h"
#include "xml/parser/CParseCache.h"

namespace zel::proptree {

CTreeNames MakeTreeNames() {
  // The parser's own names where it has them: the names of a parsed tree
  // then share these buffers, and the walks compare them at once instead
  // of unit by unit.
  const auto element = [](const wchar_t* name) { return zx::ElementNameCache().Get(zelstr::CZelStrW(name)); };
  const auto attribute = [](const wchar_t* name) { return zx::AttributeNameCache().Get(zelstr::CZelStrW(name)); };
  return CTreeNames{element(propxml::kProperty),   element(propxml::kValue),  element(propxml::kDefinition),
                    attribute(propxml::kName),     attribute(propxml::kType), attribute(propxml::kMinCount),
                    attribute(propxml::kInitData), propxml::kTypeStruct,      attribute(propxml::kData)};
}

const zx::CXmlElement* FindNamedChild(const zx::CXmlElement& parent, const zelstr::CZelStrW& element,
                                      const zelstr::CZelStrW& name) {
  // "Name" is compared in place; a missing one reads as empty.
  const zelstr::CZelStrW& key = TreeNames().name;
  static const zelstr::CZelStrW kNoValue;
  return FindChild(parent, element, [&](const zx::CXmlElement& child) {
    const zx::CXmlAttribute* pAtt = child.FindAtt(key);
    const zelstr::CZelStrW& value = pAtt ? pAtt->m_value : kNoValue;
    return SameName(value, name);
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
