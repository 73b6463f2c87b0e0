// Texts through every code type and back, and between every pair of codes.
#include <gtest/gtest.h>

#include <string>

#include "ConvertHelper.h"
#include "platform/cclib/ZelmoCCLIB.h"

namespace {

using cclibtest::Convert;
using cclibtest::FromWide;
using cclibtest::ToWide;
using cclibtest::kAllTypes;

constexpr unsigned Bit(int32_t type) { return 1u << type; }
constexpr unsigned kEveryCode = 0x7F;
constexpr unsigned kUnicodeCodes = Bit(zcc::ctWide) | Bit(zcc::ctUcs4) | Bit(zcc::ctUtf8);

struct Sample {
  const char* name;
  std::u16string text;
  unsigned holders;  // the codes that hold every character of the text
};

const Sample kSamples[] = {
    {"xml", u"<?xml version=\"1.0\"?>\r\n<a b='c'>&#60;</a>", kEveryCode},
    {"japanese", u"日本語のテキスト、ＡＢＣ　漢字カナ①", kEveryCode},
    {"zero", std::u16string(u"a\0b\0", 4), kEveryCode},
    {"hankaku", u"ｱｲｳｴｵﾞﾟ", kEveryCode & ~Bit(zcc::ctIso2022Jp)},
    {"windows932", u"ⅰ髙纊㈱", Bit(zcc::ctShiftJIS) | Bit(zcc::ctMS932) | Bit(zcc::ctEucJp) | kUnicodeCodes},
    {"jis0212", u"丂", Bit(zcc::ctEucJp) | kUnicodeCodes},
    {"supplementary", u"a\U0001F600\U00020B9F", kUnicodeCodes},
    {"latin", u"Ünïcödé", Bit(zcc::ctEucJp) | kUnicodeCodes},  // JIS X 0212 has them
};

TEST(RoundTrip, EveryCodeGivesBackWhatItHolds) {
  for (const Sample& sample : kSamples) {
    for (int32_t type : kAllTypes) {
      const std::optional<std::string> bytes = FromWide(sample.text, type);
      if (!(sample.holders & Bit(type))) {
        EXPECT_FALSE(bytes) << sample.name << " in type " << type;
        continue;
      }
      ASSERT_TRUE(bytes) << sample.name << " in type " << type;
      EXPECT_EQ(ToWide(*bytes, type), sample.text) << sample.name << " in type " << type;
    }
  }
}

TEST(RoundTrip, EveryPairAgreesWithThePathThroughUtf16) {
  for (const Sample& sample : kSamples) {
    for (int32_t from : kAllTypes) {
      if (!(sample.holders & Bit(from))) continue;
      const std::string src = *FromWide(sample.text, from);
      for (int32_t to : kAllTypes) {
        if (!(sample.holders & Bit(to))) continue;
        EXPECT_EQ(Convert(src, from, to), FromWide(sample.text, to))
            << sample.name << ", " << from << " -> " << to;
      }
    }
  }
}

// The converter, not a scan for zero, decides how long the text is.
TEST(RoundTrip, ZeroCharactersKeepTheFullLength) {
  const std::u16string text(u"A\0\u3042\0", 4);
  const struct {
    int32_t type;
    std::size_t bytes;
  } cases[] = {{zcc::ctShiftJIS, 5}, {zcc::ctEucJp, 5}, {zcc::ctIso2022Jp, 11}, {zcc::ctWide, 8},
               {zcc::ctUcs4, 16},    {zcc::ctUtf8, 6},  {zcc::ctMS932, 5}};
  for (const auto& c : cases) {
    const std::optional<std::string> bytes = FromWide(text, c.type);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), c.bytes) << "type " << c.type;
    EXPECT_EQ(ToWide(*bytes, c.type), text) << "type " << c.type;
  }
}

TEST(RoundTrip, ExactBytesOfEachCode) {
  const struct {
    int32_t type;
    std::string bytes;
  } cases[] = {
      {zcc::ctShiftJIS, "\x93\xFA\x96\x7B" "A\xB1"},
      {zcc::ctEucJp, "\xC6\xFC\xCB\xDC" "A\x8E\xB1"},
      {zcc::ctUtf8, "\xE6\x97\xA5\xE6\x9C\xAC" "A\xEF\xBD\xB1"},
      {zcc::ctWide, std::string("\xE5\x65\x2C\x67" "A\0\x71\xFF", 8)},  // no byte-order mark
      {zcc::ctUcs4, std::string("\xE5\x65\0\0\x2C\x67\0\0" "A\0\0\0\x71\xFF\0\0", 16)},
      {zcc::ctMS932, "\x93\xFA\x96\x7B" "A\xB1"},
  };
  for (const auto& c : cases) EXPECT_EQ(FromWide(u"日本Aｱ", c.type), c.bytes) << "type " << c.type;
  // ISO-2022-JP ends back in ASCII.
  EXPECT_EQ(FromWide(u"日本", zcc::ctIso2022Jp), "\x1B$BF|K\\\x1B(B");
}

// Long texts pass the converter a piece at a time: a character of two
// UTF-16 units that straddles two pieces still becomes one UCS-4 unit, and a
// second conversion starts afresh however the first ended.
TEST(RoundTrip, SupplementaryCharactersAcrossPiecesReachUcs4Whole) {
  for (std::size_t before : {16382u, 16383u, 16384u, 32767u}) {
    const std::u32string text = std::u32string(before, U'a') + U"\U0001F600b\U00020B9F";
    std::u16string wide(before, u'a');
    wide += u"\U0001F600b\U00020B9F";
    for (int32_t from : {zcc::ctWide, zcc::ctUtf8, zcc::ctUcs4}) {
      const std::optional<std::string> src = FromWide(wide, from);
      ASSERT_TRUE(src);
      EXPECT_EQ(Convert(*src, from, zcc::ctUcs4), cclibtest::Utf32Bytes(text)) << before << " from " << from;
    }
  }
  // After a conversion that failed half way (no room), the next one is whole.
  std::size_t written = 4;
  char small[4];
  const std::string bytes = cclibtest::Utf16Bytes(u"\U0001F600\U0001F600");
  EXPECT_FALSE(ConvertTo(bytes.data(), bytes.size(), zcc::ctWide, small, &written, zcc::ctUcs4));
  EXPECT_EQ(Convert(cclibtest::Utf16Bytes(u"x\U0001F600"), zcc::ctWide, zcc::ctUcs4),
            cclibtest::Utf32Bytes(U"x\U0001F600"));
}

// The reader detects a file's code by its mark; the mark is no text.
TEST(RoundTrip, LeadingByteOrderMarkIsNotText) {
  struct Case {
    const char* name;
    std::string bytes;
    int32_t type;
  };
  const Case cases[] = {
      {"utf-16", cclibtest::Utf16Bytes(u"\uFEFFa\uFEFF"), zcc::ctWide},
      {"ucs-4", cclibtest::Utf32Bytes(U"\uFEFFa\uFEFF"), zcc::ctUcs4},
      {"utf-8", "\xEF\xBB\xBF" "a\xEF\xBB\xBF", zcc::ctUtf8},
  };
  for (const Case& c : cases) {
    // Only the leading mark goes; one inside the text stays.
    EXPECT_EQ(ToWide(c.bytes, c.type), std::u16string(u"a\uFEFF")) << c.name;
  }
}

}  // namespace
