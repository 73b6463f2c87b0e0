// The connection line on its screen: the six labels placed around the
// middle and the ends of the route, framed in green while selected, the
// side each end's labels take, and hit tests over route and labels.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Graphics.h"
#include "RoutingTestSupport.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/DrawCnctLineImplBase.h"
#include "drawing/DrawTextObjectImpl.h"
#include "model/classes/UmlAssociation.h"
#include "tests/support/Pictures.h"
#include "ui/canvas/DrawCnctInfo.h"

using routingtest::CBoxFigure;
using TUML::CDrawCnctInfo;
using TUML::CDrawCnctLine;

namespace {

// Drawing units in one pixel at 96 DPI and zoom 100. Figures and labels are placed in units, the
// picture is read in pixels, so 8000 units is pixel row 80.
constexpr int u = 100;
// Picture size in pixels; it shows the units from 0 to 39999 across and from 0 to 24999 down.
constexpr int kWidth = 400, kHeight = 250;

// Two 40 x 40 pixel figures "A" and "B" with one connection point each and
// the line "L" between them, on a screen of 96 DPI, and a white picture.
struct CLineScene {
  // a and b are the figures' top left corners; aPoint and bPoint are counted from those corners,
  // not from the screen's origin.
  CLineScene(TPoint a, TPoint aPoint, TPoint b, TPoint bPoint)
      : figureA("A", a.x, a.y, 4000, 4000, {aPoint}), figureB("B", b.x, b.y, 4000, 4000, {bPoint}) {
    screen.SetDPI(96);
    line.SetID("L");
    screen.AddDrawObject(&figureA, 0);
    screen.AddDrawObject(&figureB, 1);
    screen.AddDrawObject(&line, 2);
    // Connected only after all three objects are on the screen, because each end names its figure
    // by ID.
    line.ChangeCnctPnt(0, CDrawCnctInfo("A", 0));
    line.ChangeCnctPnt(1, CDrawCnctInfo("B", 0));
    line.SetAssociationName("所有");
    line.SetStereotype("集約");
    // The arguments are the end, then 0 for the lower or 1 for the upper bound. The start gets 1
    // and 1, shown as "1"; the end gets 0 and *, shown as "0..*".
    line.SetMultiplicity(0, 0, "1");
    line.SetMultiplicity(0, 1, "1");
    line.SetMultiplicity(1, 0, "0");
    line.SetMultiplicity(1, 1, "*");
    line.SetRole(0, "全体");
    line.SetRole(1, "部品");
    bitmap.SetSize(kWidth, kHeight);
    bitmap.GetCanvas()->GetBrush()->SetColor(clWhite);
    bitmap.GetCanvas()->FillRect(TRect(0, 0, kWidth, kHeight));
  }
  // The line and the figures are members and are destroyed before the screen, which is declared
  // ahead of them. Their screen pointers are cleared first, so their destructors do not find a
  // screen to work on.
  ~CLineScene() {
    for (TUML::CDrawObject* o : {static_cast<TUML::CDrawObject*>(&line), static_cast<TUML::CDrawObject*>(&figureA),
                                 static_cast<TUML::CDrawObject*>(&figureB)})
      o->umlScreen_ = nullptr;
  }
  // The default area is far larger than the picture, so nothing is left out unless a test passes
  // an area of its own.
  void Draw(const TRect& area = TRect(-100000, -100000, 100000, 100000)) {
    line.Draw(bitmap.GetCanvas(), TPoint(), area);
  }
  TColor Pixel(int x, int y) { return bitmap.GetCanvas()->GetPixels(x, y); }
  // Counts exact matches only; a blended shade of green at an edge does not count.
  int GreenPixels() {
    int n = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) n += Pixel(x, y) == clGreen;
    return n;
  }
  std::string Text(int label) const { return line.LabelString(label).c_str(); }

  // The view and the sender come before the screen because its constructor takes both. Moving them
  // below it would hand over objects not yet built.
  routingtest::CStillView view;
  System::TObject sender;
  TUML::CUmlScreenModel screen{view, &sender};
  CBoxFigure figureA;
  CBoxFigure figureB;
  CDrawCnctLine line;
  TBitmap bitmap;
};

