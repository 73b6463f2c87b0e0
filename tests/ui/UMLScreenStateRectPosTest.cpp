/*
 * Checks run mode 2, in which a press and a release mark a location and the screen reports the two
 * points. LocationScreen puts a screen into that mode, with callbacks that turn a report or an
 * abort into a string in events. The table test plays mouse steps on a fresh screen per case and
 * compares events, cursor and run mode. In the step lists D is a press, M a move with the button
 * held, U a release and H a move without a button.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "UMLScreenStateTestSupport.h"

namespace {

using TUML::CUmlScreenModel;

// Run mode 2 on a screen at zoom 100 (a client pixel is 100 units); the
// grid is 16 pixels wide, so aligned points are multiples of 1600.
struct LocationScreen : StateScreen {
  // The handlers capture this, so a LocationScreen has to stay where it was built and must not be
  // copied.
  explicit LocationScreen(bool grid, CUmlScreenModel::SelectLocationKindType kind = CUmlScreenModel::slkRect) {
    Add("A", clRed, 1000, 1000, 2000, 2000);
    screen->SetGridAlignment(grid);
    screen->SetSelectLocationKind(kind);
    // The points are turned into text inside the call, so nothing relies on the array afterwards.
    screen->OnSelectedLocation = [this](System::TObject* sender, const TPoint* points, int count) {
      EXPECT_EQ(sender, screen);
      std::ostringstream out;
      out << "location";
      for (int i = 0; i < count; ++i) out << " " << points[i].x << "," << points[i].y;
      events.push_back(out.str());
    };
    screen->OnSelectedLocationAbort = [this](System::TObject* sender) {
      EXPECT_EQ(sender, screen);
      events.push_back("location given up");
    };
    screen->SetRunMode(CUmlScreenModel::rmRectPos);
    // The retired state goes at the end of the next event, putting the
    // default cursor back: a move over empty canvas first.
    Move(590, 390, TShiftState());
    // Drops what the setup itself reported, so a test sees just its own events.
    events.clear();
  }
};

struct RectPosCase {
  const char* name;
  bool grid;
  std::vector<Step> steps;
  std::vector<std::string> events;
  TCursor cursor;
};

TEST(UMLScreenStateRectPos, GesturesReportTheirPointsOrTheirAbortAndKeepRunModeTwo) {
  // Grid results are the nearest multiple of 1600, a half going up: the press (1000, 2000) gives
  // (1600, 1600) and the release (4000, 5000) gives (4800, 4800), 4000 being two and a half steps.
  // Alt is read afresh at the press and at the release, so one end can be snapped and the other
  // not.
  const RectPosCase cases[] = {
      {"a drag reports press and release point", false, {D(10, 20), M(30, 25), U(40, 50)},
       {"location 1000,2000 4000,5000"}, crDefault},
      {"a click reports two equal points", false, {D(10, 20), U(10, 20)}, {"location 1000,2000 1000,2000"},
       crDefault},
      {"a drag up and left reports the release point second", false, {D(40, 50), M(20, 20), U(10, 20)},
       {"location 4000,5000 1000,2000"}, crDefault},
      {"with the grid both points lie on it", true, {D(10, 20), U(40, 50)}, {"location 1600,1600 4800,4800"},
       crDefault},
      {"Alt at the press inverts the grid for that point only", true, {D(10, 20, kAlt), U(40, 50)},
       {"location 1000,2000 4800,4800"}, crDefault},
      {"Alt at the release without a grid snaps that point", false, {D(10, 20), U(40, 50, kAlt)},
       {"location 1000,2000 4800,4800"}, crDefault},
      {"a click inside one grid cell gives equal points", true, {D(17, 17), U(23, 9)},
       {"location 1600,1600 1600,1600"}, crDefault},
      {"a move without a button only sets the cross", false, {H(30, 30)}, {}, crCross},
      {"after a location the cursor is the default until the next move", false,
       {D(10, 20), U(40, 50), H(41, 50)}, {"location 1000,2000 4000,5000"}, crCross},
      {"a right press while idle gives up", false, {D(10, 20, kNone, mbRight), U(10, 20, kNone, mbRight)},
       {"location given up"}, crDefault},
      {"a right press while dragging gives up; the late left release reports nothing", false,
       {D(10, 20), M(30, 30), D(30, 30, kNone, mbRight), U(30, 30, kNone, mbRight), U(30, 30)},
       {"location given up"}, crDefault},
      {"a middle press and release change nothing", false, {D(10, 20, kNone, mbMiddle), U(10, 20, kNone, mbMiddle)},
       {}, crDefault},
      {"a second left press drops the band and starts anew", false, {D(10, 20), M(30, 30), D(50, 60), U(70, 80)},
       {"location 5000,6000 7000,8000"}, crDefault},
  };
  for (const RectPosCase& c : cases) {
    SCOPED_TRACE(c.name);
    LocationScreen s(c.grid);
    s.Run(c.steps);
    EXPECT_EQ(s.events, c.events);
    EXPECT_EQ(s.screen->GetCursor(), c.cursor);
    // Neither a report nor an abort leaves the mode; that is up to the caller.
    EXPECT_EQ(s.screen->GetRunMode(), CUmlScreenModel::rmRectPos);
  }
}

// The press (4000, 5000) comes first and the release second, with no sorting of corners; the stop
// at (2000, 3000) leaves no trace. The kind is still slkLine afterwards, so a finished gesture
// does not reset it.
TEST(UMLScreenStateRectPos, ALineLocationReportsItsPointsInTheDirectionDrawn) {
  LocationScreen s(false, CUmlScreenModel::slkLine);
  s.Run({D(40, 50), M(20, 30), U(10, 20)});
  EXPECT_EQ(s.events, (std::vector<std::string>{"location 4000,5000 1000,2000"}));
  EXPECT_EQ(s.screen->GetSelectLocationKind(), CUmlScreenModel::slkLine);
}

}  // namespace
