// The UTF-32 helpers behind the wide string's search, compare and case.
#include <gtest/gtest.h>

#include "base/string/Ucs4.h"

using namespace zelstr;

TEST(Ucs4, CompareWithLengths) {
  struct Case { const wchar_t* a; int aLen; const wchar_t* b; int bLen; int cmp; int icmp; };
  const wchar_t high[] = {static_cast<wchar_t>(0x80000000u), 0};
  const Case cases[] = {
      {L"abc", 3, L"ab", 2, 0, 0},  // a longer a whose start equals b
      {L"ab", 2, L"abc", 3, -1, -1},
      {L"abc", 3, L"abd", 3, -1, -1},
      {L"abc", 3, L"ABC", 3, 1, 0},
      {L"a", 1, L"B", 1, 1, 1},  // the sign comes from the units as stored
      {L"日", 1, L"本", 1, -1, -1},
      {high, 1, L"a", 1, 1, 1},  // units are unsigned
      {L"", 0, L"", 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.cmp, __ucs4strncmp(c.a, c.aLen, c.b, c.bLen)) << (&c - cases);
    EXPECT_EQ(c.icmp, __ucs4strnicmp(c.a, c.aLen, c.b, c.bLen)) << (&c - cases);
  }
}

TEST(Ucs4, SearchWithLengths) {
  const wchar_t text[] = L"ab\0abc";
  EXPECT_EQ(text + 3, __ucs4str(text, 6, L"abc", 3));  // NUL units are searched through
  EXPECT_EQ(text, __ucs4str(text, 6, L"a", 1));
  EXPECT_EQ(nullptr, __ucs4str(text, 6, L"abcd", 4));
  EXPECT_EQ(nullptr, __ucs4str(text, 0, L"a", 1));
  EXPECT_EQ(nullptr, __ucs4str(text, 6, L"a", 0));
  EXPECT_EQ(nullptr, __ucs4str(text, 2, L"abc", 3));
}

TEST(Ucs4, CaseOfAsciiLettersOnly) {
  wchar_t text[] = L"azAZ日\u00E4ｚ@[`{";
  __ucs4upr(text, 11);
  EXPECT_STREQ(L"AZAZ日\u00E4ｚ@[`{", text);
  __ucs4lwr(text, 11);
  EXPECT_STREQ(L"azaz日\u00E4ｚ@[`{", text);
  __ucs4upr(text, 0);
  __ucs4upr(text, -1);
  EXPECT_STREQ(L"azaz日\u00E4ｚ@[`{", text);
}
