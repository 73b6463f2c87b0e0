/*
 * Paints a figure's selection marks and its focus frame onto small white bitmaps and compares the
 * pixels, one character each, with rows of text. Coordinates of the figure are hundredths of a
 * pixel at zoom 100, so a figure at 1000 appears at pixel 10. Both tests give the canvas a pen or
 * brush state of their own first, then check that drawing has put it back. In the pictures '.' is
 * background, '#' an outline or dash, 'g' the green fill of the handles and 'r' the fill of the
 * point mark.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Graphics.h"
#include "PaintTestSupport.h"
#include "tests/support/Pictures.h"
#include "ui/canvas/DrawObject.h"
#include "ui/canvas/MarkDrawing.h"
#include "DrawObjectTestSupport.h"

using TUML::CDrawObject;

namespace {

TEST(DrawObjectPaintTest, MarksAreFilledAndOutlinedAndTheCanvasIsRestored) {
  // A width of 1001 puts the inclusive edges at 1000 and 2000 and the middle at 1000 + 1001 / 2 =
  // 1500, so the handles sit on pixels 10, 15 and 20.
  Figure f(1000, 1000, 1001, 1001, {TPoint(500, 500)}, 8);
  TBitmap bitmap;
  White(bitmap, 26, 26);
  TCanvas* canvas = bitmap.GetCanvas();
  canvas->GetBrush()->SetColor(clYellow);
  // With a clear brush the fills can appear only if the drawing code sets a solid style itself,
  // which makes the later style check meaningful.
  canvas->GetBrush()->SetStyle(bsClear);
  canvas->GetPen()->SetColor(clBlue);
  f.DrawCnnPnt(canvas, TPoint(0, 0), 100);
  std::vector<TRect> handles;
  TRect shown;
  EXPECT_EQ(f.ResizeMarks(100, handles, shown), 8);
  // A mark reaches 400 units to each side of its place: the handle at 1000 spans 600 to 1400,
  // pixels 6 to 14, and the painted square leaves out the last one. Handles are painted in index
  // order, so a later one covers the edge of an earlier one.
  TUML::DrawFilledMarks(canvas, TPoint(0, 0), handles.data(), handles.size(), clGreen);
  EXPECT_EQ(canvas->GetBrush()->GetColor(), clYellow);
  EXPECT_EQ(canvas->GetBrush()->GetStyle(), bsClear);
  EXPECT_EQ(canvas->GetPen()->GetColor(), clBlue);
  // The point mark (pixels 1..8) is drawn first; the handles at 10, 15 and 20 overlap it and each other.
  const std::vector<std::string> expected = {
      "..........................",
      ".########.................",
      ".#rrrrrr#.................",
      ".#rrrrrr#.................",
      ".#rrrrrr#.................",
      ".#rrrrrr#.................",
      ".#rrrr##################..",
      ".#rrrr#gggg#gggg#gggggg#..",
      ".######gggg#gggg#gggggg#..",
      "......#gggg#gggg#gggggg#..",
      "......#gggg#gggg#gggggg#..",
      "......########gg########..",
      "......#gggggg#gg#gggggg#..",
      "......#gggggg####gggggg#..",
      "......#gggggg#..#gggggg#..",
      "......#gggggg#..#gggggg#..",
      "......##################..",
      "......#gggg#gggg#gggggg#..",
      "......#gggg#gggg#gggggg#..",
      "......#gggg#gggg#gggggg#..",
      "......#gggg#gggg#gggggg#..",
      "......#gggg#gggg#gggggg#..",
      "......#gggg#gggg#gggggg#..",
      "......##################..",
      "..........................",
      "..........................",
  };
  testsupport::KeepPicture(bitmap.QtImage(), "zelmo-screen-pictures", "marks-and-handles.png", 8);
  EXPECT_EQ(Picture(bitmap), expected);
}

TEST(DrawObjectPaintTest, FocusFrameIsDashedInvertingAndUndoneByASecondDrawing) {
  // The inclusive rectangle is 200,100 to 1699,799. Its extent of 1499 by 699 truncates to 14 by 6
  // pixels, which gives the frame (2, 1)-(16, 7).
  Figure f(200, 100, 1500, 700, {}, 0);
  TBitmap bitmap;
  White(bitmap, 20, 10);
  TCanvas* canvas = bitmap.GetCanvas();
  canvas->GetPen()->SetMode(pmCopy);
  canvas->GetPen()->SetColor(clBlue);
  f.DrawFocusRect(canvas, TPoint(0, 0));
  EXPECT_EQ(canvas->GetPen()->GetMode(), pmCopy);
  EXPECT_EQ(canvas->GetPen()->GetColor(), clBlue);
  // Frame (2, 1)-(16, 7): top left to right, right downward, bottom leftward, left upward;
  // each side leaves out its end point and a dash cut by it keeps one pixel.
  const std::vector<std::string> once = {
      "....................",
      "..##....##....#.#...",
      "................#...",
      "....................",
      "....................",
      "....................",
      "..#.................",
      "..#.#....##....##...",
      "....................",
      "....................",
  };
  testsupport::KeepPicture(bitmap.QtImage(), "zelmo-screen-pictures", "focus-frame.png", 8);
  EXPECT_EQ(Picture(bitmap), once);
  // Inverting the same pixels twice gives back white, which holds only if the dashes start at the
  // same places in both drawings.
  f.DrawFocusRect(canvas, TPoint(0, 0));
  std::vector<std::string> blank(10, std::string(20, '.'));
  EXPECT_EQ(Picture(bitmap), blank);
}

}  // namespace
