#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtGui/QImage>

#include <cstdint>
#include <string>
#include <vector>

#include "Graphics.h"
#include "ZelUmlScreenTestSupport.h"

namespace {

// A 96 x 64 pixel image with a grid every 16 pixels; A (blue) lies in
// front of B (lime), which is selected and shows its eight handles.
struct Scene {
  explicit Scene(ScreenOnForm& s) {
    s.screen->SetVirtualRect(TRect(0, 0, 9599, 6399));
    a = s.Add(new PaintedFigure("A", clBlue, 1500, 1500, 3200, 2000));
    b = s.Add(new PaintedFigure("B", clLime, 3600, 2600, 3400, 2600, {}, 8));
    s.screen->SetSelected(b);
  }
  PaintedFigure* a;
  PaintedFigure* b;
};

// The area of the scene's pictures: 120 x 80 pixels at zoom 100, across both bands.
const TRect kArea(0, 0, 11999, 7999);

// The scene at zoom 100 as the rules place it.
Sketch SceneSketch() {
  Sketch s(120, 80);
  s.Fill(96, 0, 119, 79, '-');
  s.Fill(0, 64, 95, 79, '-');
  for (int y = 0; y < 80; y += 16) s.Fill(0, y, 119, y, ':');
  for (int x = 0; x < 120; x += 16) s.Fill(x, 0, x, 79, ':');
  s.Box(36, 26, 69, 51, 'l');
  s.Box(15, 15, 46, 34, 'b');
  // B's handles in index order, 8 pixels square around its corners and edge middles.
  const int handles[8][2] = {{32, 22}, {49, 22}, {65, 22}, {32, 35}, {65, 35}, {32, 47}, {49, 47}, {65, 47}};
  for (const auto& h : handles) s.Box(h[0], h[1], h[0] + 7, h[1] + 7, 'g');
  return s;
}

TEST(ZelUmlScreenPicture, LayersAtZoomHundredToThePixel) {
  ScreenOnForm s;
  Scene scene(s);
  const QImage picture = s.Render(100, kArea);
  KeepPicture(picture.scaled(picture.size() * 4), "scene-100.png");
  EXPECT_EQ(Codes(picture), SceneSketch().rows);
}

TEST(ZelUmlScreenPicture, EnlargedAndReducedTheCanvasPixelsGrowAndShrink) {
  ScreenOnForm s;
  Scene scene(s);
  const Rows at100 = Codes(s.Render(100, kArea));
  const QImage at200 = s.Render(200, kArea);
  const QImage at50 = s.Render(50, kArea);
  KeepPicture(at200.scaled(at200.size() * 2), "scene-200.png");
  KeepPicture(at50.scaled(at50.size() * 8), "scene-50.png");
  ASSERT_EQ(at200.size(), QSize(240, 160));
  ASSERT_EQ(at50.size(), QSize(60, 40));
  // Every canvas pixel inside an area of one colour covers 2 x 2 pixels at 200.
  int checked = 0;
  for (int y = 1; y < 79; ++y)
    for (int x = 1; x < 119; ++x) {
      const char c = at100[y][x];
      bool plain = true;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) plain = plain && at100[y + dy][x + dx] == c;
      if (!plain) continue;
      ++checked;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
          ASSERT_EQ(Code(at200.pixel(2 * x + dx, 2 * y + dy)), c) << x << "," << y;
    }
  EXPECT_GT(checked, 5000);
  // A one-unit line is two pixels wide: the grid line at canvas x 16.
  EXPECT_EQ(Code(at200.pixel(31, 5)), ':');
  EXPECT_EQ(Code(at200.pixel(32, 5)), ':');
  EXPECT_EQ(Code(at200.pixel(30, 5)), '.');
  EXPECT_EQ(Code(at200.pixel(33, 5)), '.');
  // At 50 two canvas pixels share one: A's and B's insides, a band, a grid line.
  EXPECT_EQ(Code(at50.pixel(10, 10)), 'b');
  EXPECT_EQ(Code(at50.pixel(26, 19)), 'l');
  EXPECT_EQ(Code(at50.pixel(55, 5)), '-');
  EXPECT_EQ(Code(at50.pixel(8, 3)), ':');
}

}  // namespace
