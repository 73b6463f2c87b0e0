#include "ui/property/PropertyText.h"

#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zel::proptext {

namespace {

// Names from a file or the user could be many and long: past these bounds
// they are converted as they come.
constexpr std::size_t kMaxNames = 4096;
constexpr std::size_t kMaxNameLength = 128;

}  // namespace

zelstr::CZelStrW PropertyName(const AnsiString& name) { return PropertyName(name.c_str()); }

zelstr::CZelStrW PropertyName(const char* name) {
  // The conversion reads up to the first NUL; so does the key.
  const std::string_view key(name, std::strlen(name));
  if (key.size() > kMaxNameLength) return zelstr::CZelStrW::FromNarrow(name);
  thread_local std::unordered_map<std::string, zelstr::CZelStrW> names;
  thread_local std::string probe;
  probe.assign(key);
  const auto found = names.find(probe);
  if (found != names.end()) return found->second;
  zelstr::CZelStrW wide = zelstr::CZelStrW::FromNarrow(name);
  if (names.size() < kMaxNames) names.emplace(probe, wide);
  return wide;
}

}  // namespace zel::proptext
