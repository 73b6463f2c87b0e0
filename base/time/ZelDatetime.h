#pragma once
#include <cstdint>

#include "base/string/ZelStr.h"

// A local date and time with second resolution, kept as seconds since
// 1970-01-01 00:00:00 UTC in 64 bits, so it runs past January 2038. Dates
// are built and changed within the years 1970 to 9999 of the process's time
// zone.
//
// A date number is year * 10000 + month * 100 + day; a time number is
// hour * 10000 + minute * 100 + second. Days of the week run from 0 (Sunday)
// to 6 (Saturday).
class CZelDatetime {
 public:
  CZelDatetime() = default;
  // Out-of-range parts are normalised (31 February becomes 2 or 3 March);
  // throws std::invalid_argument when the result leaves the years 1970-9999.
  CZelDatetime(std::int32_t date, std::int32_t time);
  explicit CZelDatetime(std::int64_t seconds) : m_Time(seconds) {}

  static CZelDatetime Now();

  friend bool operator==(const CZelDatetime& a, const CZelDatetime& b) { return a.m_Time == b.m_Time; }
  friend bool operator!=(const CZelDatetime& a, const CZelDatetime& b) { return a.m_Time != b.m_Time; }
  friend bool operator<(const CZelDatetime& a, const CZelDatetime& b) { return a.m_Time < b.m_Time; }
  friend bool operator>(const CZelDatetime& a, const CZelDatetime& b) { return a.m_Time > b.m_Time; }
  friend bool operator<=(const CZelDatetime& a, const CZelDatetime& b) { return a.m_Time <= b.m_Time; }
  friend bool operator>=(const CZelDatetime& a, const CZelDatetime& b) { return a.m_Time >= b.m_Time; }

  std::int32_t GetDate() const;
  std::int32_t GetTime() const;
  std::int32_t GetYear() const { return GetDate() / 10000; }
  std::int32_t GetMonth() const { return GetDate() / 100 % 100; }
  std::int32_t GetDay() const { return GetDate() % 100; }
  std::int32_t GetHour() const { return GetTime() / 10000; }
  std::int32_t GetMinute() const { return GetTime() / 100 % 100; }
  std::int32_t GetSecond() const { return GetTime() % 100; }
  std::int32_t GetDayOfWeek() const;

  static bool IsLeapYear(std::int32_t year);
  static std::int32_t LastDay(std::int32_t year, std::int32_t month);

  // Replaces the tokens YYYY YY MM M DD D hh h mm m ss s ddd aa, in that
  // order, at every occurrence; every other character is copied.
  zelstr::CZelStr Format(const zelstr::CZelStr& pattern) const;

  // A negative amount goes back. Leaving the years 1970-9999 throws
  // std::underflow_error or std::overflow_error and changes nothing.
  void AddYears(std::int32_t n);
  void AddMonths(std::int32_t n);
  void AddDays(std::int32_t n);
  void AddHours(std::int32_t n);
  void AddMinute(std::int32_t n);
  void AddSecond(std::int32_t n);

  // Range-checked (std::invalid_argument), then rebuilt from the other parts.
  void SetYear(std::int32_t year);
  void SetMonth(std::int32_t month);
  void SetDay(std::int32_t day);
  void SetHour(std::int32_t hour);
  void SetMinute(std::int32_t minute);
  void SetSecond(std::int32_t second);
  void SetDate(std::int32_t date);
  void SetTime(std::int32_t time);

 private:
  void Shift(std::int64_t seconds, const char* backwards, const char* forwards);
  void ShiftMonths(std::int64_t n, const char* what);

  std::int64_t m_Time = 0;
};
