#include "ui/property/PropertyTree.h"

#include "ui/property/PropertyXmlNames.h"

namespace zel::proptree {

const CTreeNames& TreeNames() {
  static const CTreeNames names{propxml::kProperty, propxml::kValue,    propxml::kDefinition,
                                propxml::kName,     propxml::kType,     propxml::kMinCount,
                                propxml::kInitData, propxml::kTypeStruct, propxml::kData};
  return names;
}

const zx::CXmlElement* FindNamedChild(const zx::CXmlElement& parent, const wchar_t* elementName,
                                      const zelstr::CZelStrW& name) {
  // The names are made once per search, not at every child.
  const zelstr::CZelStrW& key = TreeNames().name;
  return FindChild(parent, zelstr::CZelStrW(elementName),
                   [&](const zx::CXmlElement& child) { return child.GetAttValue(key) == name; });
}

const zx::CXmlElement* FindNthChild(const zx::CXmlElement& parent, const wchar_t* elementName, int index) {
  if (index < 0) return nullptr;
  return FindChild(parent, zelstr::CZelStrW(elementName), [&](const zx::CXmlElement&) { return index-- == 0; });
}

const zx::CXmlElement* FindFirstValue(const zx::CXmlElement& parent, const zelstr::CZelStrW& name) {
  const zx::CXmlElement* pProperty = FindNamedChild(parent, propxml::kProperty, name);
  return pProperty ? FindNthChild(*pProperty, propxml::kValue, 0) : nullptr;
}

zx::CXmlElement* AppendChild(zx::CXmlElement& parent, const wchar_t* elementName) {
  zx::CXmlElement child(nullptr);
  child.SetName(elementName);
  return parent.m_childList.PushBack(child);
}

zx::CXmlElement* AppendProperty(zx::CXmlElement& parent, const zelstr::CZelStrW& name) {
  zx::CXmlElement* pProp = AppendChild(parent, propxml::kProperty);
  pProp->SetAttValue(TreeNames().name, name);
  return pProp;
}

zx::CXmlElement* FindOrAppendProperty(zx::CXmlElement& parent, const zelstr::CZelStrW& name) {
  if (const zx::CXmlElement* pFound = FindNamedChild(parent, propxml::kProperty, name))
    return const_cast<zx::CXmlElement*>(pFound);
  return AppendProperty(parent, name);
}

}  // namespace zel::proptree
