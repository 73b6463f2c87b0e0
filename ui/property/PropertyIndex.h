#pragma once
#include <string_view>
#include <unordered_map>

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
// change before that but through FindOrAppend.
class CPropertyIndex {
 public:
  explicit CPropertyIndex(const zx::CXmlElement& parent);
  CPropertyIndex(const CPropertyIndex&) = delete;
  CPropertyIndex& operator=(const CPropertyIndex&) = delete;

  const zx::CXmlElement* Find(const zelstr::CZelStrW& name) const;
  // The property of that name, appended to the parent when missing.
  zx::CXmlElement* FindOrAppend(zx::CXmlElement& parent, const zelstr::CZelStrW& name);

 private:
  // The key views the held name, which keeps its text whatever happens to
  // the attribute it came from.
  struct CEntry {
    zelstr::CZelStrW name;
    const zx::CXmlElement* pProperty;
  };
  void Add(const zelstr::CZelStrW& name, const zx::CXmlElement* pProperty) const;
  void Build() const;

  const zx::CXmlElement& m_parent;
  mutable bool m_built = false;
  mutable std::unordered_map<std::wstring_view, CEntry> m_byName;
};

}  // namespace zel::proptree
