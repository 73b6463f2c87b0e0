#pragma once
// The whole contents of a string, embedded NULs included, for comparisons.
#include <string>

#include "base/string/ZelStr.h"

inline std::string Bytes(const zelstr::CZelStr& s) {
  return std::string(s.c_str(), static_cast<std::size_t>(s.Length()));
}
inline std::wstring Units(const zelstr::CZelStrW& s) {
  return std::wstring(s.c_str(), static_cast<std::size_t>(s.Length()));
}
