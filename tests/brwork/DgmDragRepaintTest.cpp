// A drag and a change of the selection repaint only what they change:
// after each pointer move with the button held, and after each selection
// by the application or by a click, the screen shows exactly the picture a
// repaint of the whole view gives of the same state, pixel for pixel.
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "DgmEditWorld.h"
#include "drawing/shapes/DrawMemo.h"
#include "drawing/shapes/DrawPackage.h"
#include "tests/support/Pictures.h"

namespace {

using dgmedit::CEditWorld;
using dgmedit::Placed;

// Memos with lines between them and memos without, a package holding a
// memo with a line to it, a package holding a memo without lines, and a
// line crossing the path of the drags. A figure with lines repaints the
// view (a line spans the whole plane); one without repaints its area.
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
  figures.push_back(apptest::Line("L12", "M1", "M2"));
  figures.push_back(apptest::Line("L34", "M3", "M4"));
  figures.push_back(apptest::Line("L1C", "M1", "C"));
  figures.push_back(Placed<TUML::CDrawPackage>("P", 16000, 16000, 14000, 12000));
  figures.push_back(Placed<TUML::CDrawPackage>("Q", 44000, 2000, 9000, 8000));
  return figures;
}

using testsupport::Differences;

// The scene in a window of a fixed size with the grid shown, at the zoom,
// the virtual point view at the top-left corner.
std::unique_ptr<CEditWorld> SceneShown(int zoom, const TPoint& view) {
  const auto figures = Scene();
  std::vector<const TUML::CDrawUMLBase*> listed;
  for (const auto& figure : figures) listed.push_back(figure.get());
  auto world = std::make_unique<CEditWorld>(listed);
  world->w.frame->SetBounds(0, 0, 900, 700);
  world->screen->SetGridVisible(true);
  world->screen->SetZoom(zoom);
  world->screen->SetViewRectLeftTop(view);
  return world;
}

TEST(DgmDragRepaint, EachStepOfADragShowsWhatAWholeRepaintShows) {
  struct Case {
    const char* name;
    int zoom;
    TPoint view;  // the virtual point at the view's top-left corner
    std::vector<const char*> selected;
    std::vector<TPoint> path;  // pointer moves from the first selected object's centre
  };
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<CEditWorld> shown = SceneShown(c.zoom, c.view);
    CEditWorld& world = *shown;
    world.Select(c.selected);
    const TPoint grip = world.Centre(c.selected.front());
    world.Mouse(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    for (const TPoint& step : c.path) {
      world.Mouse(QEvent::MouseMove, dgmedit::Offset(grip, step.x, step.y), Qt::NoButton, Qt::LeftButton);
      const QImage shown = world.Image()->grab().toImage();
      world.screen->RedrawObject(nullptr);
      const QImage whole = world.Image()->grab().toImage();
      EXPECT_EQ(Differences(shown, whole), "") << "after the move by " << step.x << "," << step.y;
    }
    const TPoint end = dgmedit::Offset(grip, c.path.back().x, c.path.back().y);
    world.Mouse(QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
  }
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
    const std::unique_ptr<CEditWorld> shown = SceneShown(c.zoom, c.view);
    CEditWorld& world = *shown;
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

}  // namespace
