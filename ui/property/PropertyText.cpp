#include "ui/property/PropertyText.h"

#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zel::proptext {

namespace {

// Names from a file or the user could be many and long: past these bounds
// they are converted as they come.
constexpr std::size_t kMaxNames = 4096;
constexpr std::size_t kMaxNameLength = 128;

// The last text converted from each of a few addresses: the writers pass
// the same constant texts (names, kinds) at every object, and an address
// whose text still reads the same answers without hashing the text. A
// figure stores some forty names: with fewer slots, names that fall on one
// slot push each other out at every object stored.
constexpr int kRecentBits = 8;

struct CRecent {
  const char* address = nullptr;
  std::string text;
  zelstr::CZelStrW wide;
};

struct CNames {
  CRecent recent[1 << kRecentBits];
  // The constant texts apart from the names, so that neither takes the
  // other's slots: a figure stores some forty names and a kind.
  CRecent recentTexts[1 << kRecentBits];
  std::unordered_map<std::string, zelstr::CZelStrW> all;
  std::string probe;
};

CNames& Names() {
  thread_local CNames names;
  return names;
}

CRecent& RecentSlot(CRecent (&recent)[1 << kRecentBits], const char* text) {
  const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(text));
  return recent[(address * 0x9E3779B97F4A7C15u) >> (64 - kRecentBits)];
}

// The conversion reads up to the first NUL; so does the comparison.
bool Holds(const CRecent& slot, const char* text) {
  return slot.address == text && std::strcmp(slot.text.c_str(), text) == 0;
}

void Keep(CRecent& slot, const char* text, std::string_view key, const zelstr::CZelStrW& wide) {
  slot.address = text;
  slot.text.assign(key);
  slot.wide = wide;
}

// The conversion of a name (or a constant text) for every thread: the
// first kMaxNames of the process are permanent, so that the thousands of
// copies a stored diagram makes of each count no reference. They are never freed, as a
// tree holding one may outlive any thread, and stay reachable from here.
zelstr::CZelStrW SharedName(const std::string& key, const char* name) {
  struct CShared {
    std::mutex lock;
    std::unordered_map<std::string, zelstr::CZelStrW> names;
  };
  static CShared* const shared = new CShared;
  const std::lock_guard<std::mutex> hold(shared->lock);
  const auto found = shared->names.find(key);
  if (found != shared->names.end()) return found->second;
  const zelstr::CZelStrW wide = zelstr::CZelStrW::FromNarrow(name);
  if (shared->names.size() >= kMaxNames) return wide;
  return shared->names.emplace(key, zelstr::CZelStrW::Permanent(wide.c_str())).first->second;
}

// The cached conversion of a name no longer than kMaxNameLength.
const zelstr::CZelStrW& Cached(CNames& names, std::string_view key, const char* name) {
  names.probe.assign(key);
  const auto found = names.all.find(names.probe);
  if (found != names.all.end()) return found->second;
  if (names.all.size() < kMaxNames) return names.all.emplace(names.probe, SharedName(names.probe, name)).first->second;
  // Full: the last one converted is kept aside.
  thread_local zelstr::CZelStrW spare;
  spare = zelstr::CZelStrW::FromNarrow(name);
  return spare;
}

}  // namespace

zelstr::CZelStrW PropertyName(const AnsiString& name) {
  // A string's text moves with the string: no address to remember it by.
  const char* text = name.c_str();
  const std::string_view key(text, std::strlen(text));
  if (key.size() > kMaxNameLength) return zelstr::CZelStrW::FromNarrow(text);
  return Cached(Names(), key, text);
}

zelstr::CZelStrW PropertyName(const char* name) {
  CNames& names = Names();
  CRecent& recent = RecentSlot(names.recent, name);
  if (Holds(recent, name)) return recent.wide;
  const std::string_view key(name, std::strlen(name));
  if (key.size() > kMaxNameLength) return zelstr::CZelStrW::FromNarrow(name);
  const zelstr::CZelStrW& wide = Cached(names, key, name);
  Keep(recent, name, key, wide);
  return wide;
}

zelstr::CZelStrW ConstantText(const char* text) {
  CNames& names = Names();
  CRecent& recent = RecentSlot(names.recentTexts, text);
  if (Holds(recent, text)) return recent.wide;
  const std::string_view key(text, std::strlen(text));
  if (key.size() > kMaxNameLength) return zelstr::CZelStrW::FromNarrow(text);
  // Kept with the names: a kind is stored by every object of its kind.
  const zelstr::CZelStrW wide = SharedName(std::string(key), text);
  Keep(recent, text, key, wide);
  return wide;
}

}  // namespace zel::proptext
