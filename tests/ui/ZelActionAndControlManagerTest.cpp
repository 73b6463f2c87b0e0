/*
 * Checks a manager that ties actions to controls: executing a tied action turns its control's
 * visibility over, and updating the action copies that visibility into its check mark. The fixture
 * forwards the events of two actions to the manager with the action as sender, and the tests read
 * the panels and the check marks afterwards. They also cover a pair set twice, an action without a
 * pair, a sender that is no action, and copies of the manager, whose pairs are separate while the
 * controls stay shared.
 */
#include <gtest/gtest.h>

#include "ActnList.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Menus.h"
#include "tests/support/LogCapture.h"
#include "ui/docking/ZelActionAndControlManager.h"

namespace {

using TUML::CZelActionAndControlManager;

// A form with two panels and two actions whose events go to the manager, as
// the main window forwards those of its tool-window actions.
class ActionManagerTest : public ::testing::Test {
 protected:
  ActionManagerTest() {
    for (TPanel* panel : {first, second}) {
      panel->SetParent(&form);
      panel->SetVisible(false);
    }
    for (TAction* action : {shown, other}) {
      action->OnUpdate = [this](TObject* sender) { manager.OnUpdate(sender); };
      action->OnExecute = [this](TObject* sender) { manager.OnExecute(sender); };
    }
  }

  // The form owns the panels and actions created below, so nothing here deletes them. It has to be
  // declared first, because their initialisers hand it over as the owner.
  TForm form{nullptr};
  TPanel* first = new TPanel(&form);
  TPanel* second = new TPanel(&form);
  TAction* shown = new TAction(&form);
  TAction* other = new TAction(&form);
  CZelActionAndControlManager manager;
};

TEST_F(ActionManagerTest, TheActionShowsItsControlAndTheCheckMarkFollowsAtTheUpdate) {
  manager.addMap(shown, first);
  struct Step {
    const char* what;
    bool execute;
    bool visible;
    bool checked;
  };
  // The mark lags until the next update: the first execute makes the panel visible while the mark
  // is still false.
  const Step steps[] = {
      {"update", false, false, false},  {"execute", true, true, false}, {"update", false, true, true},
      {"execute", true, false, true},   {"update", false, false, false},
  };
  for (const Step& step : steps) {
    if (step.execute)
      shown->Execute();
    else
      shown->Update();
    EXPECT_EQ(first->GetVisible(), step.visible) << step.what;
    EXPECT_EQ(shown->GetChecked(), step.checked) << step.what;
  }
  EXPECT_FALSE(second->GetVisible());
}

TEST_F(ActionManagerTest, APairIsReplacedAndAnUnpairedActionChangesNothing) {
  manager.addMap(shown, first);
  manager.addMap(shown, second);
  EXPECT_EQ(manager.getControl(shown), second);
  shown->Execute();
  EXPECT_FALSE(first->GetVisible());
  EXPECT_TRUE(second->GetVisible());
  EXPECT_EQ(manager.getControl(other), nullptr);
  other->SetChecked(true);
  other->Execute();
  other->Update();
  EXPECT_TRUE(other->GetChecked());
  EXPECT_FALSE(first->GetVisible());
}

TEST_F(ActionManagerTest, ASenderThatIsNoActionIsLoggedAndChangesNothing) {
  manager.addMap(shown, first);
  TMenuItem item(nullptr);
  testsupport::LogCapture log;
  manager.OnExecute(&item);
  manager.OnUpdate(&item);
  EXPECT_FALSE(first->GetVisible());
  EXPECT_TRUE(log.Has("ZelActionAndControlManager.cpp("));
  EXPECT_TRUE(log.Has("CZelActionAndControlManager::OnExecute: act == NULL ##############################"));
  // The text may occur only once, so OnUpdate with the same sender says nothing.
  EXPECT_EQ(log.Text().find("act == NULL", log.Text().find("act == NULL") + 1), std::string::npos);
}

TEST_F(ActionManagerTest, ACopyActsOnTheSameControlsButKeepsItsOwnPairs) {
  manager.addMap(shown, first);
  CZelActionAndControlManager copy(manager);
  copy.addMap(other, second);
  EXPECT_EQ(copy.getControl(shown), first);
  EXPECT_EQ(manager.getControl(other), nullptr);
  copy.OnExecute(shown);
  EXPECT_TRUE(first->GetVisible());
  CZelActionAndControlManager assigned;
  assigned.addMap(other, first);
  assigned = copy;
  EXPECT_EQ(assigned.getControl(other), second);
  const CZelActionAndControlManager& same = assigned;
  // Assigning the object to itself through a reference must keep its pairs.
  assigned = same;
  EXPECT_EQ(assigned.getControl(shown), first);
}

}  // namespace
