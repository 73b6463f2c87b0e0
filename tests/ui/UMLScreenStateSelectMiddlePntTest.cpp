/*
 * Checks run mode 5, in which a drag places a line's middle point between two fixed neighbours and
 * the release reports where it ended and whether the line counts as straight there. The neighbours
 * are put into the screen before the mode is set; MiddleScreen does this and records the report as
 * text. The table test plays steps against such a screen. The last test enters the mode from
 * inside a press handler in normal mode and leaves it again from the report's handler.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "UMLScreenStateTestSupport.h"
#include "ui/canvas/UMLScreenContext.h"
#include "ui/canvas/UMLScreenStateSelectMiddlePnt.h"

namespace {

using TUML::CUmlScreenModel;

// A line through its three handles; the middle one is a bend.
class BentLine : public PaintedFigure {
 public:
  // The size of 4001 by 2001 makes the last units 5000 and 4000, so the box just covers the three
  // points the test passes.
  BentLine(const char* id, std::vector<TPoint> points)
      : PaintedFigure(id, clBlack, 1000, 2000, 4001, 2001, {}, 3), points_(std::move(points)) {}
  // The body cannot be hit, so a press reaches the line through a handle alone.
  bool HitTest(int, int) override { return false; }
  // at() throws std::out_of_range for an index outside the given points instead of reading past
  // them.
  TPoint ResizePnt(int index) const override { return points_.at(index); }

 private:
  std::vector<TPoint> points_;
};

// Run mode 5 at zoom 100 (a client pixel is 100 units), the grid 16 pixels.
struct MiddleScreen : StateScreen {
  MiddleScreen(TPoint before, TPoint after, bool grid) {
    screen->SetGridAlignment(grid);
    screen->OnEndMiddlePnt = [this](System::TObject* sender, const TPoint& pos, bool straight) {
      EXPECT_EQ(sender, screen);
      // The state's own point, valid during the call.
      EXPECT_EQ(&pos, &State()->m_ptLine[1]);
      std::ostringstream out;
      out << "end " << pos.x << "," << pos.y << (straight ? " straight" : " bent");
      events.push_back(out.str());
    };
    screen->MiddlePntBefore = before;
    screen->MiddlePntAfter = after;
    screen->SetRunMode(CUmlScreenModel::rmSelectMiddlePnt);
    // The retired state goes at the end of the next event, putting the
    // default cursor back: a move over empty canvas first.
    Move(590, 390, TShiftState());
    events.clear();
  }
  // Null when the screen is in another mode. The pointer is fetched anew on each call, since a
  // second press or a mode change can bring in a fresh state.
  TUML::CUMLScreenStateSelectMiddlePnt* State() const {
    auto* context = static_cast<TUML::CUMLScreenContext*>(screen->ScreenContext());
    return dynamic_cast<TUML::CUMLScreenStateSelectMiddlePnt*>(context->m_pState);
  }
};

struct MiddlePntCase {
  const char* name;
  TPoint before, after;
  bool grid;
  std::vector<Step> steps;
  std::vector<std::string> events;
  TCursor cursor;
};

TEST(UMLScreenStateSelectMiddlePnt, TheReleaseReportsThePointAndWhetherItLiesOnTheSegment) {
  const TPoint a(1000, 2000), b(5000, 2000), a1(1000, 2001), b1(5000, 2001);
  // The point counts as straight when it is less than 500 units from the segment. (3000, 2500) is
  // 500 from height 2000 and bends, but 499 from 2001 and is straight. The distance is to the
  // segment, not to the endless line: (5500, 2000) is in line with both neighbours, yet 500 beyond
  // the second, and bends. Snapping comes first: (3100, 2600) becomes (3200, 3200), which is 1200
  // away.
  const MiddlePntCase cases[] = {
      {"500 units from the segment bends", a, b, false, {D(20, 20), M(25, 24), U(30, 25)}, {"end 3000,2500 bent"},
       crDefault},
      {"499 units from the segment is straight", a1, b1, false, {D(20, 20), M(25, 24), U(30, 25)},
       {"end 3000,2500 straight"}, crDefault},
      {"beyond a neighbour, 400 units from it, is straight", a, b, false, {D(30, 25), M(54, 20), U(54, 20)},
       {"end 5400,2000 straight"}, crDefault},
      {"beyond a neighbour, 500 units from it, bends", a, b, false, {D(30, 25), M(55, 20), U(55, 20)},
       {"end 5500,2000 bent"}, crDefault},
      {"with the grid the point is a grid point", a, b, true, {D(30, 25), M(31, 26), U(31, 26)},
       {"end 3200,3200 bent"}, crDefault},
      {"Alt at the release snaps without the grid", a, b, false, {D(30, 25), U(31, 26, kAlt)},
       {"end 3200,3200 bent"}, crDefault},
      {"a press and release in place report the press point", a, b, false, {D(30, 20), U(30, 20)},
       {"end 3000,2000 straight"}, crDefault},
      {"a move while idle only sets the cross", a, b, false, {H(30, 30)}, {}, crCross},
      {"right and middle buttons do nothing", a, b, false,
       {D(30, 30, kNone, mbRight), U(30, 30, kNone, mbRight), D(30, 30, kNone, mbMiddle),
        U(30, 30, kNone, mbMiddle)},
       {}, crDefault},
      {"a second press aborts the drag; the fresh state takes it", a, b, false,
       {D(30, 25), M(35, 30), D(40, 40, kLeft), U(40, 45)}, {"end 4000,4500 bent"}, crDefault},
      {"a right press while dragging drops the drag", a, b, false,
       {D(30, 25), M(35, 30), D(35, 30, kLeft, mbRight), U(35, 30, kNone, mbRight), U(35, 30)}, {}, crDefault},
  };
  for (const MiddlePntCase& c : cases) {
    SCOPED_TRACE(c.name);
    MiddleScreen s(c.before, c.after, c.grid);
    s.Run(c.steps);
    EXPECT_EQ(s.events, c.events);
    EXPECT_EQ(s.screen->GetCursor(), c.cursor);
    // The mode does not end with the report; a handler that wants out has to set another mode
    // itself, as in the test below.
    EXPECT_EQ(s.screen->GetRunMode(), CUmlScreenModel::rmSelectMiddlePnt);
    // Asserted rather than expected, because the next line goes through the pointer.
    ASSERT_NE(s.State(), nullptr);
    EXPECT_FALSE(s.State()->m_bDragging);
  }
}

TEST(UMLScreenStateSelectMiddlePnt, ANormalPressOnTheMiddleHandleIsHandedOnAndEndsBackInRunModeZero) {
  StateScreen s;
  auto* line = s.form.Add(new BentLine("L", {TPoint(1000, 2000), TPoint(3000, 4000), TPoint(5000, 2000)}));
  // Needed for the handles to be found: as the body cannot be hit, an unselected line would leave
  // the press on empty canvas.
  line->Selected(true);
  // Setting abort ends the normal handling, and the press passes to the new state, which follows
  // the moves without another Down.
  s.WatchObjectMouseDown([&](bool& abort) {
    s.screen->MiddlePntBefore = line->ResizePnt(0);
    s.screen->MiddlePntAfter = line->ResizePnt(2);
    s.screen->SetRunMode(CUmlScreenModel::rmSelectMiddlePnt);
    abort = true;
  });
  s.screen->OnEndMiddlePnt = [&](System::TObject*, const TPoint& pos, bool straight) {
    std::ostringstream out;
    out << "end " << pos.x << "," << pos.y << (straight ? " straight" : " bent");
    s.events.push_back(out.str());
    // Comes last, because pos belongs to the state that this call retires.
    s.screen->SetRunMode(CUmlScreenModel::rmNormal);
  };
  s.Run({D(30, 40), M(32, 30), M(30, 22), U(30, 21)});
  // The release at (3000, 2100) is 100 units from the segment at height 2000, hence straight. No
  // "selected" entry appears: entering mode 5 keeps L selected, whereas entering mode 3 would
  // deselect it.
  EXPECT_EQ(s.events, (std::vector<std::string>{"object down L 1 at 3000,4000", "runmode 5",
                                                 "end 3000,2100 straight", "runmode 0"}));
  EXPECT_EQ(s.screen->GetRunMode(), CUmlScreenModel::rmNormal);
  EXPECT_EQ(s.Selected(), "L");
}

}  // namespace
