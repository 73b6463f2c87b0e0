/*
 * Drives a mediator that keeps directed pairs of a source and an accepter, and checks who is told
 * of a change and what the table holds afterwards. Each Recorder appends what it hears to the
 * shared list heard, and Pairs reads the table back, so both can be compared as plain strings.
 * Recording a pair notifies by itself, so tests interested in later notifications clear heard
 * first. Further tests ask whether a new link would close a loop, change the table from inside a
 * handler, and copy colleagues and mediators.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "system/AnsiString.h"
#include "ui/canvas/DrawColleague.h"
#include "ui/canvas/DrawMediator.h"

using TUML::CDrawColleague;
using TUML::CDrawMediator;

namespace {

// Every notification any colleague hears, in order, as "accepter<-source:data".
std::vector<std::string> heard;

// Logs first and runs onChanged afterwards, so a handler that alters the table finds its own
// notification already in heard.
class Recorder : public CDrawColleague {
 public:
  explicit Recorder(std::string name) : name_(std::move(name)) {}
  void OnChanged(CDrawColleague* source, bool flag, void* data) override {
    EXPECT_FALSE(flag);
    heard.push_back(name_ + "<-" + Name(source) + ":" + Data(data));
    if (onChanged) onChanged();
  }
  void OnChangedID(CDrawColleague* source, const AnsiString& oldID, const AnsiString& newID,
                   void* data) override {
    heard.push_back(name_ + "<-" + Name(source) + ":" + oldID.c_str() + ">" + newID.c_str() + ":" + Data(data));
  }
  // The downcast is unchecked, so each colleague used in these tests must be a Recorder. Data
  // likewise expects null or a zero-terminated char array.
  static std::string Name(const CDrawColleague* c) { return c ? static_cast<const Recorder*>(c)->name_ : "null"; }
  static std::string Data(void* data) { return data ? static_cast<const char*>(data) : "-"; }

  std::function<void()> onChanged;

 private:
  std::string name_;
};

// Two null filters select the whole table. The two lists run in parallel, so entry i of each
// together form one pair.
std::vector<std::string> Pairs(const CDrawMediator& m) {
  CDrawMediator::ColleagueList sources, accepters;
  m.RelationList(nullptr, nullptr, &sources, &accepters);
  EXPECT_EQ(sources.size(), accepters.size());
  std::vector<std::string> pairs;
  for (size_t i = 0; i < sources.size(); ++i)
    pairs.push_back(Recorder::Name(sources[i]) + ">" + Recorder::Name(accepters[i]));
  return pairs;
}

using Log = std::vector<std::string>;

// Colleagues in one array so their addresses, and the table's source order, are known.
class DrawMediatorTest : public ::testing::Test {
 protected:
  // heard is global and outlives the fixture, so entries of an earlier test must be dropped here.
  void SetUp() override { heard.clear(); }
  Recorder c[7] = {Recorder("A"), Recorder("B"), Recorder("C"), Recorder("L"),
                   Recorder("X"), Recorder("Y"), Recorder("Z")};
  Recorder &A = c[0], &B = c[1], &C = c[2], &L = c[3], &X = c[4], &Y = c[5], &Z = c[6];
  // Members are destroyed in reverse order, so the mediator ends before the colleagues in its
  // table.
  CDrawMediator m;
};

TEST_F(DrawMediatorTest, RecordingNotifiesEveryAccepterOfTheSourceOnce) {
  m.SetRelationship(&A, &B);
  // Repeating a recorded pair adds nothing and tells nobody. A new accepter for the same source,
  // however, makes the source tell all its accepters, so B hears A again.
  m.SetRelationship(&A, &B);
  EXPECT_EQ(heard, (Log{"B<-A:-"}));
  m.SetRelationship(&A, &C);
  EXPECT_EQ(heard, (Log{"B<-A:-", "B<-A:-", "C<-A:-"}));
  EXPECT_EQ(Pairs(m), (Log{"A>B", "A>C"}));
  EXPECT_EQ(A.Mediator(), &m);
  EXPECT_EQ(C.Mediator(), &m);
  EXPECT_EQ(X.Mediator(), nullptr);
}

// The whole table of a screen at once: each new pair recorded once, in
// order, then each source's accepters told once, not once per pair.
TEST_F(DrawMediatorTest, ManyPairsAreRecordedTogetherAndEachSourceTellsItsAcceptersOnce) {
  m.SetRelationship(&A, &B);
  heard.clear();
  // A>B is already recorded and A>C comes twice, so three pairs are new. A still speaks once to
  // each of B, C and L, after the whole batch is in the table.
  m.SetRelationships({{&A, &B}, {&A, &C}, {&C, &L}, {&A, &C}, {&A, &L}});
  EXPECT_EQ(Pairs(m), (Log{"A>B", "A>C", "A>L", "C>L"}));
  EXPECT_EQ(heard, (Log{"B<-A:-", "C<-A:-", "L<-A:-", "L<-C:-"}));
  EXPECT_EQ(L.Mediator(), &m);

  heard.clear();
  // The first pair is valid, yet it must not be recorded either: a null anywhere refuses the whole
  // batch before anything is stored or told.
  EXPECT_THROW(m.SetRelationships({{&X, &Y}, {&X, nullptr}}), std::invalid_argument);
  EXPECT_EQ(Pairs(m), (Log{"A>B", "A>C", "A>L", "C>L"}));
  EXPECT_TRUE(heard.empty());

  // The sources tell in the order they first come, not in the table's.
  m.SetRelationships({{&Z, &Y}, {&X, &Y}, {&Z, &X}});
  EXPECT_EQ(heard, (Log{"Y<-Z:-", "X<-Z:-", "Y<-X:-"}));
}

TEST_F(DrawMediatorTest, TableIsOrderedBySourceThenRecordingOrder) {
  m.SetRelationship(&C, &A);
  m.SetRelationship(&A, &Z);
  m.SetRelationship(&A, &B);
  m.SetRelationship(&C, &B);
  // Sources follow their addresses in the array, so A comes before C although C was recorded
  // first. Within one source the recording order stays, hence Z before B.
  EXPECT_EQ(Pairs(m), (Log{"A>Z", "A>B", "C>A", "C>B"}));
}

TEST_F(DrawMediatorTest, NullArgumentsAreRefusedWithTableUnchanged) {
  m.SetRelationship(&A, &B);
  heard.clear();
  // Only invalid_argument is turned into text; another exception type would leave the lambda and
  // fail the test.
  auto message = [](const std::function<void()>& call) -> std::string {
    try {
      call();
    } catch (const std::invalid_argument& e) {
      return e.what();
    }
    return "(none)";
  };
  EXPECT_EQ(message([&] { m.SetRelationship(nullptr, &B); }), "CDrawMediator::SetRelationship() 引数にNULLが含まれる");
  EXPECT_EQ(message([&] { m.SetRelationship(&A, nullptr); }), "CDrawMediator::SetRelationship() 引数にNULLが含まれる");
  for (auto call : std::vector<std::function<void()>>{[&] { m.TestCrossReference(nullptr, &A, &B); },
                                                      [&] { m.TestCrossReference(&L, nullptr, &B); },
                                                      [&] { m.TestCrossReference(&L, &A, nullptr); }})
    EXPECT_EQ(message(call), "CDrawMediator::TestCrossReference() 引数にNULLが含まれる");
  EXPECT_EQ(message([&] { m.TestCrossReference_cross(&A, nullptr); }),
            "CDrawMediator::TestCrossReference_cross() 引数にNULLが含まれる");
  EXPECT_EQ(Pairs(m), (Log{"A>B"}));
  EXPECT_TRUE(heard.empty());
}

TEST_F(DrawMediatorTest, ChangeAndRenameReachDirectFollowersOnly) {
  m.SetRelationship(&A, &B);
  m.SetRelationship(&B, &C);
  m.SetRelationship(&A, &X);
  heard.clear();
  char data[] = "d";
  m.ChangeObject(&A, data);
  m.ChangeObjectID(&A, "a1", "a2", data);
  m.ChangeObject(&Z, data);
  // C follows B but hears nothing of A, as a change is not passed on along the chain. Z has no
  // accepters, so its change reaches nobody.
  EXPECT_EQ(heard, (Log{"B<-A:d", "X<-A:d", "B<-A:a1>a2:d", "X<-A:a1>a2:d"}));
}

TEST_F(DrawMediatorTest, DeleteObjectNotifiesWhenAskedThenRemovesBothSides) {
  m.SetRelationship(&A, &B);
  m.SetRelationship(&B, &C);
  m.SetRelationship(&X, &Y);
  heard.clear();
  m.DeleteObject(&B, false, nullptr);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(Pairs(m), (Log{"X>Y"}));

  m.SetRelationship(&A, &B);
  m.SetRelationship(&A, &C);
  heard.clear();
  char data[] = "d";
  // The handler still counts three pairs, X>Y, A>B and A>C, which proves that the accepters are
  // told before the pairs are removed.
  B.onChanged = [&] { EXPECT_EQ(Pairs(m).size(), 3u); };
  m.DeleteObject(&A, true, data);
  EXPECT_EQ(heard, (Log{"B<-A:d", "C<-A:d"}));
  EXPECT_EQ(Pairs(m), (Log{"X>Y"}));
}

TEST_F(DrawMediatorTest, ClearingRemovesWithoutNotifyingOrForgettingTheMediator) {
  m.SetRelationship(&A, &B);
  m.SetRelationship(&A, &C);
  m.SetRelationship(&B, &C);
  m.SetRelationship(&C, &A);
  heard.clear();
  m.ClearRelationship(&A, &C);
  m.ClearRelationship(&A, &Z);
  EXPECT_EQ(Pairs(m), (Log{"A>B", "B>C", "C>A"}));
  // Clearing by accepter removes B>C but leaves C>A, where C is the source. Clearing by source
  // below works the other way round.
  m.ClearRelationshipEventAccepter(&C);
  EXPECT_EQ(Pairs(m), (Log{"A>B", "C>A"}));
  m.ClearRelationshipEventSource(&A);
  EXPECT_EQ(Pairs(m), (Log{"C>A"}));
  m.ClearRelationship();
  EXPECT_TRUE(Pairs(m).empty());
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(A.Mediator(), &m);
}

TEST_F(DrawMediatorTest, RelationListFiltersAndSkipsNullLists) {
  m.SetRelationship(&A, &B);
  m.SetRelationship(&A, &C);
  m.SetRelationship(&B, &C);
  // Both lists start with Z in them, so the checks also show that a result replaces the old
  // content and is not appended.
  CDrawMediator::ColleagueList sources{&Z}, accepters{&Z};
  // A null colleague matches any, and a null list is simply not filled.
  m.RelationList(nullptr, &C, &sources, nullptr);
  EXPECT_EQ(sources, (CDrawMediator::ColleagueList{&A, &B}));
  m.RelationList(&A, nullptr, nullptr, &accepters);
  EXPECT_EQ(accepters, (CDrawMediator::ColleagueList{&B, &C}));
  m.RelationList(&A, &C, &sources, &accepters);
  EXPECT_EQ(sources, (CDrawMediator::ColleagueList{&A}));
  EXPECT_EQ(accepters, (CDrawMediator::ColleagueList{&C}));
  m.RelationList(&C, &A, &sources, &accepters);
  EXPECT_TRUE(sources.empty() && accepters.empty());
}

TEST_F(DrawMediatorTest, CrossAndReachability) {
  m.SetRelationship(&A, &B);
  m.SetRelationship(&B, &A);
  m.SetRelationship(&B, &C);
  m.SetRelationship(&C, &X);
  // The cross test needs the pair in both directions and gives the same answer whichever end comes
  // first. The _sub test follows arrows one way: A reaches X through B and C, but X does not reach
  // A.
  EXPECT_TRUE(m.TestCrossReference_cross(&A, &B));
  EXPECT_TRUE(m.TestCrossReference_cross(&B, &A));
  EXPECT_FALSE(m.TestCrossReference_cross(&B, &C));
  EXPECT_TRUE(m.TestCrossReference_sub(&A, &X));
  EXPECT_TRUE(m.TestCrossReference_sub(&B, &C));
  EXPECT_FALSE(m.TestCrossReference_sub(&X, &A));
  EXPECT_FALSE(m.TestCrossReference_sub(&A, &Z));
}

// Asking must neither reorder the table nor notify anybody.
TEST_F(DrawMediatorTest, CrossReferenceAnswersWithoutTouchingTheTable) {
  struct Case {
    std::vector<std::pair<int, int>> pairs;  // indices into c
    int line, a, b;
    bool loop;
  };
  const int a = 0, b = 1, cc = 2, l = 3, x = 4, y = 5, z = 6;
  // The question is whether a walk from the line along the arrows arrives at a or b. In the first
  // row L leads to X and X to Y, so asking for Y gives true. In the fourth row A points at L, but
  // L leads only to B, so A is not reached.
  const Case cases[] = {
      {{{l, x}, {x, y}}, l, y, y, true},
      {{{l, x}, {x, y}}, l, z, z, false},
      {{{a, l}, {l, b}, {a, cc}}, l, b, b, true},   // b already follows the line
      {{{a, l}, {l, b}, {a, cc}}, l, a, a, false},  // the line's own end does not count
      {{{a, l}, {l, b}}, l, z, b, true},            // b is tried as well
      {{{l, a}, {a, l}}, l, a, a, true},            // a mutual pair still reaches a
      {{{a, l}, {l, a}}, l, z, z, false},
  };
  for (const Case& t : cases) {
    CDrawMediator med;
    for (auto [s, acc] : t.pairs) med.SetRelationship(&c[s], &c[acc]);
    // The table is saved and the log emptied after the setup, which notifies too, so whatever
    // differs later comes from the question itself.
    const Log before = Pairs(med);
    heard.clear();
    EXPECT_EQ(med.TestCrossReference(&c[t.line], &c[t.a], &c[t.b]), t.loop)
        << Recorder::Name(&c[t.line]) << " " << Recorder::Name(&c[t.a]) << " " << Recorder::Name(&c[t.b]);
    EXPECT_EQ(Pairs(med), before);
    EXPECT_TRUE(heard.empty());
  }
}

// A loop recorded from elsewhere must not make the walk endless.
TEST_F(DrawMediatorTest, LoopsInTheTableAreAnsweredInFiniteTime) {
  m.SetRelationship(&A, &B);
  m.SetRelationship(&B, &A);
  // L has no accepters yet, so the loop between A and B is out of its reach and the answer is
  // false.
  EXPECT_FALSE(m.TestCrossReference_sub(&L, &A));
  EXPECT_FALSE(m.TestCrossReference(&L, &A, &B));
  m.SetRelationship(&X, &Y);
  m.SetRelationship(&Y, &Z);
  m.SetRelationship(&Z, &X);
  EXPECT_FALSE(m.TestCrossReference_sub(&L, &Z));
  EXPECT_TRUE(m.TestCrossReference_sub(&Y, &X));
  // This link leads L into the ring, and Y, Z, X is then a path to X. The walk must find it and
  // still stop, although X leads back to Y.
  m.SetRelationship(&L, &Y);
  EXPECT_TRUE(m.TestCrossReference(&L, &X, &X));
}

TEST_F(DrawMediatorTest, HandlerThatChangesTheTableDuringANotification) {
  m.SetRelationship(&A, &B);
  m.SetRelationship(&A, &C);
  m.SetRelationship(&A, &X);
  heard.clear();
  // B is told first and removes C and X while the round is still running. Neither may be told
  // afterwards, so the round has to respect the table as it is now and not the list it started
  // with.
  B.onChanged = [&] {
    m.ClearRelationship(&A, &C);
    m.DeleteObject(&X, false, nullptr);
  };
  m.ChangeObject(&A, nullptr);
  EXPECT_EQ(heard, (Log{"B<-A:-"}));
  EXPECT_EQ(Pairs(m), (Log{"A>B"}));
}

TEST_F(DrawMediatorTest, CopiesOfColleaguesAndMediators) {
  m.SetRelationship(&A, &B);
  Recorder copy(A);
  // A copied colleague starts without a mediator, and assignment keeps the one it has. Membership
  // belongs to the object and does not travel with its value.
  EXPECT_EQ(copy.Mediator(), nullptr);
  CDrawMediator other;
  copy.SetMediator(&other);
  copy = A;
  EXPECT_EQ(copy.Mediator(), &other);

  CDrawMediator duplicate(m);
  other = m;
  // Emptying the original shows that both the constructed and the assigned mediator own their
  // pairs.
  m.ClearRelationship();
  EXPECT_EQ(Pairs(duplicate), (Log{"A>B"}));
  EXPECT_EQ(Pairs(other), (Log{"A>B"}));
}

TEST(DrawColleagueTest, BaseRelationshipClearsTheList) {
  CDrawColleague colleague;
  std::deque<AnsiString> ids{"x"};
  // The base class has no relationships to report, so it empties the list it is given, old entries
  // included.
  colleague.Relationship(ids);
  EXPECT_TRUE(ids.empty());
}

}  // namespace
