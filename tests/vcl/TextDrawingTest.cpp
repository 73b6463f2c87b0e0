#include <gtest/gtest.h>

#include <QtGui/QImage>

#include "Graphics.h"
#include "PixelPicture.h"

namespace {

// Bounding box of the pixels that are not white.
TRect Inked(TBitmap& bitmap) {
  TRect box(bitmap.GetWidth(), bitmap.GetHeight(), 0, 0);
  for (int y = 0; y < bitmap.GetHeight(); ++y)
    for (int x = 0; x < bitmap.GetWidth(); ++x)
      if (bitmap.GetCanvas()->GetPixels(x, y) != clWhite) {
        box.Left = std::min(box.Left, x);
        box.Top = std::min(box.Top, y);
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
  canvas->GetBrush()->SetStyle(bsClear);
  const AnsiString text = "日本語テキスト描画";
  const TSize extent = canvas->TextExtent(text);
  EXPECT_GT(extent.cx, 9 * 20);  // nine wide characters of about 24 pixels
  EXPECT_GE(extent.cy, 24);
  EXPECT_EQ(canvas->TextWidth(text), extent.cx);
  EXPECT_EQ(canvas->TextHeight(text), extent.cy);
  canvas->TextOut(10, 10, text);
  EXPECT_EQ(canvas->GetPenPos(), TPoint(10 + extent.cx, 10));
  const TRect box = Inked(bitmap);
  EXPECT_GE(box.Left, 10);
  EXPECT_GE(box.Top, 10);
  EXPECT_LE(box.Right, 10 + extent.cx + 1);
  EXPECT_LE(box.Bottom, 10 + extent.cy);
  EXPECT_GT(box.Width(), extent.cx / 2);
  bitmap.QtImage().save(QStringLiteral("japanese-text.png"));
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
  EXPECT_EQ(canvas->GetPixels(extent.cx, 0), clWhite);

  // Cut to the rectangle, whose whole area gets the brush colour.
  canvas->GetBrush()->SetColor(clAqua);
  canvas->TextRect(TRect(100, 20, 130, 40), 95, 22, "長いテキストです");
  EXPECT_EQ(canvas->GetPixels(100, 20), clAqua);
  EXPECT_EQ(canvas->GetPixels(129, 39), clAqua);
  for (int y = 20; y < 40; ++y) {
    EXPECT_EQ(canvas->GetPixels(99, y), clWhite);
    EXPECT_EQ(canvas->GetPixels(130, y), clWhite);
  }
  bitmap.QtImage().save(QStringLiteral("opaque-text.png"));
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
  const int left = (200 - extent.cx) / 2;
  EXPECT_EQ(clYellow, canvas->GetPixels(left, 0));
  EXPECT_EQ(clYellow, canvas->GetPixels(left + extent.cx - 1, extent.cy - 1));
  EXPECT_EQ(clWhite, canvas->GetPixels(left - 1, 0));
  EXPECT_EQ(clWhite, canvas->GetPixels(left + extent.cx, 0));
  EXPECT_EQ(clWhite, canvas->GetPixels(0, 0));
  EXPECT_EQ(clWhite, canvas->GetPixels(199, 0));
}

TEST(TextDrawing, FontSizeFollowsHeightThroughPixelsPerInch) {
  TFont font;
  font.SetSize(9);
  EXPECT_EQ(font.GetHeight(), -12);
  font.SetSize(10);
  EXPECT_EQ(font.GetHeight(), -13);
  font.SetPixelsPerInch(120);
  EXPECT_EQ(font.GetHeight(), -13);
  EXPECT_EQ(font.GetSize(), 8);
  font.SetSize(12);
  EXPECT_EQ(font.GetHeight(), -20);
}

}  // namespace
