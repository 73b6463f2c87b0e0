// A drag and a change of the selection repaint only what they change:
// after each pointer move with the button held, and after each selection
// by the application or by a click, the screen shows exactly the picture a
// repaint of the whole view gives of the same state, pixel for pixel; also
// after the texts, the font or the places of a line's labels changed, and
// at other zooms.
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "DgmEditWorld.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/DrawTextObjectImpl.h"
#include "drawing/shapes/DrawMemo.h"
#include "graphics/TFont.h"
#include "drawing/shapes/DrawPackage.h"
#include "tests/support/Pictures.h"

namespace {

using dgmedit::CEditWorld;
using dgmedit::Placed;

// A line with all its labels, the name moved away by offset.
std::unique_ptr<TUML::CDrawCnctLine> Labelled(const char* id, const char* from, const char* to, TPoint offset) {
  auto line = apptest::Line(id, from, to);
  line->SetAssociationName("所有する");
  line->SetStereotype("集約");
  line->SetMultiplicity(0, 0, "1");
  line->SetMultiplicity(1, 0, "0");
  line->SetMultiplicity(1, 1, "*");
  line->SetRole(0, "全体");
  line->SetRole(1, "部品");
  line->SetLabelOffset(0, offset);
  return line;
}

// Memos with lines between them and memos without, a package holding a
// memo with a line to it, a package holding a memo without lines, and a
// line crossing the path of the drags; two lines carry labels, one of
// them a name moved into the path of F1. A moved line repaints strips
// along its route and its labels.
std::vector<std::unique_ptr<TUML::CDrawUMLBase>> Scene() {
  std::vector<std::unique_ptr<TUML::CDrawUMLBase>> figures;
  figures.push_back(Placed<TUML::CDrawMemo>("M1", 2000, 2000, 8000, 5000));
  figures.push_back(Placed<TUML::CDrawMemo>("M2", 24000, 3000, 6000, 5000));
  figures.push_back(Placed<TUML::CDrawMemo>("M3", 3000, 30000, 7000, 4000));
  figures.push_back(Placed<TUML::CDrawMemo>("M4", 36000, 26000, 6000, 4000));
  figures.push_back(Placed<TUML::CDrawMemo>("F1", 12000, 9000, 6000, 4000));
  figures.push_back(Placed<TUML::CDrawMemo>("F2", 34000, 12000, 5000, 3000));
  figures.push_back(Placed<TUML::CDrawMemo>("C", 20000, 21000, 5000, 4000, "P"));
  figures.push_back(Placed<TUML::CDrawMemo>("D", 45000, 3000, 3000, 2000, "Q"));
  figures.push_back(Labelled("L12", "M1", "M2", TPoint()));
  figures.push_back(apptest::Line("L34", "M3", "M4"));
  figures.push_back(Labelled("L1C", "M1", "C", TPoint(6000, 2000)));
  figures.push_back(Placed<TUML::CDrawPackage>("P", 16000, 16000, 14000, 12000));
  figures.push_back(Placed<TUML::CDrawPackage>("Q", 44000, 2000, 9000, 8000));
  return figures;
}

using testsupport::Differences;

// A change of one line of the scene.
struct CLineEdit {
  const char* line;
  std::function<void(TUML::CDrawCnctLine&)> change;
};

// The scene in a 900 x 700 window with the grid shown, at the zoom.
std::unique_ptr<CEditWorld> Opened(int zoom) {
  const auto figures = Scene();
  std::vector<const TUML::CDrawUMLBase*> view;
  for (const auto& figure : figures) view.push_back(figure.get());
  auto world = std::make_unique<CEditWorld>(view);
  world->w.frame->SetBounds(0, 0, 900, 700);
  world->screen->SetGridVisible(true);
  world->screen->SetZoom(zoom);
  return world;
}

// The pointer moved to at with the button held; how what the screen shows
// then differs from a repaint of the whole view.
std::string MovedAndCompared(CEditWorld& world, const TPoint& at) {
  world.Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
  const QImage shown = world.Image()->grab().toImage();
  world.screen->RedrawObject(nullptr);
  return Differences(shown, world.Image()->grab().toImage());
}

TUML::CDrawCnctLine& LineOf(CEditWorld& world, const char* id) {
  auto* line = dynamic_cast<TUML::CDrawCnctLine*>(world.screen->FindDrawObject(id));
  if (!line) throw std::logic_error(std::string("no line ") + id);
  return *line;
}

// The selection's handles come and go where the objects stand: the one
// repaint of their areas leaves nothing behind and misses nothing.
TEST(DgmSelectRepaint, EachChangeOfTheSelectionShowsWhatAWholeRepaintShows) {
  struct Case {
    const char* name;
    int zoom;
    TPoint view;
    std::deque<AnsiString> before;
    std::deque<AnsiString> after;  // by the application; a click on its one object when clicked
    bool clicked;
    dgmedit::Lines selected;
  };
  const std::vector<Case> cases = {
      {"a memo for another", 100, TPoint(0, 0), {"F1"}, {"F2"}, false, {"F2"}},
      {"a memo with lines for two packages", 100, TPoint(0, 0), {"M1"}, {"P", "Q"}, false, {"P", "Q"}},
      {"a line and a memo away", 100, TPoint(0, 0), {"L12", "F1"}, {}, false, {}},
      {"the same again", 100, TPoint(0, 0), {"C"}, {"C"}, false, {"C"}},
      {"zoomed out", 50, TPoint(0, 0), {"F1", "Q"}, {"M3", "L34"}, false, {"M3", "L34"}},
      {"zoomed in and scrolled", 150, TPoint(1000, 1500), {"F1"}, {"M1", "F2"}, false, {"M1", "F2"}},
      {"a click for two", 100, TPoint(0, 0), {"M1", "F2"}, {"F1"}, true, {"F1"}},
      {"a click on the one selected", 100, TPoint(0, 0), {"F1"}, {"F1"}, true, {"F1"}},
      {"a click in a package, zoomed out", 30, TPoint(0, 0), {"P"}, {"D"}, true, {"D"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto world_ = Opened(c.zoom);
    CEditWorld& world = *world_;
    world.screen->SetViewRectLeftTop(c.view);
    const auto same = [&](const char* when) {
      const QImage shown = world.Image()->grab().toImage();
      world.screen->RedrawObject(nullptr);
      EXPECT_EQ(Differences(shown, world.Image()->grab().toImage()), "") << when;
    };
    ASSERT_TRUE(world.w.app.SelectUmlData(world.id, c.before));
    same("before");
    if (c.clicked)
      world.Click(world.Centre(c.after.front().c_str()));
    else
      ASSERT_TRUE(world.w.app.SelectUmlData(world.id, c.after));
    EXPECT_EQ(c.selected, world.SelectedIDs());
    same("after");
  }
}

TEST(DgmDragRepaint, EachStepOfADragShowsWhatAWholeRepaintShows) {
  struct Case {
    const char* name;
    int zoom;
    TPoint view;  // the virtual point at the view's top-left corner
    std::vector<const char*> selected;
    std::vector<TPoint> path;  // pointer moves from the first selected object's centre
    // Made and shown as a whole before the drag: labels measured and placed
    // for the state before the edit would leave their old pixels behind,
    // or show otherwise than when measured anew.
    CLineEdit edit = {};
  };
  const CLineEdit rename{"L12", [](TUML::CDrawCnctLine& l) { l.SetAssociationName("ずっと長くなった関連の名前"); }};
  const CLineEdit restereotype{"L12", [](TUML::CDrawCnctLine& l) { l.SetStereotype("とても長いステレオタイプ"); }};
  const CLineEdit multiply{"L12", [](TUML::CDrawCnctLine& l) { l.SetMultiplicity(1, 1, "123456789"); }};
  const CLineEdit enlarge{"L12", [](TUML::CDrawCnctLine& l) { l.LabelFont().Font()->SetSize(20); }};
  const CLineEdit embolden{"L1C", [](TUML::CDrawCnctLine& l) {
                             l.LabelFont().Font()->SetStyle(TFontStyles() << fsBold << fsItalic);
                           }};
  const CLineEdit shift{"L12", [](TUML::CDrawCnctLine& l) { l.SetLabelOffset(3, TPoint(9000, 12000)); }};
  const std::vector<Case> cases = {
      {"a memo", 100, TPoint(0, 0), {"F1"}, {{300, 100}, {2500, 1700}, {-900, 600}, {-3000, -2500}}},
      {"two memos far apart", 100, TPoint(0, 0), {"F1", "F2"}, {{0, -400}, {1234, -987}, {-50, 30}}},
      {"a package carrying its memo", 100, TPoint(0, 0), {"Q"}, {{100, 0}, {-3000, 2000}, {-500, 700}}},
      {"a memo over a package and out again", 100, TPoint(0, 0), {"F2"}, {{-12000, 6000}, {-14000, 7000}, {2000, 4000}}},
      {"a memo with its lines and the line crossed", 100, TPoint(0, 0), {"M1"}, {{300, 100}, {2500, 1700}}},
      {"a package carrying a memo with a line", 100, TPoint(0, 0), {"P"}, {{100, 0}, {3000, 2000}}},
      {"zoomed out", 50, TPoint(0, 0), {"F1", "Q"}, {{300, 100}, {2500, 1700}, {-900, 600}}},
      {"zoomed out further", 30, TPoint(0, 0), {"F1"}, {{333, 100}, {2500, 1777}, {-901, 601}}},
      {"zoomed in and scrolled", 150, TPoint(1000, 1500), {"F1"}, {{300, 100}, {2500, 1700}, {-900, 600}}},
      {"zoomed in twice", 200, TPoint(0, 0), {"F1", "F2"}, {{-100, 100}, {-2500, 1700}, {77, -33}}},
      {"a memo under a line's moved name", 100, TPoint(0, 0), {"F1"}, {{2000, 1500}, {4500, 3000}, {6100, 1900}}},
      {"an end of a labelled line", 100, TPoint(0, 0), {"M2"}, {{-300, 5000}, {-9000, 12000}, {4000, -1000}}},
      // Each step leaves what the steps before measured: the memo and its
      // lines pass the others, the package and the crossed line, and return.
      {"a memo with lines across the scene and back",
       100,
       TPoint(0, 0),
       {"M1"},
       {{3000, 2000},
        {9000, 7000},
        {15000, 15000},
        {22000, 20000},
        {30000, 24000},
        {16000, 26000},
        {6000, 9000},
        {100, 0}}},
      {"after the name grew", 100, TPoint(0, 0), {"M1"}, {{300, 100}, {2500, 1700}, {9000, 9000}}, rename},
      {"after a stereotype came", 100, TPoint(0, 0), {"M2"}, {{-300, 100}, {-2500, 8000}}, restereotype},
      {"after a multiplicity grew", 100, TPoint(0, 0), {"M2"}, {{-300, 100}, {-2500, 8000}}, multiply},
      {"after the labels' font grew", 100, TPoint(0, 0), {"M1"}, {{300, 100}, {2500, 1700}}, enlarge},
      {"after the labels' style changed", 100, TPoint(0, 0), {"C"}, {{300, 100}, {-2500, -1700}}, embolden},
      {"after a role was moved", 100, TPoint(0, 0), {"M2"}, {{300, 100}, {-6000, 9000}}, shift},
      {"labels zoomed in", 150, TPoint(500, 500), {"M1"}, {{300, 100}, {2500, 1700}, {-900, 600}}, rename},
      {"labels zoomed out", 50, TPoint(0, 0), {"M2", "C"}, {{300, 100}, {-2500, 1700}}, enlarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto world_ = Opened(c.zoom);
    CEditWorld& world = *world_;
    world.screen->SetViewRectLeftTop(c.view);
    if (c.edit.change) {
      c.edit.change(LineOf(world, c.edit.line));
      world.screen->RedrawObject(nullptr);
      const QImage edited = world.Image()->grab().toImage();
      // Through another zoom and back, every label is measured anew.
      world.screen->SetZoom(c.zoom == 100 ? 200 : 100);
      world.screen->SetZoom(c.zoom);
      world.screen->SetViewRectLeftTop(c.view);
      world.screen->RedrawObject(nullptr);
      EXPECT_EQ(Differences(edited, world.Image()->grab().toImage()), "") << "labels not measured anew";
    }
    world.Select(c.selected);
    const TPoint grip = world.Centre(c.selected.front());
    world.Mouse(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    for (const TPoint& step : c.path)
      EXPECT_EQ(MovedAndCompared(world, dgmedit::Offset(grip, step.x, step.y)), "")
          << "after the move by " << step.x << "," << step.y;
    const TPoint end = dgmedit::Offset(grip, c.path.back().x, c.path.back().y);
    world.Mouse(QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
  }
}

}  // namespace

// A whole repaint covers every pixel of the view: nothing of a picture at
// another zoom stays in its last column or row, whatever the view's size.
TEST(DgmWholeRepaint, ShowsTheSamePictureAfterAZoomRoundTrip) {
  struct Case {
    int zoom;
    TPoint view;
    int width, height;  // of the frame
  };
  const std::vector<Case> cases = {
      {150, TPoint(500, 500), 900, 700},  {150, TPoint(500, 500), 1165, 700}, {150, TPoint(0, 0), 1166, 701},
      {150, TPoint(0, 0), 1000, 803},     {110, TPoint(300, 700), 1165, 777}, {175, TPoint(0, 0), 1001, 702},
      {300, TPoint(1000, 900), 1165, 705}, {30, TPoint(0, 0), 1163, 701},     {50, TPoint(0, 0), 1164, 703},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << ", frame " << c.width << " x " << c.height);
    const auto world_ = Opened(c.zoom);
    CEditWorld& world = *world_;
    world.w.frame->SetBounds(0, 0, c.width, c.height);
    world.screen->SetViewRectLeftTop(c.view);
    world.screen->RedrawObject(nullptr);
    const QImage before = world.Image()->grab().toImage();
    for (int other : {100, 200, 37}) {
      world.screen->SetZoom(other);
      world.screen->SetZoom(c.zoom);
      world.screen->SetViewRectLeftTop(c.view);
      world.screen->RedrawObject(nullptr);
      EXPECT_EQ(Differences(before, world.Image()->grab().toImage()), "") << "through zoom " << other;
    }
  }
}

TEST(DgmDragRepaint, DraggingALabelShowsWhatAWholeRepaintShows) {
  struct Case {
    const char* name;
    int zoom;
    int label;  // of L12, whose start role is empty: its label is only framed
    std::vector<TPoint> path;
  };
  const std::vector<Case> cases = {
      {"the name", 100, 0, {{300, 100}, {2500, 1700}, {-900, 6000}}},
      {"the empty role", 100, 3, {{500, 300}, {4000, 9000}}},
      {"the stereotype zoomed in", 150, 5, {{300, 100}, {-2500, 1700}}},
      {"a multiplicity zoomed out", 50, 2, {{300, 100}, {-2500, 1700}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto world_ = Opened(c.zoom);
    CEditWorld& world = *world_;
    TUML::CDrawCnctLine& line = LineOf(world, "L12");
    line.SetRole(0, "");
    world.screen->RedrawObject(nullptr);
    TRect r;
    ASSERT_TRUE(line.LabelRect(c.label, r));
    // A point of the label that a pixel of the view stands for.
    TPoint grip = TPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    for (int x = r.Left; x <= r.Right; ++x) {
      const TPoint p = world.screen->ClientToVirtual(world.screen->VirtualToClient(TPoint(x, grip.y)));
      if (r.Left <= p.x && p.x <= r.Right && r.Top <= p.y && p.y <= r.Bottom) {
        grip = p;
        break;
      }
    }
    world.Mouse(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    ASSERT_TRUE(line.selected_);
    for (const TPoint& step : c.path)
      EXPECT_EQ(MovedAndCompared(world, dgmedit::Offset(grip, step.x, step.y)), "")
          << "after the move by " << step.x << "," << step.y;
    EXPECT_NE(TPoint(), line.LabelOffset(c.label));
    const TPoint end = dgmedit::Offset(grip, c.path.back().x, c.path.back().y);
    world.Mouse(QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
  }
}

// A screen asks for no marks of an object whose bounds it found far away
// when the object says where its bounds place them: within the bounds, or
// within the marks of the corners of the bounds grown by a unit. Each
// object that says so must be right, with all its handles shown, at every
// zoom; the scene has objects of both kinds.
TEST(DgmSelectRepaint, BoundsPlaceTheMarksOfEveryObjectThatSaysTheyDo) {
  using TUML::CDrawObject;
  for (int zoom : {30, 100, 150}) {
    SCOPED_TRACE(zoom);
    const auto world = Opened(zoom);
    world->Key(Qt::Key_A, Qt::ControlModifier);
    TCanvas* canvas = world->screen->GetCanvas();
    int placed[3] = {};
    for (int i = 0; i < world->screen->GetDrawObjectCount(); ++i) {
      CDrawObject* object = world->screen->GetDrawObject(i);
      ASSERT_TRUE(object->selected_) << object->ID().c_str();
      TRect marks;
      const CDrawObject::MarksPlace place = object->PaintBoundsMarks();
      if (place == CDrawObject::MarksAnywhere || !object->GetOtherRect(marks, zoom)) continue;
      ++placed[place];
      TRect bounds = object->PaintBounds(canvas, zoom);
      if (place == CDrawObject::MarksNearBounds) bounds = CDrawObject::MarksAround(bounds, zoom);
      EXPECT_TRUE(bounds.Left <= marks.Left && marks.Right <= bounds.Right && bounds.Top <= marks.Top &&
                  marks.Bottom <= bounds.Bottom)
          << object->ID().c_str();
    }
    EXPECT_GT(placed[CDrawObject::MarksInBounds], 0);
    EXPECT_GT(placed[CDrawObject::MarksNearBounds], 0);
  }
}
