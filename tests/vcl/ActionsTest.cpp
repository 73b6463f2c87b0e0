// Actions: their properties reaching linked menu items, the order in which
// they run and update, automatic checks and groups.
#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtGui/QActionGroup>

#include <string>
#include <vector>

#include "ActnList.h"
#include "Forms.h"
#include "ImgList.h"
#include "Menus.h"
#include "tests/support/KeyInput.h"

namespace {

using Log = std::vector<std::string>;

using testsupport::S;

// Two items share one action: one takes over whatever the action has, the other sets its own
// caption after linking. Each property is followed separately, so the second item loses touch with
// the caption alone.
TEST(Action, PropertiesReachTheLinkedItemUnlessItSetItsOwn) {
  TActionList list(nullptr);
  TAction action(nullptr);
  action.SetActionList(&list);
  action.SetCaption("保存(&S)");
  // The text before the bar is the short hint and the text after it the long one; the status tip
  // of the Qt action shows the long part.
  action.SetHint("保存|プロジェクトを保存する");
  action.SetShortCut(ShortCut('S', TShiftState() << ssCtrl));
  TPopupMenu menu(nullptr);
  auto* linked = new TMenuItem(&menu);
  auto* own = new TMenuItem(&menu);
  menu.GetItems()->Add(linked);
  menu.GetItems()->Add(own);
  linked->SetAction(&action);
  own->SetAction(&action);
  // Taken over at linking.
  EXPECT_EQ(std::string(linked->GetCaption().c_str()), "保存(&S)");
  EXPECT_EQ(linked->GetShortCut(), action.GetShortCut());
  // An item that sets its caption after linking keeps it; the rest follows.
  own->SetCaption("名前を付けて保存(&A)");
  struct Step {
    const char* what;
    std::function<void()> change;
    std::function<bool(TMenuItem*)> follows;
  };
  // Each step changes one property of the action and tells how the change shows in an item, where
  // possible both in the item and in its Qt action. The steps build on one another: the action
  // stays disabled and hidden, and its last shortcut appears in the texts compared after the loop.
  const Step steps[] = {
      {"enabled", [&] { action.SetEnabled(false); }, [](TMenuItem* i) { return !i->GetEnabled() && !i->QtAction()->isEnabled(); }},
      {"checked", [&] { action.SetChecked(true); }, [](TMenuItem* i) { return i->GetChecked() && i->QtAction()->isChecked(); }},
      {"visible", [&] { action.SetVisible(false); }, [](TMenuItem* i) { return !i->GetVisible() && !i->QtAction()->isVisible(); }},
      {"hint", [&] { action.SetHint("上書き|上書き保存する"); },
       [](TMenuItem* i) { return S(i->QtAction()->statusTip()) == "上書き保存する"; }},
      {"image", [&] { action.SetImageIndex(2); }, [](TMenuItem* i) { return i->GetImageIndex() == 2; }},
      {"shortcut", [&] { action.SetShortCut(ShortCut(VK_F12, TShiftState() << ssShift << ssCtrl)); },
       [](TMenuItem* i) { return S(i->QtAction()->text()).find("\tShift+Ctrl+F12") != std::string::npos; }},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_TRUE(step.follows(linked)) << step.what;
    EXPECT_TRUE(step.follows(own)) << step.what;
  }
  action.SetCaption("上書き保存(&S)");
  // The Qt text is the caption, a tab and the shortcut. Only the part before the tab differs
  // between the two items.
  EXPECT_EQ(S(linked->QtAction()->text()), "上書き保存(&S)\tShift+Ctrl+F12");
  EXPECT_EQ(S(own->QtAction()->text()), "名前を付けて保存(&A)\tShift+Ctrl+F12");
  // An item given its own value keeps it while the action stays; once the
  // action comes to the same value, they go together again.
  linked->SetEnabled(true);
  // A change to another property must not carry the action's enabled state along to the item.
  action.SetVisible(true);
  EXPECT_TRUE(linked->GetEnabled());
  // Now both are true and the item follows again, which is why the false of the next line reaches
  // it.
  action.SetEnabled(true);
  action.SetEnabled(false);
  EXPECT_FALSE(linked->GetEnabled());
  EXPECT_FALSE(own->GetEnabled());
}

TEST(Action, AnEndedActionLeavesItsItemsWithTheirProperties) {
  TPopupMenu menu(nullptr);
  auto* item = new TMenuItem(&menu);
  menu.GetItems()->Add(item);
  auto* action = new TAction(nullptr);
  action->SetCaption("閉じる");
  item->SetAction(action);
  // The action is on the heap so that it can end while the item is still linked. The item must
  // drop its pointer to it, or the Click below would use a dead object.
  delete action;
  EXPECT_EQ(item->GetAction(), nullptr);
  EXPECT_EQ(std::string(item->GetCaption().c_str()), "閉じる");
  item->Click();  // nothing to run, and nothing breaks
}

// An action list and one action that log what runs.
struct LoggedList {
  Log log;
  TActionList list{nullptr};
  TAction action{nullptr};
  // The handlers capture this, so a fixture has to stay at the address where it was built.
  LoggedList() {
    action.SetActionList(&list);
    action.SetName("act");
    list.OnExecute = [this](TBasicAction* a, bool& handled) {
      log.push_back("list execute " + std::string(a->GetName().c_str()));
      // Setting handled ends the chain here, and the action's own handler is not called.
      handled = listHandles;
    };
    list.OnUpdate = [this](TBasicAction*, bool& handled) {
      log.push_back("list update");
      handled = listHandles;
    };
    action.OnExecute = [this](TObject* sender) {
      log.push_back(sender == &action ? "action execute" : "wrong sender");
      // The component is the item that set the action off. It is known only while the action
      // executes, so it has to be read inside the handler.
      log.push_back(action.GetActionComponent() ? std::string("from ") + action.GetActionComponent()->GetName().c_str()
                                                : "from nowhere");
    };
    action.OnUpdate = [this](TObject*) {
      log.push_back("action update");
      // Execute runs the update first, so a false here stops the execution that asked for it.
      action.SetEnabled(enabledByUpdate);
    };
  }
  bool listHandles = false;
  bool enabledByUpdate = true;
};

TEST(Action, ExecuteUpdatesFirstThenAsksTheListThenTheAction) {
  struct Case {
    const char* name;
    bool listHandles;
    bool enabled;
    bool ran;
    Log expected;
  };
  // When the list handles both calls, neither handler of the action runs, yet Execute still
  // returns true. When the update disables the action, Execute returns false before the list is
  // asked to execute, so the log ends after the updates.
  const Case cases[] = {
      {"list passes", false, true, true, {"list update", "action update", "list execute act", "action execute", "from nowhere"}},
      {"list handles", true, true, true, {"list update", "list execute act"}},
      {"disabled by its update", false, false, false, {"list update", "action update"}},
  };
  for (const Case& c : cases) {
    // A new fixture for each case, so that neither the log nor a disabled action carries over into
    // the next.
    LoggedList fixture;
    fixture.listHandles = c.listHandles;
    fixture.enabledByUpdate = c.enabled;
    EXPECT_EQ(fixture.action.Execute(), c.ran) << c.name;
    EXPECT_EQ(fixture.log, c.expected) << c.name;
  }
}

TEST(Action, AMenuItemRunsItsActionAsItsComponent) {
  LoggedList fixture;
  TPopupMenu menu(nullptr);
  auto* item = new TMenuItem(&menu);
  item->SetName("mitSave");
  menu.GetItems()->Add(item);
  item->SetAction(&fixture.action);
  item->Click();
  EXPECT_EQ(fixture.log, (Log{"list update", "action update", "list execute act", "action execute", "from mitSave"}));
  // Cleared once the click is over, so a later Execute from the program does not name an old item.
  EXPECT_EQ(fixture.action.GetActionComponent(), nullptr);
  // Its own OnClick wins over the action.
  fixture.log.clear();
  // The action is passed over entirely: not even its update appears in the log.
  item->OnClick = [&](TObject*) { fixture.log.push_back("own click"); };
  item->Click();
  EXPECT_EQ(fixture.log, (Log{"own click"}));
  // A disabled item runs nothing.
  item->SetEnabled(false);
  fixture.log.clear();
  item->Click();
  EXPECT_TRUE(fixture.log.empty());
}

// An update that finds no handler returns false, and TAction then disables itself if it has no
// OnExecute either. An action without a handler therefore shows as disabled in its menus.
TEST(Action, WithoutAnyHandlerATActionDisablesItselfAtItsUpdate) {
  TAction plain(nullptr);
  EXPECT_FALSE(plain.Update());
  EXPECT_FALSE(plain.GetEnabled());
  EXPECT_FALSE(plain.Execute());
  // An empty handler is enough; what counts is that one is assigned.
  plain.OnExecute = [](TObject*) {};
  // The first update left the action disabled. It is enabled by hand to show that the next update
  // leaves it so.
  plain.SetEnabled(true);
  plain.Update();
  EXPECT_TRUE(plain.GetEnabled());
  // The base class does not.
  TCustomAction custom(nullptr);
  custom.Update();
  EXPECT_TRUE(custom.GetEnabled());
}

TEST(Action, AutoCheckFlipsAndAGroupKeepsOneChecked) {
  TActionList list(nullptr);
  TPopupMenu menu(nullptr);
  std::vector<TAction*> actions;
  std::vector<TMenuItem*> items;
  for (int i = 0; i < 4; ++i) {
    auto* action = new TAction(&list);
    action->SetActionList(&list);
    // Needed although it does nothing: without a handler the update inside Execute would disable
    // the action, and no check would change.
    action->OnExecute = [](TObject*) {};
    action->SetAutoCheck(true);
    // Three in a group, the last alone.
    action->SetGroupIndex(i < 3 ? 1 : 0);
    auto* item = new TMenuItem(&menu);
    item->SetRadioItem(i < 3);
    menu.GetItems()->Add(item);
    item->SetAction(action);
    actions.push_back(action);
    items.push_back(item);
  }
  // Returns one mark for each action and on the way checks that the menu item and its Qt action
  // agree with it.
  const auto checks = [&] {
    std::string marks;
    for (std::size_t i = 0; i < actions.size(); ++i) {
      EXPECT_EQ(items[i]->GetChecked(), actions[i]->GetChecked());
      EXPECT_EQ(items[i]->QtAction()->isChecked(), actions[i]->GetChecked());
      marks += actions[i]->GetChecked() ? 'x' : '.';
    }
    return marks;
  };
  struct Step {
    int execute;
    const char* marks;
  };
  // Executing 1 twice leaves it checked, since a member of a group is not switched off by its own
  // execution. Action 3 has group index 0, so it flips on and off and leaves the others alone.
  // Executing 2 takes the check from 1.
  const Step steps[] = {{0, "x..."}, {1, ".x.."}, {1, ".x.."}, {3, ".x.x"}, {3, ".x.."}, {2, "..x."}};
  for (const Step& step : steps) {
    actions[static_cast<std::size_t>(step.execute)]->Execute();
    EXPECT_EQ(checks(), step.marks) << "after " << step.execute;
  }
  // The items of the group show bullets, the lone one a tick.
  EXPECT_TRUE(items[0]->QtAction()->actionGroup() && items[0]->QtAction()->actionGroup()->isExclusive());
  EXPECT_EQ(items[3]->QtAction()->actionGroup(), nullptr);
}

TEST(MenuItem, RadioItemsUncheckTheirGroupOnly) {
  TPopupMenu menu(nullptr);
  std::vector<TMenuItem*> items;
  const int groups[] = {1, 1, 2, 2};
  for (int group : groups) {
    auto* item = new TMenuItem(&menu);
    item->SetRadioItem(true);
    item->SetGroupIndex(group);
    menu.GetItems()->Add(item);
    items.push_back(item);
  }
  items[0]->SetChecked(true);
  items[2]->SetChecked(true);
  // Unchecks item 0, which shares group 1, and must leave item 2 of group 2 checked.
  items[1]->SetChecked(true);
  EXPECT_FALSE(items[0]->GetChecked());
  EXPECT_TRUE(items[1]->GetChecked());
  EXPECT_TRUE(items[2]->GetChecked());
  // A plain item is no part of any group.
  items[3]->SetRadioItem(false);
  // Item 3 still has group index 2, the same as item 2, but without the radio property the index
  // has no effect.
  items[3]->SetChecked(true);
  EXPECT_TRUE(items[2]->GetChecked());
}

TEST(ActionList, KeepsItsActionsInOrderAndLetsThemGo) {
  auto* list = new TActionList(nullptr);
  TImageList images(nullptr);
  list->SetImages(&images);
  TAction first(nullptr);
  TAction second(nullptr);
  first.SetActionList(list);
  second.SetActionList(list);
  EXPECT_EQ(list->GetActionCount(), 2);
  EXPECT_EQ(second.GetIndex(), 1);
  first.SetActionList(nullptr);
  // Indexes close up when an action leaves: the second moves from 1 to 0, and 1 is then out of
  // range.
  EXPECT_EQ(second.GetIndex(), 0);
  EXPECT_THROW(list->GetActions(1), EListError);
  // The actions outlive their list here, so the list must detach them as it ends; an action
  // without a list has index -1.
  delete list;
  EXPECT_EQ(second.GetActionList(), nullptr);
  EXPECT_EQ(second.GetIndex(), -1);
}

}  // namespace
