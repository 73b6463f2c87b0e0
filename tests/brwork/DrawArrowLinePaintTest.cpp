// The arrow line drawn into bitmaps; the pictures are left in
// "zelmo-arrow-pictures" under the temporary folder.
#include <gtest/gtest.h>

#include <string>

#include "Graphics.h"
#include "PaintTestSupport.h"
#include "drawing/DrawArrowLine.h"
#include "tests/support/Pictures.h"

using TUML::CDrawArrowLine;

namespace {

using painttest::Prepare;

void KeepArrows(const TBitmap& bitmap, const std::string& name) {
  testsupport::KeepPicture(bitmap.QtImage(), "zelmo-arrow-pictures", name, 8);
}

CDrawArrowLine Line(TPoint start, TPoint end, std::uint8_t startArrow, std::uint8_t endArrow, std::uint8_t lineType) {
  CDrawArrowLine line;
  line.SetStartPoint(start.x, start.y);
  line.SetEndPoint(end.x, end.y);
  line.SetStartArrowType(startArrow);
  line.SetEndArrowType(endArrow);
  line.SetLineType(lineType);
  line.SetOuterColor(clRed);
  return line;
}

TColor Pixel(const TBitmap& bitmap, int x, int y) { return bitmap.GetCanvas()->GetPixels(x, y); }

}  // namespace

TEST(DrawArrowLinePaintTest, NineHeadsAtBothEndsOfADiagonal) {
  TBitmap bitmap;
  Prepare(bitmap, 9 * 60, 60);
  TCanvas* canvas = bitmap.GetCanvas();
  for (int type = 0; type < 9; ++type) {
    CDrawArrowLine line = Line({1500, 1500}, {4500, 4500}, type, type, 0);
    canvas->GetBrush()->SetColor(clGreen);
    line.Draw(canvas, TPoint(-6000 * type, 0), TRect());
    EXPECT_EQ(clBlue, canvas->GetPen()->GetColor());
    EXPECT_EQ(1, canvas->GetPen()->GetWidth());
    EXPECT_EQ(psSolid, canvas->GetPen()->GetStyle());
  }
  KeepArrows(bitmap, "heads.png");
  // One pixel inside each head near the end (45, 45), on the line's axis.
  const struct {
    int type;
    TColor inside;
  } cases[] = {{1, clRed}, {2, clGreen}, {3, clRed}, {6, clWhite}, {7, clWhite}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.inside, Pixel(bitmap, 60 * c.type + 40, 40)) << int(c.type);
  }
  // And near the start, (15, 15): a filled head is red inside.
  EXPECT_EQ(clRed, Pixel(bitmap, 60 * 1 + 17, 17));
  EXPECT_EQ(clWhite, Pixel(bitmap, 60 * 6 + 17, 17));
}

TEST(DrawArrowLinePaintTest, TheBrushColourIsLeftAsTheLastHeadSetIt) {
  TBitmap bitmap;
  Prepare(bitmap, 40, 20);
  TCanvas* canvas = bitmap.GetCanvas();
  Line({500, 1000}, {3500, 1000}, 1, 2, 0).Draw(canvas, TPoint(0, 0), TRect());
  // The circle at the end takes the red the start arrow left.
  EXPECT_EQ(clRed, Pixel(bitmap, 30, 10));
  EXPECT_EQ(clRed, canvas->GetBrush()->GetColor());
  EXPECT_EQ(bsSolid, canvas->GetBrush()->GetStyle());
  KeepArrows(bitmap, "brush-left.png");
}

TEST(DrawArrowLinePaintTest, EveryLineTypeAndTheDashesOfType1) {
  TBitmap bitmap;
  Prepare(bitmap, 50, 9 * 5);
  TCanvas* canvas = bitmap.GetCanvas();
  canvas->GetPen()->SetStyle(psDot);
  for (int type = 0; type < 8; ++type) {
    Line({0, 200 + 500 * type}, {4000, 200 + 500 * type}, 0, 0, type).Draw(canvas, TPoint(0, 0), TRect());
    EXPECT_EQ(psDot, canvas->GetPen()->GetStyle());
  }
  CDrawArrowLine wide = Line({0, 4200}, {4000, 4200}, 0, 0, 0);
  wide.SetLineWidth(3);
  wide.Draw(canvas, TPoint(0, 0), TRect());
  EXPECT_EQ(1, canvas->GetPen()->GetWidth());
  KeepArrows(bitmap, "line-types.png");
  // Type 1 at row 7: four pixels on, seven off, the end pixel left out.
  std::string row;
  std::string expected;
  for (int x = 0; x < 50; ++x) {
    row += Pixel(bitmap, x, 7) == clRed ? '#' : '.';
    expected += x < 40 && x % 11 < 4 ? '#' : '.';
  }
  EXPECT_EQ(expected, row);
  // Solid: every pixel up to the end.
  std::string solid;
  for (int x = 0; x < 40; ++x) solid += Pixel(bitmap, x, 2) == clRed ? '#' : '.';
  EXPECT_EQ(std::string(40, '#'), solid);
  // Type 7 keeps the canvas's dotted pen.
  std::string dotted;
  for (int x = 0; x < 40; ++x) dotted += Pixel(bitmap, x, 37) == clRed ? '#' : '.';
  EXPECT_NE(std::string::npos, dotted.find('#'));
  EXPECT_NE(std::string::npos, dotted.find('.'));
  for (int y : {41, 42, 43}) EXPECT_EQ(clRed, Pixel(bitmap, 20, y)) << y;
}
