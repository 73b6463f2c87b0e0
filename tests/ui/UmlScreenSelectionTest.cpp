/*
 * Checks which objects of a screen are selected, what the selection event and the view hear of a
 * change, and how connection points near the pointer are found and marked. The first fixture
 * records events as lists of IDs, which its tests compare with the flags on the objects and with
 * the repaints. Since the flags can be set without the screen, its answers have to follow them as
 * they stand at each ask. The second fixture builds figures and lines with their marks on. Its
 * tests search for a point or move the pointer, and the result depends on the run mode, a dragged
 * handle and the marks that show.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "UmlScreenTestSupport.h"
#include "ui/canvas/DrawCnctInfo.h"

using TUML::CDrawCnctInfo;
using TUML::CDrawObject;
using TUML::CDrawObjectList;
using TUML::CUmlScreenModel;

namespace {

using Strings = std::vector<std::string>;
using Repaints = std::vector<RecordingView::Repaint>;

// Holds three boxes side by side and a record of the selection events, so that a test can compare
// the events with the flags and the repaints.
class UmlScreenSelectionTest : public UmlScreenFixture {
 protected:
  UmlScreenSelectionTest() {
    // The list is turned into IDs at once, since the selection goes on changing after the event.
    screen.OnChangeSelected = [this](TObject* s, const CDrawObjectList& list) {
      EXPECT_EQ(&sender, s);
      events.push_back(Ids(list));
    };
    // The boxes are 1000 wide with gaps of 1000, so a repaint area tells them apart: A ends at
    // 999, B covers 2000 to 2999 and C 4000 to 4999.
    a = Box("A", 0, 0);
    b = Box("B", 2000, 0);
    c = Box("C", 4000, 0);
    // Adding the boxes has asked for repaints already, which the tests must not count.
    view.repaints.clear();
  }
  // The IDs come in the order of the screen's list, not in the order of selecting.
  Strings Selected() const { return Ids(screen.GetSelectedList()); }

  std::vector<Strings> events;
  // Owned by the screen, so each pointer is good until its object is removed.
  ScreenFigure *a, *b, *c;
};

TEST_F(UmlScreenSelectionTest, SelectingOneReportsTheOldSelectionThenTheOldWithTheNew) {
  // Setting the flag directly raises no event and no repaint, which lets a test prepare its
  // starting state.
  b->selected_ = true;
  screen.SetSelected(a);
  // The second event still names B beside A, although B's flag is off once the call is done.
  EXPECT_EQ((std::vector<Strings>{{"B"}, {"B", "A"}}), events);
  EXPECT_EQ((Strings{"A"}), Selected());
  // The whole view is repainted for the old selection going, then A's own area for the new one.
  EXPECT_EQ((Repaints{RecordingView::Whole(), RecordingView::Area(0, 0, 999, 999)}), view.repaints);

  events.clear();
  screen.SetSelected(a);
  // A is both old and new here and is named once in the second event.
  EXPECT_EQ((std::vector<Strings>{{"A"}, {"A"}}), events);

  events.clear();
  view.repaints.clear();
  screen.SetSelected(nullptr);
  // With nothing new to select there is just the one event about the old selection.
  EXPECT_EQ((std::vector<Strings>{{"A"}}), events);
  EXPECT_EQ((Repaints{RecordingView::Whole()}), view.repaints);
  EXPECT_TRUE(Selected().empty());

  // Nothing selected, nothing to select: silence.
  events.clear();
  view.repaints.clear();
  screen.SetSelected(nullptr);
  ScreenFigure stranger("S", 0, 0, 10, 10);
  screen.SetSelected(&stranger);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(view.repaints.empty());
  EXPECT_FALSE(stranger.selected_);
}

TEST_F(UmlScreenSelectionTest, TheRepaintOfASelectionCoversItsNewHandles) {
  auto* handled = Add(new ScreenFigure("H", 0, 0, 1000, 1000, {}, 8));
  view.zoom = 50;
  view.repaints.clear();
  // At zoom 50 the handles reach 800 beyond the box, from -800 to 1799. The margin of 100 left and
  // top and 400 right and bottom turns that into -900 to 2199.
  screen.SetSelected(handled);
  // Handles twice their size below zoom 100, then the small-zoom margin.
  EXPECT_EQ((Repaints{RecordingView::Area(-900, -900, 2199, 2199)}), view.repaints);
}

TEST_F(UmlScreenSelectionTest, SelectingOutsideRunModeZeroDoesNothing) {
  b->selected_ = true;
  screen.SetRunMode(CUmlScreenModel::rmCnct);
  // The call is refused as a whole: A's flag is not set, and B's old one is not cleared either.
  screen.SetSelected(a);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(view.repaints.empty());
  EXPECT_EQ((Strings{"B"}), Selected());
}

TEST_F(UmlScreenSelectionTest, SelectingAListWorksInEveryModeAndAlwaysRepaints) {
  // An empty list on an empty selection still repaints, where SetSelected(nullptr) stays silent.
  screen.SetSelectedList({});
  EXPECT_TRUE(events.empty());
  EXPECT_EQ((Repaints{RecordingView::Whole()}), view.repaints);

  screen.SetRunMode(CUmlScreenModel::rmFreeCnct);
  b->selected_ = true;
  view.repaints.clear();
  ScreenFigure stranger("S", 0, 0, 10, 10);
  // The stranger is left out because the screen does not list it, and the second C is dropped. The
  // event names the old selection and then the new objects in the order given, C before A, whereas
  // the selected list follows the screen's order.
  screen.SetSelectedList({c, &stranger, c, a});
  EXPECT_EQ((std::vector<Strings>{{"B"}, {"B", "C", "A"}}), events);
  EXPECT_EQ((Strings{"A", "C"}), Selected());
  EXPECT_EQ((Repaints{RecordingView::Whole(), RecordingView::Whole()}), view.repaints);
  EXPECT_FALSE(stranger.selected_);
}

// The same events as SetSelectedList, but one repaint of the objects whose
// marks went or came instead of the whole view twice; none while the view
// does not redraw.
TEST_F(UmlScreenSelectionTest, ReplacingTheSelectionRepaintsOnlyTheMarksThatChanged) {
  // Its eight handles reach 400 beyond the box, which gives 7600 to 9399 across and -400 to 1399
  // down.
  auto* handled = Add(new ScreenFigure("H", 8000, 0, 1000, 1000, {}, 8));
  struct Case {
    const char* name;
    std::vector<ScreenFigure*> before;
    std::vector<ScreenFigure*> list;
    std::vector<Strings> events;
    Strings selected;
    // Expected while the view redraws; otherwise the test expects none.
    Repaints repaints;
  };
  ScreenFigure stranger("S", 0, 0, 10, 10);
  // The area spans all objects of the old and the new selection, so going from B to C gives 2000
  // to 4999, and selecting A again still repaints A. Emptying the selection reports the old
  // objects twice here, where SetSelected(nullptr) reports them once.
  const std::vector<Case> cases = {
      {"nothing to nothing", {}, {}, {}, {}, {}},
      {"one to another", {b}, {c}, {{"B"}, {"B", "C"}}, {"C"}, {RecordingView::Area(2000, 0, 4999, 999)}},
      {"the same again", {a}, {a}, {{"A"}, {"A"}}, {"A"}, {RecordingView::Area(0, 0, 999, 999)}},
      {"a stranger and a repetition", {}, {c, &stranger, c, a}, {{"C", "A"}}, {"A", "C"}, {RecordingView::Area(0, 0, 4999, 999)}},
      {"handles grow the area", {a}, {handled}, {{"A"}, {"A", "H"}}, {"H"}, {RecordingView::Area(0, -400, 9399, 1399)}},
      {"all away", {a, c}, {}, {{"A", "C"}, {"A", "C"}}, {}, {RecordingView::Area(0, 0, 4999, 999)}},
  };
  for (const bool redraws : {true, false})
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(k.name) + (redraws ? "" : ", not redrawing"));
      // Switching redrawing off may change the repaints alone; events and flags have to come out
      // the same.
      view.redraws = redraws;
      // Clears what the case before has left. The records are emptied after this, so the
      // preparation is not counted.
      screen.ClearSelected(false);
      for (ScreenFigure* f : k.before) f->selected_ = true;
      events.clear();
      view.repaints.clear();
      screen.ReplaceSelection(CDrawObjectList(k.list.begin(), k.list.end()));
      EXPECT_EQ(k.events, events);
      EXPECT_EQ(k.selected, Selected());
      EXPECT_EQ(redraws ? k.repaints : Repaints(), view.repaints);
    }
}

TEST_F(UmlScreenSelectionTest, ClearingReportsAndRepaintsOnlyAChange) {
  // With nothing selected, even the argument true brings no event and no repaint.
  screen.ClearSelected(true);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(view.repaints.empty());
  a->selected_ = c->selected_ = true;
  // GetSelected answers for exactly one selected object. With A and C both selected it gives null,
  // just as for none.
  EXPECT_EQ(nullptr, screen.GetSelected());
  EXPECT_EQ(2, screen.GetSelectedCount());
  screen.ClearSelected(true);
  EXPECT_EQ((std::vector<Strings>{{"A", "C"}}), events);
  EXPECT_EQ((Repaints{RecordingView::Whole()}), view.repaints);
  EXPECT_EQ(0, screen.GetSelectedCount());
  EXPECT_EQ(nullptr, screen.GetSelected());
  b->selected_ = true;
  EXPECT_EQ(b, screen.GetSelected());
}

// The screen keeps its selected objects between asks; each step below
// changes them behind its back, and every ask must see the flags as they
// are, in list order.
// A long list finds its objects' places in one walk over the screen's
// list, a short one searches for each: both answer alike.
TEST_F(UmlScreenSelectionTest, ALongListSelectsAsAShortOneDoes) {
  ScreenFigure* d = Box("D", 6000, 0);
  ScreenFigure* e = Box("E", 8000, 0);
  ScreenFigure stranger("S", 0, 0, 10, 10);
  // Out of the screen's order and holding an unlisted object, both of which each way of searching
  // has to cope with.
  const CDrawObjectList shortList{e, &stranger, c, a};
  CDrawObjectList longList = shortList;
  // Six repetitions bring the long list to ten entries for five listed objects, without changing
  // what it selects.
  for (CDrawObject* again : {c, e, a, c, e, a}) longList.push_back(again);
  // Both entries need the same pointer type for the loop to deduce its list, hence the cast to
  // const.
  for (const CDrawObjectList* list : {&shortList, static_cast<const CDrawObjectList*>(&longList)}) {
    SCOPED_TRACE(list->size());
    screen.ClearSelected(false);
    b->selected_ = true;
    d->selected_ = true;
    // Asked first: a selection known before the change.
    Selected();
    events.clear();
    screen.ReplaceSelection(*list);
    // E, C and A keep the order of the request, and the repetitions in the long list add nothing.
    EXPECT_EQ((std::vector<Strings>{{"B", "D"}, {"B", "D", "E", "C", "A"}}), events);
    EXPECT_EQ((Strings{"A", "C", "E"}), Selected());
    // From none selected, the selection is known without a walk.
    screen.ClearSelected(false);
    screen.ReplaceSelection(*list);
    EXPECT_EQ((Strings{"A", "C", "E"}), Selected());
    EXPECT_EQ(3, screen.GetSelectedCount());
    EXPECT_FALSE(stranger.selected_);
  }
}

TEST_F(UmlScreenSelectionTest, TheSelectionAskedFollowsEveryWayAFlagOrTheListChanges) {
  // The name shows up in a failure message, change alters flags or the list, and selected is what
  // must be answered afterwards, in the screen's order.
  struct Step {
    const char* name;
    std::function<void()> change;
    Strings selected;
  };
  // Selected with a partner, as a figure may take its parts along (or,
  // against, drop them).
  struct PairedFigure : ScreenFigure {
    using ScreenFigure::ScreenFigure;
    // Changes a second object's flag while the screen is selecting this one, so the screen cannot
    // work out the selection from the objects it handled itself.
    void Selected(bool on) override {
      ScreenFigure::Selected(on);
      // Writes the partner's flag directly, so the partner's own Selected does not run.
      if (partner) partner->selected_ = against ? !on : on;
    }
    CDrawObject* partner = nullptr;
    bool against = false;
  };
  struct FixedFigure : ScreenFigure {
    using ScreenFigure::ScreenFigure;
    // SelectEverything passes over such a figure, but a flag set on it directly still counts as
    // selected.
    bool CanSelect() const override { return false; }
  };
  // Filled by the steps that create the figures and used by later ones, which is why the lambdas
  // capture by reference.
  ScreenFigure* d = nullptr;
  PairedFigure* e = nullptr;
  FixedFigure* f = nullptr;
  // The steps build on each other and must run in this order on the one screen. The move puts C at
  // the front, D is added at 1, and removing index 0 deletes C, so c must not be used in later
  // steps. What remains is D, A, B, followed by E and F once they are added.
  const Step steps[] = {
      {"a flag set directly", [&] { c->selected_ = true; }, {"C"}},
      {"through Selected", [&] { a->Selected(true); }, {"A", "C"}},
      {"moved to the front", [&] { screen.SetDrawObjectZOrder(2, -2, true); }, {"C", "A"}},
      {"a flag copied", [&] { a->selected_ = b->selected_; }, {"C"}},
      {"a selected object listed", [&] {
         d = new ScreenFigure("D", 6000, 0, 1000, 1000);
         // Set before the object is listed, so the flag comes in with the object and has to be
         // counted all the same.
         d->selected_ = true;
         screen.AddDrawObject(d, 1);
       }, {"C", "D"}},
      {"a selected object removed", [&] { screen.RemoveDrawObject(0); }, {"D"}},
      {"a list selected", [&] { screen.SetSelectedList({b, a, b}); }, {"A", "B"}},
      {"one selected", [&] { screen.SetSelected(b); }, {"B"}},
      {"one that selects another with itself", [&] {
         e = Add(new PairedFigure("E", 8000, 0, 1000, 1000));
         // The list names E alone, but its Selected takes A along, and A comes first in the result
         // because it stands in front of E.
         e->partner = a;
         screen.SetSelectedList({e});
       }, {"A", "E"}},
      {"cleared", [&] { screen.ClearSelected(false); }, {}},
      {"everything", [&] { screen.SelectEverything(); }, {"D", "A", "B", "E"}},
      {"everything but one that cannot be, and one dropped by another", [&] {
         screen.ClearSelected(false);
         f = Add(new FixedFigure("F", 10000, 0, 1000, 1000));
         e->partner = d;
         // D stands before E and is selected first; E's Selected then switches it off, and that
         // has to last. F is left out through CanSelect.
         e->against = true;
         screen.SelectEverything();
       }, {"A", "B", "E"}},
      {"everything, with one that cannot be set before", [&] {
         screen.ClearSelected(false);
         // SelectEverything does not select F, but it does not clear the flag F already has
         // either, so F is in the result.
         f->selected_ = true;
         e->partner = nullptr;
         screen.SelectEverything();
       }, {"D", "A", "B", "E", "F"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // Asked before the change, so that a kept answer exists.
    Selected();
    step.change();
    EXPECT_EQ(step.selected, Selected());
    EXPECT_EQ(static_cast<int>(step.selected.size()), screen.GetSelectedCount());
    EXPECT_EQ(step.selected.size() == 1 ? screen.FindDrawObject(step.selected[0].c_str()) : nullptr,
              screen.GetSelected());
  }
}

TEST_F(UmlScreenSelectionTest, LookupsRepaintsAndDuplicates) {
  EXPECT_EQ(b, screen.FindDrawObject("B"));
  EXPECT_EQ(nullptr, screen.FindDrawObject("b"));
  EXPECT_EQ(nullptr, screen.FindDrawObject(""));
  // The empty ID is treated like any other: it finds nothing until an object carries it.
  c->SetID("");
  EXPECT_EQ(c, screen.FindDrawObject(""));

  CDrawObjectList list{a, b, a, c, b};
  // The first occurrence of each object stays, so the order of the list is kept.
  screen.EraseDuplicate(list);
  EXPECT_EQ((CDrawObjectList{a, b, c}), list);

  view.zoom = 50;
  // Below zoom 100 B's area of 2000 to 2999 is widened to 1900 and 3399. Null, in the next call,
  // stands for the whole view.
  screen.RedrawObject(b);
  screen.RedrawObject(nullptr);
  EXPECT_EQ((Repaints{RecordingView::Area(1900, -100, 3399, 1399), RecordingView::Whole()}), view.repaints);
}

// Builds figures and lines whose marks show, and turns search results into short strings that are
// easy to compare.
class UmlScreenCnnPntTest : public UmlScreenFixture {
 protected:
  // A box with its four edge midpoints as connection points, marks on.
  ScreenFigure* Pointed(const char* id, int left, int top) {
    // The points are numbered clockwise from the top: 0 top, 1 right, 2 bottom, 3 left. The
    // expected strings use these numbers.
    auto* f = Add(new ScreenFigure(id, left, top, 2000, 2000,
                                   {TPoint(left + 1000, top), TPoint(left + 2000, top + 1000),
                                    TPoint(left + 1000, top + 2000), TPoint(left, top + 1000)}));
    f->SetCnnPntView(true);
    return f;
  }
  LineFigure* Line(const char* id, TPoint from, TPoint to) {
    // Point 0 of a line is its from end and point 1 its to end.
    auto* l = Add(new LineFigure(id, from, to));
    l->SetCnnPntView(true);
    return l;
  }
  // Keeps the two kinds of connection apart: "found P #3" is a numbered point, "found P at
  // 1500,1000" a position inside the figure.
  static std::string Describe(bool found, const CDrawCnctInfo& ci) {
    std::string s = found ? "found " : "none ";
    s += ci.ObjID().c_str();
    if (ci.IsPosition())
      return s + " at " + std::to_string(ci.Position().x) + "," + std::to_string(ci.Position().y);
    return s + " #" + std::to_string(ci.CnctPnt());
  }
  std::string Near(TPoint p, const char* skip = "", const CDrawObject* line = nullptr) {
    // Starts from an ID that no test lists and a point number, so that a failed search shows what
    // it leaves behind: the ID stays and the point becomes -1.
    CDrawCnctInfo ci("old", 3);
    const bool found = screen.FindNearCnnPnt(skip, &ci, p, line);
    return Describe(found, ci);
  }
  // The ID must be listed, as the result of the lookup is used without a check.
  bool On(const char* id) const { return screen.FindDrawObject(id)->CnnPntView(); }
};

TEST_F(UmlScreenCnnPntTest, TheNearestFigurePointWinsAndLinesOnlyWhenNoFigureOffersOne) {
  Pointed("P", 0, 0);      // points (1000, 0), (2000, 1000), (1000, 2000), (0, 1000)
  Pointed("Q", 20000, 0);  // far away
  Line("L", TPoint(3600, 1000), TPoint(9000, 1000));
  auto* fixed = Line("M", TPoint(3600, 5000), TPoint(9000, 5000));
  fixed->fixedEnds = true;
  struct Case {
    TPoint p;
    const char* skip;
    std::string expected;
  };
  // A figure's point counts up to and including 2000, a line's only below that. At (4000, 1100)
  // P's point 1 is about 2002 away and L's start about 412, so the line is taken. At (3600, 3000)
  // the starts of L and M are both exactly 2000 away and neither counts; one unit further down M's
  // is 1999 away.
  const Case cases[] = {
      {TPoint(500, 1000), "", "found P #3"},
      {TPoint(3500, 1000), "", "found P #1"},    // 1500 away beats the line's end 100 away
      {TPoint(4000, 1000), "", "found P #1"},    // exactly 2000: taken on a figure
      {TPoint(4000, 1100), "", "found L #0"},    // beyond the limit: the line
      {TPoint(3700, 1000), "P", "found L #0"},   // P skipped
      {TPoint(3600, 3000), "", "none old #-1"},  // a line point exactly 2000 away: never
      {TPoint(3600, 3001), "", "found M #0"},
      {TPoint(1500, 500), "", "found P #0"},     // a tie with #1: the lower index
      {TPoint(500, 500), "", "found P #0"},      // a tie with #3
      {TPoint(6000, 1000), "", "none old #-1"},
      {TPoint(9400, 1400), "", "found L #1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.p.x << ", " << c.p.y);
    EXPECT_EQ(c.expected, Near(c.p, c.skip));
  }
}

TEST_F(UmlScreenCnnPntTest, TiesGoToTheFrontMostFigure) {
  Pointed("F", 0, 0);
  Pointed("G", 0, 0);
  // Both figures have the same points, so their order in the list decides.
  EXPECT_EQ("found F #0", Near(TPoint(1000, 0)));
  // A figure whose marks are off offers no points, which lets G behind it answer.
  screen.FindDrawObject("F")->SetCnnPntView(false);
  EXPECT_EQ("found G #0", Near(TPoint(1000, 0)));
  screen.FindDrawObject("G")->SetCnnPntView(false);
  EXPECT_EQ("none old #-1", Near(TPoint(1000, 0)));
  try {
    screen.FindNearCnnPnt("", nullptr, TPoint(), nullptr);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ("TZelUmlScreen::FindNearCnnPnt ci==NULL", e.what());
  }
}

TEST_F(UmlScreenCnnPntTest, AFreeEndTakesThePositionInsideAFigure) {
  Pointed("P", 0, 0);
  Pointed("Q", 1000, 1000);
  Line("L", TPoint(5000, 5000), TPoint(9000, 5000));
  screen.SetRunMode(CUmlScreenModel::rmFreeCnct);
  EXPECT_EQ("found P at 1500,1000", Near(TPoint(1500, 1000)));  // in front and inside, though Q's point is nearer
  // Positions are counted from the figure's top left corner: the pointer at 2500 less Q's edge at
  // 1000 gives 1500.
  EXPECT_EQ("found Q at 1500,1500", Near(TPoint(2500, 2500)));
  EXPECT_EQ("found P at 0,0", Near(TPoint(0, 0)));
  EXPECT_EQ("found P at 1999,1999", Near(TPoint(1999, 1999)));  // edges inside
  EXPECT_EQ("none old #-1", Near(TPoint(3001, 1000)));  // outside every figure: their points do not count
  // A line still answers with a numbered point in this mode; its start is 300 away.
  EXPECT_EQ("found L #0", Near(TPoint(5000, 5300)));

  // The same while a free line end is dragged in run mode 0.
  screen.SetRunMode(CUmlScreenModel::rmNormal);
  // Nothing is dragged yet, so a numbered point is given and no position. P's point 2 and Q's
  // point 3 both lie at (1000, 2000), and P wins as the front one.
  EXPECT_EQ("found P #2", Near(TPoint(1100, 2000)));
  auto context = std::make_unique<FakeContext>();
  auto* dragged = Add(new ScreenFigure("D", 0, 0, 10, 10, {}, 2));
  // Handle 1, picked below, is the free end, so the search works as in rmFreeCnct although the
  // mode is rmNormal. D is just 10 wide and does not cover the pointer.
  dragged->handleTypes = {CDrawObject::CnctEnd, CDrawObject::FreeEnd};
  context->dragObject = dragged;
  context->resizePnt = 1;
  screen.SetScreenContext(std::move(context));
  EXPECT_EQ("found P at 1100,1000", Near(TPoint(1100, 1000)));
}

TEST_F(UmlScreenCnnPntTest, ALineIsNotConnectedWhereItWouldFollowItself) {
  screen.Mediator = &mediator;
  ScreenFigure* p = Pointed("P", 0, 0);
  ScreenFigure* q = Pointed("Q", 3000, 0);
  auto* line = Add(new LineFigure("L", TPoint(0, 9000), TPoint(500, 9000)));
  mediator.SetRelationship(line, p);  // P already follows the line
  // P's point 1 is 400 away and Q's point 3 is 600. P is nearer but passed over, since the line
  // would then follow an object that follows the line.
  EXPECT_EQ("found Q #3", Near(TPoint(2400, 1000), "", line));
  // Without a line given, the relations play no part and the nearer P wins.
  EXPECT_EQ("found P #1", Near(TPoint(2400, 1000)));
  mediator.SetRelationship(q, line);  // the line follows Q: connecting to Q again is no loop
  EXPECT_EQ("found Q #3", Near(TPoint(2400, 1000), "", line));
}

TEST_F(UmlScreenCnnPntTest, MarksSwitchOnAroundThePointer) {
  Pointed("P", 0, 0);
  Pointed("Q", 5000, 0);
  // Lies on the same spot as P but must not show marks in any of the cases.
  auto* plain = Box("N", 0, 0);
  screen.SetRunMode(CUmlScreenModel::rmCnct);
  view.repaints.clear();
  // Pointed leaves the marks on, so they are switched off first, without a repaint because of the
  // false. With them on, P would reach out to -400 and the first case, whose square ends at -1,
  // would touch it.
  screen.ClearCnnPnt(false);
  EXPECT_TRUE(view.repaints.empty());
  // The square reaches 1000 around the pointer and meets the drawing
  // rectangle, which grows by the marks once they show.
  struct Case {
    TPoint p;
    bool p_on, q_on;
  };
  // The cases depend on their order, as marks shown by one widen the figure for the next. At -1300
  // the square ends at -300, short of P's edge at 0 but within the marks the case before has
  // switched on. At -1401 it ends at -401 and misses them. For Q, 3600 + 1000 = 4600 is just 5000
  // - 400.
  const Case cases[] = {
      {TPoint(-1001, 500), false, false},
      {TPoint(-1000, 500), true, false},   // touches P's left edge
      {TPoint(-1300, 500), true, false},   // P's marks reach 400 further left
      {TPoint(-1401, 500), false, false},
      {TPoint(4000, 500), false, true},    // touches Q's left edge
      {TPoint(3600, 500), false, true},    // Q's marks reach 400 further left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p.x);
    view.repaints.clear();
    screen.DrawCnnPnt(c.p);
    EXPECT_EQ(c.p_on, On("P"));
    EXPECT_EQ(c.q_on, On("Q"));
    EXPECT_FALSE(plain->CnnPntView());
    // Asked for once in each case, also in the first, where no mark changes.
    EXPECT_EQ((Repaints{RecordingView::Whole()}), view.repaints);
  }

  view.repaints.clear();
  // Q is still marked from the last case; false switches the marks off without a repaint.
  screen.ClearCnnPnt(false);
  EXPECT_FALSE(On("Q"));
  // With no mark left to clear, even true asks for no repaint.
  screen.ClearCnnPnt(true);
  EXPECT_TRUE(view.repaints.empty());
  screen.FindDrawObject("P")->SetCnnPntView(true);
  screen.ClearCnnPnt(true);
  EXPECT_EQ((Repaints{RecordingView::Whole()}), view.repaints);
}

TEST_F(UmlScreenCnnPntTest, AFreeEndShowsTheMarksOfTheOneFigureUnderThePointer) {
  Pointed("P", 0, 0);
  Pointed("Q", 1000, 1000);
  Pointed("R", 8000, 0);
  Line("L", TPoint(5000, 5000), TPoint(9000, 5000));
  screen.SetRunMode(CUmlScreenModel::rmFreeCnct);
  screen.DrawCnnPnt(TPoint(2500, 2500));  // inside Q only: P off, Q on, later ones off
  EXPECT_EQ((std::vector<bool>{false, true, false, false}), (std::vector<bool>{On("P"), On("Q"), On("R"), On("L")}));
  // The pointer is 200 from the line's end and inside no figure, so Q loses its marks again.
  screen.DrawCnnPnt(TPoint(9000, 5200));  // on the line's end: the line on
  EXPECT_EQ((std::vector<bool>{false, false, false, true}), (std::vector<bool>{On("P"), On("Q"), On("R"), On("L")}));
  // Switched on by hand so that the next call has a figure to switch off.
  screen.FindDrawObject("R")->SetCnnPntView(true);
  screen.DrawCnnPnt(TPoint(7000, 7000));  // nothing: figures off, the line as it was
  EXPECT_EQ((std::vector<bool>{false, false, false, true}), (std::vector<bool>{On("P"), On("Q"), On("R"), On("L")}));

  // A dragged free end never marks its own line.
  screen.SetRunMode(CUmlScreenModel::rmNormal);
  auto context = std::make_unique<FakeContext>();
  auto* dragged = dynamic_cast<ScreenFigure*>(screen.FindDrawObject("P"));
  // P becomes the dragged object, and its handle 0 is a free end.
  dragged->handleTypes = {CDrawObject::FreeEnd};
  context->dragObject = dragged;
  context->resizePnt = 0;
  screen.SetScreenContext(std::move(context));
  // The pointer is inside both P and Q. P is in front but is the one being dragged, so it is
  // passed over and Q gets the marks.
  screen.DrawCnnPnt(TPoint(1500, 1500));
  EXPECT_EQ((std::vector<bool>{false, true, false, false}), (std::vector<bool>{On("P"), On("Q"), On("R"), On("L")}));
}

}  // namespace
