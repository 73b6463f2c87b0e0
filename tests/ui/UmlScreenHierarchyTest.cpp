/*
 * Checks the tree of containers and children that the screen builds from the parent ID stored in
 * each object. SetHierarchyParent is the checked way to change it: it also rebuilds the child's
 * relations in the mediator and its place in the z-order, while tests that need a given state
 * write hierarchyParentID_ directly. Moving a container is then followed by ChangeHierarchyObject,
 * which carries the descendants and has their followers notified. The last fixture feeds looped
 * parents and looped relations into the same walks, which must still end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "UmlScreenTestSupport.h"

using TUML::CDrawObject;
using TUML::CDrawObjectList;
using TUML::MoveObjectMap;

namespace {

using Strings = std::vector<std::string>;

using testsupport::LogCapture;

class UmlScreenHierarchyTest : public UmlScreenFixture {
 protected:
  UmlScreenHierarchyTest() { screen.Mediator = &mediator; }

  // Writes the parent ID straight into the object, so no relation is made and no order changed,
  // and even a parent that doesn't exist or a loop can be set up.
  ScreenFigure* Container(const char* id, int left, int top, int width, int height, const char* parent = "") {
    ScreenFigure* f = Box(id, left, top, width, height);
    f->container = true;
    f->hierarchyParentID_ = parent;
    return f;
  }
  ScreenFigure* Get(const char* id) const { return dynamic_cast<ScreenFigure*>(screen.FindDrawObject(id)); }
  // The mediator's pairs as "source>accepter".
  Strings Pairs() const {
    // The two lists run in parallel, entry i of one belonging to entry i of the other. Every
    // colleague has to be a draw object here, since the cast is used unchecked.
    TUML::CDrawMediator::ColleagueList sources, accepters;
    mediator.RelationList(nullptr, nullptr, &sources, &accepters);
    Strings pairs;
    for (size_t i = 0; i < sources.size(); ++i)
      pairs.push_back(std::string(dynamic_cast<CDrawObject*>(sources[i])->ID().c_str()) + ">" +
                      dynamic_cast<CDrawObject*>(accepters[i])->ID().c_str());
    return pairs;
  }
  // Takes the objects' present places as the start of the move. The z-order is entered as 0, not
  // looked up.
  static MoveObjectMap Moved(std::initializer_list<CDrawObject*> objects) {
    MoveObjectMap moved;
    for (CDrawObject* obj : objects) moved[obj] = {TPoint(obj->Left(), obj->Top()), 0, obj->hierarchyParentID_};
    return moved;
  }
};

TEST_F(UmlScreenHierarchyTest, MovedObjectsAreChildrenOnlyWhenAllMayBe) {
  ScreenFigure* a = Box("A", 0, 0);
  ScreenFigure* b = Box("B", 0, 0);
  // An empty move has no children, though no object in it says no.
  EXPECT_FALSE(screen.IsHierarchyChildren({}));
  EXPECT_TRUE(screen.IsHierarchyChildren(Moved({a, b})));
  b->child = false;
  EXPECT_FALSE(screen.IsHierarchyChildren(Moved({a, b})));
}

TEST_F(UmlScreenHierarchyTest, TheDropTargetIsTheFirstContainerUnlessItLiesInsideAMovedObject) {
  ScreenFigure* mover = Box("M", 500, 500, 100, 100);
  Container("I", 1000, 1000, 2000, 2000, "O");
  ScreenFigure* outer = Container("O", 0, 0, 5000, 5000);
  ScreenFigure* back = Container("K", 0, 0, 9000, 9000);
  Box("X", 6000, 6000);  // behind everything, no container
  // I, O and K all cover this point, and the front-most container wins.
  EXPECT_EQ(Get("I"), screen.FindHierarchyParent(TPoint(1500, 1500), Moved({mover})));
  EXPECT_EQ(outer, screen.FindHierarchyParent(TPoint(4000, 4000), Moved({mover})));
  // X covers this point as well, but K lies in front of it.
  EXPECT_EQ(back, screen.FindHierarchyParent(TPoint(6500, 6500), Moved({mover})));
  EXPECT_EQ(nullptr, screen.FindHierarchyParent(TPoint(9500, 9500), Moved({mover})));
  // Dropping the outer package onto the one nested in it: refused, the one behind not tried.
  EXPECT_EQ(nullptr, screen.FindHierarchyParent(TPoint(1500, 1500), Moved({outer})));
  // A moved object is never its own target.
  EXPECT_EQ(back, screen.FindHierarchyParent(TPoint(4000, 4000), Moved({outer, Get("I")})));
}

TEST_F(UmlScreenHierarchyTest, TheEnclosingObjectIsFoundPassingOverLines) {
  // The line is marked as a container and stands in front, so a search that didn't pass over lines
  // would stop at it.
  Add(new LineFigure("L", TPoint(0, 0), TPoint(9000, 9000)))->container = true;
  ScreenFigure* note = Box("N", 5000, 5000, 1000, 1000);
  ScreenFigure* package = Container("P", 0, 0, 4000, 4000);
  Container("Q", 0, 0, 8000, 8000);
  EXPECT_EQ(package, screen.FindHierarchyObject(TRect(0, 0, 3999, 3999)));  // edges count as inside
  // P ends at 3999, so a right side of 4000 no longer fits and the search goes on to Q.
  EXPECT_EQ(Get("Q"), screen.FindHierarchyObject(TRect(0, 0, 4000, 3999)));
  // The first object that encloses the rectangle settles the answer. The note is no container, so
  // the result is null although Q behind it would fit.
  EXPECT_EQ(nullptr, screen.FindHierarchyObject(TRect(5100, 5100, 5200, 5200)));  // the note decides
  EXPECT_EQ(nullptr, screen.FindHierarchyObject(TRect(0, 0, 9000, 9000)));
  (void)note;
}

TEST_F(UmlScreenHierarchyTest, ReParentingRebuildsTheChildsSourcesAndBringsItInFront) {
  ScreenFigure* child = Box("C", 0, 0);
  ScreenFigure* other = Box("O", 0, 0);
  ScreenFigure* a = Box("A", 0, 0);
  Container("P1", 0, 0, 5000, 5000);
  ScreenFigure* p2 = Container("P2", 0, 0, 5000, 5000);
  // The child names one object that exists and one that doesn't; the second must be passed over
  // without a relation.
  child->follows = {"A", "missing"};
  mediator.SetRelationship(other, child);  // a source the child does not name: it goes

  ASSERT_TRUE(screen.SetHierarchyParent(child, p2));
  EXPECT_EQ("P2", std::string(child->hierarchyParentID_.c_str()));
  // Sorted before comparing, because the order in which the relations are rebuilt is not part of
  // the rule.
  EXPECT_EQ((Strings{"A>C", "P2>C"}), [&] {
    Strings pairs = Pairs();
    std::sort(pairs.begin(), pairs.end());
    return pairs;
  }());
  EXPECT_EQ((Strings{"C", "O", "A", "P1", "P2"}), Order());  // the container behind: no move

  // The same parent again changes nothing.
  mediator.SetRelationship(other, child);
  ASSERT_TRUE(screen.SetHierarchyParent(child, p2));
  EXPECT_EQ(3u, Pairs().size());

  // No parent: only what the child still names.
  ASSERT_TRUE(screen.SetHierarchyParent(child, nullptr));
  EXPECT_TRUE(child->hierarchyParentID_.IsEmpty());
  // Both the former container and the extra source are gone, because a real change of parent
  // rebuilds the list from nothing.
  EXPECT_EQ((Strings{"A>C"}), Pairs());
  (void)a;
}

TEST_F(UmlScreenHierarchyTest, ZOrderFollowsTheContainersIndex) {
  struct Case {
    Strings order;
    Strings after;
  };
  // A child already in front of its container stays where it is. One behind it takes the
  // container's index: P at 2 and C at 5 put C at 2 and push P to 3, so the container can't cover
  // its child.
  const Case cases[] = {
      {{"X", "Y", "C", "Z", "W", "P"}, {"X", "Y", "C", "Z", "W", "P"}},  // parent at 5, child at 2
      {{"X", "Y", "P", "Z", "W", "C"}, {"X", "Y", "C", "P", "Z", "W"}},  // parent at 2, child at 5
  };
  for (const Case& c : cases) {
    while (screen.GetDrawObjectCount() > 0) screen.RemoveDrawObject(0);
    for (const std::string& id : c.order) Box(id.c_str(), 0, 0);
    Get("P")->container = true;
    ASSERT_TRUE(screen.SetHierarchyParent(Get("C"), Get("P")));
    EXPECT_EQ(c.after, Order());
  }
}

TEST_F(UmlScreenHierarchyTest, RefusedParentsAndChildrenAreLoggedAndChangeNothing) {
  ScreenFigure* child = Box("C", 0, 0);
  ScreenFigure* inner = Container("I", 0, 0, 10, 10, "C");
  ScreenFigure* deep = Container("D", 0, 0, 10, 10, "I");
  ScreenFigure* notContainer = Box("N", 0, 0);
  ScreenFigure* container = Container("P", 0, 0, 10, 10);
  // As a container the child could be a parent, so refusing it below comes from its being the same
  // object and not from the flag.
  child->container = true;
  LogCapture log;
  try {
    screen.SetHierarchyParent(nullptr, container);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ("pChildObj==NULL", e.what());
  }
  // The error is both thrown and logged, the log line carrying the method's name in front.
  EXPECT_TRUE(log.Has("TZelUmlScreen::SetHierarchyParent: pChildObj==NULL"));
  const std::string cannotParent = "TZelUmlScreen::SetHierarchyParent: 親に成れないオブジェクトを指定した";
  // Four reasons to refuse: no container, the child itself, its own child, and its grandchild. The
  // last two would close a loop.
  for (const CDrawObject* parent : {static_cast<const CDrawObject*>(notContainer), static_cast<const CDrawObject*>(child),
                                    static_cast<const CDrawObject*>(inner), static_cast<const CDrawObject*>(deep)}) {
    SCOPED_TRACE(parent->ID().c_str());
    EXPECT_FALSE(screen.SetHierarchyParent(child, parent));
    EXPECT_TRUE(child->hierarchyParentID_.IsEmpty());
  }
  EXPECT_TRUE(log.Has(cannotParent));
  // Now the parent is a good one and the child is what gets refused, with a message of its own.
  child->child = false;
  EXPECT_FALSE(screen.SetHierarchyParent(child, container));
  EXPECT_TRUE(log.Has("TZelUmlScreen::SetHierarchyParent: 子に成れないオブジェクトを指定した"));
  EXPECT_TRUE(child->hierarchyParentID_.IsEmpty());
  EXPECT_TRUE(Pairs().empty());
}

TEST_F(UmlScreenHierarchyTest, WithoutAMediatorTheParentIsStillStored) {
  screen.Mediator = nullptr;
  ScreenFigure* child = Box("C", 0, 0);
  ScreenFigure* parent = Container("P", 0, 0, 10, 10);
  EXPECT_TRUE(screen.SetHierarchyParent(child, parent));
  EXPECT_EQ("P", std::string(child->hierarchyParentID_.c_str()));
  // The fixture's mediator is asked directly, so this shows that nothing reached it.
  EXPECT_TRUE(Pairs().empty());
}

TEST_F(UmlScreenHierarchyTest, ReParentingAListGoesFrontToBackAndLogsFailures) {
  ScreenFigure* b = Box("B", 0, 0);
  ScreenFigure* n = Box("N", 0, 0);
  ScreenFigure* a = Box("A", 0, 0);
  ScreenFigure* p = Container("P", 0, 0, 10, 10);
  n->child = false;
  // The old parent is an ID no object has, which must not hinder the change.
  b->hierarchyParentID_ = "Z";
  LogCapture log;
  // The list is out of order, names A twice and holds one object that may not be a child. B is
  // handled before A because it lies in front, and the repeated A makes a single relation.
  screen.ChangeHierarchyParent({a, n, b, a}, "P");
  EXPECT_EQ("P", std::string(a->hierarchyParentID_.c_str()));
  EXPECT_EQ("P", std::string(b->hierarchyParentID_.c_str()));
  EXPECT_TRUE(log.Has("階層親オブジェクトの設定失敗(Child=N, Parent=P)"));
  EXPECT_EQ((Strings{"B", "N", "A", "P"}), Order());
  EXPECT_EQ((Strings{"P>B", "P>A"}), Pairs());

  // An ID that isn't found counts as no parent: B is released and loses its relation to P, while
  // A, not in the list, keeps its own.
  screen.ChangeHierarchyParent({b, n}, "nothing");
  EXPECT_TRUE(b->hierarchyParentID_.IsEmpty());
  // N is refused even when the parent is to be cleared, because the child's flag is asked in that
  // case too.
  EXPECT_TRUE(log.Has("階層親オブジェクトの設定失敗(Child=N, Parent=NULL)"));
  EXPECT_EQ((Strings{"P>A"}), Pairs());
  (void)p;
}

TEST_F(UmlScreenHierarchyTest, MovingAContainerMovesEveryDescendantWithOneUpdateEach) {
  ScreenFigure* note = Box("N", 1100, 1100, 100, 100);
  ScreenFigure* cls = Container("C", 1000, 1000, 500, 500, "P");
  ScreenFigure* package = Container("P", 0, 0, 5000, 5000);
  ScreenFigure* outside = Box("X", 0, 0);
  // Makes a chain of two levels, N in C in P, so the move has to reach a grandchild.
  note->hierarchyParentID_ = "C";
  ScreenFigure* watcher = Box("W", 0, 0);
  mediator.SetRelationship(note, watcher);
  mediator.SetRelationship(cls, watcher);
  // Counted from here, so that notices from setting up the relations don't matter.
  const int heard = watcher->changes;
  note->changes = cls->changes = 0;

  // The second argument is the container's place before the move; the container itself must
  // already stand at the new one. With no difference between them nothing is carried.
  screen.ChangeHierarchyObject(package, TPoint(0, 0));  // not moved: nothing
  EXPECT_EQ(0, watcher->changes - heard);
  package->SetLeft(300);
  package->SetTop(-200);
  screen.ChangeHierarchyObject(package, TPoint(0, 0));
  // The difference is 300 and -200, so 1000,1000 becomes 1300,800.
  EXPECT_EQ(TPoint(1300, 800), TPoint(cls->Left(), cls->Top()));
  EXPECT_EQ(TPoint(1400, 900), TPoint(note->Left(), note->Top()));
  EXPECT_EQ(TPoint(0, 0), TPoint(outside->Left(), outside->Top()));
  // One notice for each of the two objects carried. Carrying N once with C and again with P would
  // give more.
  EXPECT_EQ(2, watcher->changes - heard);
}

// A follower of a carried child takes another child off the screen: the
// rest are carried, the one gone is not touched.
TEST_F(UmlScreenHierarchyTest, AChildTakenAwayByAFollowerOfAnotherIsPassedOver) {
  ScreenFigure* a = Box("A", 1000, 1000);
  Box("B", 2000, 1000)->hierarchyParentID_ = "P";
  ScreenFigure* c = Box("C", 3000, 1000);
  ScreenFigure* package = Container("P", 0, 0, 5000, 5000);
  a->hierarchyParentID_ = "P";
  c->hierarchyParentID_ = "P";
  ScreenFigure* watcher = Box("W", 9000, 9000);
  // The relation is made before onChanged is set, so making it can't take B away too early.
  mediator.SetRelationship(a, watcher);
  watcher->onChanged = [this] {
    // The index is looked up at each notice because the list changes, and -1 means B has already
    // gone.
    const int at = screen.GetDrawObjectZOrder("B");
    if (at != -1) screen.RemoveDrawObject(at);
  };
  package->SetLeft(500);
  screen.ChangeHierarchyObject(package, TPoint(0, 0));
  EXPECT_EQ((Strings{"A", "C", "P", "W"}), Order());
  // A and C each move by the 500 of the package. C comes after B in the list, so losing B in
  // mid-walk must neither end the walk nor skip the next child.
  EXPECT_EQ(1500, a->Left());
  EXPECT_EQ(3500, c->Left());
  EXPECT_EQ(9000, watcher->Left());
}

// An object without a parent holds an empty parent ID, which equals the ID of a nameless
// container. Comparing IDs alone would make every free object its child and drag F along.
TEST_F(UmlScreenHierarchyTest, AnObjectWithoutAnIDHasNoChildren) {
  ScreenFigure* nameless = Container("", 0, 0, 5000, 5000);
  ScreenFigure* free = Box("F", 100, 100);
  nameless->SetLeft(300);
  screen.ChangeHierarchyObject(nameless, TPoint(0, 0));
  EXPECT_EQ(TPoint(100, 100), TPoint(free->Left(), free->Top()));
  EXPECT_EQ(0, screen.GetHierarchyChildrenCount(nameless));
  CDrawObjectList children;
  screen.GetHierarchyChildren(nameless, children);
  EXPECT_TRUE(children.empty());
}

// The children asked for are those a walk over the screen finds, front-most
// first, after each change the screen keeps its index of children through.
TEST_F(UmlScreenHierarchyTest, ChildrenFollowEveryChangeOfParentsAndOfTheList) {
  Box("A", 0, 0);
  Box("B", 0, 0);
  Box("C", 0, 0);
  Container("P", 0, 0, 5000, 5000);
  Container("Q", 0, 0, 5000, 5000);
  ASSERT_TRUE(screen.SetHierarchyParent(Get("B"), Get("P")));
  ASSERT_TRUE(screen.SetHierarchyParent(Get("A"), Get("P")));
  ASSERT_TRUE(screen.SetHierarchyParent(Get("C"), Get("Q")));
  // The reference answer: a plain pass over the list, front to back, which uses no index.
  const auto walked = [&](const char* parent) {
    Strings ids;
    for (int i = 0; i < screen.GetDrawObjectCount(); ++i)
      if (screen.GetDrawObject(i)->hierarchyParentID_ == parent) ids.push_back(screen.GetDrawObject(i)->ID().c_str());
    return ids;
  };
  // Looked up anew at each use, since the steps shift the positions.
  const auto index = [&](const char* id) { return screen.GetDrawObjectZOrder(screen.FindDrawObject(id)); };
  struct Step {
    const char* name;
    std::function<void()> change;
  };
  // The steps build on each other, so their order matters: the swap needs both B and C in Q, which
  // the second step brings about. A failed ASSERT leaves only the lambda, and the comparison after
  // it still runs.
  const std::vector<Step> steps = {
      {"as placed", [] {}},
      {"a child to the other container", [&] { ASSERT_TRUE(screen.SetHierarchyParent(Get("B"), Get("Q"))); }},
      {"a child out of its container", [&] { ASSERT_TRUE(screen.SetHierarchyParent(Get("A"), nullptr)); }},
      {"a container's children swapped",
       [&] {
         const Strings held = walked("Q");
         ASSERT_EQ(held.size(), 2u);
         const int front = index(held[0].c_str());
         // The second argument is a distance, not a target: the front child moves back by as many
         // places as separate the two.
         screen.SetDrawObjectZOrder(front, index(held[1].c_str()) - front, true);
         ASSERT_EQ(walked("Q"), (Strings{held[1], held[0]}));
       }},
      {"a child taken off the screen", [&] { screen.RemoveDrawObject(index("B")); }},
      {"a child added",
       [&] {
         auto* added = new ScreenFigure("D", 0, 0, 1000, 1000);
         // The parent is set before the object joins the screen, so the index has to take it in
         // when the object is added.
         added->hierarchyParentID_ = "Q";
         Add(added);
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    // Both containers are compared after each step, because a change of parent touches the one
    // left as well as the one joined.
    for (const char* parent : {"P", "Q"}) {
      CDrawObjectList children;
      screen.GetHierarchyChildren(Get(parent), children);
      EXPECT_EQ(Ids(children), walked(parent)) << parent;
    }
  }
}

TEST_F(UmlScreenHierarchyTest, ParentChainsAnswerSelectionAndAncestry) {
  ScreenFigure* g = Container("G", 0, 0, 10, 10);
  ScreenFigure* p = Container("P", 0, 0, 10, 10, "G");
  ScreenFigure* c = Box("C", 0, 0);
  c->hierarchyParentID_ = "P";
  ScreenFigure* lost = Box("L", 0, 0);
  lost->hierarchyParentID_ = "gone";
  EXPECT_TRUE(screen.CheckHierarchyParent(c, "P"));
  // The whole chain counts, not just the direct parent: C is in P, and P is in G.
  EXPECT_TRUE(screen.CheckHierarchyParent(c, "G"));
  // IDs are compared with regard to case, and below, an object isn't its own ancestor.
  EXPECT_FALSE(screen.CheckHierarchyParent(c, "g"));
  EXPECT_FALSE(screen.CheckHierarchyParent(g, "G"));
  EXPECT_FALSE(screen.IsParentSelected(c));
  g->selected_ = true;
  EXPECT_TRUE(screen.IsParentSelected(c));
  // The object's own selection doesn't count, only that of an object above it.
  EXPECT_FALSE(screen.IsParentSelected(g));
  g->selected_ = false;
  p->selected_ = true;
  EXPECT_TRUE(screen.IsParentSelected(c));

  LogCapture log;
  // A parent ID that leads nowhere ends the walk with a log line and the answer false, not with an
  // exception.
  EXPECT_FALSE(screen.CheckHierarchyParent(lost, "X"));
  EXPECT_TRUE(log.Has("TZelUmlScreen::CheckHierarchyParent: 存在しないオブジェクト (ID=gone)"));
  EXPECT_FALSE(screen.IsParentSelected(lost));
  EXPECT_TRUE(log.Has("TZelUmlScreen::IsParentSelected: 存在しないオブジェクト (ID=gone)"));
  try {
    screen.CheckHierarchyParent(nullptr, "G");
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ("pObj==NULL", e.what());
  }
  EXPECT_TRUE(log.Has("TZelUmlScreen::CheckHierarchyParent: pObj==NULL"));
}

TEST_F(UmlScreenHierarchyTest, ColleagueNoticesNeedAColleagueAndAMediator) {
  ScreenFigure* source = Box("S", 0, 0);
  ScreenFigure* follower = Box("F", 0, 0);
  mediator.SetRelationship(source, follower);
  const int heard = follower->changes;
  screen.FireColleagueUpdate(source, nullptr);
  EXPECT_EQ(heard + 1, follower->changes);
  // A figure of a kind that is no colleague, and then null, must be passed over without a notice.
  Figure notColleague(0, 0, 10, 10);
  screen.FireColleagueUpdate(&notColleague, nullptr);
  screen.FireColleagueUpdate(nullptr, nullptr);
  screen.FireColleagueDelete(nullptr, true, nullptr);
  screen.Mediator = nullptr;
  screen.FireColleagueUpdate(source, nullptr);
  screen.FireColleagueDelete(source, true, nullptr);
  EXPECT_EQ(heard + 1, follower->changes);
  // The relation is still there, so the two deletes above, one with null and one without a
  // mediator, had no effect.
  EXPECT_EQ((Strings{"S>F"}), Pairs());
  screen.Mediator = &mediator;
  // With false the relations go without the follower hearing of it: its count stays the same.
  screen.FireColleagueDelete(source, false, nullptr);
  EXPECT_EQ(heard + 1, follower->changes);
  EXPECT_TRUE(Pairs().empty());
}

// Files can carry parent IDs that loop and relations that loop; every walk
// must end, with the answers below.
class UmlScreenMalformedTest : public UmlScreenHierarchyTest,
                               public ::testing::WithParamInterface<std::vector<const char*>> {};

// Takes one object through each walk along the loop. With A, B, C the chain is A over B over C
// over A, so going up from A passes C, then B, and comes back to A.
TEST_P(UmlScreenMalformedTest, ParentCyclesEndEveryWalk) {
  const std::vector<const char*>& cycle = GetParam();  // each the parent of the next, the last of the first
  Box("X", 0, 0);
  for (const char* id : cycle) Container(id, 0, 0, 1000, 1000);
  // Writes the loop directly, since SetHierarchyParent would refuse to close it.
  for (size_t i = 0; i < cycle.size(); ++i) Get(cycle[(i + 1) % cycle.size()])->hierarchyParentID_ = cycle[i];
  ScreenFigure* first = Get(cycle[0]);
  const int size = static_cast<int>(cycle.size());

  EXPECT_FALSE(screen.CheckHierarchyParent(first, "X"));
  // In a loop of one, the object is its own parent and is found as such; otherwise this is the
  // direct parent.
  EXPECT_TRUE(screen.CheckHierarchyParent(first, cycle[size - 1]));
  EXPECT_FALSE(screen.IsParentSelected(first));
  Get(cycle[size - 1])->selected_ = true;
  EXPECT_EQ(size > 1, screen.IsParentSelected(first));  // its own parent: not another's
  Get(cycle[size - 1])->selected_ = false;
  // Descendants of all levels are counted, but not the start again: three in the loop give 2.
  EXPECT_EQ(size - 1, screen.GetHierarchyChildrenCount(first));

  const int at = screen.GetDrawObjectZOrder(first);
  EXPECT_GE(screen.SetDrawObjectZOrder(at, -1, false), 0);
  // The index is asked for again because the first call may have moved the object. The total
  // checked below shows that no object was lost or doubled on the way.
  EXPECT_GE(screen.SetDrawObjectZOrder(screen.GetDrawObjectZOrder(first), -1, true), 0);
  EXPECT_EQ(size + 1, screen.GetDrawObjectCount());

  first->SetLeft(500);
  for (const char* id : cycle) Get(id)->changes = 0;
  screen.ChangeHierarchyObject(first, TPoint(0, 0));
  // 500 and not 1000: each member is carried once, and the start, though a child of the last one,
  // isn't carried at all.
  for (size_t i = 1; i < cycle.size(); ++i) EXPECT_EQ(500, Get(cycle[i])->Left()) << cycle[i];
  EXPECT_EQ(500, first->Left());

  // Nor can the loop be closed again.
  EXPECT_FALSE(screen.SetHierarchyParent(first, Get(cycle[1 % size])));

  // Selecting has to end as well, and the object must come out selected.
  screen.SetSelected(first);
  EXPECT_TRUE(first->selected_);
}

TEST_P(UmlScreenMalformedTest, RelationLoopsListEveryObjectOnce) {
  const std::vector<const char*>& loop = GetParam();
  for (const char* id : loop) Box(id, 0, 0);
  // Each object is the source of the next and the last that of the first; a loop of one makes the
  // object follow itself.
  for (size_t i = 0; i < loop.size(); ++i) mediator.SetRelationship(Get(loop[i]), Get(loop[(i + 1) % loop.size()]));
  std::vector<AnsiString> names;
  // Starts from index 0, which is the first name, since boxes are added front to back. For A, B, C
  // the expected names are C, B, A.
  screen.GetDrawObjectAndRerations(0, &names);
  Strings got;
  for (const AnsiString& n : names) got.push_back(n.c_str());
  // Followers first, the loop cut where it comes back to the start.
  const Strings want(loop.rbegin(), loop.rend());
  EXPECT_EQ(want, got);
}

// One object pointing at itself, two pointing at each other, and three, where a parent and a child
// are no longer the same object. A walk that only guards against its start being its own parent
// would pass the first alone.
INSTANTIATE_TEST_SUITE_P(Loops, UmlScreenMalformedTest,
                         ::testing::Values(std::vector<const char*>{"A"}, std::vector<const char*>{"A", "B"},
                                           std::vector<const char*>{"A", "B", "C"}));

}  // namespace
