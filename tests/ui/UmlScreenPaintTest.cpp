#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "Graphics.h"
#include "PaintTestSupport.h"
#include "UmlScreenTestSupport.h"
#include "tests/support/Pictures.h"
#include "ui/canvas/DrawCnctInfo.h"

using TUML::CDrawCnctInfo;

namespace {

// Left for a person to look at after the run.
void Keep(TBitmap& bitmap, const char* name) {
  testsupport::KeepPicture(bitmap.QtImage(), "zelmo-screen-pictures", name, 8);
}

using UmlScreenPaintTest = UmlScreenFixture;

TEST_F(UmlScreenPaintTest, TheFocusLineIsDottedXorAtZoomHundredAndGoesAgainWhenRepeated) {
  struct Case {
    TColor pen;
    TBrushStyle brush;
    const char* row;
  };
  // As on the screen's canvas a black pen under a solid white brush: the
  // dots xor to nothing and the gaps, painted in the brush colour, invert.
  // A white pen with a clear brush inverts the dots alone.
  const Case cases[] = {
      {clBlack, bsSolid, ".   ###   ###   ###   .."},
      {clWhite, bsClear, ".###   ###   ###   ##..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    TBitmap bitmap;
    White(bitmap, 24, 5);
    TCanvas* canvas = bitmap.GetCanvas();
    canvas->GetPen()->SetColor(c.pen);
    canvas->GetBrush()->SetStyle(c.brush);
    canvas->GetPen()->SetMode(pmCopy);
    canvas->GetPen()->SetStyle(psSolid);
    view.viewPoint = TPoint(-100, 0);
    // Virtual 0..2099 is client 1..21 at zoom 100; the end point is left out.
    screen.DrawFocusLine(canvas, TPoint(0, 200), TPoint(2099, 299));
    EXPECT_EQ(pmCopy, canvas->GetPen()->GetMode());
    EXPECT_EQ(psSolid, canvas->GetPen()->GetStyle());
    Keep(bitmap, c.pen == clBlack ? "focus-line-100.png" : "focus-line-100-white-pen.png");
    std::string row = c.row;
    for (char& ch : row) ch = ch == ' ' ? '.' : ch;
    std::vector<std::string> expected(5, std::string(24, '.'));
    expected[2] = row;
    EXPECT_EQ(expected, Picture(bitmap));
    screen.DrawFocusLine(canvas, TPoint(0, 200), TPoint(2099, 299));
    EXPECT_EQ(std::vector<std::string>(5, std::string(24, '.')), Picture(bitmap));
  }
}

TEST_F(UmlScreenPaintTest, TheFocusLineIsDashedWhenEnlarged) {
  TBitmap bitmap;
  White(bitmap, 32, 5);
  TCanvas* canvas = bitmap.GetCanvas();
  canvas->GetPen()->SetColor(clBlack);
  view.zoom = 200;
  // Virtual 200 is client 4 and canvas unit 2; 2900 is client 58, canvas 29.
  screen.DrawFocusLine(canvas, TPoint(200, 200), TPoint(2900, 200));
  EXPECT_EQ(pmCopy, canvas->GetPen()->GetMode());
  Keep(bitmap, "focus-line-200.png");
  // Dashes of 4 and gaps of 7 from x = 2; the end point is left out.
  std::vector<std::string> expected(5, std::string(32, '.'));
  expected[2] = "..####.......####.......####....";
  EXPECT_EQ(expected, Picture(bitmap));
}

TEST_F(UmlScreenPaintTest, TheNearestPointIsMarkedYellowInABlackFrame) {
  Add(new ScreenFigure("P", 0, 0, 2000, 2000, {TPoint(1000, 1000)}));
  TBitmap bitmap;
  White(bitmap, 20, 20);
  TCanvas* canvas = bitmap.GetCanvas();
  canvas->GetBrush()->SetColor(clBlue);
  canvas->GetBrush()->SetStyle(bsClear);
  canvas->GetPen()->SetColor(clRed);
  screen.DrawNearCnnPnt(canvas, TPoint(0, 0), CDrawCnctInfo("P", TPoint(1000, 1000)));  // a position: nothing
  screen.DrawNearCnnPnt(canvas, TPoint(0, 0), CDrawCnctInfo("Q", 0));                  // no such object
  screen.DrawNearCnnPnt(canvas, TPoint(0, 0), CDrawCnctInfo("P", -1));                 // no point
  EXPECT_EQ(std::vector<std::string>(20, std::string(20, '.')), Picture(bitmap));
  screen.DrawNearCnnPnt(canvas, TPoint(-200, -300), CDrawCnctInfo("P", 0));
  Keep(bitmap, "near-point.png");
  EXPECT_EQ(clBlue, canvas->GetBrush()->GetColor());
  EXPECT_EQ(bsClear, canvas->GetBrush()->GetStyle());
  EXPECT_EQ(clRed, canvas->GetPen()->GetColor());
  // The mark 600..1400 lands at 8..15 across and 9..16 down, the origin being (-200, -300).
  std::vector<std::string> expected(20, std::string(20, '.'));
  expected[9] = expected[16] = "........########....";
  for (int y = 10; y < 16; ++y) expected[y] = "........#yyyyyy#....";
  EXPECT_EQ(expected, Picture(bitmap));
}

}  // namespace
