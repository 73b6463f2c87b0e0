// Every shape of activity diagrams with Japanese names, selected and not,
// at its smallest and a larger size, in the default colours and with a red
// inside and a blue outside, at zoom 100 and 200, and the swimlane's nine
// name placements: pictures left in "zelmo-shape-pictures" for a person to
// look at, with the checks that hold for all of them.
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <string>
#include <vector>

#include "Graphics.h"
#include "ShapePixels.h"
#include "ShapeScreen.h"
#include "drawing/shapes/DrawingObjectsActivity.h"

using shapetest::CShapeScreen;
using shapetest::CountNotWhite;
using shapetest::KeepPicture;

namespace {

const char kLongName[] = "とても長いアクション状態の名前は箱の幅で折り返される①";

// A row of the nine shapes at top; the sized ones at their smallest or larger.
std::vector<TUML::CDrawColorObject*> AddActivityRow(CShapeScreen& s, int top, bool larger, bool colored) {
  auto* activity = s.Add(new TUML::CDrawActivity);
  activity->SetText(kLongName);
  auto* send = s.Add(new TUML::CDrawSendSig);
  send->SetText("発注を送信する～");
  auto* recv = s.Add(new TUML::CDrawRecvSig);
  recv->SetText("入金の通知を受信する");
  auto* lane = s.Add(new TUML::CDrawSwimlane);
  lane->SetText("営業部①");
  std::vector<TUML::CDrawColorObject*> row = {activity,
                                              s.Add(new TUML::CDrawDecision),
                                              s.Add(new TUML::CDrawStart),
                                              s.Add(new TUML::CDrawEnd),
                                              s.Add(new TUML::CDrawSyncBarH),
                                              s.Add(new TUML::CDrawSyncBarV),
                                              send,
                                              recv,
                                              lane};
  int left = 500;
  for (TUML::CDrawColorObject* shape : row) {
    if (auto* size = dynamic_cast<TUML::CDrawSetSizeIF*>(shape)) {
      size->SetWidth(larger ? 11000 : 0);
      size->SetHeight(larger ? 7000 : 0);
    }
    if (colored) {
      shape->SetInnerColor(clRed);
      shape->SetOuterColor(clBlue);
    }
    shape->SetLeft(left);
    shape->SetTop(top);
    left += shape->Width() + 1500;
  }
  return row;
}

}  // namespace

TEST(ActivityShapesGalleryTest, EveryShapeSelectedAndNotAtTwoSizesInTwoColouringsAndTwoZooms) {
  CShapeScreen s;
  AddActivityRow(s, 500, false, false);
  AddActivityRow(s, 10000, true, false);
  AddActivityRow(s, 20000, false, true);
  const auto selected = AddActivityRow(s, 30000, true, true);
  s.screen->SetSelectedList(TUML::CDrawObjectList(selected.begin(), selected.end()));
  const TRect area(0, 0, 99999, 39999);
  const QImage at100 = s.Render(100, area);
  const QImage at200 = s.Render(200, area);
  KeepPicture(at100, "activity-gallery-100.png", 2);
  KeepPicture(at200, "activity-gallery-200.png");
  ASSERT_EQ(QSize(1000, 400), at100.size());
  ASSERT_EQ(QSize(2000, 800), at200.size());
  EXPECT_GT(CountNotWhite(at200), 2 * CountNotWhite(at100));
}

TEST(ActivityShapesGalleryTest, TheSwimlanesNameInAllNinePlacements) {
  CShapeScreen s;
  shapetest::AddNinePlacements<TUML::CDrawSwimlane>(s, "営業部①\r\n二行目");
  for (int zoom : {100, 200}) {
    const QImage picture = s.Render(zoom, TRect(0, 0, 39999, 27999));
    KeepPicture(picture, "swimlane-alignments-" + std::to_string(zoom) + ".png", zoom == 100 ? 2 : 1);
    const int z = zoom / 100;
    const auto ink = [&picture, z](int x0, int x1, int y0, int y1) {
      return shapetest::Inked(picture, x0 * z, y0 * z, x1 * z, y1 * z);
    };
    // Frames from pixels 5, 135 and 265 across, 5, 95 and 185 down, 120 x
    // 80 pixels; "AlignHolizon" 2 and "AlignVertical" 1 put the name in the
    // top right corner, both 0 centre it.
    EXPECT_FALSE(ink(6, 8, 6, 83)) << "centred";
    EXPECT_TRUE(ink(136, 138, 6, 83)) << "left";
    EXPECT_TRUE(ink(381, 383, 96, 101)) << "right, top";
    EXPECT_FALSE(ink(266, 300, 96, 173)) << "right: nothing on the left";
    EXPECT_FALSE(ink(6, 123, 6, 8)) << "vertically centred";
    EXPECT_TRUE(ink(6, 123, 96, 101)) << "top";
    EXPECT_TRUE(ink(6, 123, 261, 263)) << "bottom";
  }
}
