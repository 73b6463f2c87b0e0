#pragma once
#include <string>
#include <unordered_map>

#include "base/string/ZelStr.h"

namespace zx {
class CXmlElement;
}

namespace zel::proptree {

// The "gpdProperty" children of one data parent by "Name", the first of
// each name as the lookups find it: filling a parent with many properties
// from a schema with many definitions then costs their sum, not their
// product.
class CPropertyIndex {
 public:
  explicit CPropertyIndex(const zx::CXmlElement& parent);
  CPropertyIndex(const CPropertyIndex&) = delete;
  CPropertyIndex& operator=(const CPropertyIndex&) = delete;

  const zx::CXmlElement* Find(const zelstr::CZelStrW& name) const;
  // The property of that name, appended to the parent when missing.
  zx::CXmlElement* FindOrAppend(zx::CXmlElement& parent, const zelstr::CZelStrW& name);

 private:
  std::unordered_map<std::wstring, const zx::CXmlElement*> m_byName;
};

}  // namespace zel::proptree
