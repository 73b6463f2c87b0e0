// Buffer sizes, terminator sizes and argument checks of the conversion library.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ConvertHelper.h"
#include "platform/cclib/ZelmoCCLIB.h"

namespace {

using cclibtest::Convert;
using cclibtest::kAllTypes;

// Numbers outside the seven code types, here -1 and 7, answer 0, so adding the result reserves no
// terminator for them.
TEST(TermCharSize, IsTheUnitOfEachCode) {
  const struct {
    int32_t type;
    int32_t size;
  } cases[] = {{zcc::ctShiftJIS, 1}, {zcc::ctEucJp, 1}, {zcc::ctIso2022Jp, 1}, {zcc::ctWide, 2},
               {zcc::ctUcs4, 4},     {zcc::ctUtf8, 1},  {zcc::ctMS932, 1},     {-1, 0},
               {7, 0}};
  for (const auto& c : cases) EXPECT_EQ(GetTermCharSize(c.type), c.size) << "type " << c.type;
}

// The readers ask (file length, detected type, 3), the writer (2 x characters, 3, output type).
TEST(BufSizeByByte, AnswersTheCallersQuestions) {
  // Each size is the largest text the source could become plus one zero unit of the target. 100
  // Shift-JIS bytes may be 100 characters of two bytes, plus 2: 202. 200 bytes of UTF-16 are 100
  // units of at most three UTF-8 bytes, plus 1: 301. An odd 101 bytes count as 51 units, 102 + 2 =
  // 104. An empty source still needs the terminator.
  const struct {
    std::size_t srcBytes;
    int32_t from, to;
    std::size_t size;
  } cases[] = {
      {100, zcc::ctShiftJIS, zcc::ctWide, 202},  {100, zcc::ctEucJp, zcc::ctWide, 202},
      {100, zcc::ctIso2022Jp, zcc::ctWide, 202}, {100, zcc::ctWide, zcc::ctWide, 102},
      {101, zcc::ctWide, zcc::ctWide, 104},      {100, zcc::ctUcs4, zcc::ctWide, 102},
      {102, zcc::ctUcs4, zcc::ctWide, 104},      {100, zcc::ctUtf8, zcc::ctWide, 202},
      {100, zcc::ctMS932, zcc::ctWide, 202},     {200, zcc::ctWide, zcc::ctShiftJIS, 201},
      {200, zcc::ctWide, zcc::ctEucJp, 301},     {200, zcc::ctWide, zcc::ctIso2022Jp, 604},
      {200, zcc::ctWide, zcc::ctUcs4, 404},      {200, zcc::ctWide, zcc::ctUtf8, 301},
      {200, zcc::ctWide, zcc::ctMS932, 201},     {0, zcc::ctShiftJIS, zcc::ctWide, 2},
      {0, zcc::ctWide, zcc::ctUcs4, 4},          {0, zcc::ctWide, zcc::ctIso2022Jp, 4},
  };
  for (const auto& c : cases) {
    std::size_t size = 0;
    EXPECT_TRUE(GetBufSizeByByte(&size, c.srcBytes, c.from, c.to));
    EXPECT_EQ(size, c.size) << c.srcBytes << " bytes, " << c.from << " -> " << c.to;
  }
}

// Texts that reach the largest growth of each pair, each converted from every
// code that holds it to every code; Convert checks that the text and one zero
// unit fit.
TEST(BufSizeByByte, HoldsTheWorstCases) {
  const std::string sjisTexts[] = {
      "ABC",                      // ASCII: four bytes each as UCS-4
      "\xB1\xB2\xB3",             // half-width katakana: two bytes each as EUC-JP
      "\x80\xA0\xFD\xFF",         // invalid: U+FFFD, three bytes each as UTF-8
      "a日a日a",                  // ASCII and kanji in turn: escapes in ISO-2022-JP
      std::string("\0\0\0", 3),   // zero characters
  };
  const std::u16string wideTexts[] = {u"\u4E02\u4E02", u"\u00A5a\u00A5a\u00A5", u"\U0001F600"};
  std::vector<std::pair<std::string, int32_t>> sources;
  for (const std::string& text : sjisTexts) sources.emplace_back(text, zcc::ctShiftJIS);
  for (const std::u16string& text : wideTexts)
    sources.emplace_back(cclibtest::Utf16Bytes(text), zcc::ctWide);
  // The count is fixed before the loop, so only the original texts are expanded, not the converted
  // copies appended here. Access is by index because emplace_back may move the vector's storage. A
  // code that cannot hold the text is passed over.
  for (std::size_t i = 0, n = sources.size(); i < n; ++i)
    for (int32_t type : kAllTypes)
      if (const std::optional<std::string> bytes = Convert(sources[i].first, sources[i].second, type))
        sources.emplace_back(*bytes, type);
  // The results are dropped: the expectations inside Convert are the test, and a pair that cannot
  // be converted is no failure.
  for (const auto& [bytes, from] : sources)
    for (int32_t to : kAllTypes) Convert(bytes, from, to);
}

TEST(BufSizeByByte, RefusesBadArguments) {
  std::size_t size = 7;
  EXPECT_FALSE(GetBufSizeByByte(nullptr, 10, zcc::ctShiftJIS, zcc::ctWide));
  EXPECT_FALSE(GetBufSizeByByte(&size, 10, -1, zcc::ctWide));
  EXPECT_FALSE(GetBufSizeByByte(&size, 10, zcc::ctShiftJIS, 7));
  // A length of 2^29 is refused although the pointer and both types are valid. The 7 must survive,
  // as a refusal may not touch the caller's size.
  EXPECT_FALSE(GetBufSizeByByte(&size, std::size_t(1) << 29, zcc::ctShiftJIS, zcc::ctWide));
  EXPECT_EQ(size, 7u);
}

TEST(ConvertTo, RefusesBadArguments) {
  const char src[] = "abc";
  std::vector<char> buffer(16, 0);
  std::size_t size = buffer.size();
  // Null is refused here because the length is 3; with length 0 it is accepted, as
  // EmptySourceGivesEmptyText shows.
  EXPECT_FALSE(ConvertTo(nullptr, 3, zcc::ctShiftJIS, buffer.data(), &size, zcc::ctWide));
  EXPECT_FALSE(ConvertTo(src, 3, zcc::ctShiftJIS, nullptr, &size, zcc::ctWide));
  EXPECT_FALSE(ConvertTo(src, 3, zcc::ctShiftJIS, buffer.data(), nullptr, zcc::ctWide));
  EXPECT_FALSE(ConvertTo(src, 3, 8, buffer.data(), &size, zcc::ctWide));
  EXPECT_FALSE(ConvertTo(src, 3, zcc::ctShiftJIS, buffer.data(), &size, -2));
  EXPECT_EQ(size, buffer.size());
}

TEST(ConvertTo, FailsRatherThanOverflowASmallBuffer) {
  std::vector<char> buffer(8, 0);
  // Only 5 of the 8 bytes are offered, and "abc" needs 6 as UTF-16, so the third unit has no room.
  std::size_t size = 5;
  EXPECT_FALSE(ConvertTo("abc", 3, zcc::ctShiftJIS, buffer.data(), &size, zcc::ctWide));
  EXPECT_EQ(buffer[5], 0);
  EXPECT_EQ(buffer[6], 0);
}

TEST(ConvertTo, EmptySourceGivesEmptyText) {
  char buffer[4] = {0, 0, 0, 0};
  for (int32_t from : kAllTypes) {
    for (int32_t to : kAllTypes) {
      // Capacity on entry, bytes written on return, so it must be set again for each pair. The
      // terminator is not counted in the 0.
      std::size_t size = sizeof buffer;
      EXPECT_TRUE(ConvertTo(nullptr, 0, from, buffer, &size, to)) << from << " -> " << to;
      EXPECT_EQ(size, 0u);
    }
  }
}

}  // namespace