// A horizontal line from the right side of A (60, 80) to the left side of B (300, 80), in pixels.
struct CHorizontal : CLineScene {
  // The connection points are A's (2000 + 3999, 6000 + 2000) = (5999, 8000) and B's (30000, 8000).
  // 3999 is the last unit inside a figure 4000 wide, which is why the positions below start from
  // 5999 and not 6000.
  CHorizontal() : CLineScene({2000, 6000}, {3999, 2000}, {30000, 6000}, {0, 2000}) {}
};

// A vertical line from the bottom of A (120, 60) down to the top of B (120, 160).
struct CVertical : CLineScene {
  // The ends lie at (12000, 5999) and (12000, 16000).
  CVertical() : CLineScene({10000, 2000}, {2000, 3999}, {10000, 16000}, {2000, 0}) {}
};

}  // namespace

TEST(DrawCnctLineDrawingTest, AHorizontalLinePutsItsLabelsAboveBelowAndBesideItsEnds) {
  CHorizontal s;
  // Drawing measures the texts and places the labels, so it has to come before any size or
  // position is read.
  s.Draw();
  testsupport::KeepPicture(s.bitmap.QtImage(), "zelmo-line-pictures", "line-horizontal.png", 2);
  // The label numbers used throughout: 0 is the name, 1 and 2 the multiplicities at start and end,
  // 3 and 4 the roles at start and end, 5 the stereotype.
  EXPECT_EQ("所有", s.Text(0));
  EXPECT_EQ("1", s.Text(1));
  EXPECT_EQ("0..*", s.Text(2));
  EXPECT_EQ("全体", s.Text(3));
  EXPECT_EQ("部品", s.Text(4));
  EXPECT_EQ("<<集約>>", s.Text(5));
  const CDrawCnctLine& l = s.line;
  const TPoint c(18000 - 1, 8000);  // half of (5999 + 30000), truncated
  // The name is centred on the middle and its bottom edge is 2 pixels above the route, at 7800.
  EXPECT_EQ(TPoint(c.x - l.LabelWidth(0) / 2, c.y - 2 * u - l.LabelHeight(0)), l.LabelPosition(0));
  // The stereotype's top is 4 pixels below the name's bottom edge: 7800 + 400 = 8200, just under
  // the route.
  EXPECT_EQ(TPoint(c.x - l.LabelWidth(5) / 2, c.y - 2 * u + 4 * u), l.LabelPosition(5));
  // Start on the right side of A: multiplicity 17 pixels out, role 16.
  EXPECT_EQ(TPoint(5999 + 17 * u, 8000 - l.LabelHeight(1) - 4 * u), l.LabelPosition(1));
  // Multiplicity and role keep 4 pixels from the route on either side: one ends at 7600, the other
  // starts at 8400.
  EXPECT_EQ(TPoint(5999 + 16 * u, 8000 + 4 * u), l.LabelPosition(3));
  // End on the left side of B.
  EXPECT_EQ(TPoint(30000 - l.LabelWidth(2) - 16 * u, 8000 - l.LabelHeight(2) - 4 * u), l.LabelPosition(2));
  // At this end the labels grow away from B, so their width is subtracted and their right edges
  // share x = 28400.
  EXPECT_EQ(TPoint(30000 - l.LabelWidth(4) - 16 * u, 8000 + 4 * u), l.LabelPosition(4));
  // The texts are drawn: ink inside the name label, none in the picture's corner.
  TRect name;
  ASSERT_TRUE(l.LabelRect(0, name));
  bool ink = false;
  for (int y = name.Top / u; y <= name.Bottom / u; ++y)
    for (int x = name.Left / u; x <= name.Right / u; ++x) ink = ink || s.Pixel(x, y) != clWhite;
  EXPECT_TRUE(ink);
  EXPECT_EQ(clWhite, s.Pixel(kWidth - 1, kHeight - 1));
  EXPECT_EQ(0, s.GreenPixels());
}

