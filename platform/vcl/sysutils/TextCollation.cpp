// Japanese collation over ICU: comparisons and the sort keys a sort keeps
// come from one collator, so both order texts the same way.
#include "sysutils/TextCollation.h"

#include <QtCore/QString>

#include <unicode/ucol.h>

#include <cstdint>

namespace Sysutils {
namespace {

class TIcuCollator {
 public:
  explicit TIcuCollator(UColAttributeValue strength) {
    UErrorCode status = U_ZERO_ERROR;
    m_Collator = ucol_open("ja_JP", &status);
    if (U_FAILURE(status)) {
      m_Collator = nullptr;
      return;
    }
    ucol_setAttribute(m_Collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ucol_setAttribute(m_Collator, UCOL_STRENGTH, strength, &status);
  }
  ~TIcuCollator() {
    if (m_Collator) ucol_close(m_Collator);
  }
  TIcuCollator(const TIcuCollator&) = delete;
  TIcuCollator& operator=(const TIcuCollator&) = delete;

  // Null when ICU has no collation data: texts then order by code units.
  const UCollator* Get() const { return m_Collator; }

 private:
  UCollator* m_Collator;
};

// A collator serves one thread at a time: each thread keeps its own pair.
const UCollator* IcuCollator(bool caseSensitive) {
  thread_local const TIcuCollator sensitive(UCOL_DEFAULT_STRENGTH);
  thread_local const TIcuCollator insensitive(UCOL_SECONDARY);
  return caseSensitive ? sensitive.Get() : insensitive.Get();
}

const UChar* CollatedUnits(const QString& text) { return reinterpret_cast<const UChar*>(text.utf16()); }

}  // namespace

int Collate(const QString& a, const QString& b, bool caseSensitive) {
  const UCollator* collator = IcuCollator(caseSensitive);
  if (!collator) return QString::compare(a, b, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
  const UCollationResult result = ucol_strcoll(collator, CollatedUnits(a), static_cast<int32_t>(a.size()),
                                               CollatedUnits(b), static_cast<int32_t>(b.size()));
  return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

TCollationKey::TCollationKey(const QString& text) {
  const UCollator* collator = IcuCollator(true);
  if (!collator) {
    // Code units high byte first order as QString::compare does.
    for (const QChar c : text) {
      m_Key += static_cast<char>(c.unicode() >> 8);
      m_Key += static_cast<char>(c.unicode() & 0xFF);
    }
  } else {
    const int32_t length = static_cast<int32_t>(text.size());
    std::uint8_t buffer[128];
    const int32_t size = ucol_getSortKey(collator, CollatedUnits(text), length, buffer, sizeof buffer);
    // The size counts the key's closing 0, which orders nothing.
    if (size <= static_cast<int32_t>(sizeof buffer)) {
      m_Key.assign(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(size > 0 ? size - 1 : 0));
    } else {
      m_Key.resize(static_cast<std::size_t>(size));
      ucol_getSortKey(collator, CollatedUnits(text), length, reinterpret_cast<std::uint8_t*>(&m_Key[0]), size);
      m_Key.resize(static_cast<std::size_t>(size - 1));
    }
  }
  for (std::size_t i = 0; i < 8; ++i)
    m_Head = m_Head << 8 | (i < m_Key.size() ? static_cast<std::uint8_t>(m_Key[i]) : 0u);
}

}  // namespace Sysutils
