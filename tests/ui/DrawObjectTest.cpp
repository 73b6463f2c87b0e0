/*
 * Checks the geometry that CDrawObject offers its derived figures: conversion from hundredths of a
 * pixel to pixels, the eight handles of a rectangle, resizing, hit tests and the box around the
 * shown marks. The tests build a Figure with fixed size, points and handle count, call the base
 * class through it and compare the results with worked values. Rectangles are inclusive, so a
 * figure at 1000 with width 500 ends at 1499. The last tests cover copying, moving with a
 * hierarchy parent and finding the screen through a chain of parents.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/canvas/DrawCnctInfo.h"
#include "ui/canvas/DrawObject.h"
#include "ui/canvas/InclusiveRect.h"
#include "DrawObjectTestSupport.h"

using TUML::CDrawObject;

namespace {

// Rectangles are compared as text, so a failed check prints the four edges as left, top, right,
// bottom.
std::string Text(const TRect& r) {
  return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
         std::to_string(r.Bottom);
}

TEST(DrawObjectConvertTest, ValuesTruncateTowardZero) {
  // The origin is subtracted before dividing by 100: 250 with origin 50 gives 2, and 0 with origin
  // 250 gives -2. Both 99 and -99 become 0, where rounding down would turn -99 into -1.
  const struct { int value, origin, expected; } cases[] = {
      {-150, 0, -1}, {250, 50, 2}, {99, 0, 0}, {-99, 0, 0}, {100, 0, 1}, {0, 250, -2}};
  for (const auto& c : cases) EXPECT_EQ(CDrawObject::ConvertPoint(c.value, c.origin), c.expected) << c.value;
  EXPECT_EQ(CDrawObject::ConvertPoint(TPoint(-150, 350), TPoint(0, 50)), TPoint(-1, 3));
  const TPoint points[] = {TPoint(100, 200), TPoint(-250, 0)};
  TPoint out[2];
  CDrawObject::ConvertPoint(points, 2, out, TPoint(0, 0));
  EXPECT_EQ(out[0], TPoint(1, 2));
  EXPECT_EQ(out[1], TPoint(-2, 0));
}

TEST(DrawObjectConvertTest, RectanglesKeepTheirCornerAndScaleTheExtent) {
  // The corner is converted as a point, then the truncated extent is added to it. For -150 to -51
  // the corner gives -1 and the extent of 99 gives 0, so the right edge is -1, although -51
  // converted by itself would be 0. The reversed rectangle 300 to 100 counts its extent as 200 and
  // ends at 3 + 2 = 5.
  const struct { TRect source; TPoint origin; TRect expected; } cases[] = {
      {TRect(0, 0, 99, 99), TPoint(0, 0), TRect(0, 0, 0, 0)},
      {TRect(0, 0, 100, 100), TPoint(0, 0), TRect(0, 0, 1, 1)},
      {TRect(300, 0, 100, 50), TPoint(0, 0), TRect(3, 0, 5, 0)},
      {TRect(1000, 2000, 1499, 2299), TPoint(500, 1000), TRect(5, 10, 9, 12)},
      {TRect(-150, -150, -51, -51), TPoint(0, 0), TRect(-1, -1, -1, -1)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Text(CDrawObject::ConvertPoint(c.source, c.origin)), Text(c.expected)) << Text(c.source);
  // The array form must write just the one element asked for; the source is the reversed rectangle
  // from the table.
  TRect out[2];
  CDrawObject::ConvertPoint(&cases[2].source, 1, out, TPoint(0, 0));
  EXPECT_EQ(Text(out[0]), "3,0,5,0");
}

TEST(DrawObjectRectTest, RectAndTheEightHandles) {
  const Figure f(1000, 2000, 500, 300, {}, 8);
  EXPECT_EQ(Text(f.Rect()), "1000,2000,1499,2299");
  // Indices run row by row from the top left, skipping the centre: 0 to 2 on top, 3 and 4 at the
  // sides, 5 to 7 at the bottom. The middles are 1000 + 500 / 2 = 1250 and 2000 + 300 / 2 = 2150.
  const struct { TPoint at; CDrawObject::ObjectResizePntType type; } handles[] = {
      {TPoint(1000, 2000), CDrawObject::Corner},    {TPoint(1250, 2000), CDrawObject::TopBottom},
      {TPoint(1499, 2000), CDrawObject::Corner},    {TPoint(1000, 2150), CDrawObject::LeftRight},
      {TPoint(1499, 2150), CDrawObject::LeftRight}, {TPoint(1000, 2299), CDrawObject::Corner},
      {TPoint(1250, 2299), CDrawObject::TopBottom}, {TPoint(1499, 2299), CDrawObject::Corner},
  };
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(f.ResizePnt_Rect(i), handles[i].at) << i;
    EXPECT_EQ(f.ResizePntType_Rect(i), handles[i].type) << i;
  }
}

TEST(DrawObjectRectTest, DoResizeRect) {
  const Figure f(1000, 2000, 500, 300, {}, 8);
  // A dragged left or top edge takes the given coordinate, while a right or bottom edge takes one
  // less: handle 7 at 1600 ends at 1599. Edges that have crossed are then put in order, so handle
  // 4 at x 1000 sets the right edge to 999 and the result runs from 999 to 1000.
  const struct { int index, x, y; const char* expected; } cases[] = {
      {7, 1600, 2400, "1000,2000,1599,2399"},
      {0, 1700, 2500, "1499,2299,1700,2500"},  // swapped both ways
      {4, 1001, 2100, "1000,2000,1000,2299"},  // one unit wide
      {4, 1000, 2100, "999,2000,1000,2299"},   // swapped
      {1, 5000, 1900, "1000,1900,1499,2299"},  // the middle of an edge moves one side only
      {3, 900, 9999, "900,2000,1499,2299"},
      {6, 0, 2100, "1000,2000,1499,2099"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(f.DoResize_Rect(c.index, c.x, c.y)), c.expected) << c.index;
  // DoResize_Rect only returns the new rectangle; the figure keeps its own.
  EXPECT_EQ(Text(f.Rect()), "1000,2000,1499,2299");
}

// The index is checked against the figure's own handle count.
TEST(DrawObjectRectTest, RefusalsAndTheirTexts) {
  const Figure none(0, 0, 10, 10);
  const Figure eight(0, 0, 10, 10, {}, 8);
  // A rectangle has places for eight handles, so index 8 is refused here even though the figure
  // reports nine.
  Figure nine(0, 0, 10, 10, {}, 9);
  TUML::CDrawCnctInfo end;
  // std::out_of_range derives from std::logic_error and has to be caught first, otherwise the
  // range errors would be labelled "logic:". A call that doesn't throw returns "(none)" and so
  // fails the text comparison.
  auto message = [](const std::function<void()>& call) -> std::string {
    try {
      call();
    } catch (const std::out_of_range& e) {
      return "range:" + std::string(e.what());
    } catch (const std::logic_error& e) {
      return "logic:" + std::string(e.what());
    }
    return "(none)";
  };
  // The calls qualified with CDrawObject:: bypass the overrides in Figure and reach the base
  // versions, which refuse index 0. DoResize and DoResizeEx are not overridden by Figure, and
  // their base versions refuse even a valid handle index.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { none.ResizePnt_Rect(0); }, "range:CDrawObject::ResizePnt_Rect"},
      {[&] { eight.ResizePnt_Rect(-1); }, "range:CDrawObject::ResizePnt_Rect"},
      {[&] { eight.ResizePnt_Rect(8); }, "range:CDrawObject::ResizePnt_Rect"},
      {[&] { nine.ResizePnt_Rect(8); }, "range:CDrawObject::ResizePnt_Rect"},
      {[&] { none.ResizePntType_Rect(3); }, "range:CDrawObject::ResizePntType_Rect"},
      {[&] { eight.DoResize_Rect(8, 0, 0); }, "range:CDrawObject::DoResize_Rect"},
      {[&] { none.DoResize_Rect(0, 0, 0); }, "range:CDrawObject::DoResize_Rect"},
      {[&] { none.CDrawObject::CnnPnt(0); }, "range:CDrawObject::CnnPnt"},
      {[&] { none.CDrawObject::ResizePnt(0); }, "range:CDrawObject::ResizePnt"},
      {[&] { none.ResizePntType(0); }, "range:CDrawObject::ResizePntType"},
      {[&] { nine.DoResize(0, 0, 0, 100); }, "range:CDrawObject::DoResize(1)"},
      {[&] { nine.DoResizeEx(0, nullptr, end, 100); }, "range:CDrawObject::DoResizeEx"},
      {[&] { none.InnerObjectCurrentPosition(0); }, "logic:InnerObjectCurrentPositionが未実装"},
  };
  for (const auto& [call, text] : cases) EXPECT_EQ(message(call), text);
}

TEST(DrawObjectMarkTest, MarksKeepTheirPixelSizeOnlyBelowZoom100) {
  const Figure f(0, 0, 10, 10, {TPoint(1000, 1000)});
  // Below zoom 100 the half size of 400 is scaled by 100 / zoom: at 25 it becomes 1600, giving
  // -600 to 2600. The edges are truncated, not the half size: at 99 it is about 404.04, so 595.96
  // becomes 595 and 1404.04 becomes 1404. Zoom 0 gives the same mark as 100.
  const struct { int zoom; const char* expected; } cases[] = {
      {0, "600,600,1400,1400"},   {100, "600,600,1400,1400"},   {200, "600,600,1400,1400"},
      {25, "-600,-600,2600,2600"}, {99, "595,595,1404,1404"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(f.GetCnnPntArray(0, 400, c.zoom)), c.expected) << c.zoom;
}

TEST(DrawObjectMarkTest, HitTestsIncludeEdgesAndTheLowestIndexWins) {
  const Figure f(0, 0, 10, 10, {TPoint(1000, 1000), TPoint(1500, 1000)});
  // The two marks span 600 to 1400 and 1100 to 1900 in x. At 1200 both match and index 0 is
  // returned; at 1401 only the second is left.
  const struct { int x, y, expected; } cases[] = {
      {600, 600, 0}, {1400, 1400, 0}, {1200, 1000, 0}, {1900, 1000, 1}, {1401, 1000, 1}, {599, 1000, -1},
      {1000, 1401, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(f.HitTestCnnPnt(c.x, c.y, 100), c.expected) << c.x << "," << c.y;
  Figure handles(1000, 2000, 500, 300, {}, 8);
  // The far corner of the last handle's square still counts as a hit.
  EXPECT_EQ(handles.HitTestResizePnt(1499 + 400, 2299 + 400, 100), 7);
  EXPECT_EQ(handles.HitTestResizePnt(1250, 2150, 100), 0);  // handles 0, 1 and 3 overlap there
  EXPECT_EQ(handles.HitTestResizePnt(3000, 3000, 100), -1);
  EXPECT_EQ(Figure(0, 0, 10, 10).HitTestCnnPnt(0, 0, 100), -1);
}

TEST(DrawObjectMarkTest, OtherRectAndDrawingRectFollowTheShownMarks) {
  Figure f(1000, 2000, 500, 300, {TPoint(3000, 2000)}, 8);
  // The odd starting values show that a false result leaves the output untouched.
  TRect out(1, 2, 3, 4);
  EXPECT_FALSE(f.GetOtherRect(out, 100));
  EXPECT_EQ(Text(out), "1,2,3,4");
  EXPECT_EQ(Text(f.DrawingRect(100)), Text(f.Rect()));
  f.SetCnnPntView(true);
  ASSERT_TRUE(f.GetOtherRect(out, 100));
  EXPECT_EQ(Text(out), "2600,1600,3400,2400");
  // The union of the figure and its point mark: the mark adds the top 1600, the right 3400 and the
  // bottom 2400, while the left edge stays the figure's 1000.
  EXPECT_EQ(Text(f.DrawingRect(100)), "1000,1600,3400,2400");
  f.Selected(true);
  ASSERT_TRUE(f.GetOtherRect(out, 100));
  // Selecting adds the handles, which reach 400 beyond the figure: left 1000 - 400 = 600 and
  // bottom 2299 + 400 = 2699. The right edge 3400 still comes from the point mark.
  EXPECT_EQ(Text(out), "600,1600,3400,2699");
  EXPECT_EQ(Text(f.FitRect(100, false)), "600,1600,3400,2699");
  // With true, FitRect leaves out the marks although they are shown.
  EXPECT_EQ(Text(f.FitRect(100, true)), Text(f.Rect()));
  f.SetCnnPntView(false);
  ASSERT_TRUE(f.GetOtherRect(out, 100));
  EXPECT_EQ(Text(out), "600,1600,1899,2699");

  Figure viewWithoutPoints(0, 0, 10, 10);
  viewWithoutPoints.SetCnnPntView(true);
  EXPECT_FALSE(viewWithoutPoints.GetOtherRect(out, 100));
}

// The marks shown are measured from the box of their points; at every zoom
// that must be the union of the marks one by one, negative places too,
// where truncation toward zero rounds the edges the other way. The screen
// takes the same union with the squares of the handles.
TEST(DrawObjectMarkTest, OtherRectIsTheUnionOfEveryShownMark) {
  const std::vector<Figure> figures = {
      Figure(1000, 2000, 500, 300, {TPoint(3000, 2000)}, 8),
      Figure(-1234, -777, 1, 2, {TPoint(-50, 60), TPoint(-3001, -9)}, 8),
      Figure(-333, 50, 0, 0, {TPoint(7, -7)}, 8),
      Figure(0, 0, 10, 10, {TPoint(-10, 20), TPoint(15, -25), TPoint(-5, -5)}),
  };
  // Each figure is taken by value because the loop changes its selection and view state.
  for (Figure f : figures) {
    f.Selected(true);
    for (bool view : {false, true}) {
      f.SetCnnPntView(view);
      for (int zoom : {1, 7, 25, 33, 50, 67, 99, 100, 150, 400}) {
        const std::string at = std::to_string(f.Left()) + (view ? " with points" : "") + " zoom " + std::to_string(zoom);
        std::vector<TRect> marks;
        for (int i = 0; view && i < f.CnnPntCnt(); ++i) marks.push_back(f.GetCnnPntArray(i, CDrawObject::MarkHalfSize, zoom));
        for (int i = 0; i < f.ResizePntCnt(); ++i) marks.push_back(f.GetResizePntArray(i, CDrawObject::MarkHalfSize, zoom));
        TRect out(1, 2, 3, 4);
        // One entry is already in the vector, to show that ResizeMarks appends behind existing
        // content instead of replacing it.
        std::vector<TRect> squares{TRect()};
        TRect shown(5, 6, 7, 8);
        EXPECT_EQ(f.ResizeMarks(zoom, squares, shown), f.ResizePntCnt()) << at;
        ASSERT_EQ(squares.size(), 1u + f.ResizePntCnt()) << at;
        for (int i = 0; i < f.ResizePntCnt(); ++i)
          EXPECT_EQ(Text(squares[1 + i]), Text(f.GetResizePntArray(i, CDrawObject::MarkHalfSize, zoom))) << at;
        // This happens only for the figure without handles while its points are hidden.
        if (marks.empty()) {
          EXPECT_FALSE(f.GetOtherRect(out, zoom)) << at;
          continue;
        }
        // Starting from a real mark matters: an empty rectangle at 0,0 could stretch the union to
        // the origin.
        TRect expected = marks[0];
        for (const TRect& mark : marks) expected = TUML::UnionRect(expected, mark);
        ASSERT_TRUE(f.GetOtherRect(out, zoom)) << at;
        EXPECT_EQ(Text(out), Text(expected)) << at;
        // Without handles the box is left as it was, even when point marks are shown.
        EXPECT_EQ(Text(shown), f.ResizePntCnt() ? Text(expected) : "5,6,7,8") << at;
      }
    }
  }
}

TEST(DrawObjectTest, DefaultsCopiesAndHierarchyMoves) {
  Figure f(100, 200, 10, 10);
  EXPECT_FALSE(f.HasCnnPnt());
  EXPECT_EQ(Text(f.ClientRect()), Text(TRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX)));
  f.SetID("A");
  f.hierarchyParentID_ = "P";
  f.locked_ = true;
  Figure copy(0, 0, 1, 1);
  copy = f;
  EXPECT_EQ(copy.ID(), "A");
  EXPECT_EQ(copy.hierarchyParentID_, "P");
  EXPECT_TRUE(copy.locked_);
  EXPECT_EQ(copy.Left(), 100);
  const Figure parent(500, 700, 10, 10);
  // The second argument is the parent's former place. The parent went from 400,800 to 500,700, so
  // the child moves by 100,-100 from 100,200 to 200,100.
  copy.MoveHierarchyChild(&parent, TPoint(400, 800));
  EXPECT_EQ(copy.Left(), 200);
  EXPECT_EQ(copy.Top(), 100);
}

// A figure with a fixed parent, used to build a chain. The parent is not owned and has to outlive
// the child.
class Child : public Figure {
 public:
  explicit Child(const CDrawObject* parent) : Figure(0, 0, 1, 1), parent_(parent) {}
  const CDrawObject* ParentObject() const override { return parent_; }

 private:
  const CDrawObject* parent_;
};

TEST(DrawObjectTest, UmlScreenComesFromTheObjectOrItsNearestParent) {
  // Only the address matters here; the screen is never touched.
  int screenA = 0, screenB = 0;
  auto* a = reinterpret_cast<TUML::CUmlScreenModel*>(&screenA);
  auto* b = reinterpret_cast<TUML::CUmlScreenModel*>(&screenB);
  Figure root(0, 0, 1, 1);
  Child middle(&root);
  Child leaf(&middle);
  // No object in the chain has a screen yet, so the search ends with null.
  EXPECT_EQ(leaf.UmlScreen(), nullptr);
  root.umlScreen_ = a;
  EXPECT_EQ(leaf.UmlScreen(), a);
  middle.umlScreen_ = b;
  EXPECT_EQ(leaf.UmlScreen(), b);
  leaf.umlScreen_ = a;
  EXPECT_EQ(leaf.UmlScreen(), a);
  // Copying into a plain Figure drops the parent link of Child, but the screen pointer is carried
  // over.
  Figure copy(leaf);
  EXPECT_EQ(copy.umlScreen_, a);
}

}  // namespace
