// MDI frames and their children, as far as the tab bar over them needs.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenuBar>

#include <string>
#include <vector>

#include "ExtCtrls.h"
#include "Forms.h"
#include "Menus.h"

namespace {

using Log = std::vector<std::string>;

// The main form as an MDI frame with a bar along its top, and three
// children A, B, C that log their activation.
class MdiForms : public ::testing::Test {
 protected:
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
