// Numbers to text and printf-style formatting, narrow and wide.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tests/support/StrBytes.h"
#include "base/string/ZelStr.h"

using zelstr::CZelStr;
using zelstr::CZelStrW;

TEST(ZelStrNumber, IntegersAndDoublesAsText) {
  struct Case { long value; const char* text; };
  const Case cases[] = {
      {0, "0"}, {-1, "-1"}, {INT_MIN, "-2147483648"}, {INT_MAX, "2147483647"},
      {LONG_MIN, "-9223372036854775808"}, {LONG_MAX, "9223372036854775807"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, Bytes(CZelStr(c.value)));
  EXPECT_EQ("-2147483648", Bytes(CZelStr(INT_MIN)));
  EXPECT_EQ("42", Bytes(CZelStr(42)));

  struct DoubleCase { double value; const char* text; };
  const DoubleCase doubles[] = {{1.5, "1.5"}, {0.0, "0"}, {-2.25, "-2.25"}, {1e20, "1E+20"}, {1e-5, "1E-05"}};
  for (const DoubleCase& c : doubles) EXPECT_EQ(c.text, Bytes(CZelStr(c.value)));
}

// The buffer starts at 257 units and grows to 517, 1037, ...: results on
// either side of each size come out whole.
TEST(ZelStrFormat, ResultsAroundTheBufferGrowthBoundaries) {
  for (int length : {0, 1, 255, 256, 257, 258, 300, 515, 516, 517, 518, 1036, 1037, 100000}) {
    const std::string text(static_cast<std::size_t>(length), 'x');
    CZelStr s("previous");
    s.Format("%s", text.c_str());
    EXPECT_EQ(text, Bytes(s)) << length;

    // Every attempt reads the arguments from the first one again.
    s.Format("%s|%d|%s", text.c_str(), 42, "end");
    EXPECT_EQ(text + "|42|end", Bytes(s)) << length;

    const std::wstring wide(static_cast<std::size_t>(length), L'字');
    CZelStrW w(L"previous");
    w.Format(L"%s|%d", wide.c_str(), 7);
    EXPECT_EQ(wide + L"|7", Units(w)) << length;
  }
}

TEST(ZelStrFormat, NarrowFormatReplacesTheText) {
  CZelStr s("old text");
  EXPECT_EQ("日本:3", Bytes(s.Format("%s:%d", "日本", 3)));
  EXPECT_EQ("ab", Bytes(s.Format("ab%cd", 0)));  // the result ends at its first NUL
  EXPECT_EQ("", Bytes(s.Format("%s", "")));
  EXPECT_EQ(CZelStr().c_str(), s.c_str());
  EXPECT_EQ("ffffffffffffffff", Bytes(s.Format("%lx", ~0UL)));
}

// In a wide format %s and %c take wide arguments.
TEST(ZelStrFormat, WideFormatTakesWideStrings) {
  struct Case { const wchar_t* format; const wchar_t* text; const wchar_t* expected; };
  const Case cases[] = {
      {L"%s", L"日本語", L"日本語"},
      {L"[%5s]", L"ab", L"[   ab]"},
      {L"[%-4s]", L"ab", L"[ab  ]"},
      {L"[%.2s]", L"日本語", L"[日本]"},
      {L"%ls", L"名前", L"名前"},
      {L"100%% %s", L"本", L"100% 本"},
  };
  for (const Case& c : cases) {
    CZelStrW w;
    EXPECT_EQ(c.expected, Units(w.Format(c.format, c.text))) << c.format;
  }
  CZelStrW w;
  EXPECT_EQ(L"日=5", Units(w.Format(L"%c=%d", L'日', 5)));
  EXPECT_EQ(L"[  x]", Units(w.Format(L"[%*s]", 3, L"x")));
  EXPECT_EQ(L"0-本", Units(w.Format(L"%hd-%s", static_cast<short>(0), L"本")));
  EXPECT_EQ(L"%s", Units(w.Format(L"%%s")));
}

// A conversion the C library rejects fails at once instead of growing the
// buffer to the size limit.
TEST(ZelStrFormat, ConversionErrorsThrow) {
  CZelStr s("kept");
  EXPECT_THROW(s.Format("%ls", L"あ"), std::runtime_error);
  EXPECT_EQ("kept", Bytes(s));
}
