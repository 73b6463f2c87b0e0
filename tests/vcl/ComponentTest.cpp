#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Classes.h"

namespace {

// The probes' names by address: a component being built or destroyed is
// no longer a TProbe to dynamic_cast.
std::map<const TComponent*, std::string> g_Names;

// Records every notification it hears, and its own destruction.
class TProbe : public TComponent {
 public:
  TProbe(TComponent* owner, std::vector<std::string>* log, const char* tag)
      : TComponent((g_Names[this] = tag, owner)), m_Log(log) {}
  ~TProbe() override { m_Log->push_back("delete " + g_Names[this]); }

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    m_Log->push_back(g_Names[this] + (operation == opInsert ? " hears insert " : " hears remove ") +
                     g_Names[component]);
  }

 private:
  std::vector<std::string>* m_Log;
};

TEST(Component, OwnerDeletesItsComponentsLastFirst) {
  std::vector<std::string> log;
  auto* owner = new TProbe(nullptr, &log, "owner");
  new TProbe(owner, &log, "a");
  new TProbe(owner, &log, "b");
  EXPECT_EQ(owner->GetComponentCount(), 2);
  log.clear();
  delete owner;
  // The owner's own destructor body runs first; its components go from the
  // last, silently: the owner is going too.
  EXPECT_EQ(log, (std::vector<std::string>{"delete owner", "delete b", "delete a"}));
}

TEST(Component, InsertIsAnnouncedAndRemovalDetachesFromOwner) {
  std::vector<std::string> log;
  TProbe owner(nullptr, &log, "owner");
  auto* a = new TProbe(&owner, &log, "a");
  EXPECT_EQ(log.back(), "owner hears insert a");
  auto* b = new TProbe(&owner, &log, "b");
  EXPECT_EQ(b->GetComponentIndex(), 1);
  log.clear();
  delete a;
  // The owner hears of it and passes it on to the other components.
  EXPECT_EQ(log, (std::vector<std::string>{"delete a", "b hears remove a", "owner hears remove a"}));
  EXPECT_EQ(owner.GetComponentCount(), 1);
  EXPECT_EQ(owner.GetComponents(0), b);
  EXPECT_EQ(b->GetComponentIndex(), 0);
  EXPECT_THROW(owner.GetComponents(1), EListError);
}

TEST(Component, NamesAreUniqueIdentifiersFoundIgnoringCase) {
  TComponent owner(nullptr);
  auto* a = new TComponent(&owner);
  auto* b = new TComponent(&owner);
  a->SetName("btnOk");
  a->SetTag(7);
  EXPECT_EQ(owner.FindComponent("BTNOK"), a);
  EXPECT_EQ(owner.FindComponent("other"), nullptr);
  EXPECT_EQ(a->GetTag(), 7);
  // The tag is wide enough for an address.
  a->SetTag(reinterpret_cast<std::intptr_t>(&owner));
  EXPECT_EQ(reinterpret_cast<TComponent*>(a->GetTag()), &owner);
  EXPECT_THROW(b->SetName("BtnOK"), EComponentError);
  EXPECT_THROW(b->SetName("1st"), EComponentError);
  EXPECT_THROW(b->SetName("a b"), EComponentError);
  b->SetName("btnCancel");
  EXPECT_EQ(owner.FindComponent("btncancel"), b);
  // Renaming to the same name is no clash with itself.
  EXPECT_NO_THROW(a->SetName("btnOk"));
}

TEST(Component, FreeNotificationWorksAcrossOwnersAndBothWays) {
  std::vector<std::string> log;
  TProbe left(nullptr, &log, "left");
  auto* watched = new TProbe(nullptr, &log, "watched");
  left.FreeNotification(watched);
  log.clear();
  delete watched;
  EXPECT_EQ(log, (std::vector<std::string>{"delete watched", "left hears remove watched"}));

  // After RemoveFreeNotification nothing is heard.
  auto* other = new TProbe(nullptr, &log, "other");
  left.FreeNotification(other);
  left.RemoveFreeNotification(other);
  log.clear();
  delete other;
  EXPECT_EQ(log, (std::vector<std::string>{"delete other"}));
}

}  // namespace
