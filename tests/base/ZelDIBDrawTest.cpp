/*
 * Draws a small bitmap with known colours onto a grey canvas through the StretchDIBits overloads
 * and compares the result as rows of letters. The fixture supplies a fresh canvas and bitmap for
 * each test, so each expected picture shows both the pixels drawn and the grey ones left
 * untouched.
 */
#include "base/memory/ZelDIBDraw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Graphics.h"
#include "base/memory/ZelDIB.h"

namespace {

using Rows = std::vector<std::string>;

// A 3 x 2 bitmap: red green blue over black white red.
CZelDIB Sample() {
  CZelDIB dib(3, 2);
  const std::uint8_t bgr[2][3][3] = {{{0, 0, 255}, {0, 255, 0}, {255, 0, 0}},
                                     {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}}};
  // Rows are addressed through the stride, because a row may take more bytes than its 3 * 3 bytes
  // of pixels. Each pixel is stored blue, green, red, so {0, 0, 255} is red.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      for (int c = 0; c < 3; ++c) dib.GetPixels()[y * dib.GetStride() + x * 3 + c] = bgr[y][x][c];
  return dib;
}

// The canvas as rows of letters: r g b red, green, blue; # black; . white;
// ? anything else.
Rows ColorRows(TBitmap& bitmap) {
  Rows rows;
  for (int y = 0; y < bitmap.GetHeight(); ++y) {
    std::string row;
    for (int x = 0; x < bitmap.GetWidth(); ++x) {
      const TColor c = bitmap.GetCanvas()->GetPixels(x, y);
      row += c == clRed ? 'r' : c == clLime ? 'g' : c == clBlue ? 'b' : c == clBlack ? '#' : c == clWhite ? '.' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

class DIBDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A grey canvas, so that the white pixel of the bitmap shows.
    bitmap.SetSize(8, 6);
    // Grey matches none of the letters in ColorRows, so untouched pixels read as '?'.
    bitmap.GetCanvas()->GetBrush()->SetColor(clGray);
    bitmap.GetCanvas()->FillRect(TRect(0, 0, 8, 6));
  }
  TBitmap bitmap;
  CZelDIB dib = Sample();
};

TEST_F(DIBDrawTest, WholeBitmapAtItsOwnSize) {
  EXPECT_TRUE(StretchDIBits(dib, bitmap.GetCanvas(), 4, 3));
  // The bitmap's top left pixel lands at x 4, y 3, so row 3 reads rgb from column 4 and row 4
  // holds the black, white and red pixels.
  EXPECT_EQ(ColorRows(bitmap), (Rows{"????????", "????????", "????????", "????rgb?", "????#.r?", "????????"}));
}

TEST_F(DIBDrawTest, ScaledUpEveryPixelBecomesABlock) {
  EXPECT_TRUE(StretchDIBits(dib, bitmap.GetCanvas(), 1, 1, 2.0, 2.0));
  EXPECT_EQ(ColorRows(bitmap), (Rows{"????????",
                                   "?rrggbb?",
                                   "?rrggbb?",
                                   "?##..rr?",
                                   "?##..rr?",
                                   "????????"}));
}

TEST_F(DIBDrawTest, PartOfTheBitmapIntoARectangle) {
  // The right column, stretched to 3 x 4.
  EXPECT_TRUE(StretchDIBits(dib, bitmap.GetCanvas(), 0, 0, 3, 4, 2, 0, 1, 2));
  // The source is 1 x 2 pixels starting at column 2: blue above red. Stretched to 3 x 4, each
  // pixel covers 3 columns and 2 rows.
  EXPECT_EQ(ColorRows(bitmap), (Rows{"bbb?????", "bbb?????", "rrr?????", "rrr?????", "????????", "????????"}));
}

TEST_F(DIBDrawTest, ScalesTruncateTheSizeTowardsZero) {
  CZelDIB wide(5, 3);  // black
  // 5 * 0.5 = 2.5 becomes 2 and 3 * 0.5 = 1.5 becomes 1, so two black pixels are drawn. At 0.1
  // both sizes become 0.
  EXPECT_TRUE(StretchDIBits(wide, bitmap.GetCanvas(), 0, 0, 0.5, 0.5));
  EXPECT_EQ(ColorRows(bitmap), (Rows{"##??????", "????????", "????????", "????????", "????????", "????????"}));
  // Nothing to draw is no failure.
  EXPECT_TRUE(StretchDIBits(wide, bitmap.GetCanvas(), 0, 0, 0.1, 0.1));
}

TEST_F(DIBDrawTest, PixelsAreCopiedWhateverTheCopyMode) {
  // With this mode a copy would XOR the source with the grey canvas, and the colours would not
  // come out as rgb. The mode must also still be set after the draw.
  bitmap.GetCanvas()->SetCopyMode(cmSrcInvert);
  EXPECT_TRUE(StretchDIBits(dib, bitmap.GetCanvas(), 0, 0));
  EXPECT_EQ(ColorRows(bitmap)[0].substr(0, 3), "rgb");
  EXPECT_EQ(bitmap.GetCanvas()->GetCopyMode(), cmSrcInvert);
}

TEST_F(DIBDrawTest, NothingToDrawWithOrOnIsAFailure) {
  EXPECT_FALSE(StretchDIBits(dib, nullptr, 0, 0));
  TCanvas deviceless;
  EXPECT_FALSE(StretchDIBits(dib, &deviceless, 0, 0));
  CZelDIB empty;
  empty.Destroy();
  EXPECT_FALSE(StretchDIBits(empty, bitmap.GetCanvas(), 0, 0));
}

}  // namespace
