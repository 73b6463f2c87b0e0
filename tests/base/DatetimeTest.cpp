/*
 * Checks a date and time value that is built from two packed decimal numbers or from a count of
 * seconds since 1970. Dates are written as year, month, day and times as hour, minute, second, so
 * 20080209 with 70503 is 9 February 2008, 07:05:03. The fixture fixes the time zone before each
 * test and puts the old one back afterwards, because the packed numbers are local time while the
 * count is UTC. Most tests walk a table of cases, often with a pointer to the method under test,
 * and compare the result in packed form.
 */
#include "base/time/ZelDatetime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>

namespace {

// Pins the process's time zone: Japan's rules, with no daylight saving time,
// unless a test asks for another zone.
class DatetimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    m_HadTz = tz != nullptr;
    // Copied, because the setenv in UseZone may invalidate the pointer that getenv returned.
    if (m_HadTz) m_OldTz = tz;
    // POSIX counts offsets west of Greenwich as positive, so JST-9 means nine hours ahead of UTC.
    UseZone("JST-9");
  }
  void TearDown() override {
    // A TZ that was not set must be removed again: an empty value would not mean the same as none.
    if (m_HadTz)
      setenv("TZ", m_OldTz.c_str(), 1);
    else
      unsetenv("TZ");
    // Makes the C library read TZ again, so that later tests do not go on with this test's zone.
    tzset();
  }
  static void UseZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }

 private:
  bool m_HadTz = false;
  std::string m_OldTz;
};

// Turns the library's string into one that GoogleTest can compare and print.
std::string Str(const zelstr::CZelStr& s) { return s.c_str(); }

// The date and time numbers of a value.
std::pair<int, int> Parts(const CZelDatetime& d) { return {d.GetDate(), d.GetTime()}; }

