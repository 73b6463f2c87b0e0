// Tool bars in rows, their buttons with actions and tips, the status bar
// that shows the application's hint.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QHelpEvent>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include <string>
#include <vector>

#include "ActnList.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "ImgList.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"

namespace {

using testsupport::S;
std::string Bytes(const AnsiString& text) { return text.c_str(); }

// A button of the bar: 'B' a button, 'S' a separator; hidden or ending its row.
struct WantedButton {
  char kind;
  bool visible = true;
  bool wrap = false;
};

TToolButton* AddButton(TToolBar* bar, const WantedButton& wanted) {
  auto* button = new TToolButton(bar);
  if (wanted.kind == 'S') button->SetStyle(tbsSeparator);
  button->SetWrap(wanted.wrap);
  button->SetVisible(wanted.visible);
  button->SetParent(bar);
  return button;
}

TEST(ToolBar, ButtonsLieInRowsThatAButtonWithWrapEnds) {
  struct Case {
    const char* what;
    std::vector<WantedButton> buttons;
    // Left and top of each button, hidden ones included (where they were left).
    std::vector<std::pair<int, int>> places;
    int rows;
  };
  const WantedButton B{'B'};
  const WantedButton S{'S'};
  const WantedButton hidden{'B', false};
  const WantedButton wrapS{'S', true, true};
  const WantedButton wrapB{'B', true, true};
  // Indent 5, edge lines 2 pixels high at the top and the bottom.
  const Case cases[] = {
      {"one row", {B, B, S, B}, {{5, 2}, {28, 2}, {51, 2}, {59, 2}}, 1},
      {"a separator ends the first row", {B, B, wrapS, B, B}, {{5, 2}, {28, 2}, {51, 2}, {5, 24}, {28, 24}}, 2},
      {"a hidden button leaves no gap", {B, hidden, B, wrapB, B}, {{5, 2}, {0, 0}, {28, 2}, {51, 2}, {5, 24}}, 2},
      {"a hidden button does not end a row", {B, {'B', false, true}, B}, {{5, 2}, {0, 0}, {28, 2}}, 1},
      {"the last one wraps", {B, wrapB}, {{5, 2}, {28, 2}}, 1},
      {"three rows", {wrapB, wrapB, B}, {{5, 2}, {5, 24}, {5, 46}}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TForm form(nullptr);
    form.SetBounds(0, 0, 400, 300);
    auto* bar = new TToolBar(&form);
    bar->SetParent(&form);
    bar->SetEdgeBorders(TEdgeBorders() << ebTop << ebBottom);
    bar->SetIndent(5);
    bar->SetAutoSize(true);
    std::vector<TToolButton*> buttons;
    for (const WantedButton& wanted : c.buttons) buttons.push_back(AddButton(bar, wanted));
    EXPECT_EQ(bar->GetRowCount(), c.rows);
    EXPECT_EQ(bar->GetHeight(), c.rows * 22 + 4);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      if (!buttons[i]->GetVisible()) continue;
      EXPECT_EQ(std::make_pair(buttons[i]->GetLeft(), buttons[i]->GetTop()), c.places[i]) << i;
      EXPECT_EQ(buttons[i]->GetHeight(), 22);
      EXPECT_EQ(buttons[i]->GetWidth(), c.buttons[i].kind == 'S' ? 8 : 23);
    }
  }
}

TEST(ToolBar, ShowingAndHidingButtonsLaysTheBarOutAgain) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 300);
  auto* bar = new TToolBar(&form);
  bar->SetParent(&form);
  bar->SetAutoSize(true);
  // Only a top edge by default.
  TToolButton* first = AddButton(bar, {'B', true, true});
  TToolButton* second = AddButton(bar, {'B'});
  EXPECT_EQ(bar->GetHeight(), 2 * 22 + 2);
  EXPECT_EQ(second->GetTop(), 24);
  first->SetVisible(false);
  EXPECT_EQ(bar->GetHeight(), 22 + 2);
  EXPECT_EQ(std::make_pair(second->GetLeft(), second->GetTop()), std::make_pair(0, 2));
  // Aligned at the top: what lies below moves with its height.
  auto* below = new TPanel(&form);
  below->SetParent(&form);
  below->SetAlign(alClient);
  first->SetVisible(true);
  EXPECT_EQ(below->GetTop(), bar->GetHeight());
  // Without AutoSize the bar keeps its height.
  bar->SetAutoSize(false);
  first->SetWrap(false);
  EXPECT_EQ(bar->GetHeight(), 2 * 22 + 2);
  EXPECT_EQ(bar->GetRowCount(), 1);
}

