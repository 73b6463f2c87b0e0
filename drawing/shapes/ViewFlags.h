#pragma once
#include <array>
#include <cstddef>

#include "drawing/PropertyValue.h"
#include "ui/property/ZelPropertyDataList.h"

namespace TUML {

// One display switch of a shape and the key it is kept under.
struct CViewFlag {
  const char* key;
  bool* value;
};

// Writes the switches into the group "ViewFlags", in the given order.
template <std::size_t N>
void SaveViewFlags(TZelPropertyDataList* list, const char* group, const std::array<CViewFlag, N>& flags) {
  zx::CXmlElement* entry = list->CreateStruct(group);
  for (const CViewFlag& flag : flags) PropertyValue::SetBool(list, flag.key, *flag.value, entry);
}

// Reads the switches from the group, or from the top level of lists written
// before the group existed; a switch that is missing is on.
template <std::size_t N>
void RestoreViewFlags(const TZelPropertyDataList* list, const char* group, const std::array<CViewFlag, N>& flags) {
  const zx::CXmlElement* entry = list->FindPropDataElement(group);
  for (const CViewFlag& flag : flags) {
    const zx::CXmlElement* value = list->FindPropDataElement(flag.key, entry);
    *flag.value = value ? PropertyValue::Bool(value) : true;
  }
}

}  // namespace TUML
