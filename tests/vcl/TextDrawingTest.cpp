/*
 * Draws text into white bitmaps and checks the result by its pixels: where the ink lies, which
 * cells the brush fills and how long paths are shortened. Expected positions come from the
 * canvas's own measurements and not from fixed numbers, so the tests do not hang on the exact font
 * installed. The path test goes further and compares whole images, one shortened by DrawText and
 * one of a text shortened by the test. The last test draws nothing and checks the arithmetic of
 * font sizes.
 */
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include "Graphics.h"
#include "PixelPicture.h"
#include "tests/support/KeepPicture.h"

namespace {

// Bounding box of the pixels that are not white.
TRect Inked(TBitmap& bitmap) {
  // The box starts inside out, with left at the width and right at 0, so the first inked pixel
  // sets all four sides. A blank bitmap leaves it that way, with a negative width.
  TRect box(bitmap.GetWidth(), bitmap.GetHeight(), 0, 0);
  for (int y = 0; y < bitmap.GetHeight(); ++y)
    for (int x = 0; x < bitmap.GetWidth(); ++x)
      if (bitmap.GetCanvas()->GetPixels(x, y) != clWhite) {
        box.Left = std::min(box.Left, x);
        box.Top = std::min(box.Top, y);
        // Right and bottom lie one past the last inked pixel, as in other rectangles.
        box.Right = std::max(box.Right, x + 1);
        box.Bottom = std::max(box.Bottom, y + 1);
      }
  return box;
}

TEST(TextDrawing, JapaneseTextIsDrawnFromItsTopLeftCorner) {
  TBitmap bitmap;
  MakeWhite(bitmap, 320, 60);
  TCanvas* canvas = bitmap.GetCanvas();
  canvas->GetFont()->SetName("ＭＳ ゴシック");
  canvas->GetFont()->SetHeight(-24);
  // Without a background fill, the pixels that are not white are those of the characters.
  canvas->GetBrush()->SetStyle(bsClear);
  const AnsiString text = "日本語テキスト描画";
  const TSize extent = canvas->TextExtent(text);
  EXPECT_GT(extent.cx, 9 * 20);  // nine wide characters of about 24 pixels
  EXPECT_GE(extent.cy, 24);
  EXPECT_EQ(canvas->TextWidth(text), extent.cx);
  EXPECT_EQ(canvas->TextHeight(text), extent.cy);
  canvas->TextOut(10, 10, text);
  // TextOut leaves the pen at the end of the text, still at its top.
  EXPECT_EQ(canvas->GetPenPos(), TPoint(10 + extent.cx, 10));
  const TRect box = Inked(bitmap);
  EXPECT_GE(box.Left, 10);
  EXPECT_GE(box.Top, 10);
  EXPECT_LE(box.Right, 10 + extent.cx + 1);
  EXPECT_LE(box.Bottom, 10 + extent.cy);
  // Guards against a drawing that stays inside its box because little or nothing was drawn.
  EXPECT_GT(box.Width(), extent.cx / 2);
  testsupport::KeepPicture(bitmap.QtImage(), "zelmo-vcl-pictures", "japanese-text.png");
}

TEST(TextDrawing, OpaqueTextFillsItsBoxAndTextRectStaysInsideItsRectangle) {
  TBitmap bitmap;
  MakeWhite(bitmap, 200, 40);
  TCanvas* canvas = bitmap.GetCanvas();
  canvas->GetFont()->SetHeight(-16);
  canvas->GetBrush()->SetColor(clYellow);
  canvas->TextOut(0, 0, "漢字");
  const TSize extent = canvas->TextExtent("漢字");
  EXPECT_EQ(canvas->GetPixels(0, 0), clYellow);
  EXPECT_EQ(canvas->GetPixels(extent.cx - 1, extent.cy - 1), clYellow);
  // The first column past the measured width must be untouched.
  EXPECT_EQ(canvas->GetPixels(extent.cx, 0), clWhite);

  // Cut to the rectangle, whose whole area gets the brush colour.
  canvas->GetBrush()->SetColor(clAqua);
  // The text starts at 95, left of the rectangle, so it needs cutting on the left as well. Columns
  // 99 and 130 lie just outside and must stay white.
  canvas->TextRect(TRect(100, 20, 130, 40), 95, 22, "長いテキストです");
  EXPECT_EQ(canvas->GetPixels(100, 20), clAqua);
  EXPECT_EQ(canvas->GetPixels(129, 39), clAqua);
  for (int y = 20; y < 40; ++y) {
    EXPECT_EQ(canvas->GetPixels(99, y), clWhite);
    EXPECT_EQ(canvas->GetPixels(130, y), clWhite);
  }
  testsupport::KeepPicture(bitmap.QtImage(), "zelmo-vcl-pictures", "opaque-text.png");
}

TEST(TextDrawing, DrawTextWithASolidBrushFillsTheCharacterCellsOnly) {
  TBitmap bitmap;
  MakeWhite(bitmap, 200, 40);
  TCanvas* canvas = bitmap.GetCanvas();
  canvas->GetFont()->SetHeight(-16);
  canvas->GetBrush()->SetColor(clYellow);
  const TSize extent = canvas->TextExtent("AB");
  // Centred in a wide rectangle: the cells lie in its middle.
  DrawText(*canvas, "AB", TRect(0, 0, 200, 40), DT_SINGLELINE | DT_CENTER | DT_TOP | DT_NOPREFIX);
  // Centring leaves equal margins: a text 20 wide would start at (200 - 20) / 2 = 90 and fill the
  // columns 90 to 109.
  const int left = (200 - extent.cx) / 2;
  EXPECT_EQ(clYellow, canvas->GetPixels(left, 0));
  EXPECT_EQ(clYellow, canvas->GetPixels(left + extent.cx - 1, extent.cy - 1));
  EXPECT_EQ(clWhite, canvas->GetPixels(left - 1, 0));
  EXPECT_EQ(clWhite, canvas->GetPixels(left + extent.cx, 0));
  EXPECT_EQ(clWhite, canvas->GetPixels(0, 0));
  EXPECT_EQ(clWhite, canvas->GetPixels(199, 0));
}

// What DrawText leaves in a strip of the width.
QImage Drawn(const AnsiString& text, int width, unsigned format) {
  TBitmap bitmap;
  MakeWhite(bitmap, 300, 20);
  bitmap.GetCanvas()->GetFont()->SetHeight(-12);
  DrawText(*bitmap.GetCanvas(), text, TRect(0, 0, width, 20), format | DT_SINGLELINE | DT_NOPREFIX);
  return bitmap.QtImage();
}

TEST(TextDrawing, PathEllipsisKeepsThePartAfterTheLastSeparatorWhole) {
  struct Case {
    const char* head;  // before the last separator
    const char* tail;  // from the last separator on
    int width;
  };
  // "表" ends in the byte of "\\": it is no separator.
  const Case cases[] = {{"C:\\Program Files\\Zelmo\\プロジェクト", "\\クラス図.KWD", 150},
                        {"/home/user/documents/日本語フォルダ", "/diagram.kwd", 120},
                        {"C:\\表示\\表", "\\表.txt", 60},
                        {"C:\\dir", "\\a-very-long-file-name.txt", 60}};
  // Has the same font height as Drawn, so widths measured here hold for the pictures there.
  TBitmap measure;
  measure.GetCanvas()->GetFont()->SetHeight(-12);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.tail);
    const AnsiString head(test.head);
    const AnsiString tail = AnsiString("...") + test.tail;
    // The most of the head, counted in whole characters, that fits before the tail.
    AnsiString expected = tail;
    // Steps through the head by whole characters: a byte from 0x81 to 0x9F or 0xE0 to 0xFC leads a
    // two-byte one. Each longer head is tried with the dots and the tail behind it, and the last
    // that fits is kept. If not even one character fits, the bare tail with its dots remains.
    for (int bytes = 0; bytes < head.Length();) {
      const unsigned char c = static_cast<unsigned char>(head.c_str()[bytes]);
      bytes += (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC) ? 2 : 1;
      const AnsiString candidate = AnsiString(head.c_str(), bytes) + tail;
      if (measure.GetCanvas()->TextWidth(candidate) > test.width) break;
      expected = candidate;
    }
    // The expected text is drawn with no ellipsis flag, so it appears as it stands, cut by the
    // strip if it is too wide.
    EXPECT_EQ(Drawn(head + test.tail, test.width, DT_PATH_ELLIPSIS), Drawn(expected, test.width, 0));
  }
  // Without a separator the middle goes.
  const AnsiString plain("abcdefghijklmnopqrstuvwxyz0123456789");
  // The result must differ both from dots at the end and from a plain cut.
  EXPECT_NE(Drawn(plain, 80, DT_PATH_ELLIPSIS), Drawn(plain, 80, DT_END_ELLIPSIS));
  EXPECT_NE(Drawn(plain, 80, DT_PATH_ELLIPSIS), Drawn(plain, 80, 0));
}

// The height is the size times pixels per inch over 72, negated. At 96 per inch, size 9 gives 12,
// and size 10 gives 13.3, rounded to 13.
TEST(TextDrawing, FontSizeFollowsHeightThroughPixelsPerInch) {
  TFont font;
  font.SetSize(9);
  EXPECT_EQ(font.GetHeight(), -12);
  font.SetSize(10);
  EXPECT_EQ(font.GetHeight(), -13);
  // A new resolution keeps the height and changes the size read from it: 13 * 72 / 120 = 7.8, so
  // 8. A size set afterwards uses the new value: 12 * 120 / 72 = 20.
  font.SetPixelsPerInch(120);
  EXPECT_EQ(font.GetHeight(), -13);
  EXPECT_EQ(font.GetSize(), 8);
  font.SetSize(12);
  EXPECT_EQ(font.GetHeight(), -20);
}

}  // namespace
