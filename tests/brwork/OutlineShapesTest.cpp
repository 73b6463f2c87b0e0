// The memo, the system boundary and the free text: their members for a
// size, their smallest sizes, their points, handles and hits.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ShapeTestSupport.h"
#include "drawing/PropertyValue.h"
#include "drawing/shapes/DrawActorBox.h"
#include "drawing/shapes/DrawMemo.h"
#include "drawing/shapes/DrawTextArea.h"
#include "ui/property/ZelPropertyDataList.h"
#include "xml/dom/CXmlElement.h"

using shapetest::Box;
using shapetest::Corners;
using TUML::CDrawActorBox;
using TUML::CDrawFramedText;
using TUML::CDrawMemo;
using TUML::CDrawOutlineShape;
using TUML::CDrawTextArea;

namespace {

// The parts a memo derives from its position and size, gathered so that one case can compare them
// together. In this file's rectangles the last two numbers are width and height, not the right and
// bottom edges.
struct TMemoLayout {
  std::vector<TPoint> outline, fold;
  TRect text;
};

TMemoLayout Layout(const CDrawMemo& memo) { return {Corners(memo.Outline()), Corners(memo.Fold()), Box(memo.TextBox())}; }

}  // namespace

// Each case changes a new memo and gives all derived parts in absolute coordinates. The far edge
// is position plus size minus 1, so a width of 8000 ends at 7999. The cut corner takes 2000 by
// 1500 at any size. The text box starts 300 right and 1501 down and is 600 narrower and 1800 lower
// than the memo: 8000 x 5500 gives 7400 x 3700.
TEST(OutlineShapesTest, TheMemoBuildsOutlineFoldAndTextForItsSize) {
  const struct {
    const char* what;
    std::function<void(CDrawMemo&)> change;
    TRect box;
    std::vector<TPoint> outline, fold;
    TRect text;
  } cases[] = {
      {"new", [](CDrawMemo&) {}, {0, 0, 8000, 5500},
       {{0, 0}, {0, 5499}, {7999, 5499}, {7999, 1499}, {5999, 0}}, {{6000, 0}, {5999, 1499}, {7999, 1499}},
       {300, 1501, 7400, 3700}},
      {"narrowed below the smallest: the top edge runs to 1999", [](CDrawMemo& m) { m.SetWidth(1000); },
       {0, 0, 4000, 5500}, {{0, 0}, {0, 5499}, {3999, 5499}, {3999, 1499}, {1999, 0}},
       {{2000, 0}, {1999, 1499}, {3999, 1499}}, {300, 1501, 3400, 3700}},
      {"lowered below the smallest", [](CDrawMemo& m) { m.SetHeight(1000); }, {0, 0, 8000, 3000},
       {{0, 0}, {0, 2999}, {7999, 2999}, {7999, 1499}, {5999, 0}}, {{6000, 0}, {5999, 1499}, {7999, 1499}},
       {300, 1501, 7400, 1200}},
      {"moved: every corner and the text follow, no size changes",
       [](CDrawMemo& m) {
         // Position is set one axis at a time, and the derived parts have to follow after each
         // call: the text box goes from (300, 1501) to (800, 2201).
         m.SetLeft(500);
         m.SetTop(700);
       },
       {500, 700, 8000, 5500}, {{500, 700}, {500, 6199}, {8499, 6199}, {8499, 2199}, {6499, 700}},
       {{6500, 700}, {6499, 2199}, {8499, 2199}}, {800, 2201, 7400, 3700}},
      {"handle 0 dragged beyond handle 7", [](CDrawMemo& m) { m.DoResize(0, 9000, 6000, 100); },
       {7999, 5499, 4000, 3000}, {{7999, 5499}, {7999, 8498}, {11998, 8498}, {11998, 6998}, {9998, 5499}},
       {{9999, 5499}, {9998, 6998}, {11998, 6998}}, {8299, 7000, 3400, 1200}},
  };
  for (const auto& c : cases) {
    // A new memo for each case, since the change would otherwise carry over into the next one.
    CDrawMemo memo;
    c.change(memo);
    EXPECT_EQ(c.box, Box(memo)) << c.what;
    const TMemoLayout layout = Layout(memo);
    EXPECT_EQ(c.outline, layout.outline) << c.what;
    EXPECT_EQ(c.fold, layout.fold) << c.what;
    EXPECT_EQ(c.text, layout.text) << c.what;
  }
}

