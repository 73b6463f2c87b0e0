#pragma once
#include <cstdint>
#include <string>

#include "system/AnsiString.h"

class QString;

namespace Sysutils {

// Below 0, 0 or above 0 as the Japanese collation orders the two texts;
// without case, upper and lower case are the same.
int Collate(const QString& a, const QString& b, bool caseSensitive);

// A text's place in AnsiCompareStr's order, worked out once: a sort that
// compares each text many times then converts and collates nothing more.
class TCollationKey {
 public:
  // text as a Qt string.
  explicit TCollationKey(const QString& text);
  // Below 0, 0 or above 0 as the collation orders the two texts.
  int Compare(const TCollationKey& other) const {
    if (m_Head != other.m_Head) return m_Head < other.m_Head ? -1 : 1;
    return m_Key.compare(other.m_Key);
  }

 private:
  // The collation's sort key: its bytes order as the texts do.
  std::string m_Key;
  // Its first 8 bytes as a number, first byte highest, 0 beyond the key's
  // end: most comparisons end here, without reaching for the key itself.
  std::uint64_t m_Head = 0;
};

// AnsiCompareStr of a and b, whose keys the caller holds.
int AnsiCompareStr(const AnsiString& a, const TCollationKey& ka, const AnsiString& b, const TCollationKey& kb);

}  // namespace Sysutils