// Two 16 x 16 pictures: red and blue.
void FillTwoImages(TImageList& images) {
  TBitmap strip;
  strip.SetSize(32, 16);
  strip.GetCanvas()->GetBrush()->SetColor(clRed);
  strip.GetCanvas()->FillRect(TRect(0, 0, 16, 16));
  strip.GetCanvas()->GetBrush()->SetColor(clBlue);
  strip.GetCanvas()->FillRect(TRect(16, 0, 32, 16));
  images.AddMasked(&strip, clFuchsia);
}

TEST(ToolButton, FollowsItsActionAndRunsIt) {
  TImageList images(nullptr);
  FillTwoImages(images);
  TForm form(nullptr);
  auto* bar = new TToolBar(&form);
  bar->SetParent(&form);
  bar->SetImages(&images);
  TActionList list(&form);
  auto* action = new TAction(&form);
  action->SetActionList(&list);
  action->SetHint("保存|プロジェクトを保存する");
  action->SetImageIndex(1);
  action->SetShortCut(ShortCut('S', TShiftState() << ssCtrl << ssAlt));
  int runs = 0;
  action->OnExecute = [&](TObject*) { ++runs; };
  TToolButton* button = AddButton(bar, {'B'});
  button->SetAction(action);
  auto* qbutton = static_cast<QToolButton*>(button->Widget());
  EXPECT_FALSE(qbutton->icon().isNull());
  EXPECT_EQ(qbutton->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::blue));
  // Pressed in while the action is checked, also after a click.
  action->SetChecked(true);
  EXPECT_TRUE(button->GetDown());
  EXPECT_TRUE(qbutton->isChecked());
  qbutton->click();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(qbutton->isChecked());
  action->SetChecked(false);
  EXPECT_FALSE(qbutton->isChecked());
  // Its form updates it when the program goes idle.
  bool enabled = false;
  action->OnUpdate = [&](TObject*) { action->SetEnabled(enabled); };
  form.Show();
  form.UpdateActions();
  EXPECT_FALSE(qbutton->isEnabled());
  enabled = true;
  form.UpdateActions();
  EXPECT_TRUE(qbutton->isEnabled());
  action->OnUpdate = nullptr;
  // Disabled and hidden with it; the next button moves up.
  TToolButton* next = AddButton(bar, {'B'});
  action->SetEnabled(false);
  EXPECT_FALSE(qbutton->isEnabled());
  qbutton->click();
  EXPECT_EQ(runs, 1);
  action->SetVisible(false);
  EXPECT_FALSE(button->GetVisible());
  EXPECT_EQ(next->GetLeft(), 0);
  // The tip is the short hint, with the key when the application says so.
  struct Tip {
    bool shortCuts;
    bool showHint;
    const char* tip;
  };
  const Tip tips[] = {{false, true, "保存"}, {true, true, "保存 (Ctrl+Alt+S)"}, {true, false, ""}};
  for (const Tip& t : tips) {
    Application->SetHintShortCuts(t.shortCuts);
    bar->SetShowHint(t.showHint);
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), qbutton->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(qbutton, &help);
    EXPECT_EQ(S(qbutton->toolTip()), t.tip);
  }
  Application->SetHintShortCuts(false);
  // A separator shows nothing and takes no clicks.
  TToolButton* gap = AddButton(bar, {'S'});
  EXPECT_FALSE(gap->Widget()->isEnabled());
}

