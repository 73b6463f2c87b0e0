// Conversions between narrow (code page 932), wide (UTF-32) and VCL strings.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/StrBytes.h"
#include "base/string/CodeConv.h"
#include "base/string/ZelStr.h"
#include "system/AnsiString.h"

using zelstr::CZelStr;
using zelstr::CZelStrW;

// Code page 932 as Windows has it, extension rows included. Duplicate codes
// (NEC-selected IBM rows, NEC row 13 copies of JIS symbols) come back as
// the code Windows prefers.
TEST(ZelStrConv, CodePage932RoundTrip) {
  struct Case { const char* narrow; const wchar_t* wide; const char* back; };
  const Case cases[] = {
      {"abc", L"abc", "abc"},
      {"\\~", L"\\~", "\\~"},
      {"ｱｲ", L"\uFF71\uFF72", "ｱｲ"},
      {"ソ表ポ", L"ソ表ポ", "ソ表ポ"},
      {"\x87\x40", L"\u2460", "\x87\x40"},          // circled digit one
      {"\x87\x54", L"\u2160", "\x87\x54"},          // Roman numeral one
      {"\x87\x8A", L"\u3231", "\x87\x8A"},          // parenthesised "kabu"
      {"\xFA\x40", L"\u2170", "\xFA\x40"},          // small Roman numeral one
      {"\xFA\x5C", L"\u7E8A", "\xFA\x5C"},          // IBM kanji, trail 0x5C
      {"\xFB\xFC", L"\u9AD9", "\xFB\xFC"},          // IBM kanji
      {"\x81\x60", L"\uFF5E", "\x81\x60"},          // wave dash as Windows maps it
      {"\x81\x7C", L"\uFF0D", "\x81\x7C"},
      {"\x81\x61", L"\u2225", "\x81\x61"},
      {"\x81\xCA", L"\uFFE2", "\x81\xCA"},
      {"\xED\x40", L"\u7E8A", "\xFA\x5C"},          // NEC-selected IBM row
      {"\x87\x90", L"\u2252", "\x81\xE0"},          // NEC row 13 copy
      {"\xFA\x54", L"\uFFE2", "\x81\xCA"},
      {"\x87\x9A", L"\u2235", "\x81\xE6"},
  };
  for (const Case& c : cases) {
    const CZelStrW wide(CZelStr(c.narrow));
    EXPECT_EQ(c.wide, Units(wide)) << c.narrow;
    EXPECT_EQ(c.back, Bytes(CZelStr(wide))) << c.narrow;
  }
}

// As Windows does without a default character of the caller's own.
TEST(ZelStrConv, CharactersCodePage932LacksBecomeQuestionMarks) {
  EXPECT_EQ("a?b?日", Bytes(CZelStr(CZelStrW(L"a\u00E4b\U0001F600日"))));
  // Only those characters: the rest converts as it does in a text without
  // them (the invisible zero-width space is dropped, the JIS wave dash takes
  // its Windows form), also far from them in a long text.
  EXPECT_EQ("\x81\x60?x", Bytes(CZelStr(CZelStrW(L"\u301C\u200B\U0001F600x"))));
  const std::wstring side(5000, L'あ');
  const std::string sideBytes = Bytes(CZelStr(CZelStrW(side.c_str())));
  EXPECT_EQ(sideBytes + "?" + sideBytes + "?",
            Bytes(CZelStr(CZelStrW((side + L"\U0001F600" + side + L"\U0001F601").c_str()))));
}

TEST(ZelStrConv, OnlyTheTextBeforeTheFirstNulIsConverted) {
  EXPECT_EQ(L"ab", Units(CZelStrW(CZelStr("ab\0cd", 5))));
  EXPECT_EQ("日", Bytes(CZelStr(CZelStrW(L"日\0本", 3))));
  const CZelStrW emptyWide{CZelStr()};
  EXPECT_EQ(CZelStrW().c_str(), emptyWide.c_str());
  const CZelStr emptyNarrow{CZelStrW()};
  EXPECT_EQ(CZelStr().c_str(), emptyNarrow.c_str());
}

// Texts of bytes below 0x80 alone are widened without the converter: each
// must read as the converter reads it, alone, in a run and next to a
// two-byte character (which takes the converter's path).
TEST(ZelStrConv, BytesBelow0x80ReadAsTheConverterReadsThem) {
  std::string all;
  for (int b = 1; b < 0x80; ++b) {
    const char text[] = {static_cast<char>(b), 0};
    std::string units;
    ASSERT_TRUE(zelstr::ConvertCode(text, 1, zcc::ctMS932, zcc::ctUcs4, units));
    ASSERT_EQ(sizeof(wchar_t), units.size()) << b;
    wchar_t expected;
    std::memcpy(&expected, units.data(), sizeof expected);
    EXPECT_EQ(std::wstring(1, expected), Units(CZelStrW::FromNarrow(text))) << b;
    EXPECT_EQ(std::wstring(1, expected), Units(CZelStrW(CZelStr(text)))) << b;
    all += text[0];
  }
  const std::wstring run = Units(CZelStrW::FromNarrow(all.c_str()));
  EXPECT_EQ(Units(CZelStrW::FromNarrow((all + "表").c_str())), run + L"表");
  EXPECT_EQ(Units(CZelStrW::FromNarrow(("ソ" + all).c_str())), L"ソ" + run);
  EXPECT_EQ(L"\uFF71a", Units(CZelStrW::FromNarrow("ｱa")));
}

// The other way likewise: characters below U+0080 are narrowed without the
// converter and must come out as it writes them.
TEST(ZelStrConv, CharactersBelow0x80WriteAsTheConverterWritesThem) {
  std::wstring all;
  for (wchar_t c = 1; c < 0x80; ++c) {
    std::string bytes;
    ASSERT_TRUE(zelstr::ConvertCode(&c, sizeof c, zcc::ctUcs4, zcc::ctMS932, bytes));
    EXPECT_EQ(bytes, Bytes(CZelStr(CZelStrW(c)))) << static_cast<int>(c);
    all += c;
  }
  const std::string run = Bytes(CZelStr(CZelStrW(all.c_str())));
  EXPECT_EQ(run + "表", Bytes(CZelStr(CZelStrW((all + L"表").c_str()))));
  EXPECT_EQ("ソ" + run, Bytes(CZelStr(CZelStrW((L"ソ" + all).c_str()))));
}

TEST(ZelStrConv, VclStrings) {
  EXPECT_EQ(0, CZelStr(AnsiString()).Length());
  EXPECT_EQ("ab", Bytes(CZelStr(AnsiString("ab\0c", 4))));
  const AnsiString vcl = CZelStr("日本\0x", 5);
  EXPECT_EQ(4, vcl.Length());
  EXPECT_STREQ("日本", vcl.c_str());
  EXPECT_EQ('\x93', vcl[1]);  // 1-based, as the VCL counts
  EXPECT_EQ(nullptr, AnsiString().data());
  EXPECT_STREQ("", AnsiString(nullptr).c_str());
  EXPECT_THROW(vcl[0], std::out_of_range);
}