// Equal bounds collapse into one text and an empty upper bound drops the dots. An empty lower
// bound keeps them, so "" and "*" give "..*".
TEST(DrawCnctLineDrawingTest, AMultiplicityShowsItsUpperBoundOnlyWhenItDiffers) {
  const struct {
    const char* lower;
    const char* upper;
    const char* shown;
  } cases[] = {{"1", "1", "1"}, {"0", "*", "0..*"}, {"1", "", "1"}, {"", "*", "..*"}, {"", "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lower) + "/" + c.upper);
    CHorizontal s;
    s.line.SetMultiplicity(1, 0, c.lower);
    s.line.SetMultiplicity(1, 1, c.upper);
    s.line.SetStereotype("");
    s.Draw();
    EXPECT_EQ(c.shown, s.Text(2));
    EXPECT_EQ("", s.Text(5));  // no stereotype, no guillemets
  }
}

TEST(DrawCnctLineDrawingTest, AVerticalLinePutsItsLabelsRightOfTheMiddleAndBesideItsEnds) {
  CVertical s;
  s.Draw();
  testsupport::KeepPicture(s.bitmap.QtImage(), "zelmo-line-pictures", "line-vertical.png", 2);
  const CDrawCnctLine& l = s.line;
  // The middle of the route: 21999 / 2 is truncated to 10999.
  const TPoint c(12000, (5999 + 16000) / 2);
  const int h0 = l.LabelHeight(0);
  // With both texts shown, the name goes up by half its height twice, once to centre it and once
  // to make room for the stereotype. Each half is truncated by itself, so an odd height of 1501
  // gives 1500; writing h0 here would be one unit off.
  EXPECT_EQ(TPoint(c.x + 3 * u, c.y - h0 / 2 - h0 / 2), l.LabelPosition(0));
  // The stereotype follows one pixel below the name's bottom edge.
  EXPECT_EQ(TPoint(c.x + 3 * u, c.y - h0 / 2 - h0 / 2 + h0 + u), l.LabelPosition(5));
  // Start leaves A's bottom: multiplicity left, role right, both 16 pixels down.
  EXPECT_EQ(TPoint(12000 - l.LabelWidth(1) - 4 * u, 5999 + 16 * u), l.LabelPosition(1));
  EXPECT_EQ(TPoint(12000 + 4 * u, 5999 + 16 * u), l.LabelPosition(3));
  // End enters B's top: 15 pixels above it.
  EXPECT_EQ(TPoint(12000 - l.LabelWidth(2) - 4 * u, 16000 - l.LabelHeight(2) - 15 * u), l.LabelPosition(2));
  // Both labels end 15 pixels above B, with their bottom edges at 14500. The distance at the start
  // is 16 pixels, so the two ends are not mirror images.
  EXPECT_EQ(TPoint(12000 + 4 * u, 16000 - l.LabelHeight(4) - 15 * u), l.LabelPosition(4));
}

TEST(DrawCnctLineDrawingTest, MiddleLabelsMoveWithWhatTheyShow) {
  const struct {
    const char* what;
    bool vertical;
    const char* name;
    const char* stereotype;
  } cases[] = {
      {"horizontal, stereotype alone: above the empty name", false, "", "s"},
      {"vertical, name alone: centred beside the middle", true, "n", ""},
      {"vertical, stereotype alone: where the name would be", true, "", "s"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CHorizontal h;
    CVertical v;
    // Both scenes are built and the reference picks one. The cast gives both branches a common
    // type without copying a scene.
    CLineScene& s = c.vertical ? static_cast<CLineScene&>(v) : h;
    s.line.SetAssociationName(c.name);
    s.line.SetStereotype(c.stereotype);
    s.Draw();
    const CDrawCnctLine& l = s.line;
    const int h0 = l.LabelHeight(0), h5 = l.LabelHeight(5);
    if (!c.vertical) {
      // The empty name keeps its height and its place, and the stereotype is stacked above it: 2
      // pixels, the name's height, 2 more pixels, then its own height.
      EXPECT_EQ(8000 - 2 * u - h0 - 2 * u - h5, l.LabelPosition(5).y);
    } else {
      const int cy = (5999 + 16000) / 2;
      const bool named = *c.name != 0;
      // Only one of the two texts is shown, so half the height is subtracted once and the label
      // sits centred on the middle.
      EXPECT_EQ(TPoint(12000 + 3 * u, cy - h0 / 2), l.LabelPosition(0));
      // An empty name gives up its place to the stereotype; otherwise the stereotype goes one
      // pixel below the name.
      EXPECT_EQ(TPoint(12000 + 3 * u, cy - h0 / 2 + (named ? h0 + u : 0)), l.LabelPosition(5));
    }
  }
}

TEST(DrawCnctLineDrawingTest, ASelectedLineFramesAllSixLabelsInGreenAndKeepsThePen) {
  // Painted once, or again after a label moved since its size was measured.
  for (bool movedSince : {false, true}) {
    CHorizontal s;
    s.line.SetRole(0, "");  // an empty label is framed too
    s.line.Selected(true);
    TCanvas* canvas = s.bitmap.GetCanvas();
    // A colour that the line does not use for its frames, so a pen left changed by the drawing is
    // noticed.
    canvas->GetPen()->SetColor(clFuchsia);
    if (movedSince) {
      s.Draw();
      // The first drawing measured the labels at their old places. The second has to frame label 3
      // at the new one, although its text and size are the same.
      s.line.SetLabelOffset(3, TPoint(3000, 2500));
    }
    s.Draw();
    if (!movedSince) testsupport::KeepPicture(s.bitmap.QtImage(), "zelmo-line-pictures", "line-selected.png", 2);
    EXPECT_EQ(clFuchsia, canvas->GetPen()->GetColor());
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(std::to_string(i) + (movedSince ? ", moved since" : ""));
      TRect r;
      ASSERT_TRUE(s.line.LabelRect(i, r));
      // Turns the rectangle from units into pixels, with the screen scrolled to its origin.
      r = TUML::CDrawObject::ConvertPoint(r, TPoint());
      // Two opposite corners and the middles of the bottom and left sides are probed. Right and
      // Bottom are themselves part of the frame, hence no minus one.
      EXPECT_EQ(clGreen, s.Pixel(r.Left, r.Top));
      EXPECT_EQ(clGreen, s.Pixel(r.Right, r.Bottom));
      EXPECT_EQ(clGreen, s.Pixel((r.Left + r.Right) / 2, r.Bottom));
      EXPECT_EQ(clGreen, s.Pixel(r.Left, (r.Top + r.Bottom) / 2));
    }
  }
}

// The area ends at 7900, between the name label, whose bottom is near 7800, and the route at 8000.
// Skipping the whole line because its route is outside would lose the label.
TEST(DrawCnctLineDrawingTest, LabelsAreDrawnWhenTheRouteIsOutsideTheArea) {
  CHorizontal s;
  // The name label lies above the middle of the route, away from it.
  s.Draw(TRect(0, 0, 39999, 7900));
  TRect name;
  ASSERT_TRUE(s.line.LabelRect(0, name));
  EXPECT_LT(name.Bottom, 7900);
  int ink = 0;
  for (int y = name.Top / u; y <= name.Bottom / u; ++y)
    for (int x = name.Left / u; x <= name.Right / u; ++x) ink += s.Pixel(x, y) != clWhite;
  EXPECT_GT(ink, 0);
  EXPECT_EQ(clWhite, s.Pixel(180, 80));  // the route itself was left out
  // Once the drawing is over, the routing object holds no screen pointer.
  EXPECT_EQ(nullptr, s.line.Impl()->umlScreen_);
  EXPECT_EQ("所有", s.Text(0));
}

TEST(DrawCnctLineDrawingTest, AnEndTakesTheNearestSideAndACornerGoesByTheDirection) {
  // A's rectangle is (2000, 6000)-(5999, 9999).
  const struct {
    const char* what;
    TPoint p;
    // Degrees run counterclockwise on the screen while y grows downwards: 90 heads up and 270
    // heads down.
    double degrees;
    // 0 is the top, 1 the right, 2 the bottom and 3 the left side. Only at a corner, where two
    // sides are equally near, does the direction decide: at the top right corner 45 degrees still
    // counts as right and 46 as up.
    int side;
  } cases[] = {
      {"left edge", {2000, 8000}, 90, 3},
      {"above the top edge", {4000, 5000}, 0, 0},
      {"bottom-right corner heading right: bottom", {5999, 9999}, 0, 2},
      {"bottom-right corner heading down: bottom", {5999, 9999}, 270, 2},
      {"top-right corner heading right", {5999, 6000}, 45, 1},
      {"top-right corner heading right, below", {5999, 6000}, 315, 1},
      {"top-right corner heading up", {5999, 6000}, 46, 0},
      {"top-left corner heading left", {2000, 6000}, 180, 3},
      {"top-left corner heading up", {2000, 6000}, 90, 0},
      {"bottom-left corner heading left: the tie is the left side", {2000, 9999}, 200, 3},
      {"bottom-left corner heading down", {2000, 9999}, 270, 2},
  };
  CHorizontal s;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TPoint q;
    // Not a valid side, so a call that writes nothing is noticed.
    int side = -1;
    s.line.EndLabelSide(c.p, c.degrees * M_PI / 180, 0, &q, &side);
    EXPECT_EQ(c.side, side);
    EXPECT_EQ(c.p, q);
  }
  // An open end or one whose figure is gone stays beside the line, on the right.
  s.line.DeleteCnctPnt(1);
  // No figure on the screen has this ID, so there is no rectangle to measure against and the
  // fallback applies, as it does for the open end.
  s.line.ChangeCnctPnt(0, CDrawCnctInfo("gone", 0));
  for (int end : {0, 1}) {
    TPoint q;
    int side = -1;
    s.line.EndLabelSide(TPoint(700, 900), 0, end, &q, &side);
    EXPECT_EQ(TPoint(700, 900), q);
    EXPECT_EQ(1, side);
  }
}

