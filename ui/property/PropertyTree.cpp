#include "ui/property/PropertyTree.h"

#include <memory>
#include <utility>

#include "ui/property/PropertyXmlNames.h"

namespace zel::proptree {

const CTreeNames& TreeNames() {
  static const CTreeNames names{propxml::kProperty, propxml::kValue,    propxml::kDefinition,
                                propxml::kName,     propxml::kType,     propxml::kMinCount,
                                propxml::kInitData, propxml::kTypeStruct, propxml::kData};
  return names;
}

const zx::CXmlElement* FindNamedChild(const zx::CXmlElement& parent, const zelstr::CZelStrW& element,
                                      const zelstr::CZelStrW& name) {
  // The children are walked in the list itself and their names compared in
  // place.
  const zelstr::CZelStrW& key = TreeNames().name;
  static const zelstr::CZelStrW kNoValue;  // what a missing "Name" reads as
  for (const zx::CXmlBaseObject* pNode : parent.m_childList.m_list) {
    if (pNode->GetClassType() != zx::xctElement) continue;
    const auto* pChild = static_cast<const zx::CXmlElement*>(pNode);
    if (!(pChild->m_name == element)) continue;
    const zx::CXmlAttribute* pAtt = pChild->FindAtt(key);
    if ((pAtt ? pAtt->m_value : kNoValue) == name) return pChild;
  }
  return nullptr;
}

const zx::CXmlElement* FindNthChild(const zx::CXmlElement& parent, const wchar_t* elementName, int index) {
  if (index < 0) return nullptr;
  const zelstr::CZelStrW element(elementName);
  const zx::CXmlElement* pChild = parent.GetFirstChildElement(element);
  for (; pChild && index > 0; --index) pChild = pChild->GetNextElement(element);
  return pChild;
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
