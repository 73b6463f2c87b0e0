#include "ui/property/PropertyIndex.h"

#include "ui/property/PropertyTree.h"
#include "ui/property/PropertyXmlNames.h"
#include "xml/dom/CXmlElement.h"

namespace zel::proptree {

namespace {

std::wstring Key(const zelstr::CZelStrW& name) {
  return std::wstring(name.c_str(), static_cast<std::size_t>(name.Length()));
}

}  // namespace

CPropertyIndex::CPropertyIndex(const zx::CXmlElement& parent) {
  const CTreeNames& names = TreeNames();
  for (const zx::CXmlElement* pChild = parent.GetFirstChildElement(names.property); pChild;
       pChild = pChild->GetNextElement(names.property)) {
    m_byName.emplace(Key(pChild->GetAttValue(names.name)), pChild);
  }
}

const zx::CXmlElement* CPropertyIndex::Find(const zelstr::CZelStrW& name) const {
  const auto found = m_byName.find(Key(name));
  return found == m_byName.end() ? nullptr : found->second;
}

zx::CXmlElement* CPropertyIndex::FindOrAppend(zx::CXmlElement& parent, const zelstr::CZelStrW& name) {
  if (const zx::CXmlElement* pFound = Find(name)) return const_cast<zx::CXmlElement*>(pFound);
  zx::CXmlElement* pProp = AppendProperty(parent, name);
  m_byName.emplace(Key(name), pProp);
  return pProp;
}

}  // namespace zel::proptree
