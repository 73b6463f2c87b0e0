// Menus as the user meets them: the bar above a form, keys and
// accelerators, popup menus at a right click, merged menus.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <string>
#include <vector>

#include "ActnList.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "dialogs/ModalHook.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"

namespace {

using Log = std::vector<std::string>;

using testsupport::S;
// Adds an AnsiString overload to the S brought in above, so captions and shortcut texts compare as
// std::string just like the texts of Qt actions.
std::string S(const AnsiString& text) { return text.c_str(); }
using testsupport::SendKey;

// The click handler keeps the two pointers, not copies: the log must outlive the item, and the
// caption should be a string literal. What it logs is the caption as passed, with its "&". Without
// a log the item gets no handler.
TMenuItem* NewItem(TMenuItem* parent, const char* caption, Log* log = nullptr) {
  auto* item = new TMenuItem(parent);
  item->SetCaption(caption);
  if (log) item->OnClick = [log, caption](TObject*) { log->push_back(caption); };
  parent->Add(item);
  return item;
}

// A form with a main menu: File (New, -, Exit) and Edit (Copy).
class MainMenuTest : public ::testing::Test {
 protected:
  // The menu is filled and attached before the form is shown, and the pending messages are then
  // processed, so the tests find the bar laid out and can ask it for the places of its items.
  void SetUp() override {
    form.SetBounds(0, 0, 400, 300);
    mitFile = NewItem(menu->GetItems(), "ファイル(&F)");
    mitNew = NewItem(mitFile, "新規(&N)", &log);
    mitNew->SetShortCut(ShortCut('N', TShiftState() << ssCtrl));
    NewItem(mitFile, "-");
    mitExit = NewItem(mitFile, "終了(&X)", &log);
    mitEdit = NewItem(menu->GetItems(), "編集(&E)");
    mitCopy = NewItem(mitEdit, "コピー(&C)", &log);
    form.SetMenu(menu);
    edit = new TEdit(&form);
    edit->SetParent(&form);
    edit->SetBounds(10, 10, 100, 24);
    // Logs the virtual key code of a key that gets through to the edit box. A shortcut that took
    // the key leaves no such entry, which is how the tests tell the two paths apart.
    edit->OnKeyDown = [this](TObject*, Word& key, TShiftState) { log.push_back("edit key " + std::to_string(key)); };
    form.Show();
    Application->ProcessMessages();
  }
  // Searched anew at each call, so the result follows the form's present state; it is null when
  // the form has no bar widget.
  QMenuBar* Bar() const { return form.Widget()->findChild<QMenuBar*>(); }

  // Declared before the form, so it is destroyed after it: the items' click handlers hold a
  // pointer to this log.
  Log log;
  TForm form{nullptr};
  // Owned by the form, which frees it. The initializer takes the form's address, so the form has
  // to be declared first.
  TMainMenu* menu = new TMainMenu(&form);
  TMenuItem* mitFile = nullptr;
  TMenuItem* mitNew = nullptr;
  TMenuItem* mitExit = nullptr;
  TMenuItem* mitEdit = nullptr;
  TMenuItem* mitCopy = nullptr;
  TEdit* edit = nullptr;
};

TEST_F(MainMenuTest, TheBarStandsAboveTheClientArea) {
  QMenuBar* bar = Bar();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->isVisible());
  const int barHeight = bar->height();
  EXPECT_GT(barHeight, 10);
  // The form keeps its height of 300 and the bar is taken out of the client area, not added to the
  // window.
  EXPECT_EQ(form.GetClientHeight(), form.GetHeight() - barHeight);
  // Client coordinates start below the bar.
  EXPECT_EQ(edit->Widget()->mapTo(form.Widget(), QPoint(0, 0)), QPoint(10, 10 + barHeight));
  EXPECT_EQ(form.ClientToScreen(TPoint(0, 0)).y, form.Widget()->mapToGlobal(QPoint(0, barHeight)).y());
  // Setting the client height makes room for the bar.
  form.SetClientHeight(200);
  // The other way round: the client height is what was asked for, and the window grows by the
  // height of the bar.
  EXPECT_EQ(form.GetHeight(), 200 + barHeight);
  // The bar shows the top items.
  std::vector<std::string> texts;
  for (QAction* action : bar->actions()) texts.push_back(S(action->text()));
  EXPECT_EQ(texts, (std::vector<std::string>{"ファイル(&F)", "編集(&E)"}));
  // Without a menu the client area takes the whole window again.
  form.SetMenu(nullptr);
  // The pointer from the start of the test is still used here, so taking the menu away has to hide
  // the bar widget and not destroy it.
  EXPECT_FALSE(bar->isVisible());
  EXPECT_EQ(form.GetClientHeight(), form.GetHeight());
  EXPECT_EQ(edit->Widget()->mapTo(form.Widget(), QPoint(0, 0)), QPoint(10, 10));
}