TEST(DrawCnctLineDrawingTest, HitsGoToTheRouteThenTheLabelsInTheirOrder) {
  CHorizontal s;
  s.line.SetRole(0, "");
  s.Draw();
  CDrawCnctLine& l = s.line;
  EXPECT_TRUE(l.HitTest(18000, 8000));
  EXPECT_FALSE(l.HitTest(18000, 20000));
  TRect r;
  ASSERT_TRUE(l.LabelRect(3, r));  // an empty label still has its rectangle
  EXPECT_TRUE(l.HitTest(r.Left, r.Top));
  // The answer is the number of the label hit, or -1. The right and bottom edges belong to the
  // label, and one unit further misses.
  EXPECT_EQ(3, l.HitTestInnerObject(r.Right, r.Bottom, 100));
  EXPECT_EQ(-1, l.HitTestInnerObject(r.Right + 1, r.Bottom, 100));
  ASSERT_TRUE(l.LabelRect(1, r));
  EXPECT_EQ(1, l.HitTestInnerObject(r.Left, r.Top, 100));
  // Label 5 dragged over label 0: 0 is asked first; over label 1: 5 is asked first.
  const TPoint name = l.LabelDrawPosition(0), multiplicity = l.LabelDrawPosition(1);
  l.MoveInnerObject(5, 100, name.x - l.LabelDrawPosition(5).x, name.y - l.LabelDrawPosition(5).y);
  EXPECT_EQ(0, l.HitTestInnerObject(name.x, name.y, 100));
  // Puts label 5 back to its own place before the second drag.
  l.SetLabelOffset(5, TPoint());
  l.MoveInnerObject(5, 100, multiplicity.x - l.LabelDrawPosition(5).x, multiplicity.y - l.LabelDrawPosition(5).y);
  // Together with the drag above this fixes part of the order: 0 before 5, and 5 before 1.
  EXPECT_EQ(5, l.HitTestInnerObject(multiplicity.x, multiplicity.y, 100));
  // Dragging changes the offset only; the next drawing keeps it.
  const TPoint offset = l.InnerObjectCurrentPosition(5);
  const TPoint position = l.LabelPosition(5);
  s.Draw();
  EXPECT_EQ(position, l.LabelPosition(5));
  EXPECT_EQ(offset, l.InnerObjectCurrentPosition(5));
  // The distance is added to the offset already there, not set in its place.
  l.MoveInnerObject(5, 100, 10, -20);
  EXPECT_EQ(TPoint(offset.x + 10, offset.y - 20), l.InnerObjectCurrentPosition(5));
}