TEST(StatusBar, ShowsTheLongHintUnderThePointerOrOfTheHighlightedItem) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 300);
  auto* panel = new TPanel(&form);
  panel->SetParent(&form);
  panel->SetAlign(alClient);
  panel->SetHint("パネル|パネルの説明");
  auto* inner = new TPanel(&form);
  inner->SetParent(panel);
  auto* bar = new TToolBar(&form);
  bar->SetParent(&form);
  TToolButton* button = AddButton(bar, {'B'});
  button->SetHint("開く|プロジェクトを開く");
  auto* status = new TStatusBar(&form);
  status->SetParent(&form);
  status->SetAutoHint(true);
  TPopupMenu menu(nullptr);
  auto* item = new TMenuItem(&menu);
  item->SetHint("切り取り|選択したものを切り取る");
  menu.GetItems()->Add(item);
  form.Show();
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* text;
  };
  const Step steps[] = {
      {"over the button", [&] { testsupport::Move(button->Widget(), QPoint(3, 3)); }, "プロジェクトを開く"},
      // A control without a hint shows its parent's.
      {"over the inner panel", [&] { testsupport::Move(inner->Widget(), QPoint(3, 3)); }, "パネルの説明"},
      {"an item highlighted", [&] { emit item->QtAction()->hovered(); }, "選択したものを切り取る"},
      {"back over the button", [&] { testsupport::Move(button->Widget(), QPoint(4, 4)); }, "プロジェクトを開く"},
      {"out of the window", [&] { QEvent leave(QEvent::Leave); QCoreApplication::sendEvent(form.Widget(), &leave); }, ""},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(Bytes(status->GetSimpleText()), step.text);
    EXPECT_EQ(Bytes(Application->GetHint()), step.text);
  }
  // The program's own OnHint takes the hint instead.
  int heard = 0;
  Application->OnHint = [&](TObject*) { ++heard; };
  testsupport::Move(button->Widget(), QPoint(3, 3));
  Application->OnHint = nullptr;
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(Bytes(status->GetSimpleText()), "");
  // An ended status bar hears no more.
  delete status;
  testsupport::Move(inner->Widget(), QPoint(3, 3));
  EXPECT_EQ(Bytes(Application->GetHint()), "パネルの説明");
}

TEST(StatusBar, KeepsItsHeightWithinItsConstraints) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 300);
  auto* status = new TStatusBar(&form);
  status->SetParent(&form);
  status->GetConstraints()->SetMinHeight(22);
  EXPECT_EQ(status->GetHeight(), 22);
  status->GetConstraints()->SetMaxHeight(26);
  for (const auto& [asked, kept] : {std::make_pair(40, 26), std::make_pair(10, 22), std::make_pair(24, 24)}) {
    status->SetHeight(asked);
    EXPECT_EQ(status->GetHeight(), kept);
    // At the bottom of the form.
    EXPECT_EQ(status->GetTop(), form.GetClientHeight() - kept);
  }
}

TEST(ParamStr, IsWhatQtLeftOfTheCommandLine) {
  // The layer makes the application on first use; Qt's arguments exist only after.
  const int count = ParamCount();
  const QStringList arguments = QCoreApplication::arguments();
  ASSERT_EQ(count, arguments.size() - 1);
  for (int i = 1; i <= ParamCount(); ++i) EXPECT_EQ(Bytes(ParamStr(i)), S(arguments.at(i)));
  EXPECT_EQ(Bytes(ParamStr(0)), S(QCoreApplication::applicationFilePath()));
  EXPECT_TRUE(ParamStr(ParamCount() + 1).IsEmpty());
  EXPECT_TRUE(ParamStr(-1).IsEmpty());
}

}  // namespace

namespace {

QToolButton* QtButton(TToolButton* button) { return static_cast<QToolButton*>(button->Widget()); }

QPoint Middle(QWidget* widget) { return widget->rect().center(); }

}  // namespace

