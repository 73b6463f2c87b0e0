// The basic figures drawn into a bitmap at two origins; the pictures are left
// in "zelmo-figure-pictures" under the temporary folder.
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <string>
#include <vector>

#include "Graphics.h"
#include "PaintTestSupport.h"
#include "tests/support/Pictures.h"
#include "drawing/DrawEllipse.h"
#include "drawing/DrawPolygon.h"
#include "drawing/DrawRoundRect.h"

using TUML::CDrawEllipse;
using TUML::CDrawPolygon;
using TUML::CDrawRoundRect;

namespace {

using painttest::Prepare;

using Rows = std::vector<std::string>;

// '#' black, 'y' yellow, 'r' red, '.' white, '?' anything else.
Rows Picture(const TBitmap& bitmap) {
  // Rows come first, so callers read a pixel as rows[y][x]. Colours are compared exactly: a
  // blended edge pixel, or one in a colour outside these four, becomes '?' and cannot pass as a
  // near match.
  Rows rows;
  for (int y = 0; y < bitmap.GetHeight(); ++y) {
    std::string row;
    for (int x = 0; x < bitmap.GetWidth(); ++x) {
      const TColor c = bitmap.GetCanvas()->GetPixels(x, y);
      row += c == clBlack ? '#' : c == clYellow ? 'y' : c == clRed ? 'r' : c == clWhite ? '.' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

void KeepFigures(const TBitmap& bitmap, const std::string& name) {
  testsupport::KeepPicture(bitmap.QtImage(), "zelmo-figure-pictures", name, 8);
}

// Draws the figure at both origins, leaves the pictures and checks that the
// canvas's colours are back.
std::vector<Rows> DrawAtTwoOrigins(TUML::CDrawObject& figure, int width, int height, const TPoint& second,
                                   const char* name) {
  // Element 0 holds the picture at origin (0, 0) and element 1 the one at the second origin, so
  // callers can multiply the expected shift by the index.
  std::vector<Rows> pictures;
  for (const TPoint& origin : {TPoint(0, 0), second}) {
    TBitmap bitmap;
    Prepare(bitmap, width, height);
    figure.Draw(bitmap.GetCanvas(), origin, TRect());
    // The figures passed in here use neither green nor blue, so a colour that Draw left selected
    // cannot match by chance.
    EXPECT_EQ(clGreen, bitmap.GetCanvas()->GetBrush()->GetColor());
    EXPECT_EQ(clBlue, bitmap.GetCanvas()->GetPen()->GetColor());
    // The suffix relies on the vector still being empty in the first pass, so the picture has to
    // be kept before push_back.
    KeepFigures(bitmap, std::string(name) + (pictures.empty() ? "-0.png" : "-1.png"));
    pictures.push_back(Picture(bitmap));
  }
  return pictures;
}

}  // namespace

TEST(BasicFiguresPaintTest, TheRectangleCoversItsConvertedPixelRectangle) {
  CDrawRoundRect r;
  r.SetLeft(1000);
  r.SetTop(2000);
  r.SetSize(500, 300);
  r.SetInnerColor(clYellow);
  // Passed to the canvas as (10, 20) - (15, 23): the right and bottom edges stay out.
  const Rows atZero = {
      "................", "................", "................",
      "..........#####.", "..........#yyy#.", "..........#####.", "................",
  };
  const Rows moved = {
      "...#####........", "...#yyy#........", "...#####........", "................",
      "................", "................", "................",
  };
  // The origin is subtracted before the conversion of 100 units to a pixel: (1000 - 700) / 100 = 3
  // and (2000 - 2000) / 100 = 0, so the moved rectangle starts at column 3, row 0.
  const std::vector<Rows> pictures = DrawAtTwoOrigins(r, 16, 24, TPoint(700, 2000), "rectangle");
  // Only pixel rows 17 to 23 are compared, so the figure's first row, 20, is the fourth string of
  // atZero.
  EXPECT_EQ(atZero, Rows(pictures[0].begin() + 17, pictures[0].end()));
  EXPECT_EQ(moved, Rows(pictures[1].begin(), pictures[1].begin() + 7));
}

TEST(BasicFiguresPaintTest, TheCanvasBrushStyleAndPenWidthAreUsed) {
  CDrawRoundRect r;
  r.SetLeft(100);
  r.SetTop(100);
  r.SetSize(500, 300);
  r.SetInnerColor(clYellow);
  r.SetOuterColor(clRed);
  TBitmap bitmap;
  Prepare(bitmap, 8, 6);
  // Set after Prepare and before Draw, so the figure meets a style it did not choose. Draw may
  // change the brush colour but has to leave the style alone.
  bitmap.GetCanvas()->GetBrush()->SetStyle(bsClear);
  r.Draw(bitmap.GetCanvas(), TPoint(0, 0), TRect());
  EXPECT_EQ(bsClear, bitmap.GetCanvas()->GetBrush()->GetStyle());
  // The yellow inner colour must not appear: with a clear brush the middle keeps the white
  // background, while the red outline still covers columns 1 to 5 and rows 1 to 3.
  const Rows clear = {"........", ".rrrrr..", ".r...r..", ".rrrrr..", "........", "........"};
  EXPECT_EQ(clear, Picture(bitmap));
}

TEST(BasicFiguresPaintTest, RoundedCornersEllipseAndAConcavePolygon) {
  CDrawRoundRect rounded;
  rounded.SetLeft(100);
  rounded.SetTop(100);
  rounded.SetSize(1900, 1300);
  rounded.corner_ = TPoint(800, 800);
  rounded.SetInnerColor(clYellow);
  const std::vector<Rows> r = DrawAtTwoOrigins(rounded, 24, 18, TPoint(-300, -200), "rounded");
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    // The second origin is negative, which moves the figure right and down: -300 and -200 units
    // give 3 and 2 pixels. The bitmap is wide enough for the check at column 20 + 3 = 23.
    const int dx = i * 3, dy = i * 2;
    // Corners cut away, straight edges and a filled middle.
    // The canvas gets (1, 1) - (20, 14): pixels 1 to 19 and 1 to 13.
    EXPECT_EQ('.', r[i][1 + dy][1 + dx]);
    EXPECT_EQ('.', r[i][1 + dy][19 + dx]);
    EXPECT_EQ('.', r[i][13 + dy][1 + dx]);
    EXPECT_EQ('#', r[i][7 + dy][1 + dx]);
    EXPECT_EQ('#', r[i][1 + dy][10 + dx]);
    EXPECT_EQ('#', r[i][7 + dy][19 + dx]);
    EXPECT_EQ('#', r[i][13 + dy][10 + dx]);
    EXPECT_EQ('y', r[i][7 + dy][10 + dx]);
    EXPECT_EQ('.', r[i][7 + dy][20 + dx]);
  }

  // In pixels this is (1, 1) - (21, 11), with its middle near (11, 6). The box corners must stay
  // white, while the leftmost column is touched only around the middle row.
  CDrawEllipse ellipse(100, 100, 2100, 1100, clYellow, clBlack);
  const std::vector<Rows> e = DrawAtTwoOrigins(ellipse, 24, 14, TPoint(-200, -300), "ellipse");
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const int dx = i * 2, dy = i * 3;
    EXPECT_EQ('y', e[i][6 + dy][11 + dx]);
    EXPECT_EQ('#', e[i][6 + dy][1 + dx]);
    EXPECT_EQ('.', e[i][1 + dy][1 + dx]);
    EXPECT_EQ('.', e[i][10 + dy][19 + dx]);
    EXPECT_EQ('.', e[i][6 + dy][0 + dx]);
  }

  // The fourth point pulls the bottom edge up to the middle, (11, 11) in pixels. At column 4 the
  // left leg reaches down to about row 18, so (4, 16) is filled, while (11, 18) lies below the tip
  // and stays white.
  const TPoint notched[] = {TPoint(100, 100), TPoint(2100, 100), TPoint(2100, 2100), TPoint(1100, 1100),
                            TPoint(100, 2100)};
  CDrawPolygon polygon;
  polygon.SetPoints(notched, 5);
  polygon.SetInnerColor(clYellow);
  const std::vector<Rows> p = DrawAtTwoOrigins(polygon, 26, 26, TPoint(-400, -400), "polygon");
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const int d = i * 4;
    EXPECT_EQ('y', p[i][5 + d][11 + d]);
    EXPECT_EQ('y', p[i][16 + d][4 + d]);
    EXPECT_EQ('.', p[i][18 + d][11 + d]);  // the notch
    EXPECT_EQ('#', p[i][1 + d][11 + d]);
    EXPECT_EQ('.', p[i][0 + d][11 + d]);
  }
}

TEST(BasicFiguresPaintTest, AnEmptyPolygonDrawsNothing) {
  CDrawPolygon empty;
  TBitmap bitmap;
  Prepare(bitmap, 4, 4);
  empty.Draw(bitmap.GetCanvas(), TPoint(0, 0), TRect());
  // Without points there is neither fill nor outline, so the bitmap keeps its white background.
  EXPECT_EQ(Rows(4, "...."), Picture(bitmap));
}

TEST(BasicFiguresPaintTest, AStoredSystemColourFillsAsTheSystemColour) {
  CDrawRoundRect r;
  r.SetSize(400, 400);
  // The value has its top bit set and does not fit a positive int, hence the unsigned literal and
  // the cast.
  r.SetInnerColor(TColor(static_cast<int>(0x8000000Fu)));
  TBitmap bitmap;
  Prepare(bitmap, 4, 4);
  r.Draw(bitmap.GetCanvas(), TPoint(0, 0), TRect());
  // A pixel reads back as a plain RGB value, so the system colour is resolved before comparing.
  // (1, 1) lies inside the outline of the 4 by 4 pixel figure.
  EXPECT_EQ(ColorToRGB(clBtnFace), static_cast<int>(bitmap.GetCanvas()->GetPixels(1, 1)));
}
