// Every shape of use case diagrams and every annotation with Japanese
// texts, selected and not, at its default and its smallest size, at zoom 100
// and 200 and on a screen of 120 DPI: pictures left in
// "zelmo-shape-pictures" for a person to look at, with the checks that
// hold for all of them.
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <string>

#include "Graphics.h"
#include "ShapeKinds.h"
#include "ShapePixels.h"
#include "ShapeScreen.h"

using shapetest::CShapeScreen;
using shapetest::CountNotWhite;
using shapetest::KeepPicture;

namespace {

const char kLongMemo[] =
    "メモの長い文章は箱の幅で折り返され、二バイト文字は決して途中で割られない。①②③ ABC def\r\n二段落目";

// A row of the six shapes at top, at their default or their smallest size.
void AddUseCaseRow(CShapeScreen& s, int top, bool smallest, bool selected) {
  auto* actor = s.Add(new TUML::CDrawActor);
  actor->SetName("とても長い名前の利用者①");
  auto* useCase = s.Add(new TUML::CDrawService);
  useCase->SetSize(smallest ? 0 : 16000, smallest ? 0 : 9000);
  useCase->SetText("注文を受け付ける");
  auto* boundary = s.Add(new TUML::CDrawActorBox);
  boundary->SetText("受注システム");
  auto* memo = s.Add(new TUML::CDrawMemo);
  memo->SetText(kLongMemo);
  auto* text = s.Add(new TUML::CDrawTextArea);
  text->SetText("自由なテキスト～");
  auto* line = s.Add(new TUML::CDrawLine);
  line->SetStartPoint(0, 0);
  line->SetEndPoint(smallest ? 4000 : 8000, smallest ? 3000 : 6000);
  line->SetEndArrowType(1);
  line->SetLineType(1);
  int left = 500;
  TUML::CDrawObjectList chosen;
  for (TUML::CDrawColorObject* shape :
       {static_cast<TUML::CDrawColorObject*>(actor), static_cast<TUML::CDrawColorObject*>(useCase),
        static_cast<TUML::CDrawColorObject*>(boundary), static_cast<TUML::CDrawColorObject*>(memo),
        static_cast<TUML::CDrawColorObject*>(text), static_cast<TUML::CDrawColorObject*>(line)}) {
    if (smallest) {
      if (auto* size = dynamic_cast<TUML::CDrawSetSizeIF*>(shape)) {
        size->SetWidth(0);
        size->SetHeight(0);
      }
    }
    shape->SetLeft(left);
    shape->SetTop(top);
    if (selected) chosen.push_back(shape);
    left += shape->Width() + 1500;
  }
  if (selected) s.screen->SetSelectedList(chosen);
}

}  // namespace

TEST(UseCaseShapesGalleryTest, EveryShapeSelectedAndNotAtTwoSizesAndTwoZooms) {
  CShapeScreen s;
  AddUseCaseRow(s, 500, false, false);
  AddUseCaseRow(s, 17000, true, false);
  AddUseCaseRow(s, 30000, false, true);
  // A memo wrapping a long text from its top.
  auto* memo = s.Add(new TUML::CDrawMemo);
  memo->SetLeft(500);
  memo->SetTop(46000);
  memo->SetWidth(16000);
  memo->SetHeight(10000);
  memo->SetText(kLongMemo);
  memo->TextBox().SetAlignH(1);
  memo->TextBox().SetAlignV(1);
  const TRect area(0, 0, 71999, 56999);
  const QImage at100 = s.Render(100, area);
  const QImage at200 = s.Render(200, area);
  KeepPicture(at100, "gallery-100.png", 2);
  KeepPicture(at200, "gallery-200.png");
  ASSERT_EQ(QSize(720, 570), at100.size());
  ASSERT_EQ(QSize(1440, 1140), at200.size());
  EXPECT_GT(CountNotWhite(at200), 2 * CountNotWhite(at100));
}

TEST(UseCaseShapesGalleryTest, TheBoundaryInAllNineAlignments) {
  CShapeScreen s;
  shapetest::AddNinePlacements<TUML::CDrawActorBox>(s, "境界①\r\n二行目");
  const QImage picture = s.Render(100, TRect(0, 0, 39999, 27999));
  KeepPicture(picture, "boundary-alignments-100.png", 2);
  const auto ink = [&picture](int x0, int x1, int y0, int y1) {
    return shapetest::Inked(picture, x0, y0, x1, y1);
  };
  // Columns of frames from pixels 5, 135 and 265, rows from 5, 95 and 185,
  // 120 x 80 pixels; each text box lies one pixel inside its frame.
  EXPECT_FALSE(ink(6, 8, 6, 83)) << "centred";
  EXPECT_TRUE(ink(136, 138, 6, 83)) << "left";
  EXPECT_FALSE(ink(266, 268, 6, 83)) << "right";
  EXPECT_TRUE(ink(381, 383, 6, 83)) << "right";
  EXPECT_FALSE(ink(6, 123, 6, 8)) << "vertically centred";
  EXPECT_TRUE(ink(6, 123, 96, 101)) << "top";
  EXPECT_TRUE(ink(6, 123, 261, 263)) << "bottom";
}

TEST(UseCaseShapesGalleryTest, AScreenOf120DPIEnlargesTheTextOnA96DPICanvas) {
  int widths[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    CShapeScreen s;
    s.screen->SetDPI(i == 0 ? 96 : 120);
    auto* memo = s.Add(new TUML::CDrawMemo);
    memo->SetWidth(20000);
    memo->SetHeight(8000);
    memo->SetText("文字の大きさ");
    memo->TextBox().SetAlignH(1);
    const QImage picture = s.Render(100, TRect(0, 0, 20999, 8999));
    KeepPicture(picture, std::string("memo-dpi-") + (i == 0 ? "96" : "120") + ".png", 2);
    // The rightmost ink of the text, left-aligned from pixel 3.
    for (int x = 196; x >= 3; --x) {
      if (shapetest::Inked(picture, x, 16, x, 75)) {
        widths[i] = x - 3;
        break;
      }
    }
  }
  // 9 points at 120 DPI on a 96 DPI canvas are 11 points: about 11 / 9 wider.
  EXPECT_GT(widths[1] * 100, widths[0] * 115);
  EXPECT_LT(widths[1] * 100, widths[0] * 130);
}