// A check button flips on each click, unless its checked action holds it
// down, and then follows every change of its action's Checked (the tools
// of a diagram, whose handlers uncheck all and check one; a switch whose
// state lives in the button alone). A plain button shows the action's
// Checked and a click never flips it.
TEST(ToolButton, ACheckButtonFlipsOnAClickAndFollowsItsActionAPlainOneOnlyFollows) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 100);
  auto* bar = new TToolBar(&form);
  bar->SetParent(&form);
  TActionList list(&form);
  auto* tool = new TAction(&form);
  tool->SetActionList(&list);
  enum Handler { kLeaves, kUnchecksAndChecks, kToggles };
  Handler handler = kLeaves;
  tool->OnExecute = [&](TObject*) {
    if (handler == kUnchecksAndChecks) {
      tool->SetChecked(false);
      tool->SetChecked(true);
    }
    if (handler == kToggles) tool->SetChecked(!tool->GetChecked());
  };
  TToolButton* check = AddButton(bar, {'B'});
  check->SetStyle(tbsCheck);
  check->SetAction(tool);
  TToolButton* plain = AddButton(bar, {'B'});
  plain->SetAction(tool);
  TToolButton* free = AddButton(bar, {'B'});
  free->SetStyle(tbsCheck);
  form.Show();
  struct Step {
    Handler handler;
    TToolButton* clicked;
    bool checkDown, plainDown;
  };
  const Step steps[] = {
      // The handler leaves the action alone: only the check button flips.
      {kLeaves, check, true, false},
      {kLeaves, check, false, false},
      // Unchecked, then checked: both show it, a second time too.
      {kUnchecksAndChecks, check, true, true},
      {kUnchecksAndChecks, check, true, true},
      // A plain click never flips the plain button; the check button follows.
      {kUnchecksAndChecks, plain, true, true},
      // Held down by its checked action, a click leaves it down.
      {kLeaves, check, true, true},
      {kToggles, check, false, false},
      {kToggles, plain, true, true},
  };
  for (const Step& step : steps) {
    handler = step.handler;
    testsupport::Click(QtButton(step.clicked), Middle(QtButton(step.clicked)));
    EXPECT_EQ(check->GetDown(), step.checkDown);
    EXPECT_EQ(QtButton(check)->isChecked(), step.checkDown);
    EXPECT_EQ(plain->GetDown(), step.plainDown);
    EXPECT_EQ(QtButton(plain)->isChecked(), step.plainDown);
  }
  // Checked from code: both follow.
  tool->SetChecked(false);
  EXPECT_FALSE(QtButton(check)->isChecked());
  EXPECT_FALSE(QtButton(plain)->isChecked());
  // A check button without an action keeps its own state.
  testsupport::Click(QtButton(free), Middle(QtButton(free)));
  EXPECT_TRUE(free->GetDown());
  testsupport::Click(QtButton(free), Middle(QtButton(free)));
  EXPECT_FALSE(free->GetDown());
}

TEST(ToolBar, ADropDownListAndSizedGapsTakeTheirPlaceInTheRow) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 100);
  auto* bar = new TToolBar(&form);
  bar->SetParent(&form);
  bar->SetEdgeBorders(TEdgeBorders());
  bar->SetButtonWidth(28);
  TToolButton* first = AddButton(bar, {'B'});
  TToolButton* gap = AddButton(bar, {'S'});
  gap->SetWidth(8);
  TToolButton* second = AddButton(bar, {'B'});
  auto* zoom = new TComboBox(&form);
  zoom->SetStyle(csDropDownList);
  zoom->SetBounds(0, 0, 59, 20);
  zoom->SetParent(bar);
  struct Place {
    int first, gap, second, zoom;
  };
  const auto lefts = [&] { return Place{first->GetLeft(), gap->GetLeft(), second->GetLeft(), zoom->GetLeft()}; };
  Place shown = lefts();
  EXPECT_EQ(shown.gap, 28);
  EXPECT_EQ(gap->GetWidth(), 8);
  EXPECT_EQ(shown.second, 36);
  EXPECT_EQ(shown.zoom, 64);
  EXPECT_EQ(zoom->GetWidth(), 59);
  EXPECT_EQ(zoom->GetHeight(), 20);
  first->SetVisible(false);
  Place hidden = lefts();
  EXPECT_EQ(hidden.gap, 0);
  EXPECT_EQ(hidden.second, 8);
  EXPECT_EQ(hidden.zoom, 36);
}

