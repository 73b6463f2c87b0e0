// The shapes of activity diagrams drawn through a diagram screen at zoom
// 100 and 200 and into a metafile, checked pixel by pixel; the pictures
// are left in "zelmo-shape-pictures" under the temporary folder.
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <algorithm>
#include <string>
#include <vector>

#include "Graphics.h"
#include "ShapePixels.h"
#include "ShapeScreen.h"
#include "drawing/shapes/DrawingObjectsActivity.h"
#include "graphics/TMetafile.h"
#include "tests/support/EmfRecords.h"

using shapetest::Any;
using shapetest::CShapeScreen;
using shapetest::ExpectTextFills;
using shapetest::IsBlack;
using shapetest::IsWhite;
using shapetest::KeepPicture;

namespace {

bool IsBlue(QRgb c) { return (c & 0xFFFFFFu) == 0x0000FFu; }
bool IsRed(QRgb c) { return (c & 0xFFFFFFu) == 0xFF0000u; }
// A slanted edge's end may land a pixel beside its point.
bool BlackNear(const QImage& image, int x, int y) { return Any(image, x - 1, y - 1, x + 1, y + 1, IsBlack); }

// The rectangles of the ellipse records of what the screen draws of area.
std::vector<TRect> EllipseRecords(CShapeScreen& s, const TRect& area) {
  constexpr std::uint32_t kEllipse = 42;
  TMetafile metafile;
  s.screen->DrawToBuf(&metafile, &area);
  std::vector<TRect> ellipses;
  for (const testsupport::EmfRecord& r : testsupport::EmfRecords(metafile))
    if (r.type == kEllipse) ellipses.emplace_back(r.words[0], r.words[1], r.words[2], r.words[3]);
  return ellipses;
}

}  // namespace

TEST(ActivityShapesPaintTest, TheDecisionsCornersLieOnTheirPixels) {
  CShapeScreen s;
  s.Add(new TUML::CDrawDecision);
  const QImage picture = s.Render(100, TRect(0, 0, 3999, 2999));
  KeepPicture(picture, "decision-100.png", 8);
  for (const QPoint& corner : {QPoint(16, 0), QPoint(0, 12), QPoint(16, 23), QPoint(31, 12)})
    EXPECT_TRUE(IsBlack(picture.pixel(corner))) << corner.x() << "," << corner.y();
  EXPECT_TRUE(IsWhite(picture.pixel(16, 12)));
  EXPECT_FALSE(Any(picture, 32, 0, 39, 29, IsBlack));
  EXPECT_FALSE(Any(picture, 0, 24, 39, 29, IsBlack));
  EXPECT_TRUE(IsWhite(picture.pixel(2, 2)));
}

TEST(ActivityShapesPaintTest, TheNodesCirclesAndTheirColours) {
  CShapeScreen s;
  auto* start = s.Add(new TUML::CDrawStart);
  auto* end = s.Add(new TUML::CDrawEnd);
  end->SetLeft(4000);
  const TRect area(0, 0, 7999, 3999);
  // From the corners (L, T) and (L + 3199, T + 3199), the final node's dot 4 pixels in.
  const std::vector<TRect> ellipses = EllipseRecords(s, area);
  EXPECT_EQ(3u, ellipses.size());
  for (const TRect& expected : {TRect(0, 0, 31, 31), TRect(40, 0, 71, 31), TRect(44, 4, 67, 27)})
    EXPECT_NE(ellipses.end(), std::find(ellipses.begin(), ellipses.end(), expected))
        << expected.Left << "," << expected.Top << "," << expected.Right << "," << expected.Bottom;
  for (TUML::CDrawColorObject* node : {static_cast<TUML::CDrawColorObject*>(start),
                                       static_cast<TUML::CDrawColorObject*>(end)}) {
    node->SetInnerColor(clRed);
    node->SetOuterColor(clBlue);
  }
  const QImage picture = s.Render(100, area);
  KeepPicture(picture, "nodes-red-blue-100.png", 8);
  // A blue disc; a blue dot in a red ring outlined in blue.
  EXPECT_TRUE(IsBlue(picture.pixel(16, 16)));
  EXPECT_TRUE(IsBlue(picture.pixel(3, 16)));
  EXPECT_FALSE(Any(picture, 0, 0, 39, 39, IsRed));
  EXPECT_TRUE(IsBlue(picture.pixel(56, 16)));
  EXPECT_TRUE(IsRed(picture.pixel(42, 16)));
  EXPECT_TRUE(IsBlue(picture.pixel(40, 16)));
  EXPECT_TRUE(IsWhite(picture.pixel(41, 1)));
}

TEST(ActivityShapesPaintTest, BarsAreEightPixelsThickInTheOuterColour) {
  for (int zoom : {100, 200}) {
    SCOPED_TRACE(zoom);
    CShapeScreen s;
    auto* h = s.Add(new TUML::CDrawSyncBarH);
    h->SetWidth(4000);
    h->SetInnerColor(clRed);
    h->SetOuterColor(clBlue);
    auto* v = s.Add(new TUML::CDrawSyncBarV);
    v->SetHeight(4000);
    v->SetLeft(5000);
    const QImage picture = s.Render(zoom, TRect(0, 0, 5999, 4999));
    KeepPicture(picture, "bars-" + std::to_string(zoom) + ".png", zoom == 100 ? 8 : 4);
    const int z = zoom / 100;
    // Rows 0 to 7 of the horizontal bar, columns 50 to 57 of the vertical one.
    for (int y = 0; y < 8 * z; ++y) ASSERT_TRUE(IsBlue(picture.pixel(20 * z, y))) << y;
    EXPECT_TRUE(IsWhite(picture.pixel(20 * z, 8 * z)));
    EXPECT_TRUE(IsBlue(picture.pixel(39 * z, 4 * z)));
    EXPECT_TRUE(IsWhite(picture.pixel(40 * z, 4 * z)));
    for (int x = 50 * z; x < 58 * z; ++x) ASSERT_TRUE(IsBlack(picture.pixel(x, 20 * z))) << x;
    EXPECT_TRUE(IsWhite(picture.pixel(58 * z, 20 * z)));
    EXPECT_TRUE(IsWhite(picture.pixel(49 * z, 20 * z)));
  }
}

