// The shapes of activity diagrams: sizes and their minimums, connection
// points, handles and drags, hits, the errors of bad indexes, what their
// stored lists keep and the swimlane as a parent on a screen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "FigureTestSupport.h"
#include "ShapeScreen.h"
#include "ShapeTestSupport.h"
#include "drawing/DrawEllipse.h"
#include "drawing/DrawRoundRect.h"
#include "drawing/shapes/DrawActorBox.h"
#include "drawing/shapes/DrawingObjectsActivity.h"
#include "graphics/TFont.h"

using shapetest::Box;
using shapetest::Corners;

// GoogleTest finds this printer by argument-dependent lookup on TPoint, so it stands outside the
// unnamed namespace below. There the lookup would miss it, and a failed comparison of points or of
// vectors of points would not print as readable pairs.
void PrintTo(const TPoint& p, std::ostream* out) { *out << "(" << p.x << ", " << p.y << ")"; }

namespace {

using TShape = std::unique_ptr<TUML::CDrawObject>;

// Builds one shape of type T for the tables. A width or height of 0 means "leave what the
// constructor gave", so At<CDrawSyncBarV>(1000, 2000, 0, 6003) keeps the bar's 800 width and sets
// only its height. Zero itself therefore can't be passed to a setter this way; tests that need it
// call SetWidth(0) or SetHeight(0) themselves.
template <class T>
TShape At(int left, int top, int width = 0, int height = 0) {
  auto shape = std::make_unique<T>();
  shape->SetLeft(left);
  shape->SetTop(top);
  // The size setters belong to a separate interface, reached by a cast across the hierarchy. A
  // shape without it gives null here, and its sizes are skipped.
  if (auto* size = dynamic_cast<TUML::CDrawSetSizeIF*>(shape.get())) {
    if (width) size->SetWidth(width);
    if (height) size->SetHeight(height);
  }
  return shape;
}

// Collects the points in index order, and the tests compare the whole vector. Both the count and
// the number of each point are thus pinned, not just the set of positions.
std::vector<TPoint> Points(const TUML::CDrawObject& shape) {
  std::vector<TPoint> points;
  for (int i = 0; i < shape.CnnPntCnt(); ++i) points.push_back(shape.CnnPnt(i));
  return points;
}

// Turns the outcome of a call into a string, so one EXPECT_EQ checks the exception's type and its
// exact text together. The two bracketed results can't equal a name such as "CDrawStart::CnnPnt",
// so a wrong exception or none at all fails the comparison and shows which it was.
std::string ThrownText(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::out_of_range& e) {
    return e.what();
  } catch (...) {
    return "(another exception)";
  }
  return "(nothing thrown)";
}

}  // namespace