// Tool sets hide the actions of tools: their buttons and menu entries go.
TEST(ActionClients, AHiddenActionHidesItsButtonsAndMenuItems) {
  TForm form(nullptr);
  auto* bar = new TToolBar(&form);
  bar->SetParent(&form);
  TActionList list(&form);
  auto* action = new TAction(&form);
  action->SetActionList(&list);
  action->SetCaption("クラスを追加(&C)");
  TToolButton* button = AddButton(bar, {'B'});
  button->SetAction(action);
  auto* menu = new TMainMenu(&form);
  auto* top = new TMenuItem(&form);
  top->SetCaption("図");
  menu->GetItems()->Add(top);
  auto* item = new TMenuItem(&form);
  item->SetAction(action);
  top->Add(item);
  auto* popup = new TPopupMenu(&form);
  auto* popupItem = new TMenuItem(&form);
  popupItem->SetAction(action);
  popup->GetItems()->Add(popupItem);
  for (bool visible : {false, true}) {
    action->SetVisible(visible);
    EXPECT_EQ(button->GetVisible(), visible);
    for (TMenuItem* entry : {item, popupItem}) {
      EXPECT_EQ(entry->GetVisible(), visible);
      EXPECT_EQ(entry->QtAction()->isVisible(), visible);
    }
  }
}

// The tool-set menus: four radio entries, one per action, marked as the
// actions are.
TEST(ActionClients, RadioItemsMarkTheCheckedActionsEntry) {
  TForm form(nullptr);
  TActionList list(&form);
  auto* popup = new TPopupMenu(&form);
  std::vector<TAction*> actions;
  std::vector<TMenuItem*> items;
  for (const char* caption : {"ユースケース図", "クラス図", "アクティビティ図", "全て"}) {
    auto* action = new TAction(&form);
    action->SetActionList(&list);
    action->SetCaption(caption);
    actions.push_back(action);
    auto* item = new TMenuItem(&form);
    item->SetAction(action);
    item->SetRadioItem(true);
    popup->GetItems()->Add(item);
    items.push_back(item);
  }
  for (std::size_t chosen : {2u, 0u, 2u, 3u}) {
    for (std::size_t i = 0; i < actions.size(); ++i) actions[i]->SetChecked(i == chosen);
    for (std::size_t i = 0; i < items.size(); ++i) {
      SCOPED_TRACE(std::to_string(chosen) + " " + std::to_string(i));
      EXPECT_EQ(items[i]->GetChecked(), i == chosen);
      EXPECT_EQ(items[i]->QtAction()->isChecked(), i == chosen);
    }
  }
}

// A screen at least 32 pixels square, also where its parent's alignment
// would make it smaller.
TEST(Control, StaysWithinItsConstraintsAlsoWhereAlignmentSizesIt) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 200);
  auto* host = new TPanel(&form);
  host->SetParent(&form);
  host->SetBevelOuter(bvNone);
  host->SetBounds(0, 0, 100, 100);
  auto* screen = new TPanel(&form);
  screen->SetParent(host);
  screen->SetAlign(alClient);
  screen->GetConstraints()->SetMinWidth(32);
  screen->GetConstraints()->SetMinHeight(32);
  screen->GetConstraints()->SetMaxWidth(80);
  struct Case {
    int width, height, keptWidth, keptHeight;
  };
  for (const Case& c : {Case{100, 100, 80, 100}, Case{20, 10, 32, 32}, Case{50, 40, 50, 40}}) {
    host->SetBounds(0, 0, c.width, c.height);
    EXPECT_EQ(screen->GetWidth(), c.keptWidth) << c.width;
    EXPECT_EQ(screen->GetHeight(), c.keptHeight) << c.height;
  }
  screen->SetAlign(alNone);
  screen->SetBounds(0, 0, 5, 5);
  EXPECT_EQ(screen->GetWidth(), 32);
  EXPECT_EQ(screen->GetHeight(), 32);
}
