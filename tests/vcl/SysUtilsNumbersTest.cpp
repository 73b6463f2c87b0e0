/*
 * Runs tables of texts through the conversions to 64-bit integers and floating point numbers. Each
 * conversion has one table of texts it must read, with exact values, and one of texts it must
 * refuse, where the exception's message has to quote the text unchanged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "sysutils/SysUtilsNumbers.h"

// Hexadecimal digits fill the 64 bits directly, so sixteen F's are -1 and not an overflow. A sign
// may stand before the prefix: "-$10" is -16.
TEST(StrToInt64, ReadsDecimalAndHexadecimal) {
  const struct {
    const char* text;
    std::int64_t value;
  } cases[] = {
      {"0", 0},
      {"-12", -12},
      {"+12", 12},
      {"  7", 7},
      {"007", 7},
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"$1F", 31},
      {"0x1f", 31},
      {"0X1F", 31},
      {"x10", 16},
      {"-$10", -16},
      {"$FFFFFFFFFFFFFFFF", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value, StrToInt64(c.text)) << c.text;
}

// Leading spaces are skipped, but a trailing one or a leading tab is refused. Both decimal limits
// are tried one step beyond, and a hexadecimal number that needs a 65th bit.
TEST(StrToInt64, RefusesEverythingElse) {
  for (const char* text : {"", " ", "-", "+", "$", "0x", "1 ", "1.0", "1e3", "12a", "a", "--1", "\t1",
                           "9223372036854775808", "-9223372036854775809", "$10000000000000000", "１"}) {
    try {
      StrToInt64(text);
      ADD_FAILURE() << "accepted [" << text << "]";
    } catch (const EConvertError& e) {
      EXPECT_EQ("'" + std::string(text) + "' is not a valid integer value", std::string(e.GetMessage().c_str()));
    }
  }
}

// Spaces are allowed on both sides here. A number too small for a double becomes 0, whereas one
// too large, "1e400", is refused.
TEST(StrToFloat, ReadsDecimalNotation) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"0", 0},       {"-1.5", -1.5},  {"+2", 2},       {".5", 0.5},         {"5.", 5},
      {"1e3", 1000},  {"1E-3", 0.001}, {"2e+2", 200},   {"  3.25  ", 3.25},  {"1e300", 1e300},
      {"1e-400", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value, StrToFloat(c.text)) << c.text;
}

TEST(StrToFloat, RefusesEverythingElse) {
  for (const char* text : {"", " ", ".", "-", "e3", "1e", "1e+", "1,5", "1.2.3", "0x10", "inf", "nan", "1e400",
                           "- 1", "1 2"}) {
    try {
      StrToFloat(text);
      ADD_FAILURE() << "accepted [" << text << "]";
    } catch (const EConvertError& e) {
      EXPECT_EQ("'" + std::string(text) + "' is not a valid floating point value",
                std::string(e.GetMessage().c_str()));
    }
  }
}
