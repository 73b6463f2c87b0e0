/*
 * Plays whole mouse gestures on a screen that starts in normal mode and checks the selection,
 * events and run mode they end in. Gestures lays out three figures and logs callbacks as text; a
 * table row gives the selection beforehand, the steps and the outcome. A press on a figure can
 * become a click, a move or a resize, while a left press on empty canvas switches to run mode 3
 * for a selection band. The second test changes the selection without a gesture first and expects
 * the next press to take that into account.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "UMLScreenStateTestSupport.h"

namespace {

using TUML::CUmlScreenModel;

const TShiftState kShift = TShiftState() << ssShift;

struct Gesture {
  const char* name;
  std::vector<const char*> selectedBefore;
  std::vector<Step> steps;
  std::string selectedAfter;
  // Compared as a whole and in order, so an extra or missing callback fails the case too.
  std::vector<std::string> events;
  // 3 after a band that was given up, since that leaves the band mode on; 0 in the other cases.
  int runMode;
};

// A (1000, 1000)-(2999, 2999) and B (5000, 1000)-(6999, 2999), in front of
// the container C (1000, 5000)-(8999, 7999); at zoom 100 a client pixel is
// 100 units.
struct Gestures : StateScreen {
  Gestures() {
    a = Add("A", clRed, 1000, 1000, 2000, 2000);
    b = Add("B", clBlue, 5000, 1000, 2000, 2000);
    c = Add("C", clLime, 1000, 5000, 8000, 3000);
    c->container = true;
    // Makes handler calls show up as "object down" entries, with -1 for a figure's body and
    // otherwise the handle's number, such as 0 for top left and 7 for bottom right.
    WatchObjectMouseDown();
  }
  // Sets the flags straight on the figures, which logs nothing: the expected lists start with the
  // gesture itself. The IDs must exist, since the figure found is used without a check.
  void Select(const std::vector<const char*>& ids) {
    for (const char* id : ids) screen->FindDrawObject(id)->Selected(true);
  }
  StateFigure *a, *b, *c;
};

TEST(UMLScreenState, ClicksMovesBandsAndButtonsGiveTheirSelectionsAndEvents) {
  // A "selected" entry names the figures whose flag changed, not those selected in the end: with B
  // selected, a click on A gives "selected B,A". A click on a body logs no "object down", because
  // that call waits for the first move; a handle press makes it at once. When a press on empty
  // canvas starts a band, "runmode 3" comes before the old selection is dropped. A band from (500,
  // 500) to (6500, 3500) cuts B, which ends at 6999, and takes A alone.
  const Gesture cases[] = {
      {"a click selects only the pressed figure", {"B"}, {D(20, 20), U(20, 20)}, "A", {"selected B,A"}, 0},
      {"shift-click adds", {"A"}, {D(60, 20, kShift), U(60, 20, kShift)}, "A,B", {"selected B"}, 0},
      {"shift-click on a selected figure takes it out", {"A", "B"}, {D(20, 20, kShift), U(20, 20, kShift)}, "B",
       {"selected A"}, 0},
      {"the shift at the release counts", {"A"}, {D(60, 20), U(60, 20, kShift)}, "A,B", {"selected B"}, 0},
      {"a click on the only selected figure", {"A"}, {D(20, 20), U(20, 20)}, "A", {}, 0},
      {"a click among several selected keeps the pressed one", {"A", "B"}, {D(20, 20), U(20, 20)}, "A",
       {"selected B"}, 0},
      {"a drag moves the pressed figure alone",
       {"B"},
       {D(20, 20), M(25, 22), U(25, 22)},
       "A",
       {"object down A -1 at 2000,2000", "selected B,A", "moved A from 1000,1000 z0 in ''"},
       0},
      {"a press on empty canvas starts a band; it selects what lies wholly inside",
       {"A"},
       {D(5, 5), M(40, 20), M(75, 35), U(75, 35)},
       "A,B",
       {"runmode 3", "selected A", "selected A,B", "runmode 0"},
       0},
      {"a band dragged up and left selects the same",
       {},
       {D(75, 35), M(5, 5), U(5, 5)},
       "A,B",
       {"runmode 3", "selected A,B", "runmode 0"},
       0},
      {"a band that cuts a figure leaves it out", {}, {D(5, 5), M(65, 35), U(65, 35)}, "A",
       {"runmode 3", "selected A", "runmode 0"}, 0},
      {"a band released on its press point is given up", {}, {D(95, 5), U(95, 5)}, "", {"runmode 3", "band given up"},
       3},
      {"a band of zero width is not empty", {}, {D(95, 5), M(95, 35), U(95, 35)}, "",
       {"runmode 3", "selected ", "runmode 0"}, 0},
      {"a band over empty canvas selects nothing",
       {"A"},
       {D(95, 5), M(99, 9), U(99, 9)},
       "",
       {"runmode 3", "selected A", "selected ", "runmode 0"},
       0},
      {"a right press on the band gives it up", {}, {D(5, 5), M(75, 35), D(75, 35, kNone, mbRight), U(75, 35, kNone, mbRight)},
       "", {"runmode 3", "band given up"}, 3},
      {"a right press selects the figure", {"B"}, {D(20, 20, kNone, mbRight), U(20, 20, kNone, mbRight)}, "A",
       {"selected B,A"}, 0},
      {"a right press with shift adds it", {"B"}, {D(20, 20, kShift, mbRight), U(20, 20, kShift, mbRight)}, "A,B",
       {"selected A"}, 0},
      {"a right press on the only selected figure", {"A"}, {D(20, 20, kNone, mbRight), U(20, 20, kNone, mbRight)},
       "A", {}, 0},
      {"a right press on empty canvas", {"A"}, {D(95, 5, kNone, mbRight), U(95, 5, kNone, mbRight)}, "A", {}, 0},
      {"a middle press", {"A"}, {D(60, 20, kNone, mbMiddle), U(60, 20, kNone, mbMiddle)}, "A", {}, 0},
      {"a release without a press", {"A"}, {U(60, 20)}, "A", {}, 0},
      {"a second press without a release reaches a fresh state", {"B"}, {D(20, 20), D(20, 20), U(20, 20)}, "A",
       {"selected B,A"}, 0},
      {"a handle pressed in place reports a resize and is a click",
       {"A", "B"},
       {D(10, 10), U(10, 10)},
       "A",
       {"object down A 0 at 1000,1000", "resized A handle 0 was 1000,1000,2999,2999 at 1000,1000", "selected B"},
       0},
      {"a handle drag resizes",
       {"A"},
       {D(30, 30), M(40, 45), U(40, 45)},
       "A",
       {"object down A 7 at 3000,3000", "resized A handle 7 was 1000,1000,2999,2999 at 2999,2999"},
       0},
      {"a button lost outside the screen ends the drag at the next move", {"B"}, {D(20, 20), Step{'m', 30, 30, kNone}, U(30, 30)},
       "B", {}, 0},
  };
  for (const Gesture& g : cases) {
    SCOPED_TRACE(g.name);
    // A new screen for each row, so no selection, mode or log carries over to the next.
    Gestures fresh;
    fresh.Select(g.selectedBefore);
    fresh.Run(g.steps);
    EXPECT_EQ(fresh.Selected(), g.selectedAfter);
    EXPECT_EQ(fresh.events, g.events);
    EXPECT_EQ(fresh.screen->GetRunMode(), g.runMode);
    // Holds for the given-up bands as well, although they stay in run mode 3: neither a cursor nor
    // a dragged object is left behind.
    EXPECT_EQ(fresh.screen->GetCursor(), crDefault);
    EXPECT_EQ(fresh.screen->ScreenContext()->DragObject(), nullptr);
  }
}

// The screen keeps its selection between looks; a press must still see
// every flag set since, however it was set: to deselect it, or to find
// the handles it shows.
TEST(UMLScreenState, PressesDeselectWhatWasSelectedSinceTheScreenLastLooked) {
  struct Case {
    const char* name;
    std::function<void(Gestures&)> change;
    std::vector<Step> steps;
    std::string selectedAfter;
    std::vector<std::string> events;
  };
  const auto writeFlag = [](Gestures& g) { g.c->Selected(true); };
  // Here the flag is set before the figure joins the screen, so no flag changes on a figure the
  // screen already has; adding it must be enough for the press to see it.
  const auto addSelected = [](Gestures& g) {
    auto* d = new StateFigure("D", clYellow, 10000, 1000, 1000, 1000);
    d->Selected(true);
    g.form.Add(d);
  };
  // Deselected figures stand before the newly selected one: "selected B,C,A" means that B and C
  // went off and A came on. In the handle case the press at (1000, 5000) is on C's top-left
  // corner. It is reported as handle 0 because C counts as selected; otherwise it would be taken
  // for a press on the body.
  const Case cases[] = {
      {"a flag written on the figure, then a click", writeFlag, {D(20, 20), U(20, 20)}, "A", {"selected B,C,A"}},
      {"a figure added selected, then a click", addSelected, {D(20, 20), U(20, 20)}, "A", {"selected B,D,A"}},
      {"a flag written, then a right press", writeFlag, {D(20, 20, kNone, mbRight), U(20, 20, kNone, mbRight)}, "A",
       {"selected B,C,A"}},
      {"a flag written, then a band over empty canvas",
       writeFlag,
       {D(95, 5), M(99, 9), U(99, 9)},
       "",
       {"runmode 3", "selected B,C", "selected ", "runmode 0"}},
      {"a flag written, then a press on the figure's handle",
       writeFlag,
       {D(10, 50), U(10, 50)},
       "C",
       {"object down C 0 at 1000,5000", "resized C handle 0 was 1000,5000,8999,7999 at 1000,5000", "selected B"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Gestures fresh;
    fresh.Select({"B"});
    // This look at the selection has to come before the change, as the case is about a flag set
    // after the screen has looked.
    ASSERT_EQ(fresh.Selected(), "B");
    c.change(fresh);
    fresh.Run(c.steps);
    EXPECT_EQ(fresh.Selected(), c.selectedAfter);
    EXPECT_EQ(fresh.events, c.events);
  }
}

}  // namespace
