/*
 * Turns a count of seconds since 1970 UTC into packed local date and time numbers and back,
 * leaving the time-zone rules to mktime and localtime_r. Calendar parts are not stored: each
 * getter splits m_Time afresh through Local. Setters and month moves pack a new date and time
 * number and assign an object built by the checking constructor, while moves by days or smaller
 * units add seconds in Shift. Both paths assign m_Time after their checks, so a throw leaves the
 * old value in place.
 */
#include "base/time/ZelDatetime.h"

#include <ctime>
#include <stdexcept>

static_assert(sizeof(std::time_t) == 8, "the seconds count must outlive January 2038");

namespace {

// Both limits are inclusive. With years of four digits the largest date number is 99991231, which
// fits in 32 bits.
constexpr std::int32_t kFirstYear = 1970;
constexpr std::int32_t kLastYear = 9999;

// Converts local calendar parts with mktime; the daylight-saving flag is left
// to mktime, so a summer date keeps the hour it was given.
bool MakeLocal(std::int32_t date, std::int32_t time, std::tm& parts, std::int64_t& seconds) {
  parts = std::tm{};
  // tm_year counts from 1900 and tm_mon from 0, so 20240229 becomes 124, 1 and 29.
  parts.tm_year = date / 10000 - 1900;
  parts.tm_mon = date / 100 % 100 - 1;
  parts.tm_mday = date % 100;
  parts.tm_hour = time / 10000;
  parts.tm_min = time / 100 % 100;
  parts.tm_sec = time % 100;
  parts.tm_isdst = -1;
  parts.tm_wday = -1;  // mktime fills it only on success; -1 is also a valid count
  // mktime also rewrites parts in normalised form, which lets the constructor judge the year that
  // really results.
  seconds = std::mktime(&parts);
  return parts.tm_wday != -1;
}

// Splits a seconds count into local parts. localtime_r fills the caller's own buffer, so threads
// do not share a result; it answers null when the year does not fit in tm_year, and the error then
// carries the calling method's name from what.
std::tm Local(std::int64_t seconds, const char* what) {
  const std::time_t t = seconds;
  std::tm parts{};
  if (localtime_r(&t, &parts) == nullptr) throw std::runtime_error(what);
  return parts;
}

// Gives a range limit as a seconds count. It depends on the process's time zone: the start of 1970
// is 0 in UTC but -32400 at nine hours east of it.
std::int64_t Bound(std::int32_t date, std::int32_t time) {
  std::tm parts;
  std::int64_t seconds = 0;
  MakeLocal(date, time, parts, seconds);
  return seconds;
}

zelstr::CZelStr Number(const char* format, int value) {
  zelstr::CZelStr text;
  text.Format(format, value);
  return text;
}

}  // namespace

CZelDatetime::CZelDatetime(std::int32_t date, std::int32_t time) {
  std::tm parts;
  std::int64_t seconds = 0;
  // The year is tested after normalisation: 19691232 is accepted as 1 January 1970, while 99991232
  // rolls into the year 10000 and throws.
  if (!MakeLocal(date, time, parts, seconds) || parts.tm_year + 1900 < kFirstYear ||
      parts.tm_year + 1900 > kLastYear)
    throw std::invalid_argument("CZelDatetime::CZelDatetime(long,long)");
  m_Time = seconds;
}

CZelDatetime CZelDatetime::Now() { return CZelDatetime(static_cast<std::int64_t>(std::time(nullptr))); }

std::int32_t CZelDatetime::GetDate() const {
  const std::tm parts = Local(m_Time, "CZelDatetime::GetDate()");
  // Undoes the offsets of MakeLocal, so a number read here can be passed back to the constructor.
  return (parts.tm_year + 1900) * 10000 + (parts.tm_mon + 1) * 100 + parts.tm_mday;
}

std::int32_t CZelDatetime::GetTime() const {
  const std::tm parts = Local(m_Time, "CZelDatetime::GetTime()");
  return parts.tm_hour * 10000 + parts.tm_min * 100 + parts.tm_sec;
}

std::int32_t CZelDatetime::GetDayOfWeek() const {
  // tm_wday is 0 for Sunday, the order in which Format lists its weekday names.
  return Local(m_Time, "CZelDatetime::GetDayOfWeek()").tm_wday;
}