TEST(ActivityShapesPaintTest, TheSignalsPointAndNotchAndTheirNameTwoPixelsInside) {
  for (bool send : {true, false}) {
    SCOPED_TRACE(send ? "send" : "receive");
    CShapeScreen s;
    TUML::CDrawSignal* signal = send ? static_cast<TUML::CDrawSignal*>(s.Add(new TUML::CDrawSendSig))
                                     : static_cast<TUML::CDrawSignal*>(s.Add(new TUML::CDrawRecvSig));
    signal->SetWidth(7000);
    signal->SetHeight(4000);
    const QImage outline = s.Render(100, TRect(0, 0, 7999, 4999));
    KeepPicture(outline, std::string(send ? "send" : "receive") + "-100.png", 8);
    EXPECT_TRUE(IsBlack(outline.pixel(0, 0)));
    EXPECT_TRUE(IsBlack(outline.pixel(0, 40)));
    if (send) {
      // From (54, 0) to the point at (70, 20), nothing beside it.
      EXPECT_TRUE(IsBlack(outline.pixel(54, 0)));
      EXPECT_TRUE(BlackNear(outline, 70, 20));
      EXPECT_TRUE(BlackNear(outline, 54, 40));
      EXPECT_TRUE(IsWhite(outline.pixel(56, 0)));
      EXPECT_FALSE(Any(outline, 71, 0, 79, 49, IsBlack));
    } else {
      // The corners at (70, 0) and (70, 40), the notch in to (54, 20).
      EXPECT_TRUE(BlackNear(outline, 70, 0));
      EXPECT_TRUE(BlackNear(outline, 70, 40));
      EXPECT_TRUE(BlackNear(outline, 54, 20));
      EXPECT_FALSE(Any(outline, 56, 19, 69, 21, IsBlack));
    }
    // One glyph larger than the name's box: clipped 2 pixels inside, 50 x 36.
    signal->SetText("■");
    shapetest::RedFont(signal->TextFont(), 100);
    const QImage name = s.Render(100, TRect(0, 0, 7999, 4999));
    KeepPicture(name, std::string(send ? "send" : "receive") + "-clipped-100.png", 8);
    ExpectTextFills(name, TRect(2, 2, 51, 37));
  }
}

TEST(ActivityShapesPaintTest, TheActionStatesEndsAreHalfEllipsesAndItsNameInside) {
  for (int zoom : {100, 200}) {
    SCOPED_TRACE(zoom);
    CShapeScreen s;
    auto* activity = s.Add(new TUML::CDrawActivity);
    activity->SetWidth(7000);
    activity->SetHeight(4000);
    const QImage picture = s.Render(zoom, TRect(0, 0, 7999, 4999));
    KeepPicture(picture, "activity-" + std::to_string(zoom) + ".png", zoom == 100 ? 8 : 4);
    const int z = zoom / 100;
    // Ellipses 20 pixels wide and as high as the shape: the ends meet the
    // sides near mid-height only, the straight edges run from about 8 to 61.
    EXPECT_TRUE(IsBlack(picture.pixel(0, 20 * z)));
    EXPECT_TRUE(Any(picture, 67 * z, 20 * z, 70 * z - 1, 20 * z, IsBlack));
    EXPECT_FALSE(Any(picture, 0, 0, 0, 8 * z, IsBlack));
    EXPECT_FALSE(Any(picture, 0, 32 * z, 0, 40 * z - 1, IsBlack));
    EXPECT_TRUE(IsWhite(picture.pixel(3 * z, 0)));
    EXPECT_TRUE(IsBlack(picture.pixel(15 * z, 0)));
    EXPECT_TRUE(IsBlack(picture.pixel(54 * z, 39 * z)));
    EXPECT_TRUE(IsWhite(picture.pixel(66 * z, 39 * z)));
  }
  CShapeScreen s;
  auto* activity = s.Add(new TUML::CDrawActivity);
  activity->SetWidth(7000);
  activity->SetHeight(4000);
  activity->SetText("■");
  shapetest::RedFont(activity->TextFont(), 100);
  const QImage name = s.Render(100, TRect(0, 0, 7999, 4999));
  KeepPicture(name, "activity-clipped-100.png", 8);
  // The box from (20, 5), 30 x 30 pixels.
  ExpectTextFills(name, TRect(20, 5, 49, 34));
}

TEST(ActivityShapesPaintTest, TheSwimlanesNameOnePixelInside) {
  CShapeScreen s;
  auto* lane = s.Add(new TUML::CDrawSwimlane);
  lane->SetWidth(0);
  lane->SetHeight(0);
  shapetest::RedText(lane->TextBox(), "■", 100);
  const QImage picture = s.Render(100, TRect(0, 0, 5999, 4999));
  KeepPicture(picture, "swimlane-inset-100.png", 8);
  ExpectTextFills(picture, TRect(1, 1, 48, 38));
  EXPECT_TRUE(IsBlack(picture.pixel(0, 20)));
  EXPECT_TRUE(IsBlack(picture.pixel(49, 20)));
}
