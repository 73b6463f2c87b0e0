#pragma once
#include <cstddef>
#include <functional>
#include <string_view>

#include "system/AnsiString.h"

namespace zel {

// The bytes of the text, without a copy: for hashed lookups by ID.
inline std::string_view AnsiView(const AnsiString& text) {
  return std::string_view(text.c_str(), static_cast<std::size_t>(text.Length()));
}

inline std::size_t AnsiHash(const AnsiString& text) { return std::hash<std::string_view>()(AnsiView(text)); }

}  // namespace zel
