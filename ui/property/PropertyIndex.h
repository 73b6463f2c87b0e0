#pragma once
#include <cstddef>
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
// change before that but through FindOrAppend. One table of slots, no
// allocation per property: every list copy builds a few of these.
class CPropertyIndex {
 public:
  explicit CPropertyIndex(const zx::CXmlElement& parent);
  CPropertyIndex(const CPropertyIndex&) = delete;
  CPropertyIndex& operator=(const CPropertyIndex&) = delete;

  const zx::CXmlElement* Find(const zelstr::CZelStrW& name) const;
  // The property of that name, appended to the parent when missing.
  zx::CXmlElement* FindOrAppend(zx::CXmlElement& parent, const zelstr::CZelStrW& name);

 private:
  // The slot holds the name, which keeps its text whatever happens to the
  // attribute it came from.
  struct CSlot {
    std::size_t hash = 0;
    zelstr::CZelStrW name;
    const zx::CXmlElement* pProperty = nullptr;  // null: free
  };
  void Build() const;
  // The slot holding that name, or the free slot where it would go.
  const CSlot& SlotOf(const zelstr::CZelStrW& name, std::size_t hash) const;
  // Enters a property whose name is not held yet.
  void Insert(std::size_t hash, const zelstr::CZelStrW& name, const zx::CXmlElement* pProperty) const;
  void Reserve(std::size_t count) const;

  const zx::CXmlElement& m_parent;
  mutable bool m_built = false;
  mutable std::vector<CSlot> m_slots;  // a power of two, at most half full
  mutable std::size_t m_count = 0;
};

}  // namespace zel::proptree
