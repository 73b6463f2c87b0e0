/*
 * Checks how a collection of screen updaters delivers its events, how a scoped controller pairs
 * the begin and end of an update, and how a scoped mouse cursor puts the old one back. The
 * updaters here write what they hear into one global log, and the tests compare that log as a
 * whole, so order, repeats and missing events all count. The log has to be cleared before each
 * part that is compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/TScreen.h"
#include "app/core/IScreenUpdater.h"
#include "app/core/RedrawController.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "forms/main/MouseCursor.h"

namespace {

// Shared by all updaters, because separate logs would not show the order between them.
std::vector<std::string> g_Heard;

// Records "name:event" and runs an optional action while it hears a refresh.
class CUpdater : public TUML::IScreenUpdater {
 public:
  explicit CUpdater(std::string name) : m_Name(std::move(name)) {}
  void OnRefresh() override {
    g_Heard.push_back(m_Name + ":refresh");
    // The event is logged before the action runs, so an updater that throws still appears in the
    // log.
    if (Action) Action();
  }
  void OnAddDgmData(const TUML::CPrjDataID& id, AnsiString objectID) override {
    // Just the data name and the object ID are logged; the other two parts of the ID are not
    // compared.
    g_Heard.push_back(m_Name + ":" + id.GetDataName().c_str() + "/" + objectID.c_str());
  }
  void BeginUpdate() override { g_Heard.push_back(m_Name + ":begin"); }
  void EndUpdate() override { g_Heard.push_back(m_Name + ":end"); }
  std::function<void()> Action;

 private:
  std::string m_Name;
};

// The collection is given the plain addresses of a, b and c, so an updater has to be alive
// whenever something is delivered.
class ScreenUpdaterCollectionTest : public ::testing::Test {
 protected:
  void SetUp() override { g_Heard.clear(); }
  TUML::ScreenUpdaterCollection updaters;
  CUpdater a{"a"}, b{"b"}, c{"c"};
};

}  // namespace

TEST_F(ScreenUpdaterCollectionTest, DeliversInRegistrationOrderWithTheArguments) {
  updaters.AddScreenUpdater(&a);
  // A null updater is accepted and adds nothing to the log.
  updaters.AddScreenUpdater(nullptr);
  updaters.AddScreenUpdater(&b);
  updaters.AddScreenUpdater(&a);
  updaters.OnAddDgmData(TUML::CPrjDataID("P", "Class", "CUmlClassDgm"), "Start 1");
  EXPECT_EQ((std::vector<std::string>{"a:Class/Start 1", "b:Class/Start 1", "a:Class/Start 1"}), g_Heard);

  g_Heard.clear();
  // Removes one registration, the first: a, b, a becomes b, a. Had the last one gone, the log
  // would read a, b.
  updaters.RemoveScreenUpdater(&a);
  updaters.RemoveScreenUpdater(&c);  // not registered: nothing changes
  updaters.OnRefresh();
  EXPECT_EQ((std::vector<std::string>{"b:refresh", "a:refresh"}), g_Heard);
}

// With a few updaters and with more than a delivery keeps on the stack.
TEST_F(ScreenUpdaterCollectionTest, ChangesDuringADeliveryCountFromTheNextOne) {
  // Gives lists of 2 and of 10 registrations.
  for (const int more : {0, 8}) {
    SCOPED_TRACE(more);
    TUML::ScreenUpdaterCollection list;
    CUpdater m{"m"};
    list.AddScreenUpdater(&a);
    list.AddScreenUpdater(&b);
    for (int i = 0; i < more; ++i) list.AddScreenUpdater(&m);
    // Runs in the middle of the delivery, while a is being called. Taking a out moves b to the
    // front, yet b must still be called, and the new c must not be.
    a.Action = [&] {
      list.RemoveScreenUpdater(&a);
      list.AddScreenUpdater(&c);
    };
    g_Heard.clear();
    list.OnRefresh();
    std::vector<std::string> heard{"a:refresh", "b:refresh"};
    heard.insert(heard.end(), more, "m:refresh");
    EXPECT_EQ(heard, g_Heard);
    g_Heard.clear();
    // The action refers to this pass's list, while a outlives it.
    a.Action = nullptr;
    list.OnRefresh();
    // The second delivery shows both changes: a is gone from the front and c comes last, after b
    // and the repeated m.
    heard.erase(heard.begin());
    heard.push_back("c:refresh");
    EXPECT_EQ(heard, g_Heard);
  }
}

TEST_F(ScreenUpdaterCollectionTest, AnUpdatersExceptionEndsTheDeliveryAndReachesTheCaller) {
  updaters.AddScreenUpdater(&a);
  updaters.AddScreenUpdater(&b);
  updaters.AddScreenUpdater(&c);
  b.Action = [] { throw std::runtime_error("inconsistent"); };
  EXPECT_THROW(updaters.OnRefresh(), std::runtime_error);
  EXPECT_EQ((std::vector<std::string>{"a:refresh", "b:refresh"}), g_Heard);
}

// With false the controller begins an update when it is built; with true it leaves that out and so
// has nothing to end. Each further BeginUpdate allows one more EndUpdate.
TEST_F(ScreenUpdaterCollectionTest, RedrawControllerEndsOnlyWhatItBegan) {
  updaters.AddScreenUpdater(&a);
  {
    zel::bcb::CRedrawController<TUML::ScreenUpdaterCollection*> bracket(&updaters, false);
    bracket.BeginUpdate();
    bracket.EndUpdate();
    // Two begins, from the constructor and the explicit call, are now matched. The third end and
    // the destructor must add nothing.
    bracket.EndUpdate();
    bracket.EndUpdate();
  }
  EXPECT_EQ((std::vector<std::string>{"a:begin", "a:begin", "a:end", "a:end"}), g_Heard);

  g_Heard.clear();
  try {
    zel::bcb::CRedrawController<TUML::ScreenUpdaterCollection*> bracket(&updaters, false);
    zel::bcb::CRedrawController<TUML::ScreenUpdaterCollection*> later(&updaters, true);
    // A controller without a target accepts calls and does nothing.
    zel::bcb::CRedrawController<TUML::ScreenUpdaterCollection*> none(nullptr, false);
    none.EndUpdate();
    // Unwinding destroys the controllers, and the one that began its update logs the single end.
    throw std::runtime_error("left early");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ((std::vector<std::string>{"a:begin", "a:end"}), g_Heard);
}

TEST(MouseCursor, ShowsItsCursorForItsScopeAndPutsTheOldOneBack) {
  Screen->SetCursor(Controls::crCross);
  try {
    zel::bcb::CMouseCursor outer(Controls::crHourGlass);
    EXPECT_EQ(Controls::crHourGlass, Screen->GetCursor());
    {
      zel::bcb::CMouseCursor inner(Controls::crDefault);
      EXPECT_EQ(Controls::crDefault, Screen->GetCursor());
    }
    EXPECT_EQ(Controls::crHourGlass, Screen->GetCursor());
    // Thrown while outer is still in scope, so its destructor has to restore the cross during
    // unwinding.
    throw std::runtime_error("failed save");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Controls::crCross, Screen->GetCursor());
  // Screen is shared beyond this test, so the cross must not stay behind.
  Screen->SetCursor(Controls::crDefault);
}
