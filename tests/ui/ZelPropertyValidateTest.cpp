/*
 * Checks Validate against tables of definition, value and expected message, one table per group of
 * types. Check parses each definition from its attributes and passes the element straight to
 * Validate, so the list itself needs no schema. Besides the ranges, the tables fix how bounds are
 * parsed, in which order the string checks run, and that lengths and patterns count Shift-JIS
 * bytes.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "PropertyTestSupport.h"
#include "ui/property/ZelPropertyDataList.h"

using namespace proptest;

namespace {

struct ValidateCase {
  const wchar_t* definition;  // attributes of a "gpsDataType"
  const char* value;
  const char* message;  // null: accepted
};

// Runs each case against a definition parsed from its attributes; a refusal
// must carry the message, an acceptance must leave the message untouched.
void Check(const ValidateCase* cases, std::size_t count) {
  TZelPropertyDataList list;
  for (std::size_t i = 0; i < count; ++i) {
    const ValidateCase& c = cases[i];
    Handle def = Tree((std::wstring(L"<gpsDataType ") + c.definition + L"/>").c_str());
    // A marker text: if it is still there after an accepted value, Validate has not touched the
    // message.
    AnsiString message = "before";
    const bool ok = list.Validate(c.value, def.Get(), message);
    // Names the value in the output of the checks that follow in this round of the loop.
    SCOPED_TRACE(std::string("value [") + c.value + "]");
    if (c.message) {
      EXPECT_FALSE(ok);
      EXPECT_EQ(c.message, Bytes(message));
    } else {
      EXPECT_TRUE(ok);
      EXPECT_EQ("before", Bytes(message));
    }
  }
}

// Messages begin with the value itself, so for an empty value only this text, with its leading
// blank, remains.
const char kNotInt[] = " は整数ではありません";
const char kNotReal[] = " は実数ではありません";

}  // namespace

TEST(ZelPropertyValidate, Integers) {
  // Both bounds are allowed values, and each type has its own default range. A number that fits 64
  // bits is parsed and then checked against the range, so 2147483648 gets the range message; one
  // with twenty digits does not fit and is reported as no integer. Explicit bounds may go beyond
  // 32 bits. "0x1F" is 31 and so exceeds 30. Blanks are accepted before a number but not after it.
  const ValidateCase cases[] = {
      {L"Type='int'", "-2147483648", nullptr},
      {L"Type='int'", "2147483647", nullptr},
      {L"Type='int'", "2147483648", "-2147483648 から 2147483647 の間の値でなければなりません"},
      {L"Type='int'", "-2147483649", "-2147483648 から 2147483647 の間の値でなければなりません"},
      {L"Type='uint'", "4294967295", nullptr},
      {L"Type='uint'", "-1", "0 から 4294967295 の間の値でなければなりません"},
      {L"Type='int' MinData='10' MaxData='20'", "10", nullptr},
      {L"Type='int' MinData='10' MaxData='20'", "20", nullptr},
      {L"Type='int' MinData='10' MaxData='20'", "9", "10 から 20 の間の値でなければなりません"},
      {L"Type='int' MinData='10' MaxData='20'", "21", "10 から 20 の間の値でなければなりません"},
      // Bounds read as _atoi64: blanks and a sign, digits up to the first other character.
      {L"Type='int' MinData=' -5x' MaxData='abc'", "1", "-5 から 0 の間の値でなければなりません"},
      {L"Type='int' MinData='-9223372036854775808' MaxData='9223372036854775807'", "9223372036854775807", nullptr},
      // The value is read as the VCL reads integers.
      {L"Type='int'", "$1F", nullptr},
      {L"Type='int' MaxData='30'", "0x1F", "-2147483648 から 30 の間の値でなければなりません"},
      {L"Type='int'", " +12", nullptr},
      {L"Type='int'", "", kNotInt},
      {L"Type='int'", "12 ", "12  は整数ではありません"},
      {L"Type='int'", "1.5", "1.5 は整数ではありません"},
      {L"Type='uint'", "abc", "abc は整数ではありません"},
      {L"Type='int'", "99999999999999999999", "99999999999999999999 は整数ではありません"},
  };
  Check(cases, std::size(cases));
}

TEST(ZelPropertyValidate, Doubles) {
  // Blanks are allowed on both sides, unlike with integers. Bounds appear in messages with six
  // significant digits, hence 1.79769e+308 for the largest double. A bound that is no number
  // counts as 0, so "abc" as minimum refuses -1. "1e400" overflows and is reported as no real
  // number, not as out of range. EffectiveDigit does not lead to a refusal.
  const ValidateCase cases[] = {
      {L"Type='double'", "0", nullptr},
      {L"Type='double'", "-1.5", nullptr},
      {L"Type='double'", "1e300", nullptr},
      {L"Type='double'", " 2.5E-3 ", nullptr},
      {L"Type='double' MinData='0.5'", "0.25", "0.5 から 1.79769e+308 の間の値でなければなりません"},
      {L"Type='double' MaxData='1'", "2", "-1.79769e+308 から 1 の間の値でなければなりません"},
      {L"Type='double' MinData='0.5' MaxData='2'", "2", nullptr},
      {L"Type='double' EffectiveDigit='2'", "3.14159265", nullptr},
      {L"Type='double' MinData='abc'", "-1", "0 から 1.79769e+308 の間の値でなければなりません"},
      {L"Type='double'", "", kNotReal},
      {L"Type='double'", "1,5", "1,5 は実数ではありません"},
      {L"Type='double'", "1e400", "1e400 は実数ではありません"},
      {L"Type='double'", "nan", "nan は実数ではありません"},
  };
  Check(cases, std::size(cases));
}

TEST(ZelPropertyValidate, StringsInCheckOrder) {
  // Where a value breaks several rules, the message shows which check comes first: NotNull before
  // MaxLen, and MaxLen before CrLf. Flags count only in lower case, so 'True' does not make a
  // value required and 'TRUE' does not allow line breaks. "abc日" takes 3 + 2 = 5 bytes and fails a
  // limit of 4. Half-width katakana are single bytes and pass where full-width characters are
  // refused.
  const ValidateCase cases[] = {
      {L"Type='string'", "", nullptr},
      {L"Type='string' NotNull='true' MaxLen='-1'", "", "必須項目です。空文字列は入力できません。"},
      {L"Type='string' NotNull='True'", "", nullptr},
      // Lengths are Shift-JIS bytes.
      {L"Type='string' MaxLen='4'", "日本", nullptr},
      {L"Type='string' MaxLen='4'", "abc日", "4 バイト以内でなければなりません"},
      {L"Type='string' MaxLen=''", "a", "0 バイト以内でなければなりません"},
      {L"Type='string' MaxLen='3' CrLf='false'", "a\nbcd", "3 バイト以内でなければなりません"},
      {L"Type='string'", "a\nb", "複数行の入力はできません"},
      {L"Type='string'", "a\rb", "複数行の入力はできません"},
      {L"Type='string' CrLf='TRUE'", "a\r\nb", "複数行の入力はできません"},
      {L"Type='string' CrLf='true'", "a\r\nb", nullptr},
      {L"Type='string' MBCS='0'", "aあ", "全角文字の入力はできません"},
      {L"Type='string' MBCS='0'", "ｱｲｳ", nullptr},
      {L"Type='string' MBCS='x'", "あ", "全角文字の入力はできません"},
      {L"Type='string' MBCS='1'", "あ", nullptr},
      {L"Type='string' MBCS='0' CrLf='true'", "あ\n", "全角文字の入力はできません"},
  };
  Check(cases, std::size(cases));
}

TEST(ZelPropertyValidate, PatternsMustCoverTheWholeValue) {
  const char kDigitsMismatch[] = "入力された値は正規表現 [0-9][0-9]* に一致しません";
  // A match in one part is not enough: in "123a" the pattern covers only the first three
  // characters. ".." accepts a single full-width character because that is two bytes.
  const ValidateCase cases[] = {
      {L"Type='string' RegularExpression='[0-9][0-9]*'", "123", nullptr},
      {L"Type='string' RegularExpression='[0-9][0-9]*'", "123a", kDigitsMismatch},
      {L"Type='string' RegularExpression='[0-9][0-9]*'", "a123", kDigitsMismatch},
      // No match at all is reported as a mismatch, not as a failed run.
      {L"Type='string' RegularExpression='[0-9][0-9]*'", "abc", kDigitsMismatch},
      // Basic syntax: "+" and "|" are ordinary characters, \{ \} count.
      {L"Type='string' RegularExpression='a+'", "a+", nullptr},
      {L"Type='string' RegularExpression='a\\{2\\}'", "aa", nullptr},
      // The pattern runs over the Shift-JIS bytes.
      {L"Type='string' RegularExpression='日本.*'", "日本語", nullptr},
      {L"Type='string' RegularExpression='..'", "あ", nullptr},
      {L"Type='string' RegularExpression=''", "", nullptr},
      // Other checks come first.
      {L"Type='string' RegularExpression='x' NotNull='true'", "", "必須項目です。空文字列は入力できません。"},
  };
  Check(cases, std::size(cases));
}

TEST(ZelPropertyValidate, APatternThatDoesNotCompileSaysWhy) {
  TZelPropertyDataList list;
  // The interval \{ is never closed, so the pattern cannot be compiled.
  Handle def = Tree(L"<gpsDataType Type='string' RegularExpression='a\\{1'/>");
  AnsiString message;
  EXPECT_FALSE(list.Validate("a", def.Get(), message));
  const std::string text = Bytes(message);
  const std::string head = "パターンのコンパイルに失敗\r\n";
  // The text after the heading is the regex library's own and may differ between systems, so the
  // test asks only that there is some.
  ASSERT_GT(text.size(), head.size());
  EXPECT_EQ(head, text.substr(0, head.size()));
}

TEST(ZelPropertyValidate, StructuresAndUnknownTypesNeverPass) {
  // Type names must match exactly, so 'Int' and 'String' are as unknown as a missing or empty
  // Type. A structure is refused whatever the value, even an empty one.
  const ValidateCase cases[] = {
      {L"Type='struct'", "", "struct 型を検査しようとしました"},
      {L"Type='struct'", "1", "struct 型を検査しようとしました"},
      {L"Name='x'", "1", "未知の型を検査しようとしました"},
      {L"Type=''", "", "未知の型を検査しようとしました"},
      {L"Type='Int'", "1", "未知の型を検査しようとしました"},
      {L"Type='String'", "a", "未知の型を検査しようとしました"},
  };
  Check(cases, std::size(cases));

  TZelPropertyDataList list;
  AnsiString message;
  // A missing definition is answered like an unknown type.
  EXPECT_FALSE(list.Validate("1", nullptr, message));
  EXPECT_EQ("未知の型を検査しようとしました", Bytes(message));
}

TEST(ZelPropertyValidate, PatternsSeeBytesWhateverTheProgramLocale) {
  // Copied into a string, because a later setlocale call may overwrite the text behind the
  // returned pointer.
  const std::string previous = setlocale(LC_ALL, nullptr);
  // A failed call leaves the locale as it was, so nothing has to be put back before skipping.
  if (!setlocale(LC_ALL, "C.UTF-8")) GTEST_SKIP() << "no C.UTF-8 locale";
  // Under a UTF-8 locale a regex run could read several bytes as one character. The value must
  // still count as two: ".." covers it and "." does not.
  const ValidateCase cases[] = {
      {L"Type='string' RegularExpression='..'", "あ", nullptr},
      {L"Type='string' RegularExpression='.'", "あ", "入力された値は正規表現 . に一致しません"},
  };
  Check(cases, std::size(cases));
  // The locale is shared by the whole process, and later tests expect the former one.
  setlocale(LC_ALL, previous.c_str());
}
