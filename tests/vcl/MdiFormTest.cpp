// MDI frames and their children, as far as the tab bar over them needs.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QCloseEvent>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ActnList.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Menus.h"
#include "StdActns.h"
#include "StdCtrls.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"

namespace {

using Log = std::vector<std::string>;

// The main form as an MDI frame with a bar along its top, and three
// children A, B, C that log their activation.
class MdiForms : public ::testing::Test {
 public:
  void SetUp() override {
    Application->CreateForm(frame);
    ASSERT_EQ(Application->GetMainForm(), frame);
    frame->SetFormStyle(fsMDIForm);
    frame->SetBounds(0, 0, 600, 400);
    bar = new TPanel(frame);
    bar->SetParent(frame);
    bar->SetHeight(30);
    bar->SetAlign(alTop);
    frame->Show();
    for (const char* name : {"A", "B", "C"}) {
      auto* child = new TForm(nullptr);
      child->SetCaption(name);
      child->SetFormStyle(fsMDIChild);
      child->SetBounds(20 * static_cast<int>(children.size()), 0, 200, 150);
      child->OnActivate = [this, name](TObject*) { log.push_back(std::string("activate ") + name); };
      child->OnDeactivate = [this, name](TObject*) { log.push_back(std::string("deactivate ") + name); };
      children.push_back(child);
    }
  }
  void TearDown() override {
    for (TForm* child : children) delete child;
    delete frame;
  }
  // The children from MDIChildren, the last activated first.
  std::string Order() const {
    std::string order;
    for (int i = 0; i < frame->GetMDIChildCount(); ++i) order += frame->GetMDIChildren(i)->GetCaption().c_str();
    return order;
  }
  QMdiArea* Area() const { return frame->Widget()->findChild<QMdiArea*>(); }
  QMdiSubWindow* WindowOf(const TForm* child) const {
    return child->Widget() ? qobject_cast<QMdiSubWindow*>(child->Widget()->parentWidget()) : nullptr;
  }
  // The active child as Qt's area has it.
  TForm* QtCurrent() const {
    const QMdiSubWindow* current = Area()->currentSubWindow();
    for (TForm* child : children)
      if (current && current->widget() == child->Widget()) return child;
    return nullptr;
  }
  void ShowAll() {
    for (TForm* child : children) child->Show();
  }
  // Takes a child out of the fixture's list once it has been freed.
  void Forget(TForm* child) { children.erase(std::find(children.begin(), children.end(), child)); }

