// Shift-JIS and MS932 as Windows code page 932, and how bad input is handled.
#include <gtest/gtest.h>

#include <string>

#include "ConvertHelper.h"
#include "platform/cclib/ZelmoCCLIB.h"

namespace {

using cclibtest::Convert;
using cclibtest::FromWide;
using cclibtest::ToWide;

const int32_t kWindows932Types[] = {zcc::ctShiftJIS, zcc::ctMS932};

struct Mapping {
  std::u16string text;
  std::string bytes;
};

// Both directions as Windows maps them, the extension rows included.
const Mapping kRoundTrips[] = {
    {u"\\", "\x5C"},                // backslash, not yen
    {u"~", "\x7E"},
    {u"表ソ能纊", "\x95\x5C\x83\x5C\x94\x5C\xFA\x5C"},  // trail byte 0x5C
    {u"①⑳", "\x87\x40\x87\x53"},  // NEC row 13
    {u"ⅠⅩ㈱", "\x87\x54\x87\x5D\x87\x8A"},
    {u"ⅰ髙", "\xFA\x40\xFB\xFC"},   // IBM rows, which Windows prefers when writing
    {u"～＼∥－￠￡￢", "\x81\x60\x81\x5F\x81\x61\x81\x7C\x81\x91\x81\x92\x81\xCA"},
    {u"∵≒", "\x81\xE6\x81\xE0"},
    {u"\uE000", "\xF0\x40"},          // user-defined area
    {u"\u001A\u001C\u007F", "\x1A\x1C\x7F"},  // control codes stay what they are
};

TEST(Windows932, MapsBothWaysAsWindows) {
  for (int32_t type : kWindows932Types) {
    for (const Mapping& m : kRoundTrips) {
      EXPECT_EQ(ToWide(m.bytes, type), m.text) << "type " << type;
      EXPECT_EQ(FromWide(m.text, type), m.bytes) << "type " << type;
    }
  }
}

// The NEC-selected copies of the IBM rows read as the same characters.
TEST(Windows932, ReadsTheNecSelectedRows) {
  for (int32_t type : kWindows932Types)
    EXPECT_EQ(ToWide("\xEE\xEF\xEE\xE0\xED\x40", type), u"ⅰ髙纊") << "type " << type;
}

// Narrow literals are Shift-JIS bytes; the 0x5C trail bytes must not end or
// split a character on the way to other codes.
TEST(Windows932, TrailByte5CSurvivesOtherCodes) {
  const std::string sjis = "表ソ能\\";
  EXPECT_EQ(Convert(sjis, zcc::ctShiftJIS, zcc::ctEucJp), "\xC9\xBD\xA5\xBD\xC7\xBD\x5C");
  EXPECT_EQ(Convert(sjis, zcc::ctShiftJIS, zcc::ctUtf8),
            "\xE8\xA1\xA8\xE3\x82\xBD\xE8\x83\xBD\\");
  const std::optional<std::string> iso = Convert(sjis, zcc::ctShiftJIS, zcc::ctIso2022Jp);
  ASSERT_TRUE(iso);
  EXPECT_EQ(Convert(*iso, zcc::ctIso2022Jp, zcc::ctMS932), sjis);
}

// Characters that Windows and Linux input methods write in their JIS form take
// the form that the code holds; the same in every Japanese code.
TEST(Windows932, WritesJisFormsAsTheirWindowsForms) {
  const Mapping cases[] = {
      {u"\u301C", "\x81\x60"}, {u"\u2016", "\x81\x61"}, {u"\u2212", "\x81\x7C"},
      {u"\u00A2", "\x81\x91"}, {u"\u00A3", "\x81\x92"}, {u"\u00AC", "\x81\xCA"},
      {u"\u2014", "\x81\x5C"}, {u"\u00A5", "\x5C"},     {u"\u203E", "\x7E"},
  };
  for (const Mapping& m : cases) {
    for (int32_t type : kWindows932Types) EXPECT_EQ(FromWide(m.text, type), m.bytes);
    EXPECT_EQ(FromWide(m.text, zcc::ctEucJp), Convert(m.bytes, zcc::ctShiftJIS, zcc::ctEucJp));
  }
  EXPECT_EQ(FromWide(u"\u301C", zcc::ctIso2022Jp), "\x1B$B!A\x1B(B");
}

TEST(Windows932, CharactersWithoutAFormFailTheConversion) {
  const std::u16string cases[] = {u"caf\u00E9", u"\U0001F600", u"\u4E02", u"\uFFFD"};
  for (const std::u16string& text : cases) {
    for (int32_t type : kWindows932Types) EXPECT_FALSE(FromWide(text, type));
  }
  EXPECT_FALSE(FromWide(u"\U0001F600", zcc::ctEucJp));
  EXPECT_FALSE(FromWide(u"ｱ", zcc::ctIso2022Jp));
  // Invisible format characters have nothing to lose.
  EXPECT_EQ(FromWide(u"a\u200Bb\uFEFF", zcc::ctShiftJIS), "ab");
}

// Invalid bytes read as U+FFFD, never as a control code that XML refuses.
TEST(Windows932, InvalidBytesReadAsReplacementCharacter) {
  const struct {
    int32_t type;
    std::string bytes;
    std::u16string text;
  } cases[] = {
      {zcc::ctShiftJIS, "\x82", u"\uFFFD"},
      {zcc::ctShiftJIS, "A\x82\x0A", u"A\uFFFD\n"},
      {zcc::ctShiftJIS, "\x80\xA0\xFD", u"\uFFFD\uFFFD\uFFFD"},
      {zcc::ctMS932, "\x85\x40" "a", u"\uFFFD" "a"},
      {zcc::ctEucJp, "\xA4", u"\uFFFD"},
      {zcc::ctIso2022Jp, "\x1B$B\x24", u"\uFFFD"},
      {zcc::ctUtf8, "\xE3\x81" "a\xFF", u"\uFFFD" "a\uFFFD"},
      {zcc::ctWide, std::string("\x00\xD8" "a\0" "b", 5), u"\uFFFD" "a\uFFFD"},
      {zcc::ctUcs4, std::string("\x00\x00\x11\x00" "a\0\0\0" "b", 9), u"\uFFFD" "a\uFFFD"},
      {zcc::ctUcs4, std::string("\x00\xD8\0\0" "\xFF\xDF\0\0" "\xFF\xFF\xFF\xFF" "\0\xF6\x01\0" "ab\0", 19),
       u"\uFFFD\uFFFD\uFFFD\U0001F600\uFFFD"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToWide(c.bytes, c.type), c.text) << "type " << c.type;
  // Such text cannot go back into a code without U+FFFD.
  EXPECT_FALSE(Convert("A\x82\x0A", zcc::ctShiftJIS, zcc::ctEucJp));
}

}  // namespace
