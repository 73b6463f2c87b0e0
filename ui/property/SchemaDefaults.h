#pragma once
#include <cstdint>
#include <vector>

#include "base/string/ZelStr.h"

namespace zx {
class CXmlElement;
}

namespace zel::proptree {

// What the definitions of a schema ask a data tree for: properties with an
// "InitData" and structures, up to their "MinCount" values. Read from the
// schema once, so that binding thousands of saved objects to the one schema
// of their kind does not read every definition again for each; what is
// read is a snapshot, blind to later changes of the schema.
class CSchemaDefaults {
 public:
  // The most elements one filling may create. Minimum counts multiply
  // through nested structures, so a small schema could ask for millions.
  static constexpr std::int64_t kMaxElements = 1000000;

  // The definitions below the schema root.
  explicit CSchemaDefaults(const zx::CXmlElement& schema);
  // The one definition itself, for filling a single property.
  static CSchemaDefaults OfDefinition(const zx::CXmlElement& def);

  // Elements that filling parent would create, at most kMaxElements + 1.
  std::int64_t Count(const zx::CXmlElement& parent) const;
  // Creates them; existing values are never changed, new properties go
  // after the parent's children.
  void Fill(zx::CXmlElement& parent) const;

  struct CRule {
    zelstr::CZelStrW name;
    zelstr::CZelStrW initData;
    int minCount = 0;
    bool isStruct = false;
    // A structure's members that ask for something.
    std::vector<CRule> members;
    // Elements one new value creates with what lies below it, capped.
    std::int64_t perNewValue = 1;
  };

 private:
  CSchemaDefaults() = default;

  std::vector<CRule> m_rules;
};

}  // namespace zel::proptree
