#include "ui/property/PropertyIndex.h"

#include <functional>
#include <string_view>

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

CPropertyIndex::CPropertyIndex(const zx::CXmlElement& parent) {
  const CTreeNames& names = TreeNames();
  std::size_t count = 0;
  for (const zx::CXmlElement* pChild = parent.GetFirstChildElement(names.property); pChild;
       pChild = pChild->GetNextElement(names.property)) {
    ++count;
  }
  Reserve(count);
  for (const zx::CXmlElement* pChild = parent.GetFirstChildElement(names.property); pChild;
       pChild = pChild->GetNextElement(names.property)) {
    const zelstr::CZelStrW name = pChild->GetAttValue(names.name);
    const std::size_t hash = HashOf(name);
    if (!SlotOf(name, hash).property) Insert(hash, pChild);
  }
}

const CPropertyIndex::CSlot& CPropertyIndex::SlotOf(const zelstr::CZelStrW& name, std::size_t hash) const {
  const std::size_t mask = m_slots.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const CSlot& slot = m_slots[i];
    if (!slot.property) return slot;
    if (slot.hash == hash && View(slot.property->GetAttValue(TreeNames().name)) == View(name)) return slot;
  }
}

void CPropertyIndex::Insert(std::size_t hash, const zx::CXmlElement* property) {
  Reserve(m_count + 1);
  const std::size_t mask = m_slots.size() - 1;
  std::size_t i = hash & mask;
  while (m_slots[i].property) i = (i + 1) & mask;
  m_slots[i] = CSlot{hash, property};
  ++m_count;
}

void CPropertyIndex::Reserve(std::size_t count) {
  std::size_t size = 8;
  while (size < 2 * count) size *= 2;
  if (size <= m_slots.size()) return;
  std::vector<CSlot> old(size, CSlot{0, nullptr});
  old.swap(m_slots);
  const std::size_t mask = size - 1;
  for (const CSlot& slot : old) {
    if (!slot.property) continue;
    std::size_t i = slot.hash & mask;
    while (m_slots[i].property) i = (i + 1) & mask;
    m_slots[i] = slot;
  }
}

const zx::CXmlElement* CPropertyIndex::Find(const zelstr::CZelStrW& name) const {
  return SlotOf(name, HashOf(name)).property;
}

zx::CXmlElement* CPropertyIndex::FindOrAppend(zx::CXmlElement& parent, const zelstr::CZelStrW& name) {
  const std::size_t hash = HashOf(name);
  if (const zx::CXmlElement* pFound = SlotOf(name, hash).property) return const_cast<zx::CXmlElement*>(pFound);
  zx::CXmlElement* pProp = AppendProperty(parent, name);
  Insert(hash, pProp);
  return pProp;
}

}  // namespace zel::proptree