// Tokens are replaced wherever they stand, even inside a word: in "Month" the M becomes 2 and the
// h becomes 7, which leaves "2ont7". A doubled letter pads to two digits, a single one does not.
TEST_F(DatetimeTest, FormatReplacesEveryToken) {
  const CZelDatetime d(20080209, 70503);
  const struct {
    const char* pattern;
    const char* text;
  } cases[] = {
      {"YYYY/MM/DD hh:mm:ss", "2008/02/09 07:05:03"},
      {"YY-M-D h:m:s", "08-2-9 7:5:3"},
      {"ddd aa", "Sat 土"},
      {"Month", "2ont7"},
      {"hh:mm:ss ", "07:05:03 "},
      // 不 and 仁 end in the bytes of "s" and "m": characters stay whole.
      {"不仁 YYYY年MM月DD日", "不仁 2008年02月09日"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Str(d.Format(c.pattern)), c.text) << c.pattern;
}

// Normalising carries from the hour up. For 20070231 with 250000, hour 25 is 01:00 of the next
// day, and 31 February 2007 is 3 March, so the result is 4 March, 01:00:00.
TEST_F(DatetimeTest, PartsAndWeekdays) {
  const CZelDatetime d(20380119, 121407);
  EXPECT_EQ(d.GetYear(), 2038);
  EXPECT_EQ(d.GetMonth(), 1);
  EXPECT_EQ(d.GetDay(), 19);
  EXPECT_EQ(d.GetHour(), 12);
  EXPECT_EQ(d.GetMinute(), 14);
  EXPECT_EQ(d.GetSecond(), 7);
  // Weekdays count from Sunday as 0, so this Tuesday is 2.
  EXPECT_EQ(d.GetDayOfWeek(), 2);
  EXPECT_EQ(CZelDatetime(20080209, 0).GetDayOfWeek(), 6);
  EXPECT_EQ(CZelDatetime(99991231, 0).GetDayOfWeek(), 5);
  // Out-of-range parts are normalised.
  EXPECT_EQ(Parts(CZelDatetime(20070231, 250000)), std::make_pair(20070304, 10000));
  // The count runs from 1970-01-01 00:00:00 UTC.
  EXPECT_EQ(CZelDatetime(19700101, 90000), CZelDatetime(std::int64_t{0}));
  // The largest signed 32-bit count is 03:14:07 UTC on 19 January 2038, which is 12:14:07 in
  // Japan. The next second must not wrap.
  EXPECT_EQ(Parts(CZelDatetime(std::int64_t{2147483647})), std::make_pair(20380119, 121407));
  EXPECT_EQ(Parts(CZelDatetime(std::int64_t{2147483648})), std::make_pair(20380119, 121408));
}

TEST_F(DatetimeTest, ArithmeticCrossesTheYear2038) {
  // When the target month is shorter, the day is cut to its last one: 30 November 2037 plus 3
  // months is 28 February 2038. The 24856 days come to 2147558400 seconds, more than a signed
  // 32-bit number holds. The last row goes back 11 months to January 9999 and then 8029 years to
  // 1970.
  const struct {
    int date, time;
    // A pointer to member lets one loop drive all six Add methods, which share this signature.
    void (CZelDatetime::*add)(std::int32_t);
    int amount;
    int newDate, newTime;
  } cases[] = {
      {20380119, 121407, &CZelDatetime::AddSecond, 1, 20380119, 121408},
      {20380119, 121408, &CZelDatetime::AddSecond, -1, 20380119, 121407},
      {20380119, 120000, &CZelDatetime::AddMinute, 15, 20380119, 121500},
      {20380119, 0, &CZelDatetime::AddHours, 48, 20380121, 0},
      {20371231, 235959, &CZelDatetime::AddDays, 31, 20380131, 235959},
      {20380301, 0, &CZelDatetime::AddDays, -24856, 19700210, 0},
      {19700101, 0, &CZelDatetime::AddDays, 24856, 20380120, 0},
      {20371130, 80000, &CZelDatetime::AddMonths, 3, 20380228, 80000},
      {20080229, 0, &CZelDatetime::AddYears, 100, 21080229, 0},
      {20400229, 0, &CZelDatetime::AddYears, 1, 20410228, 0},
      {20070131, 0, &CZelDatetime::AddMonths, 1, 20070228, 0},
      {20080131, 0, &CZelDatetime::AddMonths, 1, 20080229, 0},
      {20080229, 0, &CZelDatetime::AddYears, 1, 20090228, 0},
      {20080331, 0, &CZelDatetime::AddMonths, -13, 20070228, 0},
      {99991231, 235958, &CZelDatetime::AddSecond, 1, 99991231, 235959},
      {19700101, 1, &CZelDatetime::AddSecond, -1, 19700101, 0},
      {19700115, 0, &CZelDatetime::AddYears, 8029, 99990115, 0},
      {99991215, 0, &CZelDatetime::AddMonths, -(8029 * 12 + 11), 19700115, 0},
  };
  for (const auto& c : cases) {
    CZelDatetime d(c.date, c.time);
    (d.*c.add)(c.amount);
    EXPECT_EQ(Parts(d), std::make_pair(c.newDate, c.newTime)) << c.date << " " << c.time << " by " << c.amount;
  }
}

TEST_F(DatetimeTest, ArithmeticStaysWithinTheYears1970To9999) {
  // The direction of the failure: Under expects std::underflow_error, Over expects
  // std::overflow_error.
  enum Kind { Under, Over };
  // Each step leaves the range, some by the smallest amount: one second before 1970 begins, or one
  // month after December 9999. The extreme amounts would overflow 32-bit arithmetic on the way.
  // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int.
  const struct {
    int date, time;
    void (CZelDatetime::*add)(std::int32_t);
    int amount;
    Kind kind;
    const char* text;
  } cases[] = {
      {19700101, 0, &CZelDatetime::AddSecond, -1, Under, "CZelDatetime::AddSecond()"},
      {99991231, 235959, &CZelDatetime::AddSecond, 1, Over, "CZelDatetime::AddSecpmd()"},
      {19700101, 235959, &CZelDatetime::AddMinute, -1440, Under, "CZelDatetime::AddMinute()"},
      {99991231, 0, &CZelDatetime::AddHours, 24, Over, "CZelDatetime::AddHours()"},
      {19700101, 0, &CZelDatetime::AddDays, -1, Under, "CZelDatetime::AddDays()"},
      {20080101, 0, &CZelDatetime::AddDays, 2147483647, Over, "CZelDatetime::AddDays()"},
      {20080101, 0, &CZelDatetime::AddDays, -2147483647 - 1, Under, "CZelDatetime::AddDays()"},
      {19700131, 0, &CZelDatetime::AddMonths, -1, Under, "CZelDatetime::AddMonths()"},
      {99991201, 0, &CZelDatetime::AddMonths, 1, Over, "CZelDatetime::AddMonths()"},
      {20080101, 0, &CZelDatetime::AddMonths, 2147483647, Over, "CZelDatetime::AddMonths()"},
      {19701231, 0, &CZelDatetime::AddYears, -1, Under, "CZelDatetime::AddYears()"},
      {99990101, 0, &CZelDatetime::AddYears, 1, Over, "CZelDatetime::AddYears()"},
      {20080101, 0, &CZelDatetime::AddYears, -2147483647 - 1, Under, "CZelDatetime::AddYears()"},
  };
  for (const auto& c : cases) {
    CZelDatetime d(c.date, c.time);
    // Kept to show that a refused step leaves the value untouched, not half changed.
    const CZelDatetime before = d;
    try {
      (d.*c.add)(c.amount);
      // Reached when nothing was thrown. The failure is not fatal, so the remaining rows still
      // run.
      ADD_FAILURE() << c.text << " did not throw";
    } catch (const std::underflow_error& e) {
      // The two exception types are siblings, so neither handler can catch the other's error; the
      // handler entered tells the direction.
      EXPECT_EQ(c.kind, Under) << c.text;
      EXPECT_STREQ(e.what(), c.text);
    } catch (const std::overflow_error& e) {
      EXPECT_EQ(c.kind, Over) << c.text;
      EXPECT_STREQ(e.what(), c.text);
    }
    EXPECT_EQ(d, before) << c.text;
  }
}

TEST_F(DatetimeTest, SettersCheckTheirRange) {
  // The single-part setters refuse a value outside that part's range and name themselves in the
  // text. SetDate and SetTime normalise instead, so their error comes from the constructor and
  // carries its name.
  const struct {
    void (CZelDatetime::*set)(std::int32_t);
    int value;
    const char* text;
  } refused[] = {
      {&CZelDatetime::SetYear, 1969, "CZelDatetime::SetYear()"},
      {&CZelDatetime::SetYear, 10000, "CZelDatetime::SetYear()"},
      {&CZelDatetime::SetMonth, 0, "CZelDatetime::SetMonth()"},
      {&CZelDatetime::SetMonth, 13, "CZelDatetime::SetMonth()"},
      {&CZelDatetime::SetDay, 0, "CZelDatetime::SetDay()"},
      {&CZelDatetime::SetDay, 32, "CZelDatetime::SetDay()"},
      {&CZelDatetime::SetHour, -1, "CZelDatetime::SetHour()"},
      {&CZelDatetime::SetHour, 24, "CZelDatetime::SetHour()"},
      {&CZelDatetime::SetMinute, 60, "CZelDatetime::SetMinute()"},
      {&CZelDatetime::SetSecond, 60, "CZelDatetime::SetSecond()"},
      // Normalised past the last day of 9999.
      {&CZelDatetime::SetDate, 99991232, "CZelDatetime::CZelDatetime(long,long)"},
      {&CZelDatetime::SetTime, 240000, "CZelDatetime::CZelDatetime(long,long)"},
  };
  for (const auto& c : refused) {
    // The start is the last day of the range, so that 24:00:00 rolls over into the year 10000.
    CZelDatetime d(99991231, 120000);
    try {
      (d.*c.set)(c.value);
      ADD_FAILURE() << c.text << " " << c.value << " did not throw";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.text);
    }
    EXPECT_EQ(Parts(d), std::make_pair(99991231, 120000));
  }

  CZelDatetime d(20080415, 101010);
  d.SetYear(2040);  // beyond the old 32-bit count
  EXPECT_EQ(Parts(d), std::make_pair(20400415, 101010));
  d.SetDay(31);  // 31 April is 1 May
  EXPECT_EQ(Parts(d), std::make_pair(20400501, 101010));
  // The setters build on one another. The day is 1 since the step before, so December keeps it,
  // and the last three calls turn 10:10:10 into 23:00:59.
  d.SetMonth(12);
  d.SetHour(23);
  d.SetMinute(0);
  d.SetSecond(59);
  EXPECT_EQ(Parts(d), std::make_pair(20401201, 230059));
}

