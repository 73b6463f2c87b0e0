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
// product. One table of slots, no allocation per property: every list copy
// builds a few of these.
class CPropertyIndex {
 public:
  explicit CPropertyIndex(const zx::CXmlElement& parent);
  CPropertyIndex(const CPropertyIndex&) = delete;
  CPropertyIndex& operator=(const CPropertyIndex&) = delete;

  const zx::CXmlElement* Find(const zelstr::CZelStrW& name) const;
  // The property of that name, appended to the parent when missing.
  zx::CXmlElement* FindOrAppend(zx::CXmlElement& parent, const zelstr::CZelStrW& name);

 private:
  struct CSlot {
    std::size_t hash;
    const zx::CXmlElement* property;  // null: free
  };
  // The slot holding that name, or the free slot where it would go.
  const CSlot& SlotOf(const zelstr::CZelStrW& name, std::size_t hash) const;
  // Enters a property whose name is not held yet.
  void Insert(std::size_t hash, const zx::CXmlElement* property);
  void Reserve(std::size_t count);

  std::vector<CSlot> m_slots;  // a power of two, at most half full
  std::size_t m_count = 0;
};

}  // namespace zel::proptree
