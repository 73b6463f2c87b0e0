/*
 * Checks the text helpers of the run-time library: integer conversion, trimming and upper-casing,
 * file extensions and Format. Texts are Shift-JIS, where the second byte of a character can equal
 * an ASCII letter or a backslash, so several cases use characters that a bytewise scan would
 * damage or split.
 */
#include <gtest/gtest.h>

#include <string>

#include "sysutils/SysUtilsFormat.h"
#include "sysutils/SysUtilsIntegers.h"
#include "sysutils/SysUtilsText.h"

namespace {

TEST(SysUtils, IntegersAsTextAndBack) {
  EXPECT_EQ(IntToStr(-42), AnsiString("-42"));
  EXPECT_EQ(IntToStr(std::int64_t{1} << 40), AnsiString("1099511627776"));
  EXPECT_EQ(StrToInt(" -17"), -17);
  EXPECT_EQ(StrToInt("$FF"), 255);
  // Eight hexadecimal digits fill the 32 bits, sign included, so this is -1; a ninth digit in
  // "$1FFFFFFFF" is too much. In decimal the limit is the largest signed value, and 2147483648 is
  // refused.
  EXPECT_EQ(StrToInt("$FFFFFFFF"), -1);
  EXPECT_EQ(StrToInt("2147483647"), 2147483647);
  for (const char* bad : {"", "12 ", "1.5", "abc", "2147483648", "$1FFFFFFFF", "--1"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(StrToInt(bad), EConvertError);
  }
  try {
    StrToInt("x1y");
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.GetMessage(), AnsiString("'x1y' is not a valid integer value"));
  }
}

TEST(SysUtils, TrimAndUpperCaseLeaveDoubleByteCharactersAlone) {
  EXPECT_EQ(Trim("\t  a b \r\n"), AnsiString("a b"));
  EXPECT_EQ(Trim("   "), AnsiString(""));
  EXPECT_EQ(Trim("　全角　"), AnsiString("　全角　"));  // the wide space is a character
  EXPECT_EQ(UpperCase("abc.kwp"), AnsiString("ABC.KWP"));
  // "ャ" is 0x83 0x61: its trail byte is an "a" that must stay.
  EXPECT_EQ(UpperCase("ャa"), AnsiString("ャA"));
  EXPECT_EQ(UpperCase("ｱｲｳabc"), AnsiString("ｱｲｳABC"));
}

TEST(SysUtils, ExtractFileExtTakesTheLastPeriodOfTheName) {
  const struct {
    const char* path;
    const char* ext;
  } cases[] = {
      {"/home/u/a.KWP", ".KWP"},
      {"/home/u/a.b.kwp", ".kwp"},
      {"/home/u.d/a", ""},          // the folder's period is not the name's
      {"/home/u/folder/", ""},
      {"/home/u/.hidden", ".hidden"},
      {"a.", "."},
      {"", ""},
      {"/ドキュメント/表.kwp", ".kwp"},  // "表" ends in the byte of a backslash
      {"/表/ソ", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ExtractFileExt(c.path), AnsiString(c.ext));
  }
}

TEST(SysUtils, FormatFollowsTheVclDirectives) {
  struct TCase {
    AnsiString result;
    const char* expected;
  };
  // Halves round away from zero: 2.25 gives 2.3, 0.125 gives 0.13 and -2.5 gives -3. An index such
  // as "%0:s" also sets where the next plain directive goes on, so the last "%s" takes argument 1.
  // A "*" takes its width from the arguments: 4 and 1 print as "   1".
  const TCase cases[] = {
      {Format("%d件", 12), "12件"},
      {Format("[%5d][%-5d][%.3d]", 7, 7, 7), "[    7][7    ][007]"},
      {Format("%s(%d): %s", "file.cpp", 10, AnsiString("関数")), "file.cpp(10): 関数"},
      {Format("%.2s|%6s", "abcdef", "ab"), "ab|    ab"},
      {Format("%x %.4x", 255, 255), "FF 00FF"},
      {Format("%f %.1f %n", 3.14159, 2.25, 1234567.891), "3.14 2.3 1,234,567.89"},
      {Format("%.2f %.0f %.3f", 0.125, -2.5, 0.0), "0.13 -3 0.000"},
      {Format("%e", 1234.5), "1.23450000000000E+003"},
      {Format("%g %g %g", 0.5, 1e20, 100.0), "0.5 1E20 100"},
      {Format("%1:s %0:s %s", "a", "b"), "b a b"},
      {Format("%*d|%-*d", 4, 1, 3, 2), "   1|2  "},
      {Format("100%% %u", -1), "100% 4294967295"},
  };
  for (const TCase& c : cases) EXPECT_EQ(std::string(c.result.c_str()), c.expected);
  // An argument of the wrong type, a missing argument and a lone "%" at the end each throw instead
  // of printing something.
  EXPECT_THROW(Format("%d", "text"), EConvertError);
  EXPECT_THROW(Format("%s"), EConvertError);
  EXPECT_THROW(Format("%d %", 1), EConvertError);
}

}  // namespace
