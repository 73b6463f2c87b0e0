#include "ui/property/PropertyIndex.h"

#include <algorithm>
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

std::size_t HashOf(std::wstring_view name) { return std::hash<std::wstring_view>()(name); }

// A property's "Name", empty when it has none.
std::wstring_view NameOf(const zx::CXmlElement& property) {
  const zx::CXmlAttribute* pName = property.FindAtt(TreeNames().name);
  return pName ? View(pName->m_value) : std::wstring_view();
}

// Tables that indexes of this thread gave back, for the next ones, by size
// (8 slots, 16, ... 4096): a table for a few dozen properties is big enough
// that each request of a new one makes malloc tidy all its free lists, which
// cost more than the filling. Nested structures hold a few at once; no table
// of a hostile size is kept.
constexpr std::size_t kSizeClasses = 10;
constexpr std::size_t kSparePerClass = 4;

std::size_t SizeClassOf(std::size_t slots) {
  std::size_t sizeClass = 0;
  while ((std::size_t{8} << sizeClass) < slots) ++sizeClass;
  return sizeClass;
}

}  // namespace

std::vector<CPropertyIndex::CTable>* CPropertyIndex::SpareTables() {
  thread_local std::vector<CTable> spare[kSizeClasses];
  return spare;
}

CPropertyIndex::CTable CPropertyIndex::TakeTable(std::size_t size) {
  const std::size_t sizeClass = SizeClassOf(size);
  CTable table;
  if (sizeClass < kSizeClasses && !SpareTables()[sizeClass].empty()) {
    std::vector<CTable>& spare = SpareTables()[sizeClass];
    table.swap(spare.back());
    spare.pop_back();
  } else {
    table.assign(size, CSlot{0, nullptr});
  }
  return table;
}

void CPropertyIndex::GiveBack(CTable& table) {
  if (table.empty()) return;
  const std::size_t sizeClass = SizeClassOf(table.size());
  if (sizeClass >= kSizeClasses) return;
  std::vector<CTable>& spare = SpareTables()[sizeClass];
  if (spare.size() >= kSparePerClass) return;
  std::fill(table.begin(), table.end(), CSlot{0, nullptr});
  spare.push_back(std::move(table));
}

CPropertyIndex::CPropertyIndex(const zx::CXmlElement& parent, std::size_t expected)
    : m_parent(parent), m_expected(expected) {}

CPropertyIndex::~CPropertyIndex() { GiveBack(m_slots); }

void CPropertyIndex::Build() const {
  if (m_built) return;
  m_built = true;
  const CTreeNames& names = TreeNames();
  std::size_t count = 0;
  FindChild(m_parent, names.property, [&](const zx::CXmlElement&) {
    ++count;
    return false;
  });
  Reserve(std::max(count, m_expected));
  FindChild(m_parent, names.property, [&](const zx::CXmlElement& child) {
    const std::wstring_view name = NameOf(child);
    const std::size_t hash = HashOf(name);
    CSlot& slot = SlotOf(name, hash);
    if (!slot.pProperty) Insert(slot, hash, &child);
    return false;
  });
}

CPropertyIndex::CSlot& CPropertyIndex::SlotOf(std::wstring_view name, std::size_t hash) const {
  const std::size_t mask = m_slots.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    CSlot& slot = m_slots[i];
    if (!slot.pProperty || (slot.hash == hash && NameOf(*slot.pProperty) == name)) return slot;
  }
}

void CPropertyIndex::Insert(CSlot& free, std::size_t hash, const zx::CXmlElement* pProperty) const {
  const std::size_t size = m_slots.size();
  Reserve(m_count + 1);
  ++m_count;
  // Unless the table grew, the search already found where probing would end.
  if (m_slots.size() == size) {
    free = CSlot{hash, pProperty};
    return;
  }
  const std::size_t mask = m_slots.size() - 1;
  std::size_t i = hash & mask;
  while (m_slots[i].pProperty) i = (i + 1) & mask;
  m_slots[i] = CSlot{hash, pProperty};
}

void CPropertyIndex::Reserve(std::size_t count) const {
  std::size_t size = 8;
  while (size < 2 * count) size *= 2;
  if (size <= m_slots.size()) return;
  CTable old = TakeTable(size);
  old.swap(m_slots);
  const std::size_t mask = m_slots.size() - 1;
  for (const CSlot& slot : old) {
    if (!slot.pProperty) continue;
    std::size_t i = slot.hash & mask;
    while (m_slots[i].pProperty) i = (i + 1) & mask;
    m_slots[i] = slot;
  }
  GiveBack(old);
}

const zx::CXmlElement* CPropertyIndex::Find(const zelstr::CZelStrW& name) const {
  Build();
  const std::wstring_view wanted = View(name);
  return SlotOf(wanted, HashOf(wanted)).pProperty;
}

zx::CXmlElement* CPropertyIndex::FindOrAppend(zx::CXmlElement& parent, const zelstr::CZelStrW& name) {
  Build();
  const std::size_t hash = HashOf(View(name));
  CSlot& slot = SlotOf(View(name), hash);
  if (slot.pProperty) return const_cast<zx::CXmlElement*>(slot.pProperty);
  zx::CXmlElement* pProp = AppendProperty(parent, name);
  Insert(slot, hash, pProp);
  return pProp;
}

}  // namespace zel::proptree
