/*
 * Replays scripted pointer steps on a canvas with two figures and checks which connections it
 * reports. One run mode joins the fixed connection points of figures, the other any positions
 * inside them. Each case gets a fresh CnctScreen, which sets up the figures, lets the change of
 * mode settle and writes each reported connection into events as text. RunCases then compares
 * events, cursor and run mode. Some cases stop in mid-drag to read the cursor, others run on past
 * the release to see what was reported.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "UMLScreenStateTestSupport.h"
#include "ui/canvas/UMLScreenContext.h"
#include "ui/canvas/UMLScreenStateLineGesture.h"

namespace {

using TUML::CUmlScreenModel;

// Removes the figure A ('x' is no pointer event).
Step RemoveA() { return {'x', 0, 0, kNone}; }

// A free end is written with its position, as "A@500,500", and an end at a connection point with
// the point's index, as "A:0".
std::string End(const TUML::CDrawCnctInfo& ci) {
  std::ostringstream out;
  out << ci.ObjID().c_str();
  if (ci.IsPosition())
    out << "@" << ci.Position().x << "," << ci.Position().y;
  else
    out << ":" << ci.CnctPnt();
  return out.str();
}

// At zoom 100 a client pixel is 100 units. A (1000, 1000)-(2999, 2999) has
// the connection points 0 (2000, 1000) and 1 (2000, 3000); B (5000, 1000)-
// (6999, 2999) has 0 (5000, 2000) and 1 (7000, 2000). Both are of style 0,
// so in run mode 4 they offer any position inside. The grid is 16 pixels.
struct CnctScreen : StateScreen {
  CnctScreen(CUmlScreenModel::RunModeType rm, bool grid) {
    // A goes in first and so has index 0, the index Run uses to remove it.
    form.Add(new PaintedFigure("A", clRed, 1000, 1000, 2000, 2000, {TPoint(2000, 1000), TPoint(2000, 3000)}));
    form.Add(new PaintedFigure("B", clBlue, 5000, 1000, 2000, 2000, {TPoint(5000, 2000), TPoint(7000, 2000)}));
    screen->SetGridAlignment(grid);
    // Also checks that each figure passed along is the one its end names, so the text in events
    // can speak for both.
    screen->OnCnnPnt = [this](System::TObject* sender, TUML::CDrawObject* start, const TUML::CDrawCnctInfo& a,
                              TUML::CDrawObject* end, const TUML::CDrawCnctInfo& b) {
      EXPECT_EQ(sender, screen);
      EXPECT_EQ(start->ID(), a.ObjID());
      EXPECT_EQ(end->ID(), b.ObjID());
      events.push_back("connect " + End(a) + " -> " + End(b));
    };
    screen->SetRunMode(rm);
    // The retired state goes at the end of the next event, putting the
    // default cursor back: a move over empty canvas first.
    Move(590, 390, TShiftState());
    // Whatever the settling move logged is dropped, so a case sees only the events of its own
    // steps.
    events.clear();
  }
  // Hands the steps to the base one at a time, so that a removal can fall between two pointer
  // events of the same drag. The 'x' step is dealt with here and does not reach the base.
  void Run(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
      if (s.kind == 'x')
        screen->RemoveDrawObject(0);
      else
        StateScreen::Run({s});
    }
  }
  // Null when the current state is not a line gesture, which is what RunCases checks for at the
  // end of a case.
  TUML::CUMLScreenStateLineGesture* State() const {
    auto* context = static_cast<TUML::CUMLScreenContext*>(screen->ScreenContext());
    return dynamic_cast<TUML::CUMLScreenStateLineGesture*>(context->m_pState);
  }
};

struct CnctCase {
  const char* name;
  bool grid;
  std::vector<Step> steps;
  std::vector<std::string> events;
  // The cursor after the last step, whether or not the drag is over by then.
  TCursor cursor;
};

void RunCases(CUmlScreenModel::RunModeType rm, const std::vector<CnctCase>& cases) {
  for (const CnctCase& c : cases) {
    SCOPED_TRACE(c.name);
    CnctScreen s(rm, c.grid);
    s.Run(c.steps);
    EXPECT_EQ(s.events, c.events);
    EXPECT_EQ(s.screen->GetCursor(), c.cursor);
    // Neither a finished nor a dropped gesture may leave the run mode.
    EXPECT_EQ(s.screen->GetRunMode(), rm);
    ASSERT_NE(s.State(), nullptr);
  }
}

// A point need not be hit exactly: (51, 21) is (5100, 2100), 100 units off B's point 0 each way,
// and still finds it. In the grid case the release at (59, 20) is (5900, 2000), nearer to point 0
// at 5000 than to point 1 at 7000. Aligned to the grid, 59 would become 64, or 6400, and lie
// nearer to point 1, so the expected B:0 shows that the raw pointer is used.
TEST(UMLScreenStateCnct, GesturesBetweenConnectionPointsReportBothEndsOrNothing) {
  // The hovering move before the press matters: it brings up the point that the press starts from,
  // and the same press without it starts nothing.
  RunCases(CUmlScreenModel::rmCnct,
           {
               {"from a point of A to a point of B", false, {H(20, 10), D(20, 10), M(40, 15), M(51, 21), U(51, 21)},
                {"connect A:0 -> B:0"}, crDefault},
               {"the points are searched at the raw pointer also with the grid", true,
                {H(21, 11), D(21, 11), M(59, 20), U(59, 20)}, {"connect A:0 -> B:0"}, crDefault},
               {"to another point of the same figure", false, {H(20, 10), D(20, 10), M(20, 29), U(20, 29)},
                {"connect A:0 -> A:1"}, crDefault},
               {"a release on the start point", false, {H(20, 10), D(20, 10), M(40, 15), M(20, 11), U(20, 11)}, {},
                crDefault},
               {"a release away from every point", false, {H(20, 10), D(20, 10), M(40, 50), U(40, 50)}, {},
                crDefault},
               {"a press away from every point starts nothing", false, {H(40, 50), D(40, 50), M(50, 20), U(50, 20)},
                {}, crDefault},
               {"a press before any move finds no point shown", false, {D(20, 10), M(50, 20), U(50, 20)}, {},
                crDefault},
               {"the hand over a point of another figure", false, {H(20, 10), D(20, 10), M(50, 21)}, {},
                crHandPoint},
               {"no hand over the start figure's own points", false, {H(20, 10), D(20, 10), M(20, 29)}, {}, crCross},
               {"a hand over a point while idle", false, {H(20, 10)}, {}, crHandPoint},
               {"a right press while connecting drops the line", false,
                {H(20, 10), D(20, 10), M(40, 15), D(40, 15, kLeft, mbRight), U(40, 15, kLeft, mbRight),
                 M(50, 20), U(50, 20)},
                {}, crDefault},
               {"right and middle presses start nothing", false,
                {H(20, 10), D(20, 10, kNone, mbRight), U(50, 20, kNone, mbRight), D(20, 10, kNone, mbMiddle),
                 U(50, 20, kNone, mbMiddle)},
                {}, crDefault},
               {"a start figure removed during the drag ends the gesture", false,
                {H(20, 10), D(20, 10), M(40, 15), RemoveA(), M(50, 20), U(50, 20)}, {}, crDefault},
           });
}

TEST(UMLScreenStateCnct, TheRubberLineEndsAtThePointerNotAtThePointFound) {
  CnctScreen s(CUmlScreenModel::rmCnct, true);
  // Stops in mid-drag, as the line can be checked only while the gesture is under way.
  s.Run({H(21, 11), D(21, 11), M(52, 23)});
  ASSERT_TRUE(s.State()->m_bConnecting);
  // The start is fixed to A's point 0 itself, not to the pressed position (2100, 1100).
  EXPECT_EQ(s.State()->m_ptLine[0], TPoint(2000, 1000));
  // The loose end is the raw pointer, (52, 23) times 100: neither B's point at (5000, 2000) nor a
  // grid point.
  EXPECT_EQ(s.State()->m_ptLine[1], TPoint(5200, 2300));
  // The same place still connects to B's point 0 on release, so the point was found though the
  // line did not jump to it.
  s.Run({U(52, 23)});
  EXPECT_FALSE(s.State()->m_bConnecting);
  EXPECT_EQ(s.events, (std::vector<std::string>{"connect A:0 -> B:0"}));
}

// Positions count from the figure's top left corner: pixel 15 is 1500, less A's 1000 gives 500.
// With the grid, 15 goes to 16 and gives 600, and (60, 20) goes to (64, 16), which is 1400, 600 in
// B. In the Alt case only the press is aligned, so the release stays at 6000, 2000 and gives 1000,
// 1000.
TEST(UMLScreenStateFreeCnct, GesturesWithFreeEndsReportPositionsRelativeToTheirFigures) {
  // With the grid it is the aligned point that must lie inside the figure: 55 goes to 48, or 4800,
  // left of B's edge at 5000, so nothing is reported although the pointer is over B. Start and end
  // are compared after aligning too: (15, 15) and (18, 13) both become (16, 16) and count as the
  // same position.
  RunCases(CUmlScreenModel::rmFreeCnct,
           {
               {"from inside A to inside B", false, {H(15, 15), D(15, 15), M(40, 20), M(55, 25), U(55, 25)},
                {"connect A@500,500 -> B@500,1500"}, crDefault},
               {"with the grid both ends are grid points", true, {H(15, 15), D(15, 15), M(60, 20), U(60, 20)},
                {"connect A@600,600 -> B@1400,600"}, crDefault},
               {"Alt inverts the grid for its event only", false,
                {H(15, 15), D(15, 15, kAlt), M(60, 20), U(60, 20)}, {"connect A@600,600 -> B@1000,1000"},
                crDefault},
               {"a grid point outside the figure under the pointer is no end", true,
                {H(15, 15), D(15, 15), M(55, 25), U(55, 25)}, {}, crDefault},
               {"to another position in the same figure", false, {H(15, 15), D(15, 15), M(25, 25), U(25, 25)},
                {"connect A@500,500 -> A@1500,1500"}, crDefault},
               {"a release on the press position", false, {H(15, 15), D(15, 15), M(25, 25), U(15, 15)}, {},
                crDefault},
               {"a release on the same grid point", true, {H(15, 15), D(15, 15), M(25, 25), U(18, 13)}, {},
                crDefault},
               {"a release on empty canvas", false, {H(15, 15), D(15, 15), M(40, 50), U(40, 50)}, {}, crDefault},
               {"the hand inside another figure while connecting", false, {H(15, 15), D(15, 15), M(55, 25)}, {},
                crHandPoint},
               {"the cross over empty canvas", false, {H(40, 50)}, {}, crCross},
               {"a start figure removed during the drag ends the gesture", false,
                {H(15, 15), D(15, 15), M(40, 15), RemoveA(), M(55, 25), U(55, 25)}, {}, crDefault},
           });
}

}  // namespace
