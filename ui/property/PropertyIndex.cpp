#include "ui/property/PropertyIndex.h"

#include <functional>
#include <string_view>
#include <utility>

#include "ui/property/PropertyTree.h"
#include "ui/property/PropertyXmlNames.h"
#include "xml/dom/CXmlElement.h"

namespace zel::proptree {

namespace {

// Names compare by their units, all of them, as the lookups always did.
std::wstring_view View(const zelstr::CZelStrW& name) {
  return std::wstring_view(name.c_str(), static_cast<std::size_t>(name.Length()));
}

std::size_t HashOf(const zelstr::CZelStrW& name) { return std::hash<std::wstring_view>()(View(name)); }

}  // namespace

CPropertyIndex::CPropertyIndex(const zx::CXmlElement& parent) : m_parent(parent) {}

void CPropertyIndex::Build() const {
  if (m_built) return;
  m_built = true;
  const CTreeNames& names = TreeNames();
  std::size_t count = 0;
  FindChild(m_parent, names.property, [&](const zx::CXmlElement&) {
    ++count;
    return false;
  });
  Reserve(count);
  FindChild(m_parent, names.property, [&](const zx::CXmlElement& child) {
    const zelstr::CZelStrW name = child.GetAttValue(names.name);
    const std::size_t hash = HashOf(name);
    if (!SlotOf(name, hash).pProperty) Insert(hash, name, &child);
    return false;
  });
}

const CPropertyIndex::CSlot& CPropertyIndex::SlotOf(const zelstr::CZelStrW& name, std::size_t hash) const {
  const std::size_t mask = m_slots.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const CSlot& slot = m_slots[i];
    if (!slot.pProperty || (slot.hash == hash && View(slot.name) == View(name))) return slot;
  }
}

void CPropertyIndex::Insert(std::size_t hash, const zelstr::CZelStrW& name, const zx::CXmlElement* pProperty) const {
  Reserve(m_count + 1);
  const std::size_t mask = m_slots.size() - 1;
  std::size_t i = hash & mask;
  while (m_slots[i].pProperty) i = (i + 1) & mask;
  m_slots[i] = CSlot{hash, name, pProperty};
  ++m_count;
}

void CPropertyIndex::Reserve(std::size_t count) const {
  std::size_t size = 8;
  while (size < 2 * count) size *= 2;
  if (size <= m_slots.size()) return;
  std::vector<CSlot> old(size);
  old.swap(m_slots);
  const std::size_t mask = size - 1;
  for (CSlot& slot : old) {
    if (!slot.pProperty) continue;
    std::size_t i = slot.hash & mask;
    while (m_slots[i].pProperty) i = (i + 1) & mask;
    m_slots[i] = std::move(slot);
  }
}

const zx::CXmlElement* CPropertyIndex::Find(const zelstr::CZelStrW& name) const {
  Build();
  return SlotOf(name, HashOf(name)).pProperty;
}

zx::CXmlElement* CPropertyIndex::FindOrAppend(zx::CXmlElement& parent, const zelstr::CZelStrW& name) {
  Build();
  const std::size_t hash = HashOf(name);
  if (const zx::CXmlElement* pFound = SlotOf(name, hash).pProperty) return const_cast<zx::CXmlElement*>(pFound);
  zx::CXmlElement* pProp = AppendProperty(parent, name);
  Insert(hash, name, pProp);
  return pProp;
}

}  // namespace zel::proptree
