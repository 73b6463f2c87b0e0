// Resizing and reconnecting on a diagram window with real drags of the
// handles of a selected object: the screen has made the change, the window
// records it as one undo step that Ctrl+Z and Ctrl+Y take back and do again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DgmDrawingTestSupport.h"

namespace {

using dgmtest::Bytes;
using dgmtest::TFigure;
using dgmtest::TLine;
using dgmtest::Texts;

// Drags handles and line ends of a selected object with the mouse, in a fresh drawing world for
// each case. A test snapshots the document, clicks the object to select it, drags from one of its
// resize points and then compares snapshots across Undo and Redo. The opening snapshot has to come
// before the click, and the click before the drag, since the drag acts on a handle of the selected
// object. The scene is shared by both tests; its numbers are left, top, width and height, so A
// spans 5000 to 19999 across.
const std::vector<TFigure> kResizeFigures = {{"CDrawClass", "A", 5000, 5000, 15000, 10000},
                                             {"CDrawClass", "B", 30000, 5000, 15000, 10000},
                                             {"CDrawClass", "C", 5000, 25000, 15000, 10000},
                                             {"CDrawMemo", "M", 30000, 25000, 12000, 8000}};
// Start object and its connection point, then end object and its point: L joins point 0 of A to
// point 0 of B, and K joins point 2 of B to point 1 of C with a bend.
const std::vector<TLine> kResizeLines = {{"L", "A", 0, "B", 0},
                                         {"K", "B", 2, "C", 1, TUML::CDrawCnctLine::lkBreak}};

std::string RectText(const TRect& r) {
  return std::to_string(r.Left) + "," + std::to_string(r.Top) + "-" + std::to_string(r.Right) + "," +
         std::to_string(r.Bottom);
}

// The handle in the middle of the right edge.
int RightEdgeHandle(const TUML::CDrawObject& obj) {
  // A LeftRight handle can sit on either side edge, so the x test passes over the left one. With
  // no match the -1 ends the calling test at its ASSERT_GE.
  for (int i = 0; i < obj.ResizePntCnt(); ++i)
    if (obj.ResizePntType(i) == TUML::CDrawObject::LeftRight && obj.ResizePnt(i).x > obj.Left()) return i;
  return -1;
}

TEST(DgmWindowResize, ADraggedHandleIsOneUndoStepAndOneNotice) {
  struct Case {
    const char* name;
    const char* object;
    int (*handle)(const TUML::CDrawObject&);
    TPoint by;
    const char* after;  // the object's rectangle, or for a line its ends
  } cases[] = {
      {"a class box by its corner", "A", dgmtest::CornerHandle, {5000, 4000}, "5000,5000-24899,18899"},
      {"a memo by its right edge", "M", RightEdgeHandle, {6000, 3000}, "30000,25000-47899,32999"},
      {"the bend of a broken line", "K", [](const TUML::CDrawObject&) { return 2; }, {4000, 0}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dgmtest::CDrawingWorld d(kResizeFigures, kResizeLines);
    TUML::CDrawObject* obj = d.Object(c.object);
    const int handle = c.handle(*obj);
    ASSERT_GE(handle, 0);
    const TPoint from = obj->ResizePnt(handle);
    // The snapshot clears the selection: taken before the click.
    const std::wstring before = d.Document();
    const TRect r = obj->Rect();
    // A line is clicked on the handle itself, because the middle of its bounding rectangle need
    // not lie on the line.
    d.ClickAt(dynamic_cast<TUML::CDrawCnctLine*>(obj) ? from : TPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    ASSERT_EQ(d.Screen()->GetSelected(), obj);
    const TRect rectBefore = obj->Rect();
    const int steps = d.Steps();
    // Drops the lines heard so far, so that the count below covers the drag alone.
    d.w.recorder.Lines.clear();
    d.Drag(from, TPoint(from.x + c.by.x, from.y + c.by.y));
    EXPECT_EQ(d.Steps(), steps + 1);
    EXPECT_TRUE(d.w.messages.empty()) << d.w.messages.front();
    EXPECT_EQ(std::count(d.w.recorder.Lines.begin(), d.w.recorder.Lines.end(),
                         "OnUpdateDgmData P/CUmlClassDgm/Class " + std::string(c.object)),
              1);
    // The dragged corner lands on the pixel under the pointer.
    if (*c.after) {
      // The memo's right edge goes from 41999 to 47899 for a drag of 6000, while its bottom stays
      // at 32999 although the pointer also went 3000 down.
      EXPECT_EQ(RectText(obj->Rect()), c.after);
    }
    const TPoint moved = obj->ResizePnt(handle);
    EXPECT_NE(moved, from);
    const std::wstring after = d.Document();
    EXPECT_NE(after, before);
    d.Undo();
    EXPECT_EQ(dgmtest::FirstDifference(d.Document(), before), "");
    // Fetched again by its ID, so the check does not rely on undo keeping the same instance.
    EXPECT_EQ(RectText(d.Object(c.object)->Rect()), RectText(rectBefore));
    d.Redo();
    EXPECT_EQ(dgmtest::FirstDifference(d.Document(), after), "");
    EXPECT_EQ(d.Object(c.object)->ResizePnt(handle), moved);
  }
}

TEST(DgmWindowResize, ALineEndDroppedOnAConnectionPointIsOneUndoStep) {
  struct Case {
    const char* name;
    const char* to;
    int cnnPnt;
    // K reads the same in both cases, so a drop that also disturbed the other line would fail.
    Texts lines;
  } cases[] = {
      {"to another object", "C", 2, {"A#0 -> C#2 k0 lk0", "B#2 -> C#1 k0 lk2"}},
      {"to another point of the same object", "B", 3, {"A#0 -> B#3 k0 lk0", "B#2 -> C#1 k0 lk2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dgmtest::CDrawingWorld d(kResizeFigures, kResizeLines);
    TUML::CDrawObject* line = d.Object("L");
    const TPoint end = line->ResizePnt(1);
    const std::wstring before = d.Document();
    d.ClickAt(TPoint((line->ResizePnt(0).x + end.x) / 2, (line->ResizePnt(0).y + end.y) / 2));
    ASSERT_EQ(d.Screen()->GetSelected(), line);
    const int steps = d.Steps();
    d.Drag(end, d.Object(c.to)->CnnPnt(c.cnnPnt));
    EXPECT_EQ(dgmtest::LineTexts(*d.Screen()), c.lines);
    EXPECT_EQ(d.Steps(), steps + 1);
    EXPECT_TRUE(d.w.messages.empty()) << d.w.messages.front();
    const std::wstring after = d.Document();
    d.Undo();
    EXPECT_EQ(dgmtest::FirstDifference(d.Document(), before), "");
    d.Redo();
    EXPECT_EQ(dgmtest::FirstDifference(d.Document(), after), "");
    EXPECT_EQ(dgmtest::LineTexts(*d.Screen()), c.lines);
  }
}

}  // namespace