TEST_F(DatetimeTest, ConstructionRefusesDatesOutsideTheYears1970To9999) {
  // The years 1969 and 10000, just outside both ends, then zero and a negative number, which hold
  // no date in the range.
  for (int date : {19691231, 100000101, 0, -20080101}) {
    try {
      CZelDatetime d(date, 0);
      ADD_FAILURE() << date;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "CZelDatetime::CZelDatetime(long,long)");
    }
  }
  // Both ends belong to the range. Midnight on this day in Japan is nine hours before the count's
  // zero, so a negative count is still valid here.
  EXPECT_NO_THROW(CZelDatetime(19700101, 0));
  EXPECT_NO_THROW(CZelDatetime(99991231, 235959));
}

// Years divisible by 100 are leap years only when 400 divides them too: 2000 is one, 1900 and 2100
// are not.
TEST_F(DatetimeTest, LeapYearsAndMonthLengths) {
  EXPECT_TRUE(CZelDatetime::IsLeapYear(2000));
  EXPECT_FALSE(CZelDatetime::IsLeapYear(1900));
  EXPECT_TRUE(CZelDatetime::IsLeapYear(2008));
  EXPECT_FALSE(CZelDatetime::IsLeapYear(2007));
  EXPECT_EQ(CZelDatetime::LastDay(2008, 2), 29);
  EXPECT_EQ(CZelDatetime::LastDay(2100, 2), 28);
  EXPECT_EQ(CZelDatetime::LastDay(9999, 12), 31);
  EXPECT_EQ(CZelDatetime::LastDay(1970, 4), 30);
  // One step below and above the valid years, then the same for the months.
  for (auto bad : {std::make_pair(1969, 1), std::make_pair(10000, 1), std::make_pair(2008, 0),
                   std::make_pair(2008, 13)})
    EXPECT_THROW(CZelDatetime::LastDay(bad.first, bad.second), std::invalid_argument);
}

