// Keys of actions as the layer dispatches them in an MDI frame: the active
// child's action lists, then the frame's own, then those of the forms it
// owns (its docked tool windows); the first enabled action runs, once.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QMenu>

#include <string>
#include <vector>

#include "ActnList.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "tests/support/KeyInput.h"

namespace {

using Log = std::vector<std::string>;

// An action in a list of its owner form, logging its runs under its name.
TAction* NewLoggedAction(TForm* owner, TActionList* list, const char* name, TShortCut key, bool* enabled, Log* log) {
  auto* action = new TAction(owner);
  action->SetActionList(list);
  action->SetShortCut(key);
  action->OnExecute = [log, name](TObject*) { log->push_back(name); };
  action->OnUpdate = [action, enabled](TObject*) { action->SetEnabled(*enabled); };
  return action;
}

TEdit* NewEdit(TWinControl* parent, TForm* owner, Log* log) {
  auto* edit = new TEdit(owner);
  edit->SetParent(parent);
  edit->SetBounds(4, 4, 80, 24);
  edit->OnKeyDown = [log](TObject*, Word& key, TShiftState) { log->push_back("edit " + std::to_string(key)); };
  return edit;
}

// The frame (action "frame"), a tool window it owns docked into a panel of
// it (action "tool"), and an MDI child (action "child"), all with one key.
class FrameKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->CreateForm(frame);
    frame->SetFormStyle(fsMDIForm);
    frame->SetBounds(0, 0, 640, 480);
    aclMain = new TActionList(frame);
    NewLoggedAction(frame, aclMain, "frame", key, &frameOn, &log);
    auto* site = new TPanel(frame);
    site->SetParent(frame);
    site->SetAlign(alLeft);
    site->SetWidth(150);
    tool = new TForm(frame);
    NewLoggedAction(tool, new TActionList(tool), "tool", key, &toolOn, &log);
    toolEdit = NewEdit(tool, tool, &log);
    tool->SetParent(site);
    tool->SetAlign(alClient);
    tool->SetVisible(true);
    frame->Show();
    child = new TForm(nullptr);
    child->SetFormStyle(fsMDIChild);
    NewLoggedAction(child, new TActionList(child), "child", key, &childOn, &log);
    childEdit = NewEdit(child, child, &log);
    child->Show();
  }
  void TearDown() override {
    delete child;
    delete frame;
  }

  const TShortCut key = ShortCut('S', TShiftState() << ssCtrl << ssAlt);
  Log log;
  bool frameOn = true;
  bool toolOn = true;
  bool childOn = true;
  TForm* frame = nullptr;
  TActionList* aclMain = nullptr;
  TForm* tool = nullptr;
  TForm* child = nullptr;
  TEdit* toolEdit = nullptr;
  TEdit* childEdit = nullptr;
};

TEST_F(FrameKeys, TheFirstEnabledActionInTheFramesOrderRunsOnce) {
  struct Case {
    const char* where;
    bool child, frame, tool;
    Log expected;
  };
  const Case cases[] = {
      {"tool", true, true, true, {"child"}},
      {"child", true, true, true, {"child"}},
      {"frame", true, true, true, {"child"}},
      // Without the child's: the frame's, not the docked tool window's.
      {"tool", false, true, true, {"frame"}},
      {"child", false, true, true, {"frame"}},
      {"tool", false, false, true, {"tool"}},
      {"child", false, false, true, {"tool"}},
      // No enabled action: nothing runs, the focused control has the key.
      {"tool", false, false, false, {"edit 83"}},
      {"child", false, false, false, {"edit 83"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.where) + (c.child ? " child" : "") + (c.frame ? " frame" : "") + (c.tool ? " tool" : ""));
    childOn = c.child;
    frameOn = c.frame;
    toolOn = c.tool;
    log.clear();
    QWidget* target = std::string(c.where) == "tool"    ? toolEdit->Widget()
                      : std::string(c.where) == "child" ? childEdit->Widget()
                                                        : frame->Widget();
    testsupport::SendKey(target, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(FrameKeys, OfSeveralActionsOfOneListWithTheKeyTheEnabledOneRuns) {
  childOn = frameOn = toolOn = false;
  const TShortCut options = ShortCut(VK_F1 + 9, TShiftState() << ssCtrl << ssShift);
  bool on[4] = {false, false, true, false};
  const char* names[4] = {"a", "b", "c", "d"};
  for (int i = 0; i < 4; ++i) NewLoggedAction(frame, aclMain, names[i], options, &on[i], &log);
  testsupport::SendKey(toolEdit->Widget(), Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(log, (Log{"c"}));
  // An action without OnExecute stays off and its rule is not asked: with
  // the others off, the key goes on to the edit box.
  log.clear();
  on[2] = false;
  int asked = 0;
  auto* waiting = new TAction(frame);
  waiting->SetActionList(aclMain);
  waiting->SetShortCut(options);
  waiting->OnUpdate = [&](TObject*) {
    ++asked;
    waiting->SetEnabled(true);
  };
  testsupport::SendKey(toolEdit->Widget(), Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(log, (Log{"edit 121"}));
  EXPECT_EQ(asked, 0);
  EXPECT_FALSE(waiting->GetEnabled());
}

// Two document windows with the same key (Ctrl+A: select all): the key
// runs the active one's action, whichever window has the focus.
TEST_F(FrameKeys, AChildsShortcutActsOnlyWhileTheChildIsActive) {
  frameOn = toolOn = false;
  const TShortCut selectAll = ShortCut('A', TShiftState() << ssCtrl);
  bool on = true;
  NewLoggedAction(child, new TActionList(child), "first", selectAll, &on, &log);
  auto* second = new TForm(nullptr);
  second->SetFormStyle(fsMDIChild);
  NewLoggedAction(second, new TActionList(second), "second", selectAll, &on, &log);
  TEdit* secondEdit = NewEdit(second, second, &log);
  second->Show();
  testsupport::SendKey(childEdit->Widget(), Qt::Key_A, Qt::ControlModifier);
  testsupport::SendKey(toolEdit->Widget(), Qt::Key_A, Qt::ControlModifier);
  child->Show();
  testsupport::SendKey(secondEdit->Widget(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(log, (Log{"second", "second", "first"}));
  delete second;
  log.clear();
  testsupport::SendKey(frame->Widget(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(log, (Log{"first"}));
}

TEST_F(FrameKeys, AMenuUpdatesItsItemsWhenItOpens) {
  auto* menu = new TMainMenu(frame);
  auto* mitFile = new TMenuItem(menu);
  mitFile->SetCaption("ファイル(&F)");
  menu->GetItems()->Add(mitFile);
  auto* save = new TMenuItem(menu);
  save->SetAction(aclMain->GetActions(0));
  mitFile->Add(save);
  // The item of an action still without OnExecute.
  auto* later = new TMenuItem(menu);
  auto* waiting = new TAction(frame);
  waiting->SetActionList(aclMain);
  waiting->OnUpdate = [](TObject*) { FAIL() << "asked without a handler"; };
  later->SetAction(waiting);
  mitFile->Add(later);
  frame->SetMenu(menu);
  frameOn = false;
  emit mitFile->QtSubMenu()->aboutToShow();
  EXPECT_FALSE(save->QtAction()->isEnabled());
  EXPECT_FALSE(later->QtAction()->isEnabled());
  frameOn = true;
  emit mitFile->QtSubMenu()->aboutToShow();
  EXPECT_TRUE(save->QtAction()->isEnabled());
  EXPECT_FALSE(later->QtAction()->isEnabled());
}

}  // namespace
