/*
 * Checks the list of drawn objects that a screen model owns: adding, appending, removing and
 * reordering them, and finding them by ID, by parent and by relation. The tests list ScreenFigures
 * through the shared fixture, drive the screen, and compare the IDs from front to back with the
 * repaints the view has recorded. Index 0 is the front of the list, so a lookup by ID prefers the
 * front-most object. Tests that loop over cases empty the screen first, as the cases of one test
 * share one screen. A mediator is attached where relations matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "UmlScreenTestSupport.h"

using TUML::CDrawObject;
using TUML::CDrawObjectList;
using TUML::CUmlScreenModel;

namespace {

using Strings = std::vector<std::string>;

// Adds a fixed starting list to the shared fixture, whose screen, view and mediator the tests use
// directly.
class UmlScreenObjectsTest : public UmlScreenFixture {
 protected:
  // Five boxes A..E from front to back.
  void Five() {
    // Each box is listed behind the earlier ones, so A gets index 0 and E index 4. They all lie on
    // the same spot, as their order is what counts.
    for (const char* id : {"A", "B", "C", "D", "E"}) Box(id, 0, 0);
  }
};

TEST_F(UmlScreenObjectsTest, ANewScreenHoldsTheDefaults) {
  EXPECT_EQ(0, screen.GetDrawObjectCount());
  EXPECT_EQ(CUmlScreenModel::rmNormal, screen.GetRunMode());
  EXPECT_EQ(CUmlScreenModel::slkRect, screen.GetSelectLocationKind());
  EXPECT_EQ(16, screen.GetGridWidth());
  EXPECT_TRUE(screen.GetGridVisible());
  EXPECT_FALSE(screen.GetGridAlignment());
  // No fixed number is expected for the resolution: it has to agree with DisplayDPI and be above
  // zero.
  EXPECT_EQ(CUmlScreenModel::DisplayDPI(), screen.GetDPI());
  EXPECT_GT(screen.GetDPI(), 0);
  EXPECT_EQ(nullptr, screen.Mediator);
  EXPECT_EQ(TPoint(0, 0), screen.MiddlePntBefore);
  EXPECT_TRUE(screen.GetPackageName().IsEmpty());
  EXPECT_TRUE(screen.ProjectName.IsEmpty());
  EXPECT_EQ(nullptr, screen.ScreenContext());
  // Setting the defaults must not reach the view as a repaint request.
  EXPECT_TRUE(view.repaints.empty());
}

// Reading outside the list is answered quietly, whereas adding or removing outside it throws. With
// five objects the last index is 4, so 5 is the first one past the end.
TEST_F(UmlScreenObjectsTest, ListLookupsAnswerNullAndMinusOneOutside) {
  Five();
  EXPECT_EQ(nullptr, screen.GetDrawObject(-1));
  EXPECT_EQ(nullptr, screen.GetDrawObject(5));
  EXPECT_EQ("E", std::string(screen.GetDrawObject(4)->ID().c_str()));
  // Not listed, so it has no place; the answer is -1, the same as for null.
  ScreenFigure stranger("X", 0, 0, 10, 10);
  EXPECT_EQ(-1, screen.GetDrawObjectZOrder(&stranger));
  EXPECT_EQ(-1, screen.GetDrawObjectZOrder(nullptr));
  EXPECT_EQ(2, screen.GetDrawObjectZOrder(AnsiString("C")));
  // IDs are compared with regard to case: C is at 2, c is nowhere.
  EXPECT_EQ(-1, screen.GetDrawObjectZOrder(AnsiString("c")));
}

TEST_F(UmlScreenObjectsTest, AddingPutsAChildInFrontOfItsContainerAndRepaintsItsArea) {
  struct Case {
    const char* parent;
    int index;
    Strings order;
  };
  // P stands at index 2 before K is added. Asked for 5, K would land behind its container, so it
  // goes to 2 and pushes P to 3; asked for 0 it is in front already and stays there. Index 5
  // equals the count and means the very back.
  const Case cases[] = {
      {"P", 5, {"A", "B", "K", "P", "C", "D"}},  // behind the container: in front of it instead
      {"P", 0, {"K", "A", "B", "P", "C", "D"}},  // already in front: where asked
      {"Z", 3, {"A", "B", "P", "K", "C", "D"}},  // no such container: where asked
      {"", 5, {"A", "B", "P", "C", "D", "K"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    while (screen.GetDrawObjectCount() > 0) screen.RemoveDrawObject(0);
    for (const char* id : {"A", "B", "P", "C", "D"}) Box(id, 0, 0);
    view.repaints.clear();
    // The screen takes the figure over, so it is made with a bare new and not deleted here.
    auto* child = new ScreenFigure("K", 1000, 2000, 300, 400);
    child->hierarchyParentID_ = c.parent;
    screen.AddDrawObject(child, c.index);
    EXPECT_EQ(c.order, Order());
    EXPECT_EQ(&screen, child->umlScreen_);
    // Areas include their last unit: left 1000 and width 300 end at 1299, top 2000 and height 400
    // at 2399.
    EXPECT_EQ((std::vector<RecordingView::Repaint>{RecordingView::Area(1000, 2000, 1299, 2399)}), view.repaints);
  }
}

TEST_F(UmlScreenObjectsTest, TheRepaintOfAnAddedObjectTakesItsMarksAndTheSmallZoomMargin) {
  view.zoom = 50;
  auto* marked = new ScreenFigure("M", 1000, 1000, 1000, 1000, {TPoint(1000, 1000)});
  // The area takes in the mark only while it shows. At zoom 50 the mark starts at 200 and sets the
  // left and top edges, 200 - 100 = 100, while the body ending at 1999 sets the right and bottom
  // ones, 1999 + 400 = 2399.
  marked->SetCnnPntView(true);
  screen.AddDrawObject(marked, 0);
  // The mark keeps its pixel size: 800 units wide at zoom 100, twice that at 50,
  // then widened by 100 left and top and 400 right and bottom.
  EXPECT_EQ((std::vector<RecordingView::Repaint>{RecordingView::Area(100, 100, 2399, 2399)}), view.repaints);
}

TEST_F(UmlScreenObjectsTest, AddingNullOrABadIndexOrTwiceChangesNothing) {
  Five();
  view.repaints.clear();
  // Null is ignored without an exception, unlike a bad index.
  screen.AddDrawObject(nullptr, 0);
  // The test keeps ownership, since a refused object is not taken over; its umlScreen_ must stay
  // null as well.
  auto stray = std::make_unique<ScreenFigure>("X", 0, 0, 10, 10);
  try {
    screen.AddDrawObject(stray.get(), -1);
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ("TZelUmlScreen::AddDrawObject", e.what());
  }
  // Five objects allow the indexes 0 to 5, where 5 adds at the back; 6 would leave a gap.
  EXPECT_THROW(screen.AddDrawObject(stray.get(), 6), std::out_of_range);
  EXPECT_EQ(nullptr, stray->umlScreen_);
  try {
    // Index 0 is valid, so what gets refused is the object itself, which already stands at 2.
    // Listed twice, it would be owned twice.
    screen.AddDrawObject(screen.GetDrawObject(2), 0);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ("登録済みのオブジェクト", e.what());
  }
  EXPECT_EQ((Strings{"A", "B", "C", "D", "E"}), Order());
  EXPECT_TRUE(view.repaints.empty());
}

// A whole diagram at once: behind what is listed, in the order given (a
// child behind its container stays there), repainted once.
TEST_F(UmlScreenObjectsTest, AppendingListsManyObjectsInTheirOrderAndRepaintsOnce) {
  Box("A", 0, 0);
  view.repaints.clear();
  std::vector<std::unique_ptr<CDrawObject>> objects;
  for (const char* id : {"K", "P"}) objects.push_back(std::make_unique<ScreenFigure>(id, 0, 0, 10, 10));
  objects[0]->hierarchyParentID_ = "P";
  // Kept as a plain pointer because ownership goes to the screen with the move below.
  CDrawObject* first = objects[0].get();
  screen.AppendDrawObjects(std::move(objects));
  EXPECT_EQ((Strings{"A", "K", "P"}), Order());
  EXPECT_EQ(&screen, first->umlScreen_);
  EXPECT_EQ(first, screen.FindDrawObject("K"));
  EXPECT_EQ((std::vector<RecordingView::Repaint>{RecordingView::Whole()}), view.repaints);
}

// The ID look-up follows every add and removal, also from the front as a
// closing window empties its screen; of two objects with one ID the
// front-most is found.
TEST_F(UmlScreenObjectsTest, LookingUpByIDFollowsAddsAndRemovals) {
  ScreenFigure* a = Box("A", 0, 0);
  ScreenFigure* b = Box("B", 0, 0);
  EXPECT_EQ(a, screen.FindDrawObject("A"));
  // Removal goes by place, so the object is turned into its index first. The call deletes it, and
  // a must not be used afterwards.
  screen.RemoveDrawObject(screen.GetDrawObjectZOrder(a));
  EXPECT_EQ(nullptr, screen.FindDrawObject("A"));
  EXPECT_EQ(b, screen.FindDrawObject("B"));
  auto* front = new ScreenFigure("B", 0, 0, 10, 10);
  // The new B goes in front of the old one and hides it from the lookup until it is removed again
  // below.
  screen.AddDrawObject(front, 0);
  EXPECT_EQ(front, screen.FindDrawObject("B"));
  std::vector<std::unique_ptr<CDrawObject>> more;
  more.push_back(std::make_unique<ScreenFigure>("C", 0, 0, 10, 10));
  CDrawObject* c = more[0].get();
  screen.AppendDrawObjects(std::move(more));
  EXPECT_EQ(c, screen.FindDrawObject("C"));
  // Takes away the front B, so the lookup has to fall back to the older B rather than answer
  // nothing.
  screen.RemoveDrawObject(0);
  EXPECT_EQ(b, screen.FindDrawObject("B"));
  // Renaming a listed object has to drop the old ID from the lookup as well as bring in the new
  // one.
  c->SetID("D");
  EXPECT_EQ(nullptr, screen.FindDrawObject("C"));
  EXPECT_EQ(c, screen.FindDrawObject("D"));
  while (screen.GetDrawObjectCount() > 0) screen.RemoveDrawObject(0);
  EXPECT_EQ(nullptr, screen.FindDrawObject("B"));
  EXPECT_EQ(nullptr, screen.FindDrawObject("D"));
}

TEST_F(UmlScreenObjectsTest, RemovingTellsTheMediatorAndDeletesWithoutRepaint) {
  screen.Mediator = &mediator;
  ScreenFigure* parent = Box("P", 0, 0);
  ScreenFigure* child = Box("K", 0, 0);
  child->hierarchyParentID_ = "P";
  ScreenFigure* line = Box("L", 0, 0);
  mediator.SetRelationship(parent, line);
  // Counted after the relation is set, so that anything heard during the preparation is left out.
  const int heardBefore = line->changes;
  view.repaints.clear();
  // Three objects have the indexes 0 to 2. A bad index throws and leaves the list as it was.
  EXPECT_THROW(screen.RemoveDrawObject(3), std::out_of_range);
  EXPECT_THROW(screen.RemoveDrawObject(-1), std::out_of_range);
  EXPECT_EQ(3, screen.GetDrawObjectCount());
  screen.RemoveDrawObject(0);
  EXPECT_EQ((Strings{"K", "L"}), Order());
  EXPECT_EQ(heardBefore + 1, line->changes);  // told before the pairs go
  // Asks the mediator for the sources alone; an entry left here would point to the deleted P.
  TUML::CDrawMediator::ColleagueList sources;
  mediator.RelationList(nullptr, nullptr, &sources, nullptr);
  EXPECT_TRUE(sources.empty());
  // The child outlives its container and keeps the ID, which now names nothing listed. Z-order
  // moves treat such an ID as no container.
  EXPECT_EQ("P", std::string(child->hierarchyParentID_.c_str()));
  EXPECT_TRUE(view.repaints.empty());
}

TEST_F(UmlScreenObjectsTest, ZOrderMovesAreClampedAndKeepChildrenInFront) {
  struct Case {
    Strings ids;
    const char* childOf;  // "C:P" makes C a child of P
    // The object at index moves by n places, a negative n leading toward the front.
    int index, n;
    // With exact the object goes by n as given; without it a forward step is lengthened by the
    // number of its descendants.
    bool exact;
    // The place the object itself is moved to, or -1 for an index outside the list. Children that
    // then go in front of it push it back again, so this can differ from its final index.
    int result;
    Strings order;
  };
  // In the sixth case C would go to the end but has to stop in front of P, at 2. In the last two P
  // at 2 has the child C: without exact it goes to 2 - 1 - 1 = 0 and C in front of it; with exact
  // it goes to 2 - 1 = 1, and C, put in front again, brings back the old order.
  const Case cases[] = {
      {{"A", "B", "C", "D", "E"}, "", 2, -10, true, 0, {"C", "A", "B", "D", "E"}},
      {{"A", "B", "C", "D", "E"}, "", 1, 10, true, 4, {"A", "C", "D", "E", "B"}},
      {{"A", "B", "C", "D", "E"}, "", 5, 1, true, -1, {"A", "B", "C", "D", "E"}},
      {{"A", "B", "C", "D", "E"}, "", -1, 1, true, -1, {"A", "B", "C", "D", "E"}},
      {{"A", "B", "C", "D", "E"}, "", 2, 0, true, 2, {"A", "B", "C", "D", "E"}},
      {{"A", "C", "B", "P", "E"}, "C:P", 1, 5, true, 2, {"A", "B", "C", "P", "E"}},
      // A container at the front: the child stays at 0.
      {{"P", "C", "B"}, "C:P", 1, 1, true, 0, {"C", "P", "B"}},
      // A container ID naming nothing listed is no container.
      {{"A", "C", "B", "D"}, "C:Q", 1, 2, true, 3, {"A", "B", "D", "C"}},
      {{"X", "C", "P", "Y"}, "C:P", 2, -1, false, 0, {"C", "P", "X", "Y"}},
      {{"X", "C", "P", "Y"}, "C:P", 2, -1, true, 1, {"X", "C", "P", "Y"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.index << " " << c.n << " " << c.exact);
    while (screen.GetDrawObjectCount() > 0) screen.RemoveDrawObject(0);
    for (const std::string& id : c.ids) Box(id.c_str(), 0, 0);
    // The child is read from the first character and the container from the third on, so a child
    // ID in the table must have exactly one letter.
    if (*c.childOf) screen.FindDrawObject(AnsiString(c.childOf, 1))->hierarchyParentID_ = c.childOf + 2;
    view.repaints.clear();
    EXPECT_EQ(c.result, screen.SetDrawObjectZOrder(c.index, c.n, c.exact));
    EXPECT_EQ(c.order, Order());
    // A single move asks for no repaint, unlike the move of the whole selection tested below.
    EXPECT_TRUE(view.repaints.empty());
  }
}

TEST_F(UmlScreenObjectsTest, ForwardMovesCarryNestedChildrenAlong) {
  // G in K in P; W stands between them.
  for (const char* id : {"A", "G", "W", "K", "B", "P"}) Box(id, 0, 0);
  screen.FindDrawObject("K")->hierarchyParentID_ = "P";
  screen.FindDrawObject("G")->hierarchyParentID_ = "K";
  // Each level goes by the step less its own descendants, from where it stands.
  EXPECT_EQ(1, screen.SetDrawObjectZOrder(5, -2, false));
  // P has two descendants, so it goes from 5 to 5 - 2 - 2 = 1, which is the result returned. K and
  // G then go in front of it, and P ends at 3.
  EXPECT_EQ((Strings{"G", "K", "A", "P", "W", "B"}), Order());
}

TEST_F(UmlScreenObjectsTest, TheSelectionMovesInItsOrderAndRepaintsOnce) {
  struct Case {
    std::vector<int> selected;
    int n;
    Strings order;
  };
  // A selected object does not pass another selected one. C and D moved by -5 both reach for the
  // front, and D comes to rest behind C. With B and E moved by 10, E is already last and B stops
  // before it at 3. With A and C moved by -1, A stays and C still goes from 2 to 1.
  const Case cases[] = {
      {{2, 3}, -5, {"C", "D", "A", "B", "E"}},
      {{1, 4}, 10, {"A", "C", "D", "B", "E"}},
      {{0, 1}, -1, {"A", "B", "C", "D", "E"}},
      {{0, 2}, -1, {"A", "C", "B", "D", "E"}},
      {{3, 4}, 1, {"A", "B", "C", "D", "E"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    while (screen.GetDrawObjectCount() > 0) screen.RemoveDrawObject(0);
    Five();
    for (int i : c.selected) screen.GetDrawObject(i)->selected_ = true;
    view.repaints.clear();
    screen.SetDrawObjectZOerdrForSelecting(c.n);
    EXPECT_EQ(c.order, Order());
    // One repaint is asked for even when nothing could move, as with A and B already at the front.
    EXPECT_EQ((std::vector<RecordingView::Repaint>{RecordingView::Whole()}), view.repaints);
  }
  view.repaints.clear();
  // D and E are still selected from the last case, so it is the step of zero that keeps this
  // silent.
  screen.SetDrawObjectZOerdrForSelecting(0);
  EXPECT_TRUE(view.repaints.empty());
}

TEST_F(UmlScreenObjectsTest, ChildrenAreDirectAndTheCountTakesAllDescendants) {
  for (const char* id : {"N", "K1", "K2", "P", "X"}) Box(id, 0, 0);
  screen.FindDrawObject("K1")->hierarchyParentID_ = "P";
  screen.FindDrawObject("K2")->hierarchyParentID_ = "P";
  screen.FindDrawObject("N")->hierarchyParentID_ = "K2";
  // X is in the list beforehand to show that the call replaces the contents and does not add to
  // them.
  CDrawObjectList children{screen.FindDrawObject("X")};
  screen.GetHierarchyChildren(screen.FindDrawObject("P"), children);
  EXPECT_EQ((Strings{"K1", "K2"}), Ids(children));
  // K1, K2 and N, which lies inside K2, make 3, while the list of children above leaves N out.
  EXPECT_EQ(3, screen.GetHierarchyChildrenCount(screen.FindDrawObject("P")));
  EXPECT_EQ(0, screen.GetHierarchyChildrenCount(screen.FindDrawObject("X")));
  try {
    screen.GetHierarchyChildren(nullptr, children);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ("pParent==NULL", e.what());
  }
  EXPECT_THROW(screen.GetHierarchyChildrenCount(nullptr), std::invalid_argument);
}

TEST_F(UmlScreenObjectsTest, RelationsListDependentsFirstAndEveryObjectOnce) {
  screen.Mediator = &mediator;
  for (const char* id : {"A", "L1", "L2", "X"}) Box(id, 0, 0);
  auto colleague = [&](const char* id) { return dynamic_cast<ScreenFigure*>(screen.FindDrawObject(id)); };
  // The second object follows the first: A leads to L1 and L2, and L1 leads on to X.
  mediator.SetRelationship(colleague("A"), colleague("L1"));
  mediator.SetRelationship(colleague("A"), colleague("L2"));
  mediator.SetRelationship(colleague("L1"), colleague("X"));
  // Entered beforehand to show that names are appended and earlier entries stay.
  std::vector<AnsiString> names{"kept"};
  screen.GetDrawObjectAndRerations(0, &names);
  std::vector<std::string> got;
  for (const AnsiString& n : names) got.push_back(n.c_str());
  // Whatever follows an object is listed before it: from A down to L1 and its X, then L2, and A
  // itself last.
  EXPECT_EQ((Strings{"kept", "X", "L1", "L2", "A"}), got);

  // X reached along two paths comes once, before both.
  mediator.SetRelationship(colleague("L2"), colleague("X"));
  names.clear();
  screen.GetDrawObjectAndRerations(0, &names);
  got.clear();
  for (const AnsiString& n : names) got.push_back(n.c_str());
  EXPECT_EQ((Strings{"X", "L1", "L2", "A"}), got);

  EXPECT_THROW(screen.GetDrawObjectAndRerations(4, &names), std::out_of_range);
  try {
    screen.GetDrawObjectAndRerations(0, nullptr);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ("nameList==NULL", e.what());
  }
  // Without a mediator an object stands alone.
  screen.Mediator = nullptr;
  names.clear();
  screen.GetDrawObjectAndRerations(0, &names);
  ASSERT_EQ(1u, names.size());
  EXPECT_EQ("A", std::string(names[0].c_str()));
}

TEST_F(UmlScreenObjectsTest, ADraggedHandleIsSeenOnlyInRunModeZeroWithAContextAndAHandle) {
  auto* dragged = Add(new ScreenFigure("D", 0, 0, 1000, 1000, {}, 8));
  auto context = std::make_unique<FakeContext>();
  // The screen takes the context over below; this pointer lets the test go on changing it.
  FakeContext* fake = context.get();
  // FreeEnd differs from the type of handle 3, so the test can tell whether an answer was written.
  CDrawObject::ObjectResizePntType type = CDrawObject::FreeEnd;
  EXPECT_FALSE(screen.DraggingResizePntType(&type));  // no context
  screen.SetScreenContext(std::move(context));
  EXPECT_FALSE(screen.DraggingResizePntType(&type));  // no object
  fake->dragObject = dragged;
  EXPECT_FALSE(screen.DraggingResizePntType(&type));  // no handle
  // An object without a handle is not reported as dragged either.
  EXPECT_EQ(nullptr, screen.DraggingObject());
  fake->resizePnt = 3;
  EXPECT_TRUE(screen.DraggingResizePntType(&type));
  EXPECT_EQ(CDrawObject::LeftRight, type);
  EXPECT_EQ(dragged, screen.DraggingObject());
  // The context still names an object and a handle, so the run mode alone turns the answer off,
  // and type keeps what the caller put in.
  screen.SetRunMode(CUmlScreenModel::rmCnct);
  type = CDrawObject::FreeEnd;
  EXPECT_FALSE(screen.DraggingResizePntType(&type));
  EXPECT_EQ(CDrawObject::FreeEnd, type);
  EXPECT_EQ(nullptr, screen.DraggingObject());
  try {
    // Null is refused even in this mode, where the answer would be false anyway.
    screen.DraggingResizePntType(nullptr);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ("TZelUmlScreen::DraggingResizePntType orp == NULL", e.what());
  }
}

TEST_F(UmlScreenObjectsTest, ObjectsFindOneAnotherThroughTheirScreen) {
  Five();
  screen.FindDrawObject("B")->SetID("C");  // two objects named C: the front-most wins
  CDrawObject* e = screen.FindDrawObject("E");
  EXPECT_EQ(screen.GetDrawObject(1), e->GetObjectA("C"));
  EXPECT_EQ(screen.GetDrawObject(0), e->GetObjectA("A"));
  EXPECT_EQ(nullptr, e->GetObjectA("a"));
  EXPECT_EQ(nullptr, e->GetObjectA(""));

  // Through the parent's screen, and none without.
  class Inner : public ScreenFigure {
   public:
    using ScreenFigure::ScreenFigure;
    const CDrawObject* ParentObject() const override { return parent; }
    CDrawObject* parent = nullptr;
  };
  // Not listed, so it has no screen of its own; E, once set as its parent, lends it the test's
  // screen.
  Inner inner("I", 0, 0, 10, 10);
  EXPECT_EQ(nullptr, inner.GetObjectA("A"));
  inner.parent = e;
  EXPECT_EQ(screen.GetDrawObject(0), inner.GetObjectA("A"));
}

// Every change of the list or of an ID is seen by the next lookup, also one
// made behind the screen's back.
TEST_F(UmlScreenObjectsTest, LookupsFollowEveryChangeOfTheListAndOfTheIDs) {
  Five();
  ASSERT_EQ(screen.GetDrawObject(3), screen.FindDrawObject("D"));
  screen.RemoveDrawObject(3);
  EXPECT_EQ(nullptr, screen.FindDrawObject("D"));

  // With D gone, E stands at 3, and it now shares its ID with the object at 0.
  screen.FindDrawObject("E")->SetID("A");  // two objects named A
  EXPECT_EQ(screen.GetDrawObject(0), screen.FindDrawObject("A"));
  // Both objects stay listed and neither ID changes, so a remembered answer for A would go stale
  // through the reordering alone.
  screen.SetDrawObjectZOrder(3, -3, true);  // the second one moves in front
  EXPECT_EQ(screen.GetDrawObject(0), screen.FindDrawObject("A"));
  EXPECT_EQ(nullptr, screen.FindDrawObject("E"));

  CDrawObject* b = screen.FindDrawObject("B");
  ScreenFigure renamed("F", 0, 0, 10, 10);
  // The copy goes through the base class and takes the ID along. A remembered place for B must not
  // be answered any more, and F has to be found although no object was added.
  static_cast<CDrawObject&>(*b) = renamed;  // the ID changes without SetID
  EXPECT_EQ(nullptr, screen.FindDrawObject("B"));
  EXPECT_EQ(b, screen.FindDrawObject("F"));

  // D was looked up in vain above, so a remembered miss must not hide the object added now.
  screen.AddDrawObject(new ScreenFigure("D", 0, 0, 10, 10), 4);
  EXPECT_EQ(screen.GetDrawObject(4), screen.FindDrawObject("D"));
}

}  // namespace
