#include "ui/property/PropertyIndex.h"

#include <utility>

#include "ui/property/PropertyTree.h"
#include "ui/property/PropertyXmlNames.h"
#include "xml/dom/CXmlElement.h"

namespace zel::proptree {

namespace {

std::wstring_view Key(const zelstr::CZelStrW& name) {
  return std::wstring_view(name.c_str(), static_cast<std::size_t>(name.Length()));
}

}  // namespace

CPropertyIndex::CPropertyIndex(const zx::CXmlElement& parent) : m_parent(parent) {}

void CPropertyIndex::Add(const zelstr::CZelStrW& name, const zx::CXmlElement* pProperty) const {
  // Copies of a name share its text, so the key views what the entry holds;
  // a name already there keeps its first property.
  CEntry entry{name, pProperty};
  const std::wstring_view key = Key(entry.name);
  m_byName.emplace(key, std::move(entry));
}

void CPropertyIndex::Build() const {
  if (m_built) return;
  m_built = true;
  const CTreeNames& names = TreeNames();
  FindChild(m_parent, names.property, [&](const zx::CXmlElement& child) {
    Add(child.GetAttValue(names.name), &child);
    return false;
  });
}

const zx::CXmlElement* CPropertyIndex::Find(const zelstr::CZelStrW& name) const {
  Build();
  const auto found = m_byName.find(Key(name));
  return found == m_byName.end() ? nullptr : found->second.pProperty;
}

zx::CXmlElement* CPropertyIndex::FindOrAppend(zx::CXmlElement& parent, const zelstr::CZelStrW& name) {
  if (const zx::CXmlElement* pFound = Find(name)) return const_cast<zx::CXmlElement*>(pFound);
  zx::CXmlElement* pProp = AppendProperty(parent, name);
  Add(name, pProp);
  return pProp;
}

}  // namespace zel::proptree
