// A drag repaints only what it changes: after each pointer move with the
// button held, the screen shows exactly the picture a repaint of the whole
// view gives of the same state, pixel for pixel.
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <memory>
#include <string>
#include <vector>

#include "DgmEditWorld.h"
#include "drawing/shapes/DrawMemo.h"
#include "drawing/shapes/DrawPackage.h"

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

// How many pixels of a differ from b, with the first few (position, then
// both colours); empty when none do.
std::string Differences(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return "sizes differ";
  int count = 0;
  std::string first;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y) && count++ < 8)
        first += " (" + std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(a.pixel(x, y) & 0xffffff) +
                 " not " + std::to_string(b.pixel(x, y) & 0xffffff) + ")";
  return count == 0 ? std::string() : std::to_string(count) + " pixels differ:" + first;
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
    const auto figures = Scene();
    std::vector<const TUML::CDrawUMLBase*> view;
    for (const auto& figure : figures) view.push_back(figure.get());
    CEditWorld world(view);
    world.w.frame->SetBounds(0, 0, 900, 700);
    world.screen->SetGridVisible(true);
    world.screen->SetZoom(c.zoom);
    world.screen->SetViewRectLeftTop(c.view);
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

}  // namespace