TEST(DrawCnctLineDrawingTest, TheFittingRectangleHoldsTheRouteAndTheLabels) {
  CHorizontal s;
  s.Draw();
  const TRect plain = s.line.FitRect(100, true);
  TRect labels;
  // -1 asks for one rectangle around all the labels.
  ASSERT_TRUE(s.line.LabelRect(-1, labels));
  EXPECT_LE(plain.Left, 5999);
  EXPECT_GE(plain.Right, 30000);
  EXPECT_LE(plain.Top, labels.Top);
  EXPECT_GE(plain.Bottom, labels.Bottom);
  // Guards against an answer as wide as the whole plane, which would meet the checks above without
  // fitting anything.
  EXPECT_LT(plain.Right - plain.Left, 100000);
  // Selected, the handle marks are added unless only the figure is asked for.
  s.line.Selected(true);
  EXPECT_EQ(plain, s.line.FitRect(100, true));
  const TRect marked = s.line.FitRect(100, false);
  EXPECT_LE(marked.Left, plain.Left);
  EXPECT_GE(marked.Right, plain.Right);
}

namespace {

// A line from A's bottom-right corner down to B's top-left corner, slanting.
struct CSlanting : CLineScene {
  // The route runs from (5999, 5999) to (30000, 16000), so straight segments are neither level nor
  // upright.
  CSlanting() : CLineScene({2000, 2000}, {3999, 3999}, {30000, 16000}, {0, 0}) {}
};

// Shared edges count as inside, which suits rectangles that hold their right and bottom units.
bool Inside(const TRect& outer, const TRect& inner) {
  return outer.Left <= inner.Left && inner.Right <= outer.Right && outer.Top <= inner.Top &&
         inner.Bottom <= outer.Bottom;
}

}  // namespace

