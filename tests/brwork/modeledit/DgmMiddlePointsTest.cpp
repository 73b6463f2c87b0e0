// The middle points of About lines edited with the mouse on the diagram
// window: a middle point dragged moves, one let go on the straight between
// its neighbours goes, a drag from the line itself inserts one. Each is one
// undo step; Ctrl+Z gives back the diagram byte for byte, Ctrl+Y the edit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DgmModelEditWorld.h"

namespace {

using dgmmodel::CModelWorld;
using dgmmodel::Lines;

using dgmmodel::Figures;

// L: an About line from box A (middle 6000, 5000) through (25000, 5000) and
// (25000, 33000) to box B (middle 44000, 33000); it leaves A at x 10000 and
// enters B at x 40000. N: an About line from C (middle 6000, 53000) to B
// without middle points. Z: a shortest line from A down to C.
Figures PointScene() {
  Figures f;
  auto a = dgmmodel::Box("A", "", "A", 2000, 2000);
  auto b = dgmmodel::Box("B", "", "B", 40000, 30000);
  auto c = dgmmodel::Box("C", "", "C", 2000, 50000);
  f.push_back(dgmmodel::Link("L", *a, *b, 3, {TPoint(25000, 5000), TPoint(25000, 33000)}));
  f.push_back(dgmmodel::Link("N", *c, *b, 0));
  f.push_back(dgmmodel::Link("Z", *a, *c, 0, {}, TUML::CDrawCnctLine::lkShortest));
  f.push_back(std::move(a));
  f.push_back(std::move(b));
  f.push_back(std::move(c));
  return f;
}

std::string MiddlePointsOf(CModelWorld& world, const char* lineID) {
  auto* line = dynamic_cast<TUML::CDrawCnctLine*>(world.screen->FindDrawObject(lineID));
  if (!line) return "(gone)";
  std::string text;
  for (int i = 0; i < line->MiddlePointCount(); ++i)
    text += "(" + std::to_string(line->MiddlePoint(i).x) + "," + std::to_string(line->MiddlePoint(i).y) + ")";
  return text;
}

// Pressed with the button at from, moved in steps to to, released.
void DragWith(CModelWorld& world, const TPoint& from, const TPoint& to, Qt::MouseButton button,
              Qt::KeyboardModifiers mods = Qt::NoModifier) {
  world.Mouse(QEvent::MouseButtonPress, from, button, button, mods);
  for (int k = 1; k <= 4; ++k)
    world.Mouse(QEvent::MouseMove, TPoint(from.x + (to.x - from.x) * k / 4, from.y + (to.y - from.y) * k / 4),
                Qt::NoButton, button, mods);
  world.Mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton, mods);
}

const TPoint kOnL(25000, 20000), kOnN(25000, 43000), kM0(25000, 5000), kM1(25000, 33000);

