/*
 * Draws with a canvas on small bitmaps and compares the result pixel by pixel. The pictures are
 * rows of text with '#' for black and '.' for white, and a test names the letters of further
 * colours itself. Pen, brush, copy mode and clip rectangle stay set on the canvas until they are
 * changed, so the order of the calls within a test matters. The last two tests leave the fixture
 * aside: one draws on a canvas without a device, the other on a bitmap without a size.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes.h"
#include "Graphics.h"
#include "PixelPicture.h"

namespace {

using Rows = std::vector<std::string>;

// Gives each test a white bitmap of 8 x 6 pixels with a pen and brush not yet touched. Tests that
// need more room make it white again at another size.
class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override { MakeWhite(bitmap, 8, 6); }
  TCanvas* Canvas() { return bitmap.GetCanvas(); }
  TBitmap bitmap;
};

// The first line paints x 1 to 4 and leaves (5, 1) to the second, which starts there and stops at
// y 3. The diagonal paints (0, 2), (1, 3) and (2, 4), and the pen ends on the unpainted (3, 5).
TEST_F(CanvasTest, LineToLeavesOutTheEndPointAndMovesThePen) {
  Canvas()->MoveTo(1, 1);
  Canvas()->LineTo(5, 1);
  Canvas()->LineTo(5, 4);
  Canvas()->MoveTo(0, 2);
  Canvas()->LineTo(3, 5);
  EXPECT_EQ(Canvas()->GetPenPos(), TPoint(3, 5));
  EXPECT_EQ(PixelRows(bitmap), (Rows{"........",
                                     ".#####..",
                                     "#....#..",
                                     ".#...#..",
                                     "..#.....",
                                     "........"}));
}

TEST_F(CanvasTest, PolylinePaintsEachCornerOnceAndNotTheLastPoint) {
  // With the inverting pen a pixel painted twice would turn white again.
  Canvas()->GetPen()->SetMode(pmNot);
  const TPoint points[] = {TPoint(1, 1), TPoint(6, 1), TPoint(6, 4), TPoint(1, 4)};
  // The second argument is the index of the last point, not the count: 3 for four points. The last
  // point (1, 4) stays white.
  Canvas()->Polyline(points, 3);
  EXPECT_EQ(PixelRows(bitmap), (Rows{"........",
                                     ".######.",
                                     "......#.",
                                     "......#.",
                                     "..#####.",
                                     "........"}));
}

TEST_F(CanvasTest, RectangleTakesLeftAndTopEdgesAndLeavesOutRightAndBottom) {
  Canvas()->GetBrush()->SetColor(clRed);
  // Covers x 1 to 6 and y 1 to 4; the outline lies inside these bounds and the brush fills what is
  // left.
  Canvas()->Rectangle(1, 1, 7, 5);
  EXPECT_EQ(PixelRows(bitmap, {{clRed, 'r'}}), (Rows{"........",
                                                     ".######.",
                                                     ".#rrrr#.",
                                                     ".#rrrr#.",
                                                     ".######.",
                                                     "........"}));
}

TEST_F(CanvasTest, RectangleWithoutPenFillsOnePixelLessAndFillRectFillsAll) {
  Canvas()->GetBrush()->SetColor(clRed);
  Canvas()->GetPen()->SetStyle(psClear);
  // With a pen, columns 0 to 3 and rows 0 to 2 would be covered. Without one the fill loses a
  // further column and row and paints only 3 x 2 pixels.
  Canvas()->Rectangle(TRect(0, 0, 4, 3));
  Canvas()->GetBrush()->SetColor(clBlue);
  Canvas()->FillRect(TRect(5, 0, 8, 2));
  Canvas()->GetBrush()->SetColor(clBlack);
  // The frame is one pixel wide and drawn with the brush, so it appears although the pen is still
  // clear.
  Canvas()->FrameRect(TRect(4, 3, 8, 6));
  EXPECT_EQ(PixelRows(bitmap, {{clRed, 'r'}, {clBlue, 'b'}}), (Rows{"rrr..bbb",
                                                                   "rrr..bbb",
                                                                   "........",
                                                                   "....####",
                                                                   "....#..#",
                                                                   "....####"}));
}

// The combining pen modes change every pixel of a shape once, outline and
// fill alike; drawing the same shape again restores the picture.
TEST_F(CanvasTest, NotAndXorPenModesInvertAndDrawingTwiceRestores) {
  struct TCase {
    TPenMode mode;
    TColor pen;
    TColor expected;  // on white
  };
  // pmNot inverts what is there and ignores the pen's colour, so a red pen gives black on white.
  // Xor with black changes nothing.
  const TCase cases[] = {
      {pmNot, clRed, clBlack},
      {pmXor, clRed, clAqua},       // 0xFFFFFF ^ 0x0000FF
      {pmNotXor, clRed, clRed},     // ~(0xFFFFFF ^ 0x0000FF)
      {pmXor, clBlack, clWhite},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    MakeWhite(bitmap, 8, 6);
    Canvas()->GetPen()->SetMode(c.mode);
    Canvas()->GetPen()->SetColor(c.pen);
    // The same colour as the pen, so that outline and fill are expected to give one and the same
    // result.
    Canvas()->GetBrush()->SetColor(c.pen);
    Canvas()->Rectangle(1, 1, 7, 5);
    int changed = 0;
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 8; ++x) {
        const bool inside = x >= 1 && x < 7 && y >= 1 && y < 5;
        const TColor pixel = Canvas()->GetPixels(x, y);
        EXPECT_EQ(pixel, inside ? c.expected : clWhite) << x << "," << y;
        changed += pixel != clWhite;
      }
    if (c.mode != pmNotXor) {
      // For the red xor pen the second drawing computes 0xFFFF00 ^ 0x0000FF = 0xFFFFFF, white
      // again.
      Canvas()->Rectangle(1, 1, 7, 5);
      EXPECT_EQ(PixelRows(bitmap), Rows(6, "........"));
    }
    // The cases share one canvas, so the combining mode must not still be set when the next one
    // begins.
    Canvas()->GetPen()->SetMode(pmCopy);
  }
}

TEST_F(CanvasTest, LinesInXorModeCanBeErasedByDrawingThemAgain) {
  Canvas()->GetBrush()->SetColor(clBlue);
  // The upper half is blue and the lower half white, so that the line crosses two backgrounds and
  // has to restore both.
  Canvas()->FillRect(TRect(0, 0, 8, 3));
  const Rows before = PixelRows(bitmap, {{clBlue, 'b'}});
  Canvas()->GetPen()->SetMode(pmXor);
  Canvas()->GetPen()->SetColor(clWhite);
  for (int pass = 0; pass < 2; ++pass) {
    Canvas()->MoveTo(0, 0);
    Canvas()->LineTo(7, 5);
    if (pass == 0) {
      EXPECT_NE(PixelRows(bitmap, {{clBlue, 'b'}}), before);
      // Blue xor white is yellow; white xor white is black.
      EXPECT_EQ(Canvas()->GetPixels(0, 0), clYellow);
      EXPECT_EQ(Canvas()->GetPixels(6, 4), clBlack);
    }
  }
  EXPECT_EQ(PixelRows(bitmap, {{clBlue, 'b'}}), before);
}

TEST_F(CanvasTest, EllipseAndRoundRectStayInsideTheirRectangle) {
  MakeWhite(bitmap, 12, 10);
  // The right and bottom bounds are left out as with Rectangle, so the shape may use x 1 to 10 and
  // y 1 to 8.
  Canvas()->Ellipse(1, 1, 11, 9);
  const Rows rows = PixelRows(bitmap);
  // Touches left (x 1), right (x 10), top (y 1) and bottom (y 8), no further.
  EXPECT_EQ(rows[0], "............");
  EXPECT_EQ(rows[9], "............");
  EXPECT_EQ(rows[4][0], '.');
  EXPECT_EQ(rows[4][1], '#');
  EXPECT_EQ(rows[4][10], '#');
  EXPECT_EQ(rows[4][11], '.');
  EXPECT_NE(rows[1].find('#'), std::string::npos);
  EXPECT_NE(rows[8].find('#'), std::string::npos);

  MakeWhite(bitmap, 12, 10);
  // The last two arguments are the width and height of the ellipse that rounds the corners.
  Canvas()->RoundRect(1, 1, 11, 9, 4, 4);
  const Rows round = PixelRows(bitmap);
  EXPECT_EQ(round[1][1], '.');  // the corner is rounded off
  EXPECT_EQ(round[1][5], '#');
  EXPECT_EQ(round[5][10], '#');
  EXPECT_EQ(round[5][11], '.');
  EXPECT_EQ(round[9], "............");
}

TEST_F(CanvasTest, PolygonFillsByTheAlternateRule) {
  MakeWhite(bitmap, 12, 12);
  // An outer square and an inner one in one outline: the inner is a hole.
  const TPoint points[] = {TPoint(0, 0), TPoint(10, 0), TPoint(10, 10), TPoint(0, 10),
                           TPoint(0, 0), TPoint(3, 3),  TPoint(7, 3),   TPoint(7, 7),
                           TPoint(3, 7), TPoint(3, 3)};
  // Without an outline the pixels read below show the fill alone.
  Canvas()->GetPen()->SetStyle(psClear);
  Canvas()->GetBrush()->SetColor(clRed);
  // As with Polyline, 9 is the index of the last of ten points. The way from (0, 0) to (3, 3) is
  // walked there and, on closing, back, so it encloses nothing.
  Canvas()->Polygon(points, 9);
  EXPECT_EQ(Canvas()->GetPixels(1, 5), clRed);
  EXPECT_EQ(Canvas()->GetPixels(5, 1), clRed);
  // Going right from (5, 5) crosses the inner edge at x 7 and the outer at x 10: an even number,
  // so the point is outside. From (1, 5) to the left there is one crossing, so that point is
  // filled.
  EXPECT_EQ(Canvas()->GetPixels(5, 5), clWhite);
}

TEST_F(CanvasTest, DottedPenLeavesGapsInTheBrushColourUnderASolidBrush) {
  MakeWhite(bitmap, 14, 2);
  Canvas()->GetPen()->SetStyle(psDot);
  Canvas()->GetBrush()->SetColor(clRed);
  Canvas()->MoveTo(0, 0);
  Canvas()->LineTo(14, 0);
  // With a clear brush the gaps are not painted, and the white of the bitmap stays in the second
  // row.
  Canvas()->GetBrush()->SetStyle(bsClear);
  Canvas()->MoveTo(0, 1);
  Canvas()->LineTo(14, 1);
  EXPECT_EQ(PixelRows(bitmap, {{clRed, 'r'}}), (Rows{"###rrr###rrr##", "###...###...##"}));
}

TEST_F(CanvasTest, HatchedBrushLeavesTheBackgroundBetweenItsLines) {
  MakeWhite(bitmap, 8, 8);
  Canvas()->GetBrush()->SetColor(clBlue);
  Canvas()->GetBrush()->SetStyle(bsHorizontal);
  Canvas()->FillRect(TRect(0, 0, 8, 8));
  // The hatch lines are 8 pixels apart, so one column of 8 pixels meets exactly one. Which row it
  // falls on is left open.
  int blue = 0, white = 0;
  for (int y = 0; y < 8; ++y) {
    blue += Canvas()->GetPixels(3, y) == clBlue;
    white += Canvas()->GetPixels(3, y) == clWhite;
  }
  EXPECT_EQ(blue, 1);
  EXPECT_EQ(white, 7);
  // One hatch line runs across the whole width.
  const std::vector<std::string> rows = PixelRows(bitmap, {{clBlue, 'b'}});
  for (int y = 0; y < 8; ++y) EXPECT_TRUE(rows[y] == "bbbbbbbb" || rows[y] == "........") << rows[y];
}

TEST_F(CanvasTest, PixelsReadAndWriteInsideTheSurfaceAndTheClipRectangle) {
  Canvas()->SetPixels(2, 3, clRed);
  EXPECT_EQ(Canvas()->GetPixels(2, 3), clRed);
  // Reading outside the surface gives -1, which is no colour, and does not raise.
  EXPECT_EQ(Canvas()->GetPixels(-1, 0), TColor(-1));
  EXPECT_EQ(Canvas()->GetPixels(8, 0), TColor(-1));
  Canvas()->SetPixels(8, 0, clRed);  // outside: nothing happens

  EXPECT_EQ(Canvas()->GetClipRect(), TRect(0, 0, 8, 6));
  // Right and bottom are left out here too, so columns 2 to 4 and rows 1 to 3 remain open to
  // drawing.
  Canvas()->SetClipRect(TRect(2, 1, 5, 4));
  EXPECT_EQ(Canvas()->GetClipRect(), TRect(2, 1, 5, 4));
  Canvas()->GetBrush()->SetColor(clBlack);
  Canvas()->FillRect(TRect(0, 0, 8, 6));
  Canvas()->SetPixels(6, 5, clBlack);
  // This pixel is on the surface but outside the clip rectangle, and it reads as -1 just the same.
  EXPECT_EQ(Canvas()->GetPixels(0, 0), TColor(-1));
  Canvas()->RemoveClipRect();
  // Only the clipped part of the fill arrived. It also covered the red pixel at (2, 3), and the
  // black one set at (6, 5) was dropped.
  EXPECT_EQ(PixelRows(bitmap, {{clRed, 'r'}}), (Rows{"........",
                                                     "..###...",
                                                     "..###...",
                                                     "..###...",
                                                     "........",
                                                     "........"}));
}

TEST_F(CanvasTest, DrawStretchDrawAndCopyRect) {
  TBitmap tile;
  MakeWhite(tile, 2, 2);
  tile.GetCanvas()->SetPixels(0, 0, clRed);
  tile.GetCanvas()->SetPixels(1, 1, clBlue);
  Canvas()->Draw(0, 0, &tile);
  // The 2 x 2 tile grows to 4 x 4, so each of its pixels becomes a block of 2 x 2: red at columns
  // 2 and 3, blue at columns 4 and 5 two rows further down.
  Canvas()->StretchDraw(TRect(2, 0, 6, 4), &tile);
  EXPECT_EQ(PixelRows(bitmap, {{clRed, 'r'}, {clBlue, 'b'}}), (Rows{"r.rr....",
                                                                   ".brr....",
                                                                   "....bb..",
                                                                   "....bb..",
                                                                   "........",
                                                                   "........"}));
  // Copying with xor turns white into black where the source is white.
  Canvas()->SetCopyMode(cmSrcInvert);
  Canvas()->CopyRect(TRect(6, 4, 8, 6), tile.GetCanvas(), TRect(0, 0, 2, 2));
  EXPECT_EQ(Canvas()->GetPixels(7, 4), clBlack);
  EXPECT_EQ(Canvas()->GetPixels(6, 4), clAqua);  // white ^ red
  // A canvas can copy from itself.
  Canvas()->SetCopyMode(cmSrcCopy);
  // Source and target are on the same bitmap but do not overlap; the red of (0, 0) arrives at (0,
  // 4).
  Canvas()->CopyRect(TRect(0, 4, 2, 6), Canvas(), TRect(0, 0, 2, 2));
  EXPECT_EQ(Canvas()->GetPixels(0, 4), clRed);
}

TEST(CanvasWithoutDevice, RefusesToDraw) {
  // A canvas made on its own belongs to no bitmap or control, so the first drawing call raises.
  TCanvas canvas;
  EXPECT_THROW(canvas.LineTo(1, 1), EInvalidOperation);
}

}  // namespace

// Drawing on a bitmap of no size goes nowhere, and the bitmap still ends
// cleanly.
TEST(BitmapCanvas, ABitmapOfNoSizeTakesDrawingAndEnds) {
  // Held by a pointer so that the bitmap can be ended inside the test, after its canvas has been
  // drawn on.
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->GetCanvas()->GetBrush()->SetColor(clRed);
  bitmap->GetCanvas()->FillRect(TRect(0, 0, 4, 4));
  bitmap->GetCanvas()->Rectangle(0, 0, 4, 4);
  // Drawing does not give the bitmap a size.
  EXPECT_TRUE(bitmap->GetEmpty());
  bitmap.reset();
}