TEST(DrawCnctLineDrawingTest, EveryPixelALinePaintsLiesInItsBoundsAndInOneOfItsParts) {
  const struct {
    const char* what;
    CDrawCnctLine::LineKindType kind;
    bool selected;
    TPoint nameOffset;
  } cases[] = {
      {"shortest", CDrawCnctLine::lkShortest, false, {}},
      {"shortest, selected, its name moved far", CDrawCnctLine::lkShortest, true, {-2000, 15000}},
      {"with a break point", CDrawCnctLine::lkBreak, true, {}},
      {"smart", CDrawCnctLine::lkSmart, true, {9000, -1500}},
      {"free, its hidden pieces dashed", CDrawCnctLine::lkAbout, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CSlanting s;
    s.line.SetLineKind(c.kind);
    s.line.SetRerationshipKind(4);  // a diamond head at the end
    s.line.SetLabelOffset(0, c.nameOffset);
    s.line.Selected(c.selected);
    // Bounds and parts rest on the measured labels, so the line is drawn before they are asked
    // for.
    s.Draw();
    TCanvas* canvas = s.bitmap.GetCanvas();
    const TRect bounds = s.line.PaintBounds(canvas, 100);
    std::vector<TRect> parts;
    s.line.PaintedParts(canvas, 100, parts);
    // Bounds and parts hug the line, not the plane.
    EXPECT_GT(bounds.Left, -100000);
    EXPECT_LT(bounds.Right, 100000);
    // A part as wide as the picture would hold every pixel and make the search below meaningless.
    for (const TRect& part : parts) ASSERT_LT(part.Right - part.Left, 40000) << part.Left << "," << part.Top;
    int painted = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        // Only the line was drawn on a white picture, not its figures, so every other colour comes
        // from the line, softened edges included.
        if (s.Pixel(x, y) == clWhite) continue;
        ++painted;
        // The pixel as a rectangle in units with both edges included: column 60 covers 6000 to
        // 6099.
        const TRect pixel(x * u, y * u, x * u + u - 1, y * u + u - 1);
        EXPECT_TRUE(Inside(bounds, pixel)) << "bounds miss " << x << "," << y;
        bool held = false;
        // One part has to hold the whole pixel; two parts that each cover half of it do not count.
        for (const TRect& part : parts) held = held || Inside(part, pixel);
        EXPECT_TRUE(held) << "no part holds " << x << "," << y;
      }
    // An almost empty picture would pass the loop without checking anything.
    EXPECT_GT(painted, 200);
  }
}

