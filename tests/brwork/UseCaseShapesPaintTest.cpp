// The shapes of use case diagrams and the annotations drawn through a
// diagram screen at zoom 100 and 200; the pictures are left in
// "zelmo-shape-pictures" under the temporary folder.
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <functional>
#include <string>

#include "Graphics.h"
#include "ShapeKinds.h"
#include "ShapePixels.h"
#include "ShapeScreen.h"
#include "drawing/DrawArrowLine.h"

using shapetest::CShapeScreen;
using shapetest::KeepPicture;

using shapetest::Any;
using shapetest::ExpectTextFills;
using shapetest::IsBlack;
using shapetest::IsWhite;
using shapetest::RedText;

TEST(UseCaseShapesPaintTest, TheActorsHeadArmsAndFeetLieOnTheirRows) {
  const struct {
    int zoom;
    int headTop, arms, armsFrom, armsTo, feet;
  } cases[] = {
      // Lines leave out their end point, as LineTo does: the feet end on row
      // 88, above the legs' end points on row 89, and the arms at 43.
      {100, 5, 52, 5, 43, 88},
      // A pen of two pixels centred on the doubled coordinates.
      {200, 9, 104, 9, 88, 178},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zoom);
    CShapeScreen s;
    s.Add(new TUML::CDrawActor);
    const QImage picture = s.Render(c.zoom, TRect(0, 0, 5999, 11999));
    KeepPicture(picture, "actor-" + std::to_string(c.zoom) + ".png", c.zoom == 100 ? 4 : 2);
    const int right = picture.width() - 1;
    EXPECT_FALSE(Any(picture, 0, 0, right, c.headTop - 1, IsBlack));
    EXPECT_TRUE(Any(picture, 0, c.headTop, right, c.headTop, IsBlack));
    EXPECT_TRUE(IsWhite(picture.pixel(c.armsFrom - 1, c.arms)));
    for (int x = c.armsFrom; x <= c.armsTo; ++x) ASSERT_TRUE(IsBlack(picture.pixel(x, c.arms))) << x;
    EXPECT_TRUE(IsWhite(picture.pixel(c.armsTo + 1, c.arms)));
    EXPECT_TRUE(Any(picture, 0, c.feet, right, c.feet, IsBlack));
    EXPECT_FALSE(Any(picture, 0, c.feet + 1, right, picture.height() - 1, IsBlack));
  }
}

TEST(UseCaseShapesPaintTest, TheMemosFoldAndItsTextClippedThreePixelsInside) {
  CShapeScreen s;
  auto* memo = s.Add(new TUML::CDrawMemo);
  // One glyph wider and taller than the text box.
  RedText(memo->TextBox(), "■", 100);
  const QImage picture = s.Render(100, TRect(0, 0, 8999, 5999));
  KeepPicture(picture, "memo-clipped-100.png", 4);
  for (const QPoint& corner : {QPoint(60, 0), QPoint(59, 14), QPoint(79, 14)})
    EXPECT_TRUE(IsBlack(picture.pixel(corner))) << corner.x() << "," << corner.y();
  // The text box is pixels 3 to 76 across and 15 to 51 down: 3 from the
  // memo's left and right, 3 from its bottom (54).
  ExpectTextFills(picture, TRect(3, 15, 76, 51));
}

TEST(UseCaseShapesPaintTest, BoundaryAndFreeTextKeepTheirTextOnePixelInside) {
  for (bool boundary : {true, false}) {
    SCOPED_TRACE(boundary ? "system boundary" : "free text");
    CShapeScreen s;
    TUML::CDrawFramedText* shape =
        boundary ? static_cast<TUML::CDrawFramedText*>(s.Add(new TUML::CDrawActorBox))
                 : static_cast<TUML::CDrawFramedText*>(s.Add(new TUML::CDrawTextArea));
    shape->SetWidth(1000);
    shape->SetHeight(1000);
    RedText(shape->TextBox(), "■", 100);
    const QImage picture = s.Render(100, TRect(0, 0, 5999, 4999));
    KeepPicture(picture, std::string(boundary ? "boundary" : "text") + "-inset-100.png", 4);
    // The shape is 50 x 40 pixels; its text box 1 to 48 and 1 to 38.
    ExpectTextFills(picture, TRect(1, 1, 48, 38));
    // Only the boundary shows its frame.
    EXPECT_EQ(boundary, IsBlack(picture.pixel(0, 20)));
    EXPECT_EQ(boundary, IsBlack(picture.pixel(25, 39)));
  }
}

TEST(UseCaseShapesPaintTest, TheUseCasesNameBoxStartsAtFifteenNine) {
  CShapeScreen s;
  auto* useCase = s.Add(new TUML::CDrawService);
  useCase->SetSize(10000, 6000);
  RedText(useCase->NameBox(), "■", 100);
  const QImage picture = s.Render(100, TRect(0, 0, 10999, 6999));
  KeepPicture(picture, "usecase-namebox-100.png", 4);
  // The box (1565, 979) sized 7070 x 4242 is anchored at pixel (15, 9) and
  // spans 70 x 42 more: pixels 15 to 85 and 9 to 51.
  ExpectTextFills(picture, TRect(15, 9, 85, 51));
}

TEST(UseCaseShapesPaintTest, TheFreeLineIsDrawnAsItsArrowLine) {
  const auto draw = [](TUML::CDrawArrowLine* line) {
    line->SetStartPoint(300, 2500);
    line->SetEndPoint(6000, 400);
    line->SetEndArrowType(1);
    line->SetStartArrowType(6);
    line->SetLineType(1);
    CShapeScreen s;
    s.Add(line);
    return s.Render(100, TRect(0, 0, 6999, 3499));
  };
  const QImage free = draw(new TUML::CDrawLine);
  const QImage plain = draw(new TUML::CDrawArrowLine);
  KeepPicture(free, "line-100.png", 4);
  EXPECT_EQ(plain, free);
  EXPECT_TRUE(Any(free, 55, 0, 60, 8, IsBlack));
}

TEST(UseCaseShapesPaintTest, ASelectedShapeDrawsItsFocusFrameOverItsMembers) {
  CShapeScreen s;
  auto* memo = s.Add(new TUML::CDrawMemo);
  const QImage plain = s.Render(100, TRect(0, 0, 8999, 5999));
  s.screen->SetSelected(memo);
  const QImage selected = s.Render(100, TRect(0, 0, 8999, 5999));
  KeepPicture(selected, "memo-selected-100.png", 4);
  // Along the bottom edge, away from the handles, the inverting dashes
  // turn some of the outline white: they came after it.
  EXPECT_FALSE(Any(plain, 10, 54, 30, 54, IsWhite));
  EXPECT_TRUE(Any(selected, 10, 54, 30, 54, IsWhite));
  EXPECT_TRUE(Any(selected, 10, 54, 30, 54, IsBlack));
}