// The smallest size is 5000 x 4000, and the text box lies 100 inside the frame on every side: a
// width of 8000 leaves 7800. When handle 0 is dragged past handle 7, the old bottom right corner
// (7999, 4999) becomes the new top left one, and the small remaining span is raised to the
// smallest size. Handle 4 changes the width only, so the y of 0 passed with it has no effect.
TEST(OutlineShapesTest, FramedTextsKeepTheirSmallestSizeAndAOnePixelInset) {
  const struct {
    const char* what;
    std::function<void(CDrawFramedText&)> change;
    TRect box, text;
  } cases[] = {
      {"new", [](CDrawFramedText&) {}, {0, 0, 8000, 5000}, {100, 100, 7800, 4800}},
      {"sized to 3000 x 3000",
       [](CDrawFramedText& f) {
         f.SetWidth(3000);
         f.SetHeight(3000);
       },
       {0, 0, 5000, 4000}, {100, 100, 4800, 3800}},
      {"SetBounds below the smallest", [](CDrawFramedText& f) { f.SetBounds(-50, 70, 1000, 1000); },
       {-50, 70, 5000, 4000}, {50, 170, 4800, 3800}},
      {"moved", [](CDrawFramedText& f) {
         f.SetLeft(1234);
         f.SetTop(-99);
       },
       {1234, -99, 8000, 5000}, {1334, 1, 7800, 4800}},
      {"handle 0 dragged beyond handle 7", [](CDrawFramedText& f) { f.DoResize(0, 9000, 6000, 100); },
       {7999, 4999, 5000, 4000}, {8099, 5099, 4800, 3800}},
      {"handle 4 dragged right", [](CDrawFramedText& f) { f.DoResize(4, 12000, 0, 100); }, {0, 0, 12000, 5000},
       {100, 100, 11800, 4800}},
  };
  for (const auto& c : cases) {
    CDrawActorBox boundary;
    CDrawTextArea text;
    // Both kinds go through the same base class and must give the same numbers. The casts give the
    // list a single element type, without which it could not be deduced.
    for (CDrawFramedText* f : {static_cast<CDrawFramedText*>(&boundary), static_cast<CDrawFramedText*>(&text)}) {
      c.change(*f);
      EXPECT_EQ(c.box, Box(*f)) << c.what;
      EXPECT_EQ(c.box, Box(f->Frame())) << c.what;
      EXPECT_EQ(c.text, Box(f->TextBox())) << c.what;
    }
  }
}

// Handles are numbered row by row: 0 to 2 along the top, 3 and 4 at the middle of the left and
// right sides, 5 to 7 along the bottom. Middles are half the size and far edges the size minus 1,
// so a width of 10000 gives 0, 5000 and 9999.
TEST(OutlineShapesTest, PointsAreTheHandlesOfTheRectangle) {
  CDrawMemo memo;
  CDrawActorBox boundary;
  CDrawTextArea text;
  boundary.SetBounds(0, 0, 10000, 6000);
  text.SetBounds(0, 0, 10000, 6000);
  const std::vector<TPoint> wide = {{0, 0},    {5000, 0},    {9999, 0},    {0, 3000},
                                    {9999, 3000}, {0, 5999}, {5000, 5999}, {9999, 5999}};
  // The memo keeps its default 8000 x 5500. Its handle 2 stays at the rectangle's corner (7999,
  // 0), although the outline is cut off there.
  const std::vector<TPoint> memoPoints = {{0, 0},    {4000, 0},    {7999, 0},    {0, 2750},
                                          {7999, 2750}, {0, 5499}, {4000, 5499}, {7999, 5499}};
  const struct {
    const char* name;
    CDrawOutlineShape* shape;
    std::vector<TPoint> points;
  } cases[] = {{"CDrawMemo", &memo, memoPoints}, {"CDrawActorBox", &boundary, wide}, {"CDrawTextArea", &text, wide}};
  for (const auto& c : cases) {
    ASSERT_EQ(8, c.shape->CnnPntCnt());
    ASSERT_EQ(8, c.shape->ResizePntCnt());
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(c.points[i], c.shape->CnnPnt(i)) << c.name << " " << i;
      EXPECT_EQ(c.points[i], c.shape->ResizePnt(i)) << c.name << " " << i;
      EXPECT_EQ(c.shape->ResizePntType_Rect(i), c.shape->ResizePntType(i)) << c.name << " " << i;
    }
    // The nearest indexes on either side of the valid 0 to 7. The message must name the concrete
    // class even though the call goes through the base pointer.
    for (int bad : {-1, 8}) {
      try {
        c.shape->CnnPnt(bad);
        ADD_FAILURE() << c.name << " " << bad;
      } catch (const std::out_of_range& e) {
        EXPECT_EQ(std::string(c.name) + "::CnnPnt", e.what());
      }
    }
    EXPECT_THROW(c.shape->DoResize(8, 0, 0, 100), std::out_of_range) << c.name;
  }
}

// The shapes have their default sizes, the memo 8000 x 5500 and the framed ones 8000 x 5000. The
// memo's cut runs from (5999, 0) to (7999, 1499); at x = 7900 it is at about y = 1425, so the
// point (7900, 100) lies above it and misses the memo but hits the full rectangles.
TEST(OutlineShapesTest, FramesAreHitAnywhereInsideTheMemoOnlyInsideItsCutCorner) {
  CDrawMemo memo;
  CDrawActorBox boundary;
  CDrawTextArea text;
  const struct {
    TPoint at;
    bool memo, framed;
  } cases[] = {
      {{4000, 2500}, true, true},   // well inside, far from the text
      {{100, 4900}, true, true},    // near a corner
      {{7900, 100}, false, true},   // in the memo's cut corner
      {{8500, 2000}, false, false}, // outside both
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.memo, memo.HitTest(c.at.x, c.at.y)) << c.at.x << "," << c.at.y;
    EXPECT_EQ(c.framed, boundary.HitTest(c.at.x, c.at.y)) << c.at.x << "," << c.at.y;
    EXPECT_EQ(c.framed, text.HitTest(c.at.x, c.at.y)) << c.at.x << "," << c.at.y;
  }
}
