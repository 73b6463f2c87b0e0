#include <gtest/gtest.h>

#include <QtGui/QCursor>
#include <QtGui/QImage>

#include <functional>
#include <string>
#include <vector>

#include "Graphics.h"
#include "ZelUmlScreenTestSupport.h"

using TUML::CDrawObject;

namespace {

// Pictures of 60 x 40 pixels at zoom 100, inside the image, without the grid.
const TRect kMarksArea(0, 0, 5999, 3999);

void PointAt(ScreenOnForm& s, const TPoint& client) {
  const TPoint pointer = s.screen->Image()->ClientToScreen(client);
  QCursor::setPos(pointer.x, pointer.y);
}

// C shows its two connection points, D has its marks off, E is too small
// for an inset frame, and the line L shows its two ends.
struct Marked {
  explicit Marked(ScreenOnForm& s) {
    s.screen->SetGridVisible(false);
    context = s.UseContext();
    c = s.Add(new PaintedFigure("C", clLime, 1000, 1000, 1200, 800, {TPoint(1000, 1400), TPoint(2199, 1400)}));
    d = s.Add(new PaintedFigure("D", clLime, 3000, 1000, 1200, 800, {TPoint(3000, 1400)}));
    e = s.Add(new PaintedFigure("E", clBlue, 3000, 2600, 400, 400, {TPoint(3200, 2800)}));
    l = s.Add(new LineFigure("L", TPoint(1000, 3000), TPoint(2000, 3000)));
    l->fixedEnds = true;
    for (CDrawObject* obj : std::vector<CDrawObject*>{c, e, l}) obj->SetCnnPntView(true);
    // The pointer far from every point, where no point is near it.
    PointAt(s, TPoint(500, 350));
  }
  RecordingContext* context;
  PaintedFigure* c;
  PaintedFigure* d;
  PaintedFigure* e;
  LineFigure* l;
};

Sketch Figures() {
  Sketch s(60, 40);
  s.Box(10, 10, 21, 17, 'l');
  s.Box(30, 10, 41, 17, 'l');
  s.Box(30, 26, 33, 29, 'b');
  return s;
}

// Red squares of 8 pixels, back to front: L's ends, E's point, C's points.
Sketch Points() {
  Sketch s = Figures();
  const int marks[5][2] = {{6, 26}, {16, 26}, {28, 24}, {6, 10}, {17, 10}};
  for (const auto& m : marks) s.Box(m[0], m[1], m[0] + 7, m[1] + 7, 'r');
  return s;
}

// C framed 2 units wide; E, too small for the inner rectangle, inverted whole; the line shows its points.
Sketch Frames() {
  Sketch s = Figures();
  for (const auto& m : {std::make_pair(6, 26), std::make_pair(16, 26)}) s.Box(m.first, m.second, m.first + 7, m.second + 7, 'r');
  s.Invert(30, 26, 32, 28);
  s.Invert(10, 10, 20, 16);
  s.Invert(12, 12, 18, 14);
  return s;
}

TEST(ZelUmlScreenMarks, ConnectionGesturesShowPointsOrInvertedFrames) {
  struct Case {
    const char* name;
    TUML::CUmlScreenModel::RunModeType mode;
    std::vector<CDrawObject::ObjectResizePntType> dragged;  // the kind of the line end dragged in run mode 0
    Sketch expected;
  };
  const Case cases[] = {
      {"connect", TUML::CUmlScreenModel::rmCnct, {}, Points()},
      {"free-connect", TUML::CUmlScreenModel::rmFreeCnct, {}, Frames()},
      {"drag-fixed-end", TUML::CUmlScreenModel::rmNormal, {CDrawObject::CnctEnd}, Points()},
      {"drag-free-end", TUML::CUmlScreenModel::rmNormal, {CDrawObject::FreeEnd}, Frames()},
      {"drag-corner", TUML::CUmlScreenModel::rmNormal, {CDrawObject::Corner}, Figures()},
      {"no-drag", TUML::CUmlScreenModel::rmNormal, {}, Figures()},
      {"location", TUML::CUmlScreenModel::rmRectPos, {}, Figures()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenOnForm s;
    Marked m(s);
    s.screen->SetRunMode(c.mode);
    if (!c.dragged.empty()) {
      m.l->handleTypes = c.dragged;
      m.context->dragObject = m.l;
      m.context->resizePnt = 0;
    }
    const QImage picture = s.Render(100, kMarksArea);
    KeepPicture(picture, std::string("marks-") + c.name + ".png", 8);
    EXPECT_EQ(Codes(picture), c.expected.rows);
  }
}

TEST(ZelUmlScreenMarks, TheConnectionPointNearThePointerIsYellow) {
  ScreenOnForm s;
  Marked m(s);
  s.screen->SetRunMode(TUML::CUmlScreenModel::rmCnct);
  // The pointer over virtual (1100, 1300), 141 units from C's first point.
  PointAt(s, TPoint(11, 13));
  const QImage picture = s.Render(100, kMarksArea);
  KeepPicture(picture, "marks-near.png", 8);
  Sketch expected = Points();
  expected.Box(6, 10, 13, 17, 'y');
  EXPECT_EQ(Codes(picture), expected.rows);
}

TEST(ZelUmlScreenMarks, AContainerAboutToTakeDraggedObjectsIsHatchedUnderThemInverted) {
  ScreenOnForm s;
  s.screen->SetGridVisible(false);
  RecordingContext* context = s.UseContext();
  s.Add(new PaintedFigure("K", clBlue, 2000, 1600, 800, 600));
  context->candidate = s.Add(new PaintedFigure("P", clLime, 1000, 1000, 2000, 1400));
  const QImage picture = s.Render(100, kMarksArea);
  KeepPicture(picture, "hatch.png", 8);
  Sketch expected(60, 40);
  expected.Box(10, 10, 29, 23, 'l');
  // Every 6 units from 3 inside, across the whole rectangle.
  for (int x : {13, 19, 25}) expected.Invert(x, 10, x, 23);
  for (int y : {13, 19}) expected.Invert(10, y, 29, y);
  expected.Box(20, 16, 27, 21, 'b');
  EXPECT_EQ(Codes(picture), expected.rows);
  // Not hatched once the drag is over.
  context->candidate = nullptr;
  Sketch plain(60, 40);
  plain.Box(10, 10, 29, 23, 'l');
  plain.Box(20, 16, 27, 21, 'b');
  EXPECT_EQ(Codes(s.Render(100, kMarksArea)), plain.rows);
}

}  // namespace