// Sizes below a shape's minimum are raised to it, and the fixed side of a bar ignores its setter.
// The swimlane starts at 8000 x 5000; setting 1000 and 0 gives 5000 x 4000. The horizontal bar,
// given -7 and 5000, becomes 4000 x 800. The constructor itself does not apply the minimum to the
// free sides: a new action state is 0 x 0 until a setter runs.
TEST(ActivityShapesTest, SizesAfterConstructionAndThroughTheSetters) {
  const struct {
    const char* what;
    // A factory instead of a finished shape, so that each row's object is made inside the loop,
    // under its own SCOPED_TRACE.
    std::function<TShape()> make;
    TRect fresh;      // Left, Top, Width, Height
    int setW, setH;   // through the size interface; 0 keeps it
    TRect afterwards;
  } cases[] = {
      {"action state", [] { return At<TUML::CDrawActivity>(0, 0); }, {0, 0, 0, 0}, 100, 100, {0, 0, 7000, 4000}},
      {"action state, larger", [] { return At<TUML::CDrawActivity>(0, 0); }, {0, 0, 0, 0}, 9001, 4001,
       {0, 0, 9001, 4001}},
      {"decision", [] { return At<TUML::CDrawDecision>(5, 6); }, {5, 6, 3200, 2400}, 0, 0, {5, 6, 3200, 2400}},
      {"initial node", [] { return At<TUML::CDrawStart>(0, 0); }, {0, 0, 3200, 3200}, 0, 0, {0, 0, 3200, 3200}},
      {"final node", [] { return At<TUML::CDrawEnd>(0, 0); }, {0, 0, 3200, 3200}, 0, 0, {0, 0, 3200, 3200}},
      {"swimlane", [] { return At<TUML::CDrawSwimlane>(0, 0); }, {0, 0, 8000, 5000}, 1000, 0, {0, 0, 5000, 4000}},
      {"horizontal bar", [] { return At<TUML::CDrawSyncBarH>(0, 0); }, {0, 0, 0, 800}, -7, 5000, {0, 0, 4000, 800}},
      {"vertical bar", [] { return At<TUML::CDrawSyncBarV>(0, 0); }, {0, 0, 800, 0}, 5000, 1, {0, 0, 800, 4000}},
      {"send signal", [] { return At<TUML::CDrawSendSig>(0, 0); }, {0, 0, 0, 0}, -1, 3999, {0, 0, 7000, 4000}},
      {"receive signal", [] { return At<TUML::CDrawRecvSig>(0, 0); }, {0, 0, 0, 0}, 7001, 8000, {0, 0, 7001, 8000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TShape shape = c.make();
    EXPECT_EQ(c.fresh, Box(*shape));
    // The decision and the two nodes have 0 for both sizes in the table, so their second box check
    // only confirms that nothing moved.
    if (auto* size = dynamic_cast<TUML::CDrawSetSizeIF*>(shape.get())) {
      // The swimlane's height of 0 is kept: only the width is changed.
      if (c.setW) size->SetWidth(c.setW);
      if (c.setH || std::string(c.what) == "swimlane") size->SetHeight(c.setH);
    }
    EXPECT_EQ(c.afterwards, Box(*shape));
  }
}

// The far sides lie at position + size - 1: an action state at 100 that is 7001 wide has its right
// point at 7100. A node's points run clockwise from the right; with centre 11600 and radius 1600
// the diagonal offset is about 1131.4, so 12731.4 and 10468.6 truncate to 12731 and 10468. The
// decision's even rows are its corners, the odd ones the truncated midpoints between them, such as
// (1600 + 3199) / 2 = 2399.
TEST(ActivityShapesTest, ConnectionPoints) {
  const struct {
    const char* what;
    std::function<TShape()> make;
    // A bar has two rows of five points, a quarter of its length apart in whole units. For 6003
    // the step is 1500, so the last point lies at offset 6000 and the remaining 3 units are
    // dropped. The second row is at offset 700 of the 800 thickness. A bar of length 0 still has
    // ten points, with each row collapsed into one place.
    std::vector<TPoint> points;
  } cases[] = {
      {"action state 7000 wide", [] { return At<TUML::CDrawActivity>(0, 0, 7000, 4000); },
       {{0, 2000}, {6999, 2000}, {2000, 0}, {3500, 0}, {5000, 0}, {2000, 3999}, {3500, 3999}, {5000, 3999}}},
      // The step 3001 / 2 is truncated before it is multiplied.
      {"action state 7001 wide", [] { return At<TUML::CDrawActivity>(100, 200, 7001, 4001); },
       {{100, 2200}, {7100, 2200}, {2100, 200}, {3600, 200}, {5100, 200}, {2100, 4200}, {3600, 4200}, {5100, 4200}}},
      {"decision", [] { return At<TUML::CDrawDecision>(0, 0); },
       {{1600, 0}, {800, 600}, {0, 1200}, {800, 1799}, {1600, 2399}, {2399, 1799}, {3199, 1200}, {2399, 600}}},
      {"initial node away from the origin", [] { return At<TUML::CDrawStart>(10000, 10000); },
       {{13200, 11600}, {12731, 12731}, {11600, 13200}, {10468, 12731}, {10000, 11600}, {10468, 10468},
        {11600, 10000}, {12731, 10468}}},
      // Truncated toward zero: at the origin the top point loses a unit,
      // at negative positions some offsets come out one larger.
      {"final node at the origin", [] { return At<TUML::CDrawEnd>(0, 0); },
       {{3200, 1600}, {2731, 2731}, {1600, 3200}, {468, 2731}, {0, 1600}, {468, 468}, {1599, 0}, {2731, 468}}},
      {"initial node at negative positions", [] { return At<TUML::CDrawStart>(-10000, -10000); },
       {{-6800, -8400}, {-7268, -7268}, {-8400, -6800}, {-9531, -7268}, {-10000, -8400}, {-9531, -9531},
        {-8400, -10000}, {-7268, -9531}}},
      {"swimlane", [] { return At<TUML::CDrawSwimlane>(0, 0); },
       {{0, 0}, {4000, 0}, {7999, 0}, {0, 2500}, {7999, 2500}, {0, 4999}, {4000, 4999}, {7999, 4999}}},
      {"horizontal bar 4000 long", [] { return At<TUML::CDrawSyncBarH>(1000, 2000, 4000); },
       {{1000, 2000}, {2000, 2000}, {3000, 2000}, {4000, 2000}, {5000, 2000}, {1000, 2700}, {2000, 2700},
        {3000, 2700}, {4000, 2700}, {5000, 2700}}},
      {"horizontal bar 4001 long", [] { return At<TUML::CDrawSyncBarH>(0, 0, 4001); },
       {{0, 0}, {1000, 0}, {2000, 0}, {3000, 0}, {4000, 0}, {0, 700}, {1000, 700}, {2000, 700}, {3000, 700},
        {4000, 700}}},
      {"new horizontal bar", [] { return At<TUML::CDrawSyncBarH>(300, 0); },
       {{300, 0}, {300, 0}, {300, 0}, {300, 0}, {300, 0}, {300, 700}, {300, 700}, {300, 700}, {300, 700},
        {300, 700}}},
      {"vertical bar", [] { return At<TUML::CDrawSyncBarV>(1000, 2000, 0, 6003); },
       {{1000, 2000}, {1000, 3500}, {1000, 5000}, {1000, 6500}, {1000, 8000}, {1700, 2000}, {1700, 3500},
        {1700, 5000}, {1700, 6500}, {1700, 8000}}},
      {"send signal", [] { return At<TUML::CDrawSendSig>(0, 0, 7000, 4000); },
       {{0, 0}, {3500, 0}, {6999, 0}, {0, 2000}, {6999, 2000}, {0, 3999}, {3500, 3999}, {6999, 3999}}},
      {"receive signal", [] { return At<TUML::CDrawRecvSig>(10, 20, 7001, 4001); },
       {{10, 20}, {3510, 20}, {7010, 20}, {10, 2020}, {7010, 2020}, {10, 4020}, {3510, 4020}, {7010, 4020}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.points, Points(*c.make()));
  }
}

TEST(ActivityShapesTest, BadIndexesThrowOutOfRangeNamingClassAndOperation) {
  const struct {
    std::function<TShape()> make;
    // Later loops pick rows by number: 5 and 6 must stay the bars, and 1 to 3 the shapes without
    // handles. A row inserted before them shifts those numbers.
    const char* type;
  } kinds[] = {
      {[] { return At<TUML::CDrawActivity>(0, 0, 7000, 4000); }, "CDrawActivity"},
      {[] { return At<TUML::CDrawDecision>(0, 0); }, "CDrawDecision"},
      {[] { return At<TUML::CDrawStart>(0, 0); }, "CDrawStart"},
      {[] { return At<TUML::CDrawEnd>(0, 0); }, "CDrawEnd"},
      {[] { return At<TUML::CDrawSwimlane>(0, 0); }, "CDrawSwimlane"},
      {[] { return At<TUML::CDrawSyncBarH>(0, 0, 4000); }, "CDrawSyncBarH"},
      {[] { return At<TUML::CDrawSyncBarV>(0, 0, 0, 4000); }, "CDrawSyncBarV"},
      {[] { return At<TUML::CDrawSendSig>(0, 0, 7000, 4000); }, "CDrawSendSig"},
      {[] { return At<TUML::CDrawRecvSig>(0, 0, 7000, 4000); }, "CDrawRecvSig"},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.type);
    const TShape shape = k.make();
    const std::string cnnPnt = std::string(k.type) + "::CnnPnt";
    // Both ends of the range are tried, -1 and the count itself, then the last valid index, so a
    // bound that is off by one in either direction shows up.
    EXPECT_EQ(cnnPnt, ThrownText([&] { shape->CnnPnt(-1); }));
    EXPECT_EQ(cnnPnt, ThrownText([&] { shape->CnnPnt(shape->CnnPntCnt()); }));
    EXPECT_NO_THROW(shape->CnnPnt(shape->CnnPntCnt() - 1));
  }
  // The bars check their handle indexes themselves; the type of any index is the axis's.
  for (const auto& k : {kinds[5], kinds[6]}) {
    SCOPED_TRACE(k.type);
    const TShape bar = k.make();
    // The refused drags below aim far away at 90000, so a bar that changed itself before checking
    // the index would no longer match this box.
    const TRect before = Box(*bar);
    EXPECT_EQ(std::string(k.type) + "::ResizePnt", ThrownText([&] { bar->ResizePnt(2); }));
    EXPECT_EQ(std::string(k.type) + "::ResizePnt", ThrownText([&] { bar->ResizePnt(-1); }));
    EXPECT_EQ(std::string(k.type) + "::DoResize", ThrownText([&] { bar->DoResize(2, 90000, 90000, 100); }));
    EXPECT_EQ(std::string(k.type) + "::DoResize", ThrownText([&] { bar->DoResize(-1, 90000, 90000, 100); }));
    EXPECT_EQ(before, Box(*bar));
    // ResizePntType differs from the two calls above: it throws for no index tried here, but
    // answers with the bar's one direction, even for -5 or 7.
    const auto axis = std::string(k.type) == "CDrawSyncBarH" ? TUML::CDrawObject::LeftRight
                                                              : TUML::CDrawObject::TopBottom;
    for (int i : {-5, 0, 1, 7}) EXPECT_EQ(axis, bar->ResizePntType(i)) << i;
  }
  // The fixed shapes have no handles: the screen offers none, the base refuses them.
  for (const auto& k : {kinds[1], kinds[2], kinds[3]}) {
    const TShape shape = k.make();
    EXPECT_EQ(0, shape->ResizePntCnt()) << k.type;
    // Only some standard exception is required here, since the refusal comes from the base class
    // and its text is not part of what this test fixes.
    EXPECT_THROW(shape->ResizePnt(0), std::exception) << k.type;
    EXPECT_THROW(shape->DoResize(0, 0, 0, 100), std::exception) << k.type;
  }
}

// A handle dragged past the opposite side stops on that side's last unit, and the minimum size
// then grows right or down from there. The bar from 1000 with length 4000 ends at 4999, so handle
// 0 dragged to 6000 gives left 4999 and length 4000. Likewise the swimlane's top dragged to 3000
// leaves 2000 of its 5000 height, which is raised to 4000, so its bottom moves down.
TEST(ActivityShapesTest, HandlesAndDrags) {
  const struct {
    const char* what;
    std::function<TShape()> make;
    // The standard handles used here are 0 top left, 1 top, 3 left, 4 right and 7 bottom right,
    // while a bar has just 0 and 1 for its two ends. The coordinate across a handle's direction,
    // such as the 77 and the 1 in the rows, must have no effect.
    int handle, x, y;
    TRect afterwards;  // Left, Top, Width, Height
  } cases[] = {
      // The far end is taken as it stands, without the standard handles' one unit.
      {"bar: handle 1 far right", [] { return At<TUML::CDrawSyncBarH>(1000, 500, 4000); }, 1, 9999, 77,
       {1000, 500, 9000, 800}},
      {"bar: handle 1 too close", [] { return At<TUML::CDrawSyncBarH>(1000, 500, 4000); }, 1, 2000, 77,
       {1000, 500, 4000, 800}},
      {"bar: handle 0 across the other end", [] { return At<TUML::CDrawSyncBarH>(1000, 500, 4000); }, 0, 6000, 77,
       {4999, 500, 4000, 800}},
      {"vertical bar: handle 1 far down", [] { return At<TUML::CDrawSyncBarV>(500, 1000, 0, 4000); }, 1, 77, 9999,
       {500, 1000, 800, 9000}},
      {"vertical bar: handle 1 too close", [] { return At<TUML::CDrawSyncBarV>(500, 1000, 0, 4000); }, 1, 77, 2000,
       {500, 1000, 800, 4000}},
      {"vertical bar: handle 0 across the other end", [] { return At<TUML::CDrawSyncBarV>(500, 1000, 0, 4000); }, 0,
       77, 6000, {500, 4999, 800, 4000}},
      {"signal: handle 4 right", [] { return At<TUML::CDrawSendSig>(0, 0, 7000, 4000); }, 4, 9000, 1,
       {0, 0, 9000, 4000}},
      {"signal: handle 4 too far left", [] { return At<TUML::CDrawRecvSig>(0, 0, 7000, 4000); }, 4, 3000, 1,
       {0, 0, 7000, 4000}},
      // Below the minimum it keeps the new left and grows to the right.
      {"action state: left handle 3000 right", [] { return At<TUML::CDrawActivity>(1000, 0, 7000, 4000); }, 3, 4000,
       1, {4000, 0, 7000, 4000}},
      {"action state: corner beyond the opposite one", [] { return At<TUML::CDrawActivity>(0, 0, 9000, 6000); }, 0,
       12000, 8000, {8999, 5999, 7000, 4000}},
      {"swimlane: top handle down", [] { return At<TUML::CDrawSwimlane>(0, 0); }, 1, 1, 3000, {0, 3000, 8000, 4000}},
      {"swimlane: bottom-right corner out", [] { return At<TUML::CDrawSwimlane>(0, 0); }, 7, 20000, 15000,
       {0, 0, 20000, 15000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TShape shape = c.make();
    shape->DoResize(c.handle, c.x, c.y, 100);
    EXPECT_EQ(c.afterwards, Box(*shape));
  }
  // A bar's handles lie on its centre line, the far one a pixel inside; a
  // new bar's far handle lies before its left.
  EXPECT_EQ(TPoint(1000, 2400), At<TUML::CDrawSyncBarH>(1000, 2000, 4000)->ResizePnt(0));
  // The far handle is at left + length - 100, here 1000 + 4000 - 100, and half the 800 thickness
  // puts it at 2000 + 400.
  EXPECT_EQ(TPoint(4900, 2400), At<TUML::CDrawSyncBarH>(1000, 2000, 4000)->ResizePnt(1));
  // With length 0 the same sum gives 1000 + 0 - 100 = 900.
  EXPECT_EQ(TPoint(900, 2400), At<TUML::CDrawSyncBarH>(1000, 2000)->ResizePnt(1));
  EXPECT_EQ(TPoint(1400, 2000), At<TUML::CDrawSyncBarV>(1000, 2000, 0, 5000)->ResizePnt(0));
  EXPECT_EQ(TPoint(1400, 6900), At<TUML::CDrawSyncBarV>(1000, 2000, 0, 5000)->ResizePnt(1));
  // The others have the eight standard handles.
  const TShape signal = At<TUML::CDrawSendSig>(0, 0, 7000, 4000);
  EXPECT_EQ(8, signal->ResizePntCnt());
  // Unlike a bar's far handle, a standard one sits on the last unit of the box: 0 + 7000 - 1, at
  // half the height.
  EXPECT_EQ(TPoint(6999, 2000), signal->ResizePnt(4));
  EXPECT_EQ(TUML::CDrawObject::LeftRight, signal->ResizePntType(4));
}

// The misses lie inside the bounding box where the outline cuts it away, except those named
// outside or below. For the send signal the edge from (5400, 0) to (7000, 2000) is at x = 5560
// when y is 200, so 6900 misses. For the receive signal the edge from (7000, 0) to (5400, 2000) is
// at 6600 when y is 500, so 6000 hits. A node's corner point (200, 200) is about 1980 from the
// centre, beyond the radius of 1600.
TEST(ActivityShapesTest, HitTests) {
  const struct {
    const char* what;
    std::function<TShape()> make;
    int x, y;
    bool hit;
  } cases[] = {
      {"action state centre", [] { return At<TUML::CDrawActivity>(0, 0, 7000, 4000); }, 3500, 2000, true},
      {"action state left end's middle", [] { return At<TUML::CDrawActivity>(0, 0, 7000, 4000); }, 100, 2000, true},
      {"action state beside the rounded end", [] { return At<TUML::CDrawActivity>(0, 0, 7000, 4000); }, 100, 100,
       false},
      {"decision centre", [] { return At<TUML::CDrawDecision>(0, 0); }, 1600, 1200, true},
      {"decision box corner", [] { return At<TUML::CDrawDecision>(0, 0); }, 200, 200, false},
      {"initial node centre", [] { return At<TUML::CDrawStart>(0, 0); }, 1600, 1600, true},
      {"initial node box corner", [] { return At<TUML::CDrawStart>(0, 0); }, 200, 200, false},
      {"final node ring", [] { return At<TUML::CDrawEnd>(0, 0); }, 200, 1600, true},
      {"final node dot", [] { return At<TUML::CDrawEnd>(0, 0); }, 1600, 1600, true},
      {"final node box corner", [] { return At<TUML::CDrawEnd>(0, 0); }, 200, 200, false},
      {"swimlane far from the name", [] { return At<TUML::CDrawSwimlane>(0, 0, 30000, 50000); }, 29000, 49000,
       true},
      {"swimlane corner", [] { return At<TUML::CDrawSwimlane>(0, 0); }, 0, 0, true},
      {"swimlane outside", [] { return At<TUML::CDrawSwimlane>(0, 0); }, 8200, 100, false},
      {"bar edge", [] { return At<TUML::CDrawSyncBarH>(0, 0, 4000); }, 3999, 799, true},
      {"below the bar", [] { return At<TUML::CDrawSyncBarH>(0, 0, 4000); }, 100, 900, false},
      {"send signal at its tip", [] { return At<TUML::CDrawSendSig>(0, 0, 7000, 4000); }, 6900, 2000, true},
      {"send signal beside its point", [] { return At<TUML::CDrawSendSig>(0, 0, 7000, 4000); }, 6900, 200, false},
      {"receive signal in the notch", [] { return At<TUML::CDrawRecvSig>(0, 0, 7000, 4000); }, 6900, 2000, false},
      {"receive signal beside its notch", [] { return At<TUML::CDrawRecvSig>(0, 0, 7000, 4000); }, 6000, 500,
       true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.hit, c.make()->HitTest(c.x, c.y)) << c.what;
}

// Checks the figures handed over for drawing without any screen. Inner and outer colours are set
// to different values throughout, because several shapes use the outer colour for the filling too
// and equal colours would hide that.
TEST(ActivityShapesTest, TheFiguresEachShapeDrawsWith) {
  TUML::CDrawActivity activity;
  activity.SetLeft(100);
  activity.SetWidth(9000);
  activity.SetHeight(5000);
  TUML::CDrawRoundRect outline;
  activity.MakeRoundRect(outline);
  EXPECT_EQ(TRect(100, 0, 9000, 5000), Box(outline));
  // The corner ellipse is as high as the shape, which turns the two ends into half ellipses; it
  // has to follow the height, here 5000, while its width stays 2000.
  EXPECT_EQ(TPoint(2000, 5000), outline.corner_);

  TUML::CDrawSyncBarV bar;
  bar.SetInnerColor(clRed);
  bar.SetOuterColor(clBlue);
  bar.SetHeight(6000);
  TUML::CDrawRoundRect rect;
  bar.MakeRoundRect(rect);
  EXPECT_EQ(TRect(0, 0, 800, 6000), Box(rect));
  EXPECT_EQ(TPoint(0, 0), rect.corner_);
  // The red inner colour set above must not appear: a bar is filled with its outer colour.
  EXPECT_EQ(clBlue, rect.InnerColor());
  EXPECT_EQ(clBlue, rect.OuterColor());

  TUML::CDrawEnd end;
  end.SetLeft(1000);
  end.SetTop(-500);
  end.SetInnerColor(clRed);
  end.SetOuterColor(clBlue);
  TUML::CDrawEllipse ring, dot;
  end.MakeEllipses(ring, dot);
  EXPECT_EQ(TRect(1000, -500, 3199, 3199), Box(ring));
  // The dot starts 400 units in on both axes, 1000 + 400 and -500 + 400, and is 3200 - 2 * 400
  // across.
  EXPECT_EQ(TRect(1400, -100, 2400, 2400), Box(dot));
  // The ring is the one figure of the two nodes that takes the inner colour; the dot and the
  // initial node's disc are filled with the outer one.
  EXPECT_EQ(clRed, ring.InnerColor());
  EXPECT_EQ(clBlue, ring.OuterColor());
  EXPECT_EQ(clBlue, dot.InnerColor());
  EXPECT_EQ(clBlue, dot.OuterColor());
  TUML::CDrawStart start;
  start.SetInnerColor(clRed);
  start.SetOuterColor(clBlue);
  const TUML::CDrawEllipse disc = start.MakeEllipse();
  EXPECT_EQ(TRect(0, 0, 3199, 3199), Box(disc));
  EXPECT_EQ(clBlue, disc.InnerColor());

  // The point and the notch are both 1600 deep, so the slanted edges meet the top and bottom, or
  // the notch its tip, at 7000 - 1600 = 5400. For the height 4001 the middle is 4001 / 2 = 2000.
  const struct {
    std::function<TShape()> make;
    std::vector<TPoint> corners;
  } outlines[] = {
      // The right side reaches L + W, one beyond the box; the middle at H / 2.
      {[] { return At<TUML::CDrawSendSig>(0, 0, 7000, 4000); }, {{0, 0}, {5400, 0}, {7000, 2000}, {5400, 4000}, {0, 4000}}},
      {[] { return At<TUML::CDrawSendSig>(0, 0, 7000, 4001); }, {{0, 0}, {5400, 0}, {7000, 2000}, {5400, 4001}, {0, 4001}}},
      {[] { return At<TUML::CDrawRecvSig>(0, 0, 7000, 4000); }, {{0, 0}, {7000, 0}, {5400, 2000}, {7000, 4000}, {0, 4000}}},
  };
  for (const auto& o : outlines) {
    TUML::CDrawPolygon polygon;
    // The temporary shape lives until the end of this statement, long enough to fill the polygon.
    // The cast to a reference throws if a row makes something other than a signal.
    dynamic_cast<TUML::CDrawSignal&>(*o.make()).MakePolygon(polygon);
    EXPECT_EQ(o.corners, Corners(polygon));
  }
  TUML::CDrawDecision decision;
  // The caller supplies room for exactly four points. They run top, left, bottom, right, the
  // opposite way round to the decision's connection points.
  TPoint diamond[4];
  decision.MakePolygonPoints(diamond);
  // The outer parentheses keep the preprocessor from splitting the macro's arguments at the commas
  // inside the braces.
  EXPECT_EQ((std::vector<TPoint>{{1600, 0}, {0, 1200}, {1600, 2399}, {3199, 1200}}),
            std::vector<TPoint>(std::begin(diamond), std::end(diamond)));
}

// The text box is derived from the frame after it has been corrected: 100 units in on each side,
// so 200 less in both sizes. SetWidth(1000) is raised to 5000 and gives 4800, not 800.
TEST(ActivityShapesTest, TheSwimlanesTextBoxFollowsEveryChangeOnePixelInside) {
  TUML::CDrawSwimlane lane;
  EXPECT_EQ(TRect(100, 100, 7800, 4800), Box(lane.TextBox()));
  lane.SetWidth(1000);
  EXPECT_EQ(TRect(100, 100, 4800, 4800), Box(lane.TextBox()));
  lane.SetHeight(0);
  EXPECT_EQ(TRect(100, 100, 4800, 3800), Box(lane.TextBox()));
  lane.SetLeft(20000);
  lane.SetTop(-300);
  // The frame is checked beside the text box, since a move must carry both, also to a negative
  // top.
  EXPECT_EQ(TRect(20000, -300, 5000, 4000), Box(lane.Frame()));
  EXPECT_EQ(TRect(20100, -200, 4800, 3800), Box(lane.TextBox()));
}

TEST(ActivityShapesTest, TheSwimlaneHoldsChildrenAndIsNeverOneItself) {
  shapetest::CShapeScreen s;
  auto* lane = s.Add(new TUML::CDrawSwimlane);
  lane->SetID("レーン");
  lane->SetBounds(1000, 1000, 30000, 40000);
  auto* other = s.Add(new TUML::CDrawSwimlane);
  other->SetID("別レーン");
  other->SetBounds(40000, 1000, 30000, 40000);
  auto* boundary = s.Add(new TUML::CDrawActorBox);
  boundary->SetID("境界");
  // This box encloses both lanes and so every child too, which means the searches below have to
  // prefer the lane to a larger shape around it.
  boundary->SetBounds(0, 0, 80000, 50000);
  std::vector<TUML::CDrawObject*> children;
  for (TUML::CDrawObject* child :
       {static_cast<TUML::CDrawObject*>(new TUML::CDrawActivity), static_cast<TUML::CDrawObject*>(new TUML::CDrawDecision),
        static_cast<TUML::CDrawObject*>(new TUML::CDrawStart), static_cast<TUML::CDrawObject*>(new TUML::CDrawEnd),
        static_cast<TUML::CDrawObject*>(new TUML::CDrawSyncBarH), static_cast<TUML::CDrawObject*>(new TUML::CDrawSendSig)}) {
    child->SetID(("子" + std::to_string(children.size())).c_str());
    child->SetLeft(3000);
    // The count so far serves as the row number. Tops run from 3000 to 28000 in steps of 5000,
    // more than the tallest child's 4000, so the children don't overlap and all fit in the lane,
    // which ends at 31000 and 41000.
    child->SetTop(3000 + 5000 * static_cast<int>(children.size()));
    if (auto* size = dynamic_cast<TUML::CDrawSetSizeIF*>(child)) {
      // A new action state or signal is 0 x 0 and a new bar has no length. Setting 0 raises them
      // to their minimum, so the search gets a real rectangle.
      size->SetWidth(0);
      size->SetHeight(0);
    }
    s.Add(child);
    // The screen finds the lane around the child and makes it the parent.
    EXPECT_EQ(lane, s.screen->FindHierarchyObject(child->Rect())) << child->ID().c_str();
    EXPECT_TRUE(s.screen->SetHierarchyParent(child, lane)) << child->ID().c_str();
    children.push_back(child);
  }
  EXPECT_EQ(static_cast<int>(children.size()), s.screen->GetHierarchyChildrenCount(lane));
  // A point anywhere in the lane finds it as the parent, far from its name too.
  EXPECT_EQ(lane, s.screen->FindHierarchyParent(TPoint(30000, 40000), {}));
  // No lane goes into another lane or a boundary.
  EXPECT_FALSE(s.screen->SetHierarchyParent(other, lane));
  EXPECT_FALSE(s.screen->SetHierarchyParent(lane, boundary));
  // A refused call must also leave no parent ID behind.
  EXPECT_TRUE(other->hierarchyParentID_.IsEmpty());

  // The lane's own move leaves its children; the screen moves them after it.
  const TPoint before(children[0]->Left(), children[0]->Top());
  lane->SetLeft(1500);
  lane->SetTop(1200);
  EXPECT_EQ(before, TPoint(children[0]->Left(), children[0]->Top()));
  // The screen is given the lane's old corner after the lane has moved, and shifts the children by
  // the difference: 1500 - 1000 = 500 across and 1200 - 1000 = 200 down. Called before the
  // setters, it would find no difference.
  s.screen->ChangeHierarchyObject(lane, TPoint(1000, 1000));
  for (TUML::CDrawObject* child : children) EXPECT_EQ(3500, child->Left()) << child->ID().c_str();
  EXPECT_EQ(before.y + 200, children[0]->Top());
}

TEST(ActivityShapesTest, WhatTheStoredListsKeepAndRefuse) {
  // An action state's bold is not kept.
  TUML::CDrawActivity bold;
  bold.SetWidth(8000);
  bold.SetHeight(4000);
  bold.TextFont().Font()->SetStyle(TFontStyles() << fsBold);
  // A size is stored along with the bold style to show that the font does come back from the list
  // and only the bold is dropped.
  bold.TextFont().Font()->SetSize(15);
  TUML::CDrawActivity back;
  ASSERT_TRUE(back.RestoreInstance(bold.SaveInstance().Get()));
  EXPECT_FALSE(back.TextFont().Font()->GetStyle().Contains(fsBold));
  EXPECT_EQ(15, back.TextFont().Font()->GetSize());

  // The final node ignores sizes in its list.
  TUML::CDrawEnd end;
  const std::string withSize = figuretest::Text(*end.SaveInstance().Get());
  const std::string marker = "</GeneralPropertyData>";
  std::string stored = withSize;
  // Inserting before the last closing tag puts the two properties inside the list, at its end. The
  // restore must accept them and still leave the node at 3200 x 3200.
  stored.insert(stored.rfind(marker),
                "<gpdProperty Name=\"Width\"><dpdData Data=\"9000\"/></gpdProperty>"
                "<gpdProperty Name=\"Height\"><dpdData Data=\"9000\"/></gpdProperty>");
  const TZelPropertyDataList sized = figuretest::List(stored);
  ASSERT_TRUE(end.RestoreInstance(&sized));
  EXPECT_EQ(TRect(0, 0, 3200, 3200), Box(end));

  // A signal refused for want of "Height" keeps its name.
  TUML::CDrawSendSig named;
  named.SetText("元の名前");
  TUML::CDrawSendSig other;
  other.SetText("新しい名前");
  other.SetWidth(7000);
  // The height has to be exactly 4000, because the property is searched for below as literal text
  // with that value.
  other.SetHeight(4000);
  std::string text = figuretest::Text(*other.SaveInstance().Get());
  const std::string height = "<gpdProperty Name=\"Height\"><dpdData Data=\"4000\"/></gpdProperty>";
  // Stops the test if the property isn't found; erasing from npos would throw instead of reporting
  // a clear failure.
  ASSERT_NE(std::string::npos, text.find(height));
  text.erase(text.find(height), height.size());
  const TZelPropertyDataList noHeight = figuretest::List(text);
  EXPECT_FALSE(named.RestoreInstance(&noHeight));
  // The list does carry the new name, so the old one surviving shows that a refused restore leaves
  // the name untouched.
  EXPECT_EQ("元の名前", std::string(named.GetText().c_str()));

  // Alignment bytes keep their low eight bits and are written back signed.
  TUML::CDrawSwimlane lane;
  std::string laneText = figuretest::Text(*lane.SaveInstance().Get());
  // Overwrites the value between the quotes of the named property in laneText. The key must match
  // the stored spelling, "AlignHolizon" included, and must be present, since the result of find is
  // used unchecked.
  const auto replace = [&laneText](const std::string& key, const std::string& value) {
    const std::string at = "<gpdProperty Name=\"" + key + "\"><dpdData Data=\"";
    const std::size_t from = laneText.find(at) + at.size();
    laneText.replace(from, laneText.find('"', from) - from, value);
  };
  replace("AlignHolizon", "258");
  replace("AlignVertical", "255");
  const TZelPropertyDataList aligned = figuretest::List(laneText);
  ASSERT_TRUE(lane.RestoreInstance(&aligned));
  // 258 is 0x102, whose low byte is 2; 255 is 0xFF, which read as a signed byte is -1.
  EXPECT_EQ(2, lane.TextBox().AlignH());
  EXPECT_EQ(-1, lane.TextBox().AlignV());
  const std::string saved = figuretest::Text(*lane.SaveInstance().Get());
  // Saving writes the signed value, so a list that came in with 255 goes out with -1.
  EXPECT_NE(std::string::npos, saved.find("<gpdProperty Name=\"AlignVertical\"><dpdData Data=\"-1\""));
}
