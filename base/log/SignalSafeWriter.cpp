/*
 * Formats text, numbers and a time stamp into a fixed buffer and sends it out with write(2), using
 * no allocation, lock or stdio, as a signal handler requires. The formatters all store through
 * Byte, which flushes a full buffer; a shorter remainder waits for Flush, which the crash report
 * calls before ending the process.
 */
#include "base/log/SignalSafeWriter.h"

#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace {

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void CivilFromDays(long days, long& year, int& month, int& day) {
  // Counts from 0000-03-01, so a leap day is the last day of its year. Day 0 becomes 719468: era
  // 4, yoe 369, doy 306, mp 10, hence 1970-01-01.
  days += 719468;
  const long era = (days >= 0 ? days : days - 146096) / 146097;
  const long doe = days - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = yoe + era * 400 + (month <= 2 ? 1 : 0);
}

}  // namespace

void CSignalSafeWriter::Byte(char c) {
  if (m_nUsed == sizeof m_Buffer) Flush();
  m_Buffer[m_nUsed++] = c;
}

CSignalSafeWriter& CSignalSafeWriter::Text(const char* text) {
  if (text)
    while (*text) Byte(*text++);
  return *this;
}

CSignalSafeWriter& CSignalSafeWriter::Text(const char* text, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) Byte(text[i]);
  return *this;
}

CSignalSafeWriter& CSignalSafeWriter::Dec(long value) {
  char digits[24];
  int n = 0;
  // Negated as unsigned, because the lowest long has no positive counterpart.
  unsigned long magnitude = value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude);
  if (value < 0) Byte('-');
  while (n) Byte(digits[--n]);
  return *this;
}

CSignalSafeWriter& CSignalSafeWriter::Hex(unsigned long value, int digits, bool upper) {
  const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  char out[16];
  int n = 0;
  do {
    out[n++] = set[value & 0xF];
    value >>= 4;
  } while (value);
  // The width is a minimum: longer values are written whole.
  for (int pad = digits - n; pad > 0; --pad) Byte('0');
  while (n) Byte(out[--n]);
  return *this;
}

CSignalSafeWriter& CSignalSafeWriter::Timestamp(long utcOffset) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const long local = static_cast<long>(now.tv_sec) + utcOffset;
  long days = local / 86400;
  long seconds = local % 86400;
  // Division truncates towards zero, so a local time before 1970 needs a borrow: -3600 becomes day
  // -1, 23:00.
  if (seconds < 0) {
    seconds += 86400;
    --days;
  }
  long year;
  int month, day;
  CivilFromDays(days, year, month, day);
  auto two = [this](long v) { Byte(static_cast<char>('0' + v / 10)); Byte(static_cast<char>('0' + v % 10)); };
  Dec(year);
  Byte('-');
  two(month);
  Byte('-');
  two(day);
  Byte(' ');
  two(seconds / 3600);
  Byte(':');
  two(seconds / 60 % 60);
  Byte(':');
  two(seconds % 60);
  Byte('.');
  const long ms = now.tv_nsec / 1000000;
  Byte(static_cast<char>('0' + ms / 100));
  two(ms % 100);
  Byte(' ');
  return *this;
}

void CSignalSafeWriter::Flush() {
  std::size_t done = 0;
  while (done < m_nUsed) {
    const ssize_t n = ::write(m_nFd, m_Buffer + done, m_nUsed - done);
    if (n < 0 && errno == EINTR) continue;
    // Any other failure drops the rest, as there is nowhere to report it.
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  // Emptied even after a failure, so Byte always finds room.
  m_nUsed = 0;
}
