/*
 * Measures, shortens, wraps and draws text on a small bitmap and checks the results against the
 * same canvas. A fresh fixture gives each test a white 300 by 100 bitmap with the font already
 * set. Most expected widths come from Width, which asks the canvas that TTextFit also measures
 * with, so the cases do not depend on exact glyph sizes. The last test draws with TextRect and
 * reads the pixels back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes.h"
#include "Graphics.h"
#include "PixelPicture.h"

namespace {

using Lines = std::vector<AnsiString>;

class TextFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeWhite(bitmap, 300, 100);
    Canvas()->GetFont()->SetName("ＭＳ ゴシック");
    Canvas()->GetFont()->SetHeight(-16);
  }
  TCanvas* Canvas() { return bitmap.GetCanvas(); }
  int Width(const AnsiString& text) { return Canvas()->TextWidth(text); }
  TBitmap bitmap;
};

TEST_F(TextFitTest, FitCountsTheBytesThatFitAndNeverSplitsAWideCharacter) {
  const TTextFit fit(*Canvas());
  const AnsiString text = "日本語abc";
  struct TCase {
    int width;
    int bytes;
  };
  const int two = Width("日本");
  // A wide character counts as two bytes, so the whole text is 3 * 2 + 3 = 9. One pixel short of
  // two characters leaves only the first, 2 bytes; a count of 3 or 5 would cut a character in
  // half.
  const TCase cases[] = {
      {0, 0},
      {two - 1, 2},
      {two, 4},
      {two + Width("語") - 1, 4},  // half a character is no character
      {Width(text), 9},
      {Width(text) + 50, 9},
  };
  for (const TCase& c : cases) EXPECT_EQ(fit.Bytes(text, c.width), c.bytes) << c.width;
  TCanvas nowhere;
  EXPECT_THROW(TTextFit(nowhere).Bytes(text, 10), EInvalidOperation);
}

TEST_F(TextFitTest, EllipsisShortensATextThatDoesNotFitAndKeepsItsCharactersWhole) {
  const TTextFit fit(*Canvas());
  const AnsiString text = "長いクラス名のテキスト";
  EXPECT_EQ(fit.Ellipsis(text, Width(text)), text);
  // The last width leaves 3 pixels beside the dots, so nothing may be kept; the checks below also
  // hold for zero kept bytes.
  for (const int width : {Width("長いク..."), Width("長いク...") + 5, Width("...") + 3}) {
    const AnsiString shortened = fit.Ellipsis(text, width);
    SCOPED_TRACE(width);
    EXPECT_LE(Width(shortened), width);
    const std::string bytes(shortened.c_str());
    // Stops here on a shorter result, since size() - 3 is unsigned and would wrap around.
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "...");
    // What stays is the start of the text, whole characters only.
    const std::string kept = bytes.substr(0, bytes.size() - 3);
    EXPECT_EQ(std::string(text.c_str()).compare(0, kept.size(), kept), 0);
    // The text is wide throughout, so an odd count would mean a split character.
    EXPECT_EQ(kept.size() % 2, 0u);
  }
  EXPECT_EQ(fit.Ellipsis(text, Width("長いク...")), AnsiString("長いク..."));
}

TEST_F(TextFitTest, LinesBreakAtLineEndsSpacesAndBesideWideCharacters) {
  const TTextFit fit(*Canvas());
  struct TCase {
    const char* name;
    AnsiString text;
    int width;
    Lines lines;
  };
  // With width -1 only line ends break. At 3 pixels each line still takes one character, so the
  // breaking moves forward. "Na" would fit after the wide text, yet "Name" moves down whole.
  const TCase cases[] = {
      {"line ends", "A\r\nB\rC\nD", -1, {"A", "B", "C", "D"}},
      {"empty lines stay", "A\n\nB", 1000, {"A", "", "B"}},
      {"words", "abc def ghi", Width("abc def"), {"abc def", "ghi"}},
      {"spaces at a break go", "abc   def", Width("abc "), {"abc", "def"}},
      {"wide characters", "あいうえお", Width("あい"), {"あい", "うえ", "お"}},
      {"narrower than a character", "日本", 3, {"日", "本"}},
      {"a long word breaks inside", "abcdabcd", Width("abcd"), {"abcd", "abcd"}},
      {"a word after wide text", "クラスName", Width("クラスNa"), {"クラス", "Name"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fit.Lines(c.text, c.width), c.lines);
  }
}

TEST_F(TextFitTest, TextRectPlacesTheTextAndStaysInsideTheRectangle) {
  Canvas()->GetBrush()->SetStyle(bsClear);
  const TRect box(20, 20, 120, 60);
  const int height =
      Canvas()->TextRect(box, "とても長いクラス名のテキストです", TTextFormat() << tfSingleLine << tfEndEllipsis << tfVerticalCenter);
  EXPECT_EQ(height, Canvas()->TextHeight("あ"));
  // This rectangle starts at x = 150, just beyond the columns scanned below, so its ink is not
  // counted against the box.
  const int lines = Canvas()->TextRect(TRect(150, 0, 200, 100), "あいうえおかきくけこ", TTextFormat() << tfWordBreak << tfCenter);
  EXPECT_GT(lines, 2 * height);
  int inked = 0;
  for (int y = 0; y < bitmap.GetHeight(); ++y)
    for (int x = 0; x < 150; ++x)
      if (Canvas()->GetPixels(x, y) != clWhite) {
        ++inked;
        EXPECT_TRUE(box.Contains(TPoint(x, y))) << x << "," << y;
      }
  // Without a minimum of ink, a call that drew nothing would pass the checks inside the loop.
  EXPECT_GT(inked, 50);
  // Centred vertically: no ink in the top and bottom quarter of the box.
  for (int x = box.Left; x < box.Right; ++x) {
    EXPECT_EQ(Canvas()->GetPixels(x, box.Top + 2), clWhite);
    EXPECT_EQ(Canvas()->GetPixels(x, box.Bottom - 2), clWhite);
  }
}

}  // namespace
