#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "base/string/ZelStr.h"

namespace zx {
class CXmlElement;
}

namespace zel::proptree {

// The "gpdProperty" children of one data parent by "Name", the first of
// each name as the lookups find it: filling a parent with many properties
// from a schema with many definitions then costs their sum, not their
// product. The children are read at the first lookup, so a filling whose
// definitions ask for nothing does not read them at all; the parent must not
// change before that but through FindOrAppend, and the indexed properties
// keep their names while the index lives. One table of slots, no allocation
// per property, and the tables are reused: every list copy and every stored
// object builds a few of these.
class CPropertyIndex {
 public:
  // expected: how many properties the parent is going to hold, so that a
  // writer filling it does not grow the table step by step.
  explicit CPropertyIndex(const zx::CXmlElement& parent, std::size_t expected = 0);
  CPropertyIndex(const CPropertyIndex&) = delete;
  CPropertyIndex& operator=(const CPropertyIndex&) = delete;
  ~CPropertyIndex();

  const zx::CXmlElement* Find(const zelstr::CZelStrW& name) const;
  // The property of that name, appended to the parent when missing.
  zx::CXmlElement* FindOrAppend(zx::CXmlElement& parent, const zelstr::CZelStrW& name);

 private:
  // A slot's name is that of its property, read when the hashes match.
  struct CSlot {
    std::size_t hash;
    const zx::CXmlElement* pProperty;  // null: free
  };
  using CTable = std::vector<CSlot>;
  void Build() const;
  // The slot holding that name, or the free slot where it would go.
  CSlot& SlotOf(std::wstring_view name, std::size_t hash) const;
  // Enters a property whose name is not held yet into free, the slot its
  // search stopped at, unless the table must grow first (free is then stale).
  void Insert(CSlot& free, std::size_t hash, const zx::CXmlElement* pProperty) const;
  void Reserve(std::size_t count) const;
  // An empty table of at least size slots (a power of two), and the way back.
  static CTable TakeTable(std::size_t size);
  static void GiveBack(CTable& table);
  // The thread's spare tables, a list for each size.
  static std::vector<CTable>* SpareTables();

  const zx::CXmlElement& m_parent;
  mutable bool m_built = false;
  mutable CTable m_slots;  // a power of two, at most half full
  mutable std::size_t m_count = 0;
  std::size_t m_expected;
};

}  // namespace zel::proptree
