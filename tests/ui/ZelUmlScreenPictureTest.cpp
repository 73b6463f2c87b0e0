#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtGui/QImage>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Graphics.h"
#include "ZelUmlScreenTestSupport.h"
#include "tests/support/EmfRecords.h"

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
const TRect kSceneArea(0, 0, 11999, 7999);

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
  const QImage picture = s.Render(100, kSceneArea);
  KeepPicture(picture, "scene-100.png", 4);
  EXPECT_EQ(Codes(picture), SceneSketch().rows);
}

TEST(ZelUmlScreenPicture, EnlargedAndReducedTheCanvasPixelsGrowAndShrink) {
  ScreenOnForm s;
  Scene scene(s);
  const Rows at100 = Codes(s.Render(100, kSceneArea));
  const QImage at200 = s.Render(200, kSceneArea);
  const QImage at50 = s.Render(50, kSceneArea);
  KeepPicture(at200, "scene-200.png", 2);
  KeepPicture(at50, "scene-50.png", 8);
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

namespace {

TEST(ZelUmlScreenPicture, GridStepBelowOnePaintsNoGridAndIsKept) {
  for (int width : {0, -3}) {
    SCOPED_TRACE(width);
    ScreenOnForm s;
    Scene scene(s);
    s.screen->SetGridWidth(width);
    Rows picture = Codes(s.Render(100, kSceneArea));
    EXPECT_EQ(s.screen->GetGridWidth(), width);
    Sketch expected = SceneSketch();
    // The scene without its grid: what lay under the lines shows.
    Sketch plain(120, 80);
    plain.Fill(96, 0, 119, 79, '-');
    plain.Fill(0, 64, 95, 79, '-');
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 120; ++x)
        if (expected.rows[y][x] == ':') expected.rows[y][x] = plain.rows[y][x];
    EXPECT_EQ(picture, expected.rows);
  }
}

TEST(ZelUmlScreenPicture, TheOverlayOfTheGestureIsPaintedLastWithTheOriginAndArea) {
  ScreenOnForm s;
  Scene scene(s);
  RecordingContext* context = s.UseContext();
  // A red line across B's first handle.
  context->overlay = [](TCanvas* canvas, const TPoint&) {
    canvas->GetPen()->SetColor(clRed);
    canvas->MoveTo(30, 25);
    canvas->LineTo(45, 25);
  };
  const Rows at100 = Codes(s.Render(100, kSceneArea));
  EXPECT_EQ(at100[25].substr(30, 15), std::string(15, 'r'));
  ASSERT_FALSE(context->overlays.empty());
  EXPECT_EQ(context->overlays.back().origin, TPoint(0, 0));
  EXPECT_EQ(context->overlays.back().area, kSceneArea);
  // Above zoom 100 the area reaches back over the pixels cut by the zoom.
  s.Render(200, kSceneArea);
  EXPECT_EQ(context->overlays.back().origin, TPoint(0, 0));
  EXPECT_EQ(context->overlays.back().area, TRect(-200, -200, 11999, 7999));
}

// Figures across the corner of the default image, where both bands meet.
struct CornerScene {
  explicit CornerScene(ScreenOnForm& s) {
    s.Add(new PaintedFigure("A", clBlue, 99000, 61000, 2400, 1800));
    PaintedFigure* b = s.Add(new PaintedFigure("B", clLime, 100500, 62000, 3000, 2600, {}, 8));
    s.screen->SetSelected(b);
  }
};

TEST(ZelUmlScreenPicture, PictureOfAnAreaIsTheSameBeforeAndAfterScrolling) {
  ScreenOnForm s;
  CornerScene scene(s);
  const TRect area(97350, 59730, 105349, 65729);
  for (int zoom : {50, 100, 200}) {
    SCOPED_TRACE(zoom);
    s.screen->SetViewRectLeftTop(TPoint(0, 0));
    const QImage before = s.Render(zoom, area);
    s.screen->SetViewRectLeftTop(TPoint(31250, 20550));
    const QImage after = s.Render(zoom, area);
    KeepPicture(after, "corner-" + std::to_string(zoom) + ".png");
    EXPECT_EQ(Codes(before), Codes(after));
    // The band starts where the image ends, at canvas x 50 from 97350, under the grid line on 102400.
    EXPECT_EQ(Code(after.pixel(48 * zoom / 100, 1)), '.');
    EXPECT_EQ(Code(after.pixel(50 * zoom / 100, 1)), ':');
    EXPECT_EQ(Code(after.pixel(52 * zoom / 100, 1)), '-');
  }
}

TEST(ZelUmlScreenPicture, TheScreenShowsWhatAPictureOfItsVisibleAreaShows) {
  ScreenOnForm s;
  CornerScene scene(s);
  for (int zoom : {50, 100, 200}) {
    SCOPED_TRACE(zoom);
    s.screen->SetZoom(zoom);
    s.screen->SetViewRectLeftTop(TPoint(97350, 59730));
    const TRect visible = s.screen->GetVisibleRect();
    TBitmap bitmap;
    s.screen->DrawToBuf(&bitmap, &visible);
    const QImage shown = s.screen->Image()->GetPicture()->GetBitmap()->QtImage().copy(0, 0, 600, 400);
    if (zoom == 100) KeepPicture(shown, "screen-100.png");
    EXPECT_EQ(Codes(shown.convertToFormat(QImage::Format_RGB32)),
              Codes(bitmap.QtImage().copy(0, 0, 600, 400).convertToFormat(QImage::Format_RGB32)));
  }
}

// What a metafile draws: the records that paint, with their coordinates.
std::vector<std::string> Drawn(const TMetafile& metafile) {
  enum : std::uint32_t {
    kPolygon = 3, kPolyline = 4, kSetPixel = 15, kMoveTo = 27, kEllipse = 42, kRectangle = 43, kRoundRect = 44,
    kLineTo = 54, kTextOut = 84, kPolygon16 = 86, kPolyline16 = 87
  };
  std::vector<std::string> drawn;
  for (const testsupport::EmfRecord& r : testsupport::EmfRecords(metafile)) {
    switch (r.type) {
      case kRectangle:
        drawn.push_back("rectangle " + std::to_string(r.words[0]) + "," + std::to_string(r.words[1]) + "," +
                        std::to_string(r.words[2]) + "," + std::to_string(r.words[3]));
        break;
      case kPolygon: case kPolyline: case kSetPixel: case kMoveTo: case kEllipse: case kRoundRect: case kLineTo:
      case kTextOut: case kPolygon16: case kPolyline16:
        drawn.push_back("record " + std::to_string(r.type));
        break;
      default: break;
    }
  }
  return drawn;
}

TEST(ZelUmlScreenPicture, MetafileHoldsTheFiguresOnlyAndLeavesTheSelection) {
  ScreenOnForm s;
  Scene scene(s);
  RecordingContext* context = s.UseContext();
  std::vector<bool> selectedWhileDrawn;
  scene.b->onDraw = [&] { selectedWhileDrawn.push_back(scene.b->selected_); };
  TMetafile metafile;
  s.screen->DrawToBuf(&metafile, &kSceneArea);
  // B then A, back to front; no background, bands, grid, handles or overlay.
  EXPECT_EQ(Drawn(metafile), (std::vector<std::string>{"rectangle 36,26,70,52", "rectangle 15,15,47,35"}));
  EXPECT_TRUE(context->overlays.empty());
  EXPECT_EQ(selectedWhileDrawn, std::vector<bool>{false});
  EXPECT_EQ(s.screen->GetSelectedList(), TUML::CDrawObjectList{scene.b});
  // A figure failing in the metafile still keeps its selection.
  scene.b->onDraw = [] { throw std::runtime_error("broken figure"); };
  TMetafile broken;
  s.screen->DrawToBuf(&broken, &kSceneArea);
  EXPECT_TRUE(scene.b->selected_);
}

}  // namespace