TEST_F(DatetimeTest, SummerTimeKeepsTheGivenHour) {
  // Central European time: UTC+1, with summer time from the last Sunday of March to the last
  // Sunday of October. TearDown undoes the change.
  UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
  EXPECT_EQ(Parts(CZelDatetime(20080701, 120000)), std::make_pair(20080701, 120000));
  EXPECT_EQ(Parts(CZelDatetime(20080101, 120000)), std::make_pair(20080101, 120000));
  CZelDatetime d(20080315, 120000);
  // The month crosses the start of summer time. Adding 31 days' worth of seconds would give 13:00;
  // the clock time has to stay at noon.
  d.AddMonths(1);
  EXPECT_EQ(Parts(d), std::make_pair(20080415, 120000));
}

TEST_F(DatetimeTest, ComparisonsAndNow) {
  const CZelDatetime a(20080209, 70503), b(20380119, 121408);
  EXPECT_TRUE(a < b && a <= b && b > a && b >= a && a != b);
  EXPECT_TRUE(a == CZelDatetime(a) && a <= a && a >= a);
  // The clock is read before and after Now(), which must lie between the two. Equality is allowed,
  // since all three readings usually fall within one second.
  const std::int64_t before = std::time(nullptr);
  const CZelDatetime now = CZelDatetime::Now();
  EXPECT_LE(CZelDatetime(before), now);
  EXPECT_LE(now, CZelDatetime(static_cast<std::int64_t>(std::time(nullptr))));
}

}  // namespace