  Log log;
  TForm* frame = nullptr;
  TPanel* bar = nullptr;
  std::vector<TForm*> children;
};

TEST_F(MdiForms, ChildrenShowInTheClientAreaLeftBesideTheAlignedControls) {
  ASSERT_NE(Area(), nullptr);
  EXPECT_EQ(Area()->geometry(), QRect(0, 30, 600, 370));
  EXPECT_EQ(frame->GetMDIChildCount(), 3);
  EXPECT_EQ(Area()->subWindowList().size(), 3);
  // A child's widget lies inside its sub-window, at the child's size.
  QMdiSubWindow* window = Area()->subWindowList().at(1);
  EXPECT_EQ(window->widget(), children[1]->Widget());
  EXPECT_EQ(children[1]->Widget()->size(), QSize(200, 150));
  EXPECT_EQ(window->pos(), QPoint(20, 0));
  EXPECT_FALSE(window->isVisible());
  bar->SetHeight(40);
  EXPECT_EQ(Area()->geometry(), QRect(0, 40, 600, 360));
  // A form that is no MDI frame has no children.
  EXPECT_EQ(children[0]->GetMDIChildCount(), 0);
  EXPECT_EQ(children[0]->GetActiveMDIChild(), nullptr);
}

TEST_F(MdiForms, ShowBringsAChildToTheFrontAndActivatesIt) {
  for (TForm* child : children) child->Show();
  EXPECT_EQ(log, (Log{"activate A", "deactivate A", "activate B", "deactivate B", "activate C"}));
  EXPECT_EQ(frame->GetActiveMDIChild(), children[2]);
  EXPECT_EQ(Order(), "CBA");
  log.clear();
  children[0]->Show();
  children[0]->Show();
  EXPECT_EQ(log, (Log{"deactivate C", "activate A"}));
  EXPECT_EQ(Order(), "ACB");
  EXPECT_TRUE(Area()->subWindowList().at(0)->isVisible());
  // Hidden, a child still counts; freed, it is gone and another is active.
  children[1]->Hide();
  EXPECT_FALSE(Area()->subWindowList().at(1)->isVisible());
  EXPECT_EQ(frame->GetMDIChildCount(), 3);
  log.clear();
  delete children[0];
  children.erase(children.begin());
  EXPECT_EQ(frame->GetMDIChildCount(), 2);
  QCoreApplication::processEvents();
  EXPECT_EQ(Area()->subWindowList().size(), 2);
  EXPECT_EQ(frame->GetActiveMDIChild(), children[1]);
  EXPECT_EQ(log, (Log{"activate C"}));
}

// A child designed maximized, as a document window is, fills the area once
// it shows; set back to normal it takes its own place again.
TEST_F(MdiForms, AChildSetMaximizedBeforeItShowsFillsTheArea) {
  TForm* child = children[0];
  child->SetWindowState(wsMaximized);
  EXPECT_FALSE(WindowOf(child)->isVisible());
  EXPECT_EQ(child->GetWindowState(), wsMaximized);
  auto* inside = new TPanel(child);
  inside->SetParent(child);
  inside->SetAlign(alClient);
  child->Show();
  EXPECT_TRUE(WindowOf(child)->isMaximized());
  EXPECT_EQ(WindowOf(child)->geometry(), Area()->viewport()->rect());
  EXPECT_EQ(child->GetWindowState(), wsMaximized);
  // The form and what it aligns fill the sub-window.
  const QRect content = WindowOf(child)->contentsRect();
  EXPECT_EQ(child->Widget()->geometry(), content);
  EXPECT_EQ(child->GetWidth(), content.width());
  EXPECT_EQ(inside->GetWidth(), child->GetClientWidth());
  EXPECT_EQ(inside->GetHeight(), child->GetClientHeight());
  child->SetWindowState(wsNormal);
  EXPECT_FALSE(WindowOf(child)->isMaximized());
  EXPECT_EQ(child->GetWindowState(), wsNormal);
  child->SetWindowState(wsMinimized);
  EXPECT_EQ(child->GetWindowState(), wsMinimized);
}

// Where the frame shows a menu bar, a maximized child shows no title bar of
// its own: the front one's icon and buttons stand in the bar's corners and
// do what its title bar's did. The frame keeps its caption.
TEST_F(MdiForms, AMaximizedChildGivesItsTitleBarToTheFramesMenuBar) {
  auto* menu = new TMainMenu(frame);
  auto* top = new TMenuItem(menu);
  top->SetCaption("ファイル(&F)");
  menu->GetItems()->Add(top);
  frame->SetMenu(menu);
  frame->SetCaption("Frame");
  QMenuBar* menuBar = frame->Widget()->findChild<QMenuBar*>();
  ASSERT_NE(menuBar, nullptr);
  // The minimize, restore and close buttons in the bar's right corner.
  const auto buttons = [&] {
    QWidget* corner = menuBar->cornerWidget(Qt::TopRightCorner);
    return corner && corner->isVisible() ? corner->findChildren<QToolButton*>() : QList<QToolButton*>();
  };
  const auto bare = [&](const TForm* child) {
    return WindowOf(child)->contentsMargins().isNull() && WindowOf(child)->geometry() == Area()->viewport()->rect() &&
           child->Widget()->geometry() == Area()->viewport()->rect();
  };
  children[0]->OnClose = [this](TObject*, TCloseAction&) { log.push_back("close A"); };
  ShowAll();
  EXPECT_TRUE(buttons().isEmpty());
  EXPECT_EQ(menuBar->cornerWidget(Qt::TopLeftCorner), nullptr);

  struct Step {
    const char* what;
    std::function<void()> act;
    TForm* bareChild;  // null: none maximized
    TWindowState aState;
    QSize aSize = QSize();  // A's own size, where it matters
  };
  const Step steps[] = {
      {"A maximized", [&] { children[0]->Show(); children[0]->SetWindowState(wsMaximized); }, children[0], wsMaximized},
      // Restored, A has its own size again.
      {"restore button", [&] { buttons().at(1)->click(); }, nullptr, wsNormal, QSize(200, 150)},
      {"maximized again", [&] { children[0]->SetWindowState(wsMaximized); }, children[0], wsMaximized},
      {"minimize button", [&] { buttons().at(0)->click(); }, nullptr, wsMinimized},
      {"maximized once more", [&] { children[0]->SetWindowState(wsMaximized); }, children[0], wsMaximized},
      // The front one is the one the bar stands for.
      {"B to the front", [&] { children[1]->Show(); }, children[1], wsNormal},
      {"B's restore button", [&] { buttons().at(1)->click(); }, nullptr, wsNormal},
      {"A maximized, the bar hidden",
       [&] {
         children[0]->Show();
         children[0]->SetWindowState(wsMaximized);
         frame->SetMenu(nullptr);
       },
       nullptr, wsMaximized},
      {"the bar back", [&] { frame->SetMenu(menu); }, children[0], wsMaximized},
      // The arrangements place every child in its own frame.
      {"cascaded", [&] { frame->Cascade(); }, nullptr, wsNormal},
      {"tiled", [&] {
         children[0]->SetWindowState(wsMaximized);
         frame->Tile();
       },
       nullptr, wsNormal},
      {"maximized before the close button", [&] { children[0]->SetWindowState(wsMaximized); }, children[0], wsMaximized},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    QCoreApplication::processEvents();
    EXPECT_EQ(children[0]->GetWindowState(), step.aState);
    if (step.aSize.isValid()) EXPECT_EQ(QSize(children[0]->GetWidth(), children[0]->GetHeight()), step.aSize);
    for (TForm* child : children) {
      EXPECT_EQ(bare(child), child == step.bareChild) << child->GetCaption().c_str();
      // A child that keeps its frame keeps its title bar.
      if (child != step.bareChild) EXPECT_GT(WindowOf(child)->contentsMargins().top(), 0);
    }
    EXPECT_EQ(buttons().size(), step.bareChild ? 3 : 0);
    QWidget* icon = menuBar->cornerWidget(Qt::TopLeftCorner);
    EXPECT_EQ(icon && icon->isVisible(), step.bareChild != nullptr);
    EXPECT_EQ(frame->GetCaption(), "Frame");
  }
  // The close button closes the front child the VCL way: an MDI child
  // minimizes unless its handler says otherwise.
  buttons().at(2)->click();
  EXPECT_EQ(log.back(), "close A");
  EXPECT_EQ(children[0]->GetWindowState(), wsMinimized);
}

// A press on a control of a child behind the active one activates that
// child first, as the VCL's mouse activation does.
TEST_F(MdiForms, APressInAChildBehindActivatesIt) {
  auto* inside = new TPanel(children[0]);
  inside->SetParent(children[0]);
  inside->SetAlign(alClient);
  ShowAll();
  log.clear();
  testsupport::Click(inside->Widget(), QPoint(5, 5));
  EXPECT_EQ(frame->GetActiveMDIChild(), children[0]);
  EXPECT_EQ(log, (Log{"deactivate C", "activate A"}));
  log.clear();
  testsupport::Click(inside->Widget(), QPoint(6, 6));
  EXPECT_TRUE(log.empty());
}

TEST_F(MdiForms, TheSubWindowsCloseButtonClosesTheFormTheVclWay) {
  children[1]->Show();
  children[1]->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  QMdiSubWindow* window = Area()->subWindowList().at(1);
  QCloseEvent close;
  QCoreApplication::sendEvent(window, &close);
  EXPECT_FALSE(close.isAccepted());
  // Freed once the event is over, then its sub-window.
  QCoreApplication::processEvents();
  EXPECT_EQ(frame->GetMDIChildCount(), 2);
  children.erase(children.begin() + 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(Area()->subWindowList().size(), 2);
}

TEST_F(MdiForms, AFrameThatEndsFirstGivesItsChildrenTheirWidgetsBack) {
  for (TForm* child : children) child->Show();
  delete frame;
  frame = nullptr;
  for (TForm* child : children) {
    ASSERT_NE(child->Widget(), nullptr);
    EXPECT_EQ(child->Widget()->parentWidget(), nullptr);
  }
  // Without an MDI main form a form cannot become a child.
  TForm orphan(nullptr);
  EXPECT_THROW(orphan.SetFormStyle(fsMDIChild), EInvalidOperation);
  EXPECT_EQ(orphan.GetFormStyle(), fsNormal);
}

TEST_F(MdiForms, AMainMenuPutsTheBarAboveTheAlignedControlsAndTheChildren) {
  // The frame of the fixture got its style before its menu; a second one
  // gets them the other way round.
  TForm second(nullptr);
  second.SetBounds(0, 0, 600, 400);
  TMainMenu* menus[] = {new TMainMenu(frame), new TMainMenu(&second)};
  for (TMainMenu* menu : menus) {
    auto* top = new TMenuItem(menu);
    top->SetCaption("ファイル(&F)");
    menu->GetItems()->Add(top);
  }
  frame->SetMenu(menus[0]);
  second.SetMenu(menus[1]);
  second.SetFormStyle(fsMDIForm);
  auto* secondBar = new TPanel(&second);
  secondBar->SetParent(&second);
  secondBar->SetHeight(30);
  secondBar->SetAlign(alTop);
  second.Show();
  for (TForm* form : {frame, &second}) {
    SCOPED_TRACE(form == frame ? "style first" : "menu first");
    const QMenuBar* menuBar = form->Widget()->findChild<QMenuBar*>();
    const QMdiArea* area = form->Widget()->findChild<QMdiArea*>();
    ASSERT_NE(menuBar, nullptr);
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(menuBar->isVisible());
    const int below = menuBar->geometry().bottom() + 1;
    EXPECT_EQ(area->mapTo(form->Widget(), QPoint(0, 0)), QPoint(0, below + 30));
    EXPECT_EQ(area->size(), QSize(600, 400 - below - 30));
    EXPECT_EQ(form->GetClientHeight(), 400 - below);
  }
  for (TForm* child : children) child->Show();
  EXPECT_TRUE(Area()->subWindowList().at(0)->isVisible());
}

}  // namespace

namespace {

TEST_F(MdiForms, NextAndPreviousWalkTheChildrenAndQtAgreesOnTheActiveOne) {
  struct Step {
    const char* what;
    std::function<void(MdiForms&)> act;
    const char* order;
  };
  const Step steps[] = {
      {"shown in turn", [](MdiForms& f) { f.ShowAll(); }, "CBA"},
      // The one behind comes forward; the active one goes to the back.
      {"next", [](MdiForms& f) { f.frame->Next(); }, "BAC"},
      {"next again", [](MdiForms& f) { f.frame->Next(); }, "ACB"},
      {"previous", [](MdiForms& f) { f.frame->Previous(); }, "BAC"},
      // A hidden child is skipped.
      {"hidden and next", [](MdiForms& f) { f.children[0]->Hide(); f.frame->Next(); }, "CAB"},
      {"shown again", [](MdiForms& f) { f.children[0]->Show(); }, "ACB"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act(*this);
    EXPECT_EQ(Order(), step.order);
    ASSERT_NE(frame->GetActiveMDIChild(), nullptr);
    EXPECT_EQ(frame->GetActiveMDIChild()->GetCaption(), AnsiString(std::string(1, step.order[0]).c_str()));
    EXPECT_EQ(QtCurrent(), frame->GetActiveMDIChild());
  }
}

TEST_F(MdiForms, ClosingAChildAsItsHandlersDecide) {
  struct Case {
    const char* how;
    bool canClose;
    TCloseAction action;
    bool keyed;  // Ctrl+F4 instead of the close box
    int count;   // children left once the events are over
    bool minimized;
  };
  const Case cases[] = {
      {"close box, default", true, caMinimize, false, 3, true},
      {"close box, freed", true, caFree, false, 2, false},
      {"close box, refused by the query", false, caFree, false, 3, false},
      {"close box, refused by OnClose", true, caNone, false, 3, false},
      {"close box, hidden", true, caHide, false, 3, false},
      {"Ctrl+F4, freed", true, caFree, true, 2, false},
      {"Ctrl+F4, refused", false, caFree, true, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    TearDown();
    children.clear();
    log.clear();
    SetUp();
    ShowAll();
    TForm* child = children[1];
    child->Show();
    int closes = 0;
    child->OnCloseQuery = [&](TObject*, bool& can) { can = c.canClose; };
    child->OnClose = [&](TObject*, TCloseAction& action) {
      ++closes;
      // The default of an MDI child.
      EXPECT_EQ(action, caMinimize);
      if (c.action != caMinimize) action = c.action;
    };
    if (c.keyed) {
      testsupport::SendKey(child->Widget(), Qt::Key_F4, Qt::ControlModifier);
    } else {
      QCloseEvent close;
      QCoreApplication::sendEvent(WindowOf(child), &close);
    }
    EXPECT_EQ(closes, c.canClose ? 1 : 0);
    Application->ProcessMessages();
    EXPECT_EQ(frame->GetMDIChildCount(), c.count);
    if (c.count == 2) {
      for (int i = 0; i < frame->GetMDIChildCount(); ++i) EXPECT_NE(frame->GetMDIChildren(i), child);
      Forget(child);
      EXPECT_NE(frame->GetActiveMDIChild(), nullptr);
      Application->ProcessMessages();
      EXPECT_EQ(Area()->subWindowList().size(), 2);
    } else {
      EXPECT_EQ(child->GetWindowState() == wsMinimized, c.minimized);
      EXPECT_EQ(child->GetVisible(), c.action != caHide || !c.canClose);
    }
  }
}

TEST_F(MdiForms, TheFramesActionForCtrlF4WinsAndQtHoldsNoBindingOfItsOwn) {
  ShowAll();
  TActionList list(frame);
  auto* close = new TAction(frame);
  close->SetActionList(&list);
  close->SetShortCut(ShortCut(VK_F4, TShiftState() << ssCtrl));
  int runs = 0;
  close->OnExecute = [&](TObject*) { ++runs; };
  bool enabled = true;
  close->OnUpdate = [&](TObject*) { close->SetEnabled(enabled); };
  testsupport::SendKey(children[2]->Widget(), Qt::Key_F4, Qt::ControlModifier);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(children[2]->GetWindowState(), wsNormal);
  // Disabled, the action leaves the key to the system's close of the child.
  enabled = false;
  testsupport::SendKey(children[2]->Widget(), Qt::Key_F4, Qt::ControlModifier);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(children[2]->GetWindowState(), wsMinimized);
  // The sub-windows' system menus bind no key.
  for (QMdiSubWindow* window : Area()->subWindowList()) {
    ASSERT_NE(window->systemMenu(), nullptr);
    for (const QAction* action : window->systemMenu()->actions()) EXPECT_TRUE(action->shortcuts().isEmpty());
  }
}

TEST_F(MdiForms, TheActiveChildsMenuJoinsTheFramesByGroup) {
  auto* frameMenu = new TMainMenu(frame);
  const auto add = [](TMainMenu* menu, const char* caption, int group) {
    auto* item = new TMenuItem(menu);
    item->SetCaption(caption);
    item->SetGroupIndex(group);
    menu->GetItems()->Add(item);
  };
  add(frameMenu, "ファイル(&F)", 0);
  add(frameMenu, "ウィンドウ(&W)", 5);
  frame->SetMenu(frameMenu);
  // A has a menu of its own, B none, C one that takes the window group's place.
  auto* menuA = new TMainMenu(children[0]);
  add(menuA, "図(&D)", 3);
  children[0]->SetMenu(menuA);
  auto* menuC = new TMainMenu(children[2]);
  add(menuC, "辞書(&J)", 5);
  const auto bar = [&] {
    std::string texts;
    for (QAction* action : frame->Widget()->findChild<QMenuBar*>()->actions())
      texts += testsupport::S(action->text()) + " ";
    return texts;
  };
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* bar;
  };
  const Step steps[] = {
      {"A shown", [&] { children[0]->Show(); }, "ファイル(&F) 図(&D) ウィンドウ(&W) "},
      {"B active", [&] { children[1]->Show(); }, "ファイル(&F) ウィンドウ(&W) "},
      {"A again", [&] { children[0]->Show(); }, "ファイル(&F) 図(&D) ウィンドウ(&W) "},
      // A menu given to the active child joins at once.
      {"C gets its menu while active", [&] { children[2]->Show(); children[2]->SetMenu(menuC); }, "ファイル(&F) 辞書(&J) "},
      {"C hidden, A active", [&] { children[2]->Hide(); children[0]->Show(); }, "ファイル(&F) 図(&D) ウィンドウ(&W) "},
      {"A freed, B active", [&] { delete children[0]; Forget(children[0]); }, "ファイル(&F) ウィンドウ(&W) "},
      {"no child left", [&] { for (TForm* child : children) delete child; children.clear(); }, "ファイル(&F) ウィンドウ(&W) "},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(bar(), step.bar);
  }
}

TEST_F(MdiForms, TheWindowMenuListsTheShownChildrenAndChoosingOneActivatesIt) {
  auto* menu = new TMainMenu(frame);
  auto* mitWindow = new TMenuItem(menu);
  mitWindow->SetCaption("ウィンドウ(&W)");
  menu->GetItems()->Add(mitWindow);
  auto* cascade = new TMenuItem(menu);
  cascade->SetCaption("重ねて表示(&C)");
  mitWindow->Add(cascade);
  frame->SetMenu(menu);
  frame->SetWindowMenu(mitWindow);
  children[0]->SetCaption("A&B");
  ShowAll();
  children[1]->Hide();
  QMenu* qmenu = mitWindow->QtSubMenu();
  const auto listed = [&] {
    emit qmenu->aboutToShow();
    std::vector<std::string> texts;
    for (const QAction* action : qmenu->actions())
      texts.push_back(action->isSeparator() ? "-" : testsupport::S(action->text()) + (action->isChecked() ? " *" : ""));
    return texts;
  };
  // In the order they came, the active one checked, hidden ones left out.
  EXPECT_EQ(listed(), (std::vector<std::string>{"重ねて表示(&C)", "-", "&1 A&&B", "&2 C *"}));
  // Listed again, not twice.
  EXPECT_EQ(listed().size(), 4u);
  children[0]->SetWindowState(wsMinimized);
  qmenu->actions().at(2)->trigger();
  EXPECT_EQ(frame->GetActiveMDIChild(), children[2]);
  Application->ProcessMessages();
  EXPECT_EQ(frame->GetActiveMDIChild(), children[0]);
  EXPECT_EQ(children[0]->GetWindowState(), wsNormal);
  // A menu item that ends takes the watch with it.
  frame->SetWindowMenu(nullptr);
  EXPECT_EQ(listed(), (std::vector<std::string>{"重ねて表示(&C)"}));
}

TEST_F(MdiForms, CascadeTileAndArrangeIconsPlaceTheChildrenInTheArea) {
  ShowAll();
  const QRect area = Area()->viewport()->rect();
  const auto geometry = [&](int i) { return WindowOf(children[static_cast<std::size_t>(i)])->geometry(); };
  TWindowCascade cascade(nullptr);
  TWindowTileHorizontal tileHorizontal(nullptr);
  TWindowTileVertical tileVertical(nullptr);
  TWindowMinimizeAll minimizeAll(nullptr);
  TWindowArrange arrange(nullptr);
  ASSERT_TRUE(cascade.Execute());
  // The active one (C) in front at the bottom right, each a title bar apart.
  const int step = geometry(1).top() - geometry(0).top();
  EXPECT_GT(step, 5);
  EXPECT_EQ(geometry(0).topLeft(), QPoint(0, 0));
  EXPECT_EQ(geometry(1).topLeft(), QPoint(step, step));
  EXPECT_EQ(geometry(2).topLeft(), QPoint(2 * step, 2 * step));
  EXPECT_EQ(geometry(2).bottomRight(), area.bottomRight());
  // The form's bounds follow: its size is the window's without the frame.
  EXPECT_EQ(children[2]->GetLeft(), 2 * step);
  EXPECT_EQ(frame->GetActiveMDIChild(), children[2]);
  struct Tiling {
    TWindowAction* action;
    // C (active) first: C, B, A.
    QRect expected[3];
  };
  const int w = area.width();
  const int h = area.height();
  const Tiling tilings[] = {
      {&tileHorizontal, {QRect(0, 0, w, h / 3), QRect(0, h / 3, w, 2 * h / 3 - h / 3), QRect(0, 2 * h / 3, w, h - 2 * h / 3)}},
      {&tileVertical, {QRect(0, 0, w / 3, h), QRect(w / 3, 0, 2 * w / 3 - w / 3, h), QRect(2 * w / 3, 0, w - 2 * w / 3, h)}},
  };
  for (const Tiling& tiling : tilings) {
    ASSERT_TRUE(tiling.action->Execute());
    EXPECT_EQ(geometry(2), tiling.expected[0]);
    EXPECT_EQ(geometry(1), tiling.expected[1]);
    EXPECT_EQ(geometry(0), tiling.expected[2]);
  }
  EXPECT_EQ(frame->GetTileMode(), tbVertical);
  // Minimized, they are left out of a tiling and lined up by ArrangeIcons.
  ASSERT_TRUE(minimizeAll.Execute());
  for (TForm* child : children) EXPECT_EQ(child->GetWindowState(), wsMinimized);
  WindowOf(children[1])->move(100, 50);
  ASSERT_TRUE(arrange.Execute());
  int x = 0;
  for (int i : {2, 1, 0}) {
    EXPECT_EQ(geometry(i).left(), x);
    EXPECT_EQ(geometry(i).bottom(), area.bottom());
    x = geometry(i).right() + 1;
  }
  // Without children the actions are off.
  for (TForm* child : children) delete child;
  children.clear();
  for (TWindowAction* action : std::initializer_list<TWindowAction*>{&cascade, &tileHorizontal, &arrange}) {
    EXPECT_FALSE(action->Execute());
    EXPECT_FALSE(action->GetEnabled());
  }
}

TEST_F(MdiForms, ADisabledFrameBlocksItsChildren) {
  ShowAll();
  TActionList list(children[2]);
  auto* action = new TAction(children[2]);
  action->SetActionList(&list);
  action->SetShortCut(ShortCut('K', TShiftState() << ssCtrl));
  int runs = 0;
  action->OnExecute = [&](TObject*) { ++runs; };
  frame->SetEnabled(false);
  EXPECT_FALSE(children[2]->Widget()->isEnabled());
  EXPECT_FALSE(WindowOf(children[0])->isEnabled());
  testsupport::SendKey(children[2]->Widget(), Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(runs, 0);
  frame->SetEnabled(true);
  testsupport::SendKey(children[2]->Widget(), Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(runs, 1);
}

}  // namespace

// A child that comes back to the front gives the focus back to the control
// that had it (the VCL's active control), however it comes back; showing
// another child, maximized as document windows are, moves nothing in it.
TEST_F(MdiForms, AChildActivatedAgainFocusesItsActiveControl) {
  struct Case {
    const char* name;
    bool maximized;
    std::function<void(MdiForms&)> bringBack;
  };
  const Case cases[] = {
      {"shown", false, [](MdiForms& f) { f.children[0]->Show(); }},
      {"shown, maximized", true, [](MdiForms& f) { f.children[0]->Show(); }},
      // As Qt's own activation does (a click on the title bar).
      {"by Qt, maximized", true, [](MdiForms& f) { f.Area()->setActiveSubWindow(f.WindowOf(f.children[0])); }},
      {"next, maximized", true, [](MdiForms& f) { f.frame->Next(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    children.clear();
    SetUp();
    std::vector<TEdit*> edits;
    for (TForm* child : children) {
      if (c.maximized) child->SetWindowState(wsMaximized);
      // First in the tab order: where Qt puts the focus of its own accord.
      auto* list = new TComboBox(child);
      list->SetParent(child);
      list->SetStyle(csDropDownList);
      auto* edit = new TEdit(child);
      edit->SetParent(child);
      edit->SetTop(40);
      edits.push_back(edit);
    }
    // The frame is the active window, so the focus is real.
    QApplication::setActiveWindow(frame->Widget());
    children[0]->Show();
    children[1]->Show();
    children[0]->Show();
    edits[0]->SetFocus();
    children[2]->Show();
    EXPECT_EQ(children[0]->GetActiveControl(), edits[0]);
    c.bringBack(*this);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->GetActiveMDIChild(), children[0]);
    EXPECT_EQ(children[0]->GetActiveControl(), edits[0]);
    EXPECT_TRUE(edits[0]->Focused());
    // The key goes where the focus is.
    std::string typed;
    edits[0]->OnKeyPress = [&](TObject*, char& key) { typed += key; };
    testsupport::KeyToFocus(Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(typed, "x");
  }
}
