/*
 * Checks the container that keeps named elements in order together with an index by name. Elements
 * go in as clones, except that TakeElements moves them over from another container. After nearly
 * every change Layout compares the order with the index, and the owner's modified flag shows which
 * operations count as changes. Failing operations must throw before they alter anything. The later
 * tests cover the counters behind MakeUniqueName, which outlive deleting, clearing and copying.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

#include "ModelTestSupport.h"
#include "base/string/ZelStr.h"

using namespace modeltest;
using TUML::CUmlObject;
using TUML::CUmlObjectContainer;

namespace {

// Names in container order, then the index's view of each.
std::string Layout(const CUmlObjectContainer& items) {
  // Looks up each name from the ordered list in the index and adds "!" when the element is
  // missing, has another parent or bears another name. An intact container gives "a,b,c,"; a
  // broken entry for b would give "a,b!,c,".
  std::deque<AnsiString> names;
  items.GetNameList(names);
  std::string text;
  for (const AnsiString& name : names) {
    const CUmlObject* pFound = items.Find(name);
    text += Bytes(name) + (pFound && pFound->GetParent() == &items && pFound->GetName() == name ? "" : "!") + ",";
  }
  return text;
}

class ContainerTest : public ::testing::Test {
 protected:
  ContainerTest() {
    m_Owner.Items.Add(CItem("a"));
    m_Owner.Items.Add(CItem("b"));
    m_Owner.Items.Add(CItem("c"));
    // Comes last because adding marks the owner as modified; each test then starts with a clear
    // flag.
    m_Owner.SetModified(false);
  }
  CUmlObjectContainer& Items() { return m_Owner.Items; }

  COwner m_Owner;
};

}  // namespace

TEST_F(ContainerTest, FailuresLeaveTheContainerAsItWas) {
  // The flag tells the two exception families apart: std::invalid_argument when Update or Rename
  // gets an unusable name, std::runtime_error for a wrong class, a taken name on adding or a
  // position out of range.
  struct {
    const char* what;
    std::function<void(CUmlObjectContainer&)> call;
    const char* text;
    bool invalidArgument;
  } const cases[] = {
      {"insert of another class", [](CUmlObjectContainer& c) { c.Insert(CItem("x", "COther"), 0); },
       "クラスタイプが異なるものを追加しようとしました", false},
      {"add of a taken name", [](CUmlObjectContainer& c) { c.Add(CItem("b")); }, "既に同名のオブジェクトが存在しています",
       false},
      {"add front of a taken name", [](CUmlObjectContainer& c) { c.AddFront(CItem("a")); },
       "既に同名のオブジェクトが存在しています", false},
      {"insert past the end", [](CUmlObjectContainer& c) { c.Insert(CItem("x"), 4); }, "引数iPosが範囲を超えています",
       false},
      {"insert before the start", [](CUmlObjectContainer& c) { c.Insert(CItem("x"), -1); },
       "引数iPosが範囲を超えています", false},
      {"update with another class", [](CUmlObjectContainer& c) { c.Update("a", CItem("a", "COther")); },
       "クラスタイプが異なるものを追加しようとしました", false},
      {"update of a missing name", [](CUmlObjectContainer& c) { c.Update("z", CItem("z")); },
       "指定の名前のオブジェクトが存在しない", true},
      {"update onto another element's name", [](CUmlObjectContainer& c) { c.Update("a", CItem("c")); },
       "既に同名のオブジェクトが存在する", true},
      {"rename of a missing name", [](CUmlObjectContainer& c) { c.Rename("z", "y"); }, "存在しないオブジェクト名を指定",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Kept to show that the failed call left the very same element in place, not an equal one put
    // back.
    const CUmlObject* pB = Items().Find("b");
    // The two exception types are not derived from each other, so the order of the handlers does
    // not matter. Any other exception leaves the test and fails it.
    try {
      c.call(Items());
      ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
      EXPECT_TRUE(c.invalidArgument);
      EXPECT_STREQ(c.text, e.what());
    } catch (const std::runtime_error& e) {
      EXPECT_FALSE(c.invalidArgument);
      EXPECT_STREQ(c.text, e.what());
    }
    EXPECT_EQ("a,b,c,", Layout(Items()));
    EXPECT_EQ(pB, Items().Find("b"));
    // The flag was clear at the start and must stay so after every failure, since the cases share
    // one container.
    EXPECT_FALSE(m_Owner.IsModified());
  }
}

TEST_F(ContainerTest, InsertPlacesAClone) {
  CItem outside("x");
  COwner elsewhere;
  CUmlObject* pHeld = elsewhere.Items.Add(outside);
  // The source here is an element already held by another container; the clone gets this container
  // as its parent and the source stays where it is.
  CUmlObject* pStored = Items().Insert(*pHeld, 1);
  EXPECT_NE(pHeld, pStored);
  EXPECT_EQ(&Items(), pStored->GetParent());
  EXPECT_EQ("a,x,b,c,", Layout(Items()));
  EXPECT_TRUE(m_Owner.IsModified());
  // Renaming the source afterwards must not reach the stored clone.
  pHeld->SetNameOnly("changed");
  EXPECT_EQ("x", Bytes(pStored->GetName()));

  // The container holds four elements now, so 4 is the position just past the last one and
  // appends; 5 would be out of range.
  Items().Insert(CItem("end"), 4);
  Items().AddFront(CItem("front"));
  EXPECT_EQ("front,a,x,b,c,end,", Layout(Items()));
  EXPECT_EQ(5, Items().GetIndex("end"));
  // The lookup is exact about case, and a name that is not found gives -1.
  EXPECT_EQ(-1, Items().GetIndex("A"));

  COwner empty;
  // In an empty container 0 is both the start and the end, and is accepted.
  empty.Items.Insert(CItem("only"), 0);
  EXPECT_EQ("only,", Layout(empty.Items));
}

TEST_F(ContainerTest, UpdateReplacesInPlace) {
  // The new element takes position 1 from the old one, and the index drops "b" in favour of "B".
  // The returned pointer is the stored clone.
  CUmlObject* pNew = Items().Update("b", CItem("B"));
  EXPECT_EQ("a,B,c,", Layout(Items()));
  EXPECT_EQ(pNew, Items().Find("B"));
  EXPECT_EQ(nullptr, Items().Find("b"));
  EXPECT_TRUE(m_Owner.IsModified());
  // Same name: a new element in the same place.
  CUmlObject* pAgain = Items().Update("B", CItem("B"));
  EXPECT_EQ(pAgain, Items().Find("B"));
  EXPECT_EQ(1, Items().GetIndex("B"));
}

TEST_F(ContainerTest, DeleteClearAndLookups) {
  // Deleting a missing name does not throw and changes no element, but it still marks the owner as
  // modified.
  Items().Delete("missing");
  EXPECT_TRUE(m_Owner.IsModified());
  EXPECT_EQ("a,b,c,", Layout(Items()));

  m_Owner.SetModified(false);
  Items().Delete("b");
  EXPECT_TRUE(m_Owner.IsModified());
  EXPECT_EQ("a,c,", Layout(Items()));
  EXPECT_FALSE(Items().IsExists("b"));
  EXPECT_EQ(1, Items().GetIndex("c"));

  // GetNameList appends to the given list and does not empty it: one entry before plus "a" and "c"
  // make three.
  std::deque<AnsiString> names{"before"};
  Items().GetNameList(names);
  ASSERT_EQ(3u, names.size());
  EXPECT_EQ("before", Bytes(names[0]));
  EXPECT_EQ("c", Bytes(names[2]));

  m_Owner.SetModified(false);
  Items().Clear();
  EXPECT_TRUE(m_Owner.IsModified());
  EXPECT_EQ(0, Items().Count());
  EXPECT_EQ(nullptr, Items().Find("a"));
}

TEST_F(ContainerTest, TakeElementsPutsAnotherContainersElementsInPlace) {
  // Moves the counter for "a" to 1 before the exchange, so the last check on it can tell whose
  // counters are in use afterwards.
  EXPECT_EQ("a 1", Bytes(Items().MakeUniqueName("a")));
  CUmlObjectContainer source(nullptr, "CItem");
  source.Add(CItem("y"));
  source.Add(CItem("x"));
  const CUmlObject* pY = source.Find("y");
  Items().TakeElements(source);
  EXPECT_EQ("y,x,", Layout(Items()));
  // The same address shows that the element itself moved over. The former elements a, b and c are
  // gone, and the source is left empty in both order and index.
  EXPECT_EQ(pY, Items().Find("y"));
  EXPECT_EQ(0, source.Count());
  EXPECT_FALSE(source.IsExists("y"));
  EXPECT_TRUE(m_Owner.IsModified());
  // The counters are the container's own.
  EXPECT_EQ("a 2", Bytes(Items().MakeUniqueName("a")));

  CUmlObjectContainer other(nullptr, "COther");
  other.Add(CItem("z", "COther"));
  // The class is checked before anything moves, so both containers keep their elements.
  EXPECT_THROW(Items().TakeElements(other), std::runtime_error);
  EXPECT_EQ("y,x,", Layout(Items()));
  EXPECT_EQ(1, other.Count());
}

TEST_F(ContainerTest, NamesDifferingInCaseAreTwoElements) {
  Items().Add(CItem("A"));
  EXPECT_EQ("a,b,c,A,", Layout(Items()));
  EXPECT_EQ(0, Items().GetIndex("a"));
  EXPECT_EQ(3, Items().GetIndex("A"));
}

TEST_F(ContainerTest, RenameMovesTheIndexEntry) {
  // A taken target name gives false, whereas a missing source name throws.
  EXPECT_FALSE(Items().Rename("a", "b"));
  EXPECT_EQ("a,b,c,", Layout(Items()));
  EXPECT_TRUE(Items().Rename("a", "z"));
  EXPECT_EQ("z,b,c,", Layout(Items()));
  // Unlike adding or deleting, a successful rename through the container leaves the owner's flag
  // alone.
  EXPECT_FALSE(m_Owner.IsModified());
}

TEST_F(ContainerTest, PositionsFollowContainerOrderThroughChanges) {
  // Starting from a,b,c the steps give f,a,b,c, then f,a,m,b,c, then f,a,m,c and finally f,a,m,r.
  Items().AddFront(CItem("f"));
  Items().Insert(CItem("m"), 2);
  Items().Delete("b");
  Items().Rename("c", "r");
  const char* const order[] = {"f", "a", "m", "r"};
  ASSERT_EQ(4, Items().Count());
  const CUmlObjectContainer& items = Items();
  for (int i = 0; i < Items().Count(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(order[i], Bytes(Items().GetAt(i).GetName()));
    EXPECT_EQ(Items().Find(order[i]), &Items().GetAt(i));
    // The const and the non-const access must return the same object.
    EXPECT_EQ(&items.GetAt(i), &Items().GetAt(i));
  }
  // Tests the positions just outside the valid range 0 to 3. After Clear even 0 is outside.
  for (int outside : {-1, 4}) EXPECT_THROW(Items().GetAt(outside), std::out_of_range) << outside;
  Items().Clear();
  EXPECT_THROW(Items().GetAt(0), std::out_of_range);
}

TEST(ContainerUniqueNames, SequencesPerBase) {
  COwner owner;
  CUmlObjectContainer& items = owner.Items;
  // The call uses up the number 1 but adds nothing; the element is added separately.
  EXPECT_EQ("クラス 1", Bytes(items.MakeUniqueName("クラス")));
  items.Add(CItem("クラス 1"));
  EXPECT_EQ("クラス 2", Bytes(items.MakeUniqueName("クラス")));
  items.Add(CItem("クラス 2"));
  items.Delete("クラス 2");
  // The number 2 is free again after the deletion, but the counter has passed it, so it is not
  // given out twice.
  EXPECT_EQ("クラス 3", Bytes(items.MakeUniqueName("クラス")));
  // Every base counts on its own; an empty base too.
  EXPECT_EQ("Memo 1", Bytes(items.MakeUniqueName("Memo")));
  EXPECT_EQ(" 1", Bytes(items.MakeUniqueName("")));
  // Names added by hand are skipped.
  items.Add(CItem("Actor 1"));
  items.Add(CItem("Actor 2"));
  // The counter for this base starts at 1, finds 1 and 2 taken and goes on to 3.
  EXPECT_EQ("Actor 3", Bytes(items.MakeUniqueName("Actor")));
  // Clearing keeps the counters.
  items.Clear();
  EXPECT_EQ("クラス 4", Bytes(items.MakeUniqueName("クラス")));
  // The base had reached 3 before the clear, so 4 follows although no element is left.
  EXPECT_EQ("Actor 4", Bytes(items.MakeUniqueName("Actor")));
}

TEST(ContainerCopies, CloneElementsAndCarryTheCounters) {
  COwner source("S");
  source.Items.SetNameOnly("the source's own name");
  source.Items.Add(CItem("x"));
  source.Items.Add(CItem("y"));
  // Two calls take the counter for "n" to 2, so a copy that carries the counters continues with "n
  // 3" and one that does not would give "n 1".
  source.Items.MakeUniqueName("n");
  source.Items.MakeUniqueName("n");

  COwner target("T");
  CUmlObjectContainer copy(&target, source.Items);
  EXPECT_EQ("x,y,", Layout(copy));
  EXPECT_NE(source.Items.Find("x"), copy.Find("x"));
  // The name of the container is not copied. A constructed copy has an empty one, and an assigned
  // container keeps its own, as checked below.
  EXPECT_EQ("", Bytes(copy.GetName()));
  EXPECT_EQ(&target, copy.GetOwner());
  EXPECT_EQ("CItem", Bytes(copy.GetClassName()));
  EXPECT_EQ("n 3", Bytes(copy.MakeUniqueName("n")));

  COwner assigned("A");
  assigned.Items.SetNameOnly("kept");
  assigned.Items.Add(CItem("old"));
  // Assignment replaces the old elements and counters but leaves name and owner, so the container
  // still reports to the object it belongs to.
  assigned.Items = source.Items;
  EXPECT_EQ("x,y,", Layout(assigned.Items));
  EXPECT_EQ("kept", Bytes(assigned.Items.GetName()));
  EXPECT_EQ(&assigned, assigned.Items.GetOwner());
  EXPECT_EQ("n 3", Bytes(assigned.Items.MakeUniqueName("n")));
  // Changing a copy leaves the source alone.
  assigned.Items.Delete("x");
  EXPECT_EQ("x,y,", Layout(source.Items));
}

TEST(ContainerDocumentOperations, NoneAndClearFileNameReachesEveryElement) {
  COwner owner;
  CItem a("a");
  a.SetFileName("/f/a");
  CItem* pA = static_cast<CItem*>(owner.Items.Add(a));
  // Adding has set the flag; it is cleared to show first that the refused operations leave it
  // alone and then that ClearFileName sets it.
  owner.SetModified(false);
  AnsiString error;
  zelstr::CZelStrW xml;
  // A container is no document of its own: the four operations return false without doing anything
  // to the owner.
  EXPECT_FALSE(owner.Items.SaveToFile("/tmp/x", error, false));
  EXPECT_FALSE(owner.Items.LoadFromFile("/tmp/x", error));
  EXPECT_FALSE(owner.Items.SaveToXML(xml, error));
  EXPECT_FALSE(owner.Items.LoadFromXML(xml, error));
  EXPECT_FALSE(owner.IsModified());
  owner.Items.ClearFileName();
  // Read from the stored clone, since clearing goes through the elements the container holds and
  // not the local object they came from.
  EXPECT_EQ("", Bytes(pA->FileName()));
  EXPECT_TRUE(owner.IsModified());
}
