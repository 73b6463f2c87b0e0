#pragma once
#include <list>

#include "base/string/ZelStr.h"

namespace zx {

// A short most-recently-used list of texts: Get hands out the equal text the
// cache already holds, so recurring names and values share one buffer.
template <class T>
class CParseCache {
 public:
  explicit CParseCache(int maxEntries) : m_maxEntries(maxEntries) {}
  virtual ~CParseCache() {}
  CParseCache(const CParseCache&) = delete;
  CParseCache& operator=(const CParseCache&) = delete;

  // The cached entry equal to value, now the most recently used one.
  // Callers copy the result at once.
  const T& Get(const T& value) {
    typename std::list<T>::iterator it = m_entries.begin();
    while (it != m_entries.end() && !(*it == value)) ++it;
    if (it == m_entries.end()) {
      m_entries.push_front(value);
      if (static_cast<int>(m_entries.size()) > m_maxEntries) m_entries.pop_back();
    } else if (it != m_entries.begin()) {
      m_entries.splice(m_entries.begin(), m_entries, it);
    }
    return m_entries.front();
  }

 private:
  int m_maxEntries;
  std::list<T> m_entries;
};

// The process-wide caches, each made on first use (one thread at a time).
CParseCache<zelstr::CZelStrW>& ElementNameCache();     // 200 entries
CParseCache<zelstr::CZelStrW>& AttributeNameCache();   // 250 entries
CParseCache<zelstr::CZelStrW>& NameCache();            // 200 entries
CParseCache<zelstr::CZelStrW>& AttributeValueCache();  // 350 entries

}  // namespace zx