TEST_F(MainMenuTest, ClickingTheBarAndAnEntryRunsTheEntry) {
  QMenuBar* bar = Bar();
  testsupport::Click(bar, bar->actionGeometry(mitFile->QtAction()).center());
  QMenu* file = mitFile->QtAction()->menu();
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(file->isVisible());
  // The separator is one.
  ASSERT_EQ(file->actions().size(), 3);
  EXPECT_TRUE(file->actions()[1]->isSeparator());
  // Qt shows what follows the tab as the shortcut column; the caption itself stays in front of it.
  EXPECT_EQ(S(file->actions()[0]->text()), "新規(&N)\tCtrl+N");
  testsupport::Click(file, file->actionGeometry(mitExit->QtAction()).center());
  EXPECT_FALSE(file->isVisible());
  // The click comes once the menu has closed.
  EXPECT_TRUE(log.empty());
  // The click is queued when the menu closes, so it takes one more round of events before the
  // handler writes to the log.
  QCoreApplication::processEvents();
  EXPECT_EQ(log, (Log{"終了(&X)"}));
}

TEST_F(MainMenuTest, TheAcceleratorOfAnOpenMenuRunsItsEntry) {
  // For the top item just the key is checked: the "&F" in its caption stands for Alt+F. Running an
  // entry by its letter is tried on the Edit menu below.
  EXPECT_EQ(QKeySequence::mnemonic(mitFile->QtAction()->text()), QKeySequence(Qt::ALT | Qt::Key_F));
  QMenu* editMenu = mitEdit->QtAction()->menu();
  editMenu->popup(QPoint(0, 0));
  // Inside an open menu the bare letter is enough, with no Alt, so the key goes straight to the
  // menu widget.
  SendKey(editMenu, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
  QCoreApplication::processEvents();
  EXPECT_EQ(log, (Log{"コピー(&C)"}));
}

TEST_F(MainMenuTest, ShortcutsRunBeforeTheFocusedControlHearsTheKey) {
  TActionList list(&form);
  auto* action = new TAction(&form);
  action->SetActionList(&list);
  action->SetShortCut(ShortCut(VK_DELETE, TShiftState()));
  bool enabled = true;
  // The update runs as the key is looked up, so the value a case has put in "enabled" decides
  // whether the action takes that key.
  action->OnUpdate = [&](TObject*) { action->SetEnabled(enabled); };
  action->OnExecute = [&](TObject*) { log.push_back("action"); };
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    bool enabled;
    Log expected;
  };
  const Case cases[] = {
      // The menu item's key, at once and without reaching the edit box.
      {Qt::Key_N, Qt::ControlModifier, true, {"新規(&N)"}},
      // The action list's key.
      {Qt::Key_Delete, Qt::NoModifier, true, {"action"}},
      // Disabled by its update: the key goes on to the edit box.
      {Qt::Key_Delete, Qt::NoModifier, false, {"edit key 46"}},
      // No shortcut at all.
      {Qt::Key_M, Qt::ControlModifier, true, {"edit key 77"}},
  };
  // The codes in the expected texts are virtual keys: 46 is VK_DELETE and 77 is 'M'. The flag has
  // to be set before the key is sent, because the action's update reads it at that moment.
  for (const Case& c : cases) {
    log.clear();
    enabled = c.enabled;
    SendKey(edit->Widget(), c.key, c.modifiers);
    EXPECT_EQ(log, c.expected) << c.key;
  }
  // A menu item that is disabled runs nothing and leaves the key to the
  // edit box, as a disabled action does.
  log.clear();
  // Done after the loop, since its first case needs this item enabled.
  mitNew->SetEnabled(false);
  SendKey(edit->Widget(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(log, (Log{"edit key 78"}));
}

TEST_F(MainMenuTest, TheMainFormsShortcutsWorkFromOtherWindows) {
  // The first form made through CreateForm becomes the main form. The fixture's form was
  // constructed directly, so it does not hold that place.
  TForm* main = nullptr;
  Application->CreateForm(main);
  ASSERT_EQ(Application->GetMainForm(), main);
  auto* mainMenu = new TMainMenu(main);
  auto* item = NewItem(mainMenu->GetItems(), "保存(&S)", &log);
  item->SetShortCut(ShortCut('S', TShiftState() << ssCtrl));
  main->SetMenu(mainMenu);
  // The key goes to the edit box of the fixture's form. That form's own menu has no Ctrl+S, so the
  // search has to go on to the main form's menu.
  SendKey(edit->Widget(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(log, (Log{"保存(&S)"}));
  // Application owns this form, so it would outlive the test, while its item points to the
  // fixture's log. Deleting it also keeps it from staying the main form for later tests.
  delete main;
}

TEST_F(MainMenuTest, AMergedMenuJoinsTheBarByGroup) {
  // Groups of the frame: File 0, Edit 0, then Window 5 and Help 7.
  TMenuItem* mitWindow = NewItem(menu->GetItems(), "ウィンドウ(&W)");
  mitWindow->SetGroupIndex(5);
  NewItem(menu->GetItems(), "ヘルプ(&H)")->SetGroupIndex(7);
  TMainMenu child(nullptr);
  NewItem(child.GetItems(), "図(&D)")->SetGroupIndex(3);
  TMenuItem* childWindow = NewItem(child.GetItems(), "子ウィンドウ(&W)");
  childWindow->SetGroupIndex(5);
  TMenuItem* zoom = NewItem(childWindow, "拡大(&Z)", &log);
  // VK_ADD is the plus key of the numeric pad. The Qt::Key_Plus sent below has to arrive as this
  // code for the shortcut to match.
  zoom->SetShortCut(ShortCut(VK_ADD, TShiftState() << ssCtrl));
  // Reads the actions afresh at each call, because merging and unmerging change what the bar
  // shows.
  const auto bar = [&] {
    std::vector<std::string> texts;
    for (QAction* action : Bar()->actions()) texts.push_back(S(action->text()));
    return texts;
  };
  // Group 3 is new to the frame and goes between 0 and 5. Group 5 exists in both menus, so the
  // child's window item takes the place of the frame's. Group 7 exists in the frame alone and
  // stays.
  menu->Merge(&child);
  EXPECT_EQ(bar(), (std::vector<std::string>{"ファイル(&F)", "編集(&E)", "図(&D)", "子ウィンドウ(&W)", "ヘルプ(&H)"}));
  // The merged menu's keys work through the frame's.
  SendKey(edit->Widget(), Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(log, (Log{"拡大(&Z)"}));
  // Items the child adds later show at once.
  NewItem(child.GetItems(), "表示(&V)")->SetGroupIndex(6);
  // Five items were showing, and the new one of group 6 matches none of the frame's groups, so it
  // is added and replaces nothing.
  EXPECT_EQ(bar().size(), 6u);
  // The frame's own window item, hidden by the child's group 5, has to come back.
  menu->Unmerge(&child);
  EXPECT_EQ(bar(), (std::vector<std::string>{"ファイル(&F)", "編集(&E)", "ウィンドウ(&W)", "ヘルプ(&H)"}));
  // A merged menu that ends leaves the frame's own bar.
  auto* gone = new TMainMenu(nullptr);
  NewItem(gone->GetItems(), "一時(&T)")->SetGroupIndex(7);
  // Group 7 is also the group of the help item, so the last place on the bar shows which menu is
  // in force.
  menu->Merge(gone);
  EXPECT_EQ(bar().back(), "一時(&T)");
  // Deleted while still merged: the frame has to drop its pointer by itself, as no Unmerge is
  // called.
  delete gone;
  EXPECT_EQ(menu->GetMerged(), nullptr);
  EXPECT_EQ(bar().back(), "ヘルプ(&H)");
}

TEST(MenuItem, KeepsItsSubItemsInOrder) {
  // Owns the root and the items made directly with it. Those made by NewItem belong to their
  // parent item, which matters for the component counts at the end.
  TComponent owner(nullptr);
  auto* root = new TMenuItem(&owner);
  TMenuItem* a = NewItem(root, "A");
  TMenuItem* c = NewItem(root, "C");
  auto* b = new TMenuItem(&owner);
  b->SetCaption("B");
  // The order becomes A, B, C, so C moves from index 1 to 2.
  root->Insert(1, b);
  EXPECT_EQ(root->IndexOf(b), 1);
  EXPECT_EQ(c->GetMenuIndex(), 2);
  EXPECT_THROW(root->Insert(0, b), EMenuError);       // has a parent already
  EXPECT_THROW(b->Add(root), EMenuError);              // would contain itself
  // With three sub-items, 9 is past the end. The item was constructed before the refusal and stays
  // with the owner, so it still counts among the owner's components below.
  EXPECT_THROW(root->Insert(9, new TMenuItem(&owner)), EMenuError);
  // Valid indexes are 0 to 2; the count itself is already out of range.
  EXPECT_THROW(root->GetItems(3), EMenuError);
  // Delete takes the item out without freeing it.
  root->Delete(0);
  EXPECT_EQ(a->GetParent(), nullptr);
  EXPECT_EQ(root->GetCount(), 2);
  root->Remove(c);
  // It was taken out a line before, so it is no longer a sub-item, though the object itself still
  // exists.
  EXPECT_THROW(root->Remove(c), EMenuError);
  // A group index never falls below an earlier sibling's.
  root->Add(c);
  b->SetGroupIndex(4);
  // B now stands before C, so raising B to 4 lifts C from 0 to 4 as well. Setting C back to 2
  // would break the rising order and is refused.
  EXPECT_EQ(c->GetGroupIndex(), 4);
  EXPECT_THROW(c->SetGroupIndex(2), EMenuError);
  // Clear frees the sub-items, and they theirs, whoever owns them.
  NewItem(b, "B1");
  // Counts the root, B and the item left from the refused insert, three in all. C belongs to the
  // root and B1 to B, so neither is in this number.
  const int before = owner.GetComponentCount();
  root->Clear();
  EXPECT_EQ(root->GetCount(), 0);
  EXPECT_EQ(owner.GetComponentCount(), before - 1);  // b
}

TEST(MenuItem, CaptionsWithoutAcceleratorGetOneWhenTheMenuSaysSo) {
  TPopupMenu menu(nullptr);
  // Traced in order: Open takes O and Print has its own P, so Options falls through to T. Close
  // takes C, and Pause, with P gone, takes A. The Japanese caption has no letter to offer and
  // stays as it is.
  for (const char* caption : {"Open", "&Print", "Options", "Close", "-", "日本語", "Pause"}) NewItem(menu.GetItems(), caption);
  const auto shown = [&] {
    std::vector<std::string> texts;
    for (QAction* action : menu.QtMenu()->actions())
      if (!action->isSeparator()) texts.push_back(S(action->text()));
    return texts;
  };
  // Automatic by default: each takes the first letter no sibling has.
  EXPECT_EQ(shown(), (std::vector<std::string>{"&Open", "&Print", "Op&tions", "&Close", "日本語", "P&ause"}));
  // Takes back the accelerators that were added, while the one written in "&Print" stays.
  menu.SetAutoHotkeys(maManual);
  EXPECT_EQ(shown(), (std::vector<std::string>{"Open", "&Print", "Options", "Close", "日本語", "Pause"}));
  // An item decides for its own sub-items.
  TMenuItem* sub = NewItem(menu.GetItems(), "Sub");
  // The menu is manual by now, so the accelerator on Zoom can come from this item's own setting
  // alone.
  sub->SetAutoHotkeys(maAutomatic);
  NewItem(sub, "Zoom");
  EXPECT_EQ(S(sub->GetItems(0)->QtAction()->text()), "&Zoom");
  // The accelerator is put into the text shown by Qt; the caption that the program reads back is
  // unchanged.
  EXPECT_EQ(S(sub->GetItems(0)->GetCaption()), "Zoom");
}

TEST(ShortCut, ReadsAndWritesAsMenusShowIt) {
  struct Case {
    TShortCut shortCut;
    const char* text;
  };
  // The modifiers are written in the order Shift, Ctrl, Alt, whatever the order in the set. VK_F1
  // is 0x70, so adding 9 gives F10, and 0x73 is F4.
  const Case cases[] = {
      {ShortCut('N', TShiftState() << ssCtrl), "Ctrl+N"},
      {ShortCut('S', TShiftState() << ssCtrl << ssAlt), "Ctrl+Alt+S"},
      {ShortCut(VK_F1 + 9, TShiftState() << ssCtrl << ssShift), "Shift+Ctrl+F10"},
      {ShortCut(0x73, TShiftState() << ssCtrl), "Ctrl+F4"},
      {ShortCut(VK_DELETE, TShiftState()), "Del"},
      {ShortCut(VK_PRIOR, TShiftState() << ssShift), "Shift+PgUp"},
      {ShortCut('0', TShiftState()), "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(S(ShortCutToText(c.shortCut)), c.text);
    EXPECT_EQ(TextToShortCut(c.text), c.shortCut) << c.text;
  }
  // Reading is more lenient than writing: small letters and another order of the modifiers give
  // the same shortcut.
  EXPECT_EQ(TextToShortCut("ctrl+shift+f10"), ShortCut(VK_F1 + 9, TShiftState() << ssCtrl << ssShift));
  // A text without a known key gives no shortcut at all, not one made of the modifier alone.
  EXPECT_EQ(TextToShortCut("Ctrl+"), scNone);
  EXPECT_EQ(TextToShortCut("Ctrl+Nope"), scNone);
  EXPECT_EQ(S(ShortCutToText(scNone)), "");
  // Mouse buttons held do not count.
  EXPECT_EQ(ShortCut('A', TShiftState() << ssLeft), TShortCut('A'));
  Word key = 0;
  TShiftState shift;
  // Splits a shortcut back into key and modifiers, which come out through the last two arguments.
  ShortCutToKey(ShortCut('Z', TShiftState() << ssAlt), key, shift);
  EXPECT_EQ(key, 'Z');
  EXPECT_EQ(shift, TShiftState() << ssAlt);
}

// A right click on a control with a popup menu, answered by the hook.
class PopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.SetBounds(100, 100, 300, 200);
    panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(20, 30, 150, 100);
    // Logging here shows when the menu opens relative to the clicks, and the comparison checks
    // that the menu passes itself as sender.
    popup->OnPopup = [this](TObject* sender) { log.push_back(sender == popup ? "popup" : "wrong sender"); };
    mitCut = NewItem(popup->GetItems(), "切り取り(&T)", &log);
    mitOff = NewItem(popup->GetItems(), "無効(&D)", &log);
    mitOff->SetEnabled(false);
    mitSub = NewItem(popup->GetItems(), "その他(&O)");
    mitDeep = NewItem(mitSub, "奥(&I)", &log);
    panel->SetPopupMenu(popup);
    form.Show();
    Application->ProcessMessages();
    // Stands in for the user, so no menu blocks the test. It keeps a copy of the request for later
    // checks and reads "answer" at the moment of the call, so a test can choose the item after
    // SetUp.
    previous = Vcl::SetModalHook([this](Vcl::TModalRequest& request) {
      requests.push_back(request);
      request.Item = answer;
      return 0;
    });
  }
  // The hook captures this fixture, so it has to be replaced before the fixture is destroyed.
  void TearDown() override { Vcl::SetModalHook(previous); }
  // The event is sent straight to the control's widget, with the point in both local and screen
  // coordinates. Events are then processed so that a queued click reaches the log before the test
  // looks at it.
  void RightClick(TControl* control, QPoint at) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, control->Widget()->mapToGlobal(at));
    QCoreApplication::sendEvent(control->Widget(), &event);
    QCoreApplication::processEvents();
  }

  Log log;
  TForm form{nullptr};
  TPanel* panel = nullptr;
  TPopupMenu* popup = new TPopupMenu(&form);
  TMenuItem* mitCut = nullptr;
  TMenuItem* mitOff = nullptr;
  TMenuItem* mitSub = nullptr;
  TMenuItem* mitDeep = nullptr;
  // The item the hook reports as picked; null means that the user closed the menu without a
  // choice.
  TMenuItem* answer = nullptr;
  std::vector<Vcl::TModalRequest> requests;
  Vcl::TModalHook previous;
};

TEST_F(PopupTest, ARightClickOpensTheMenuAndTheHookPicksTheItem) {
  struct Case {
    const char* name;
    TMenuItem* pick;
    Log expected;
  };
  const Case cases[] = {
      {"an entry", mitCut, {"popup", "切り取り(&T)"}},
      {"an entry of a submenu", mitDeep, {"popup", "奥(&I)"}},
      {"a disabled entry", mitOff, {"popup"}},
      {"a submenu itself", mitSub, {"popup"}},
      {"nothing", nullptr, {"popup"}},
  };
  // The cases share one form, so both records are emptied first. The menu opens in each case, but
  // a disabled entry, a submenu's own entry or no pick adds nothing after "popup".
  for (const Case& c : cases) {
    log.clear();
    requests.clear();
    answer = c.pick;
    RightClick(panel, QPoint(7, 9));
    EXPECT_EQ(log, c.expected) << c.name;
    // An assertion that stops the test, because the lines below read the first request.
    ASSERT_EQ(requests.size(), 1u) << c.name;
    EXPECT_EQ(requests[0].Kind, Vcl::TModalRequest::mkPopupMenu);
    EXPECT_EQ(requests[0].Source, popup);
    const QPoint global = panel->Widget()->mapToGlobal(QPoint(7, 9));
    EXPECT_EQ(requests[0].X, global.x());
    EXPECT_EQ(requests[0].Y, global.y());
    EXPECT_EQ(popup->GetPopupComponent(), panel);
  }
}

TEST_F(PopupTest, AControlWithoutAMenuLeavesTheClickToItsParent) {
  auto* inner = new TPanel(&form);
  inner->SetParent(panel);
  inner->SetBounds(5, 5, 40, 40);
  answer = mitCut;
  RightClick(inner, QPoint(3, 3));
  EXPECT_EQ(log, (Log{"popup", "切り取り(&T)"}));
  // The component reported is the panel whose menu was used, not the inner panel that was clicked.
  EXPECT_EQ(popup->GetPopupComponent(), panel);
  // A handler of OnContextPopup may take the click for itself.
  log.clear();
  panel->OnContextPopup = [this](TObject*, TPoint, bool& handled) {
    log.push_back("handled");
    handled = true;
  };
  // "popup" is missing from the log, so the handler is asked before the menu starts to open.
  RightClick(panel, QPoint(3, 3));
  EXPECT_EQ(log, (Log{"handled"}));
  // Without AutoPopup the menu opens only when asked.
  panel->OnContextPopup = nullptr;
  // The handler is gone by now, so this setting alone keeps the menu shut.
  popup->SetAutoPopup(false);
  log.clear();
  RightClick(panel, QPoint(3, 3));
  EXPECT_TRUE(log.empty());
}

TEST_F(PopupTest, TheItemsActionsAreUpdatedBeforeTheUserSeesThem) {
  TAction action(nullptr);
  // The entry is enabled until the menu opens and this handler switches its action off, so the
  // order of update and pick decides the result.
  action.OnUpdate = [&](TObject*) {
    log.push_back("update");
    action.SetEnabled(false);
  };
  action.OnExecute = [&](TObject*) { log.push_back("execute"); };
  mitCut->SetAction(&action);
  answer = mitCut;
  RightClick(panel, QPoint(3, 3));
  // Disabled by its update as the menu opened: the pick runs nothing.
  EXPECT_EQ(log, (Log{"popup", "update"}));
}

TEST_F(PopupTest, APopupMenusShortcutsWorkInItsControl) {
  auto* edit = new TEdit(&form);
  edit->SetParent(panel);
  edit->SetBounds(5, 5, 60, 24);
  mitCut->SetShortCut(ShortCut('X', TShiftState() << ssCtrl));
  edit->SetFocus();
  // The edit box has no menu of its own, so the key is looked up in the menu of the panel around
  // it. The menu never opens, hence no "popup" in the log.
  SendKey(edit->Widget(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(log, (Log{"切り取り(&T)"}));
}

}  // namespace