TEST(DgmMiddlePoints, ADragOnAnAboutLineMovesInsertsOrDeletesAMiddlePoint) {
  struct Case {
    const char* name;
    bool selectFirst;  // L clicked before, so that its handles take the press
    TPoint from, to;
    Qt::MouseButton button;
    Qt::KeyboardModifiers mods;
    const char* line;
    std::string points;  // of that line afterwards
    int steps;
  };
  const Case cases[] = {
      {"a middle point dragged away moves", true, kM0, TPoint(30000, 2000), Qt::LeftButton, Qt::NoModifier, "L",
       "(30000,2000)(25000,33000)", 1},
      // Its neighbours are the start point and the next middle point.
      {"the first let go on the straight between its neighbours goes", true, kM0, TPoint(15500, 19100),
       Qt::LeftButton, Qt::NoModifier, "L", "(25000,33000)", 1},
      // Its neighbours are the middle point before and the end point.
      {"the last let go near the straight between its neighbours goes", true, kM1, TPoint(34500, 19300),
       Qt::LeftButton, Qt::NoModifier, "L", "(25000,5000)", 1},
      {"a drag from the line itself inserts on its segment", false, kOnL, TPoint(20000, 20000), Qt::LeftButton,
       Qt::NoModifier, "L", "(25000,5000)(20000,20000)(25000,33000)", 1},
      {"with Shift held as without", false, kOnL, TPoint(20000, 20000), Qt::LeftButton, Qt::ShiftModifier, "L",
       "(25000,5000)(20000,20000)(25000,33000)", 1},
      {"a line without middle points gets middle point 0", false, kOnN, TPoint(25000, 48000), Qt::LeftButton,
       Qt::NoModifier, "N", "(25000,48000)", 1},
      // The first segment ends where the line leaves its box.
      {"a drag from the first segment inserts before the first middle point", false, TPoint(18000, 5000),
       TPoint(18000, 9000), Qt::LeftButton, Qt::NoModifier, "L", "(18000,9000)(25000,5000)(25000,33000)", 1},
      {"a drag ending on the segment it started from changes nothing", false, kOnL, TPoint(25000, 25000),
       Qt::LeftButton, Qt::NoModifier, "L", "(25000,5000)(25000,33000)", 0},
      {"a right-button drag is not taken", false, kOnL, TPoint(20000, 20000), Qt::RightButton, Qt::NoModifier, "L",
       "(25000,5000)(25000,33000)", 0},
      {"a drag on a shortest line is not taken", false, TPoint(6000, 30000), TPoint(12000, 30000), Qt::LeftButton,
       Qt::NoModifier, "Z", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Figures figures = PointScene();
    CModelWorld world(dgmmodel::View(figures), {});
    if (c.selectFirst) world.Click(kOnL);
    const std::string start = world.Snapshot();
    DragWith(world, c.from, c.to, c.button, c.mods);
    EXPECT_EQ(MiddlePointsOf(world, c.line), c.points);
    EXPECT_EQ(world.screen->GetRunMode(), TUML::CUmlScreenModel::rmNormal);
    EXPECT_TRUE(world.w.messages.empty()) << world.w.messages.front();
    EXPECT_EQ(world.Steps(), c.steps);
    if (c.steps) dgmmodel::ExpectUndoAndRedo(world, start);
  }
}

TEST(DgmMiddlePoints, AMiddlePointLetGoWhereItWasIsAStepThatChangesNothing) {
  const Figures figures = PointScene();
  CModelWorld world(dgmmodel::View(figures), {});
  world.Click(kOnL);
  const std::string start = world.Snapshot();
  world.Click(kM0);
  EXPECT_EQ(world.screen->GetRunMode(), TUML::CUmlScreenModel::rmNormal);
  EXPECT_EQ(world.Steps(), 1);
  EXPECT_EQ(world.Snapshot(), start);
  world.Undo();
  EXPECT_EQ(world.Snapshot(), start);
  // A click on the line itself only selects it.
  world.Click(kOnL);
  EXPECT_EQ(world.SelectedIDs(), Lines{"L"});
  EXPECT_EQ(world.Steps(), 0);
  EXPECT_TRUE(world.w.messages.empty()) << world.w.messages.front();
}

TEST(DgmMiddlePoints, ALineDeletedDuringTheDragIsLeftAloneAtTheRelease) {
  const Figures figures = PointScene();
  CModelWorld world(dgmmodel::View(figures), {});
  world.Click(kOnL);
  world.Mouse(QEvent::MouseButtonPress, kM0, Qt::LeftButton, Qt::LeftButton);
  world.Mouse(QEvent::MouseMove, TPoint(30000, 2000), Qt::NoButton, Qt::LeftButton);
  ASSERT_EQ(world.screen->GetRunMode(), TUML::CUmlScreenModel::rmSelectMiddlePnt);
  const int index = world.screen->GetDrawObjectZOrder("L");
  world.screen->RemoveDrawObject(index);
  world.Mouse(QEvent::MouseButtonRelease, TPoint(30000, 2000), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(world.screen->GetRunMode(), TUML::CUmlScreenModel::rmNormal);
  EXPECT_EQ(world.Steps(), 0);
  EXPECT_TRUE(world.w.messages.empty()) << world.w.messages.front();
}

}  // namespace
