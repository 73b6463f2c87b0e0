#pragma once
#include <list>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/string/ZelStr.h"

namespace zx {

// A short most-recently-used list of texts: Get hands out the equal text the
// cache already holds, so recurring names and values share one buffer. An
// index over the texts (each up to its first NUL) finds an entry without
// walking the list.
//
// The first permanentTexts texts a cache makes (each without a NUL unit) are
// permanent: names that trees copy by the million then count no references.
// The bound keeps small what texts read from anywhere leave behind.
template <class T>
class CParseCache {
 public:
  explicit CParseCache(int maxEntries, int permanentTexts = 0)
      : m_maxEntries(maxEntries), m_permanentLeft(permanentTexts) {
    m_index.reserve(static_cast<std::size_t>(maxEntries) + 1);
  }
  virtual ~CParseCache() {}
  CParseCache(const CParseCache&) = delete;
  CParseCache& operator=(const CParseCache&) = delete;

  // The cached entry equal to value, now the most recently used one.
  // Callers copy the result at once.
  const T& Get(const T& value) {
    return Find(KeyOf(value), [&value] { return value; });
  }

  using Unit = std::remove_const_t<std::remove_pointer_t<decltype(std::declval<const T&>().c_str())>>;
  // The same for the text of n units at text, which is copied into a new
  // string only when the cache does not hold it yet.
  const T& Get(const Unit* text, int n) {
    const Key range(text, static_cast<std::size_t>(n));
    return Find(range.substr(0, range.find(Unit(0))), [text, n] { return T(text, n); });
  }

 private:
  template <class TMake>
  const T& Find(const std::basic_string_view<Unit>& key, const TMake& make) {
    const auto found = m_index.find(key);
    if (found == m_index.end()) {
      m_entries.push_front(Made(make()));
      m_index.emplace(KeyOf(m_entries.front()), m_entries.begin());
      if (static_cast<int>(m_entries.size()) > m_maxEntries) {
        m_index.erase(KeyOf(m_entries.back()));
        m_entries.pop_back();
      }
    } else if (found->second != m_entries.begin()) {
      m_entries.splice(m_entries.begin(), m_entries, found->second);
    }
    return m_entries.front();
  }

  T Made(T text) {
    const std::size_t length = static_cast<std::size_t>(text.Length());
    if (m_permanentLeft == 0 || std::char_traits<Unit>::length(text.c_str()) != length) return text;
    --m_permanentLeft;
    T permanent = T::Permanent(text.c_str());
    // Kept where a leak check finds them after the cache has let them go.
    static std::vector<T>* const kept = new std::vector<T>;
    kept->push_back(permanent);
    return permanent;
  }

  // Texts compare as C texts: up to the first NUL. A key views the buffer
  // of an entry, which the entry keeps unchanged while it is cached.
  using Key = std::basic_string_view<Unit>;
  static Key KeyOf(const T& text) { return Key(text.c_str()); }

  int m_maxEntries;
  int m_permanentLeft;
  std::list<T> m_entries;
  std::unordered_map<Key, typename std::list<T>::iterator> m_index;
};

// The process-wide caches, each made on first use (one thread at a time).
CParseCache<zelstr::CZelStrW>& ElementNameCache();     // 200 entries, 1024 permanent texts
CParseCache<zelstr::CZelStrW>& AttributeNameCache();   // 250 entries, 1024 permanent texts
CParseCache<zelstr::CZelStrW>& NameCache();            // 200 entries
CParseCache<zelstr::CZelStrW>& AttributeValueCache();  // 350 entries

}  // namespace zx
