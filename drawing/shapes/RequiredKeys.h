#pragma once
#include <cstddef>

#include "ui/property/ZelPropertyDataList.h"

namespace TUML {

// Finds the values of all keys a shape requires at the top level of the
// list before any of them is read, so that a refused list changes nothing
// of the shape's own data. False when one is missing.
template <std::size_t N>
bool FindRequiredKeys(const TZelPropertyDataList* list, const char* const (&keys)[N],
                      const zx::CXmlElement* (&values)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    if (!(values[i] = list->FindPropDataElement(keys[i]))) return false;
  return true;
}

}  // namespace TUML