// The order of the tests matters: 2000 is a leap year by the first, 1900 is refused by the second,
// and 2024 reaches the last.
bool CZelDatetime::IsLeapYear(std::int32_t year) {
  if (year % 400 == 0) return true;
  if (year % 100 == 0) return false;
  return year % 4 == 0;
}

std::int32_t CZelDatetime::LastDay(std::int32_t year, std::int32_t month) {
  static const std::int32_t kCommon[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  static const std::int32_t kLeap[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Checked before the table is indexed with month - 1; a year outside 1970-9999 is refused too,
  // although the tables could answer it.
  if (year < kFirstYear || year > kLastYear || month < 1 || month > 12)
    throw std::invalid_argument("CZelDatetime::LastDay()");
  return (IsLeapYear(year) ? kLeap : kCommon)[month - 1];
}

zelstr::CZelStr CZelDatetime::Format(const zelstr::CZelStr& pattern) const {
  static const char* const kWeekdays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kWeekdaysJa[7] = {"日", "月", "火", "水", "木", "金", "土"};
  const std::int32_t date = GetDate();
  const std::int32_t time = GetTime();
  const int year = date / 10000, month = date / 100 % 100, day = date % 100;
  const int hour = time / 10000, minute = time / 100 % 100, second = time % 100;
  const int weekday = GetDayOfWeek();

  // Longer tokens first, the weekday names last, so no inserted text is
  // taken for a token.
  const struct {
    const char* token;
    zelstr::CZelStr value;
  } replacements[] = {
      {"YYYY", Number("%04d", year)},   {"YY", Number("%02d", year % 100)},
      {"MM", Number("%02d", month)},    {"M", Number("%d", month)},
      {"DD", Number("%02d", day)},      {"D", Number("%d", day)},
      {"hh", Number("%02d", hour)},     {"h", Number("%d", hour)},
      {"mm", Number("%02d", minute)},   {"m", Number("%d", minute)},
      {"ss", Number("%02d", second)},   {"s", Number("%d", second)},
      {"ddd", kWeekdays[weekday]},      {"aa", kWeekdaysJa[weekday]},
  };
  // ReplaceAll works in place, so the pattern is copied first. For 29 February 2024, 09:05,
  // "YYYY/M/D hh:mm" becomes "2024/2/29 09:05".
  zelstr::CZelStr text = pattern;
  for (const auto& r : replacements) text.ReplaceAll(r.token, r.value);
  return text;
}

void CZelDatetime::AddYears(std::int32_t n) {
  // Widened before the multiplication, so a large n cannot overflow 32 bits. 29 February 2024 plus
  // one year gives 28 February 2025, as ShiftMonths lowers the day.
  ShiftMonths(static_cast<std::int64_t>(n) * 12, "CZelDatetime::AddYears()");
}

void CZelDatetime::AddMonths(std::int32_t n) { ShiftMonths(n, "CZelDatetime::AddMonths()"); }

void CZelDatetime::AddDays(std::int32_t n) {
  // A day is always 86400 seconds: changes of daylight saving time are not
  // taken into account.
  Shift(static_cast<std::int64_t>(n) * 86400, "CZelDatetime::AddDays()", "CZelDatetime::AddDays()");
}

void CZelDatetime::AddHours(std::int32_t n) {
  Shift(static_cast<std::int64_t>(n) * 3600, "CZelDatetime::AddHours()", "CZelDatetime::AddHours()");
}

void CZelDatetime::AddMinute(std::int32_t n) {
  Shift(static_cast<std::int64_t>(n) * 60, "CZelDatetime::AddMinute()", "CZelDatetime::AddMinute()");
}

void CZelDatetime::AddSecond(std::int32_t n) {
  Shift(n, "CZelDatetime::AddSecond()", "CZelDatetime::AddSecpmd()");
}

// Checked in the direction of the move, so a value built outside the years
// 1970-9999 from a raw count can still be moved back into them.
void CZelDatetime::Shift(std::int64_t seconds, const char* backwards, const char* forwards) {
  const std::int64_t moved = m_Time + seconds;  // amounts are 32-bit: no wrap
  // The first second of 1970 and the last of 9999 can still be reached; one second beyond throws.
  // An amount of zero passes both tests.
  if (seconds < 0 && moved < Bound(kFirstYear * 10000 + 101, 0)) throw std::underflow_error(backwards);
  if (seconds > 0 && moved > Bound(kLastYear * 10000 + 1231, 235959)) throw std::overflow_error(forwards);
  m_Time = moved;
}

void CZelDatetime::ShiftMonths(std::int64_t n, const char* what) {
  const std::int32_t date = GetDate();
  const std::int32_t time = GetTime();
  // Numbers the months from 1 for January 1970, so a move is one addition. 31 January 2024 plus
  // one month gives 54 * 12 + 1 + 1 = 650.
  const std::int64_t months = (date / 10000 - kFirstYear) * 12LL + date / 100 % 100 + n;
  if (months < 1) throw std::underflow_error(what);
  // The highest number is 8030 * 12 = 96360, December 9999. Both tests come before the narrowing
  // cast and before LastDay, which would throw a different exception type.
  if (months > (kLastYear - kFirstYear + 1) * 12LL) throw std::overflow_error(what);
  // Taking 1 off first keeps December in its own year: 12 gives 1970 and month 12. For 650, 649 /
  // 12 is 54 and 649 % 12 is 1, hence February 2024.
  const std::int32_t year = static_cast<std::int32_t>((months - 1) / 12) + kFirstYear;
  const std::int32_t month = static_cast<std::int32_t>((months - 1) % 12) + 1;
  // The day stays, lowered to the end of a shorter month.
  std::int32_t day = date % 100;
  // Without this the constructor would turn 31 February 2024 into 2 March. The lowered day is not
  // remembered: moving back a month from 29 February gives 29 January.
  const std::int32_t last = LastDay(year, month);
  if (day > last) day = last;
  *this = CZelDatetime(year * 10000 + month * 100 + day, time);
}

void CZelDatetime::SetYear(std::int32_t year) {
  if (year < kFirstYear || year > kLastYear) throw std::invalid_argument("CZelDatetime::SetYear()");
  // Month and day are kept as they are, not lowered as in AddYears: 29 February 2024 set to 2023
  // becomes 1 March 2023.
  SetDate(year * 10000 + GetDate() % 10000);
}

void CZelDatetime::SetMonth(std::int32_t month) {
  if (month < 1 || month > 12) throw std::invalid_argument("CZelDatetime::SetMonth()");
  const std::int32_t date = GetDate();
  // 31 January set to month 4 is rebuilt as 31 April and becomes 1 May. When several parts change,
  // the order of the calls therefore matters.
  SetDate(date / 10000 * 10000 + month * 100 + date % 100);
}

void CZelDatetime::SetDay(std::int32_t day) {
  // The limit is 31 for every month; day 31 in April passes and rolls on to 1 May.
  if (day < 1 || day > 31) throw std::invalid_argument("CZelDatetime::SetDay()");
  SetDate(GetDate() / 100 * 100 + day);
}

void CZelDatetime::SetHour(std::int32_t hour) {
  if (hour < 0 || hour > 23) throw std::invalid_argument("CZelDatetime::SetHour()");
  SetTime(hour * 10000 + GetTime() % 10000);
}

void CZelDatetime::SetMinute(std::int32_t minute) {
  if (minute < 0 || minute > 59) throw std::invalid_argument("CZelDatetime::SetMinute()");
  const std::int32_t time = GetTime();
  // Dividing and multiplying by 10000 clears minute and second: 90507 with minute 30 gives 90000 +
  // 3000 + 7 = 93007.
  SetTime(time / 10000 * 10000 + minute * 100 + time % 100);
}

void CZelDatetime::SetSecond(std::int32_t second) {
  if (second < 0 || second > 59) throw std::invalid_argument("CZelDatetime::SetSecond()");
  SetTime(GetTime() / 100 * 100 + second);
}

void CZelDatetime::SetDate(std::int32_t date) { *this = CZelDatetime(date, GetTime()); }

// Has no range check of its own, so 250000 rolls on to 01:00 of the next day.
void CZelDatetime::SetTime(std::int32_t time) { *this = CZelDatetime(GetDate(), time); }
