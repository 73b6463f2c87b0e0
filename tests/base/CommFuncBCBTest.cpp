#include "base/regex/CommFuncBCB.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(CommFuncBCBTest, LeadAndTrailBytesFollowTheCharacters) {
  const struct {
    const char* text;
    const char* lead;   // per byte: 1 where IsDBCSLeadByteForStr is true
    const char* trail;  // per byte: 1 where IsDBCSTrailByteForStr is true
  } cases[] = {
      {"\x82\xA0\x41", "100", "010"},
      {"A表", "010", "001"},                      // 表 ends in 0x5C
      {"\x82\xA0\x82\xA0", "1010", "0101"},
      {"\xB1\x81\x40", "010", "001"},             // a half-width kana is a single byte
      {"\x81\x81\x81\x81", "1010", "0101"},       // a lead byte as second byte
      {"\xE0\x40\xFC\xFC", "1010", "0101"},
      {"\xA0\xFD\x80", "000", "000"},
      {"abc", "000", "000"},
  };
  for (const auto& c : cases) {
    const std::size_t n = std::strlen(c.text);
    ASSERT_EQ(n, std::strlen(c.lead));
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_EQ(zel::IsDBCSLeadByteForStr(c.text, c.text + i), c.lead[i] == '1') << c.text << " at " << i;
      EXPECT_EQ(zel::IsDBCSTrailByteForStr(c.text, c.text + i), c.trail[i] == '1') << c.text << " at " << i;
    }
  }
}

TEST(CommFuncBCBTest, IntegerLimits) {
  EXPECT_EQ(zel::ic::IntMax, 2147483647);
  EXPECT_EQ(zel::ic::IntMin, -2147483647 - 1);
}

}  // namespace