// Each change is made twice: to a line already measured, which must notice that its sizes are out
// of date, and to a fresh one, which has nothing to reuse. Both must end up with the same sizes
// and positions.
TEST(DrawCnctLineDrawingTest, LabelsAreMeasuredAnewAfterEachChangeThatResizesThem) {
  const struct {
    const char* what;
    std::function<void(CLineScene&)> change;
  } cases[] = {
      {"a longer name", [](CLineScene& s) { s.line.SetAssociationName("ずっと長くなった関連の名前"); }},
      {"a stereotype", [](CLineScene& s) { s.line.SetStereotype("とても長いステレオタイプ"); }},
      {"an upper bound", [](CLineScene& s) { s.line.SetMultiplicity(0, 1, "123456"); }},
      {"a role", [](CLineScene& s) { s.line.SetRole(1, "とても長い役割名"); }},
      {"the associated model's texts",
       [](CLineScene& s) {
         // Serves only to fill the model; its other texts stay unset and reach the tested line the
         // same way.
         CDrawCnctLine other;
         other.SetAssociationName("別の名前");
         other.SetRole(0, "別の役割");
         TUML::CUmlAssociation model;
         other.SetToAssociationModel(&model);
         s.line.SetFromAssociationModel(&model);
       }},
      {"a larger font", [](CLineScene& s) { s.line.LabelFont().Font()->SetSize(20); }},
      {"a bold font", [](CLineScene& s) { s.line.LabelFont().Font()->SetStyle(TFontStyles() << fsBold); }},
      {"the screen's resolution", [](CLineScene& s) { s.screen.SetDPI(144); }},
      {"the canvas's scale",
       [](CLineScene& s) {
         // Three device units for every two logical ones, a scale of 1.5 in the canvas itself;
         // neither the line nor the screen is told.
         TMapping* mapping = s.bitmap.GetCanvas()->GetMapping();
         mapping->SetMode(mmIsotropic);
         mapping->SetWindowExt(2, 2);
         mapping->SetViewportExt(3, 3);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CHorizontal changed;
    changed.Draw();
    c.change(changed);
    changed.Draw();
    // Measured for the first time in the changed state.
    CHorizontal fresh;
    c.change(fresh);
    fresh.Draw();
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(fresh.line.LabelWidth(i), changed.line.LabelWidth(i));
      EXPECT_EQ(fresh.line.LabelHeight(i), changed.line.LabelHeight(i));
      EXPECT_EQ(fresh.line.LabelPosition(i), changed.line.LabelPosition(i));
    }
    TRect labels;
    ASSERT_TRUE(changed.line.LabelRect(-1, labels));
    // The bounds have to follow the new sizes too, or a longer text would be painted outside them.
    EXPECT_TRUE(Inside(changed.line.PaintBounds(changed.bitmap.GetCanvas(), 100), labels));
  }
}

// The parts depend on label sizes. Until these are known for the present texts, font, canvas and
// zoom, the answer is one rectangle over the whole plane, which cannot leave out anything the line
// paints.
TEST(DrawCnctLineDrawingTest, PartsAreTheWholePlaneUntilTheLabelsAreMeasuredForWhatTheyShow) {
  CSlanting s;
  TCanvas* canvas = s.bitmap.GetCanvas();
  const TRect plane = s.line.DrawingRect(100);
  const auto parts = [&](const TCanvas* on, int zoom) {
    std::vector<TRect> out;
    s.line.PaintedParts(on, zoom, out);
    return out;
  };
  EXPECT_EQ(std::vector<TRect>{plane}, parts(canvas, 100)) << "never drawn";
  s.Draw();
  // More parts than there are labels, so the route contributes some of its own.
  EXPECT_GT(parts(canvas, 100).size(), 6u);
  EXPECT_EQ(std::vector<TRect>{plane}, parts(canvas, 200)) << "another zoom";
  TBitmap other;
  EXPECT_EQ(std::vector<TRect>{plane}, parts(other.GetCanvas(), 100)) << "another canvas";
  s.line.SetRole(0, "新しい役割");
  EXPECT_EQ(std::vector<TRect>{plane}, parts(canvas, 100)) << "a text changed since";
  // Measures again, so that the next check fails for the font alone and not for the text changed
  // before.
  s.Draw();
  // The size is set on the font object and not through the line, so the line has to find out when
  // asked for its parts.
  s.line.LabelFont().Font()->SetSize(30);
  EXPECT_EQ(std::vector<TRect>{plane}, parts(canvas, 100)) << "the font changed since";
}
