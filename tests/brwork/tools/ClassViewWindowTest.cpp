// The class view window as the user meets it: its buttons, the tree's
// popup menu, double clicks and the class edit dialog they open.
#include <gtest/gtest.h>

#include "ClassViewWorld.h"
#include "app/commands/uUndoRedo.h"
#include "forms/dialogs/EditClass.h"
#include "tests/support/MouseInput.h"

namespace classviewwindow {

using classviewtest::CClassViewWorld;
using classviewtest::Dic;
using classviewtest::Lines;
using modeltest::Bytes;

void ClickButton(Comctrls::TToolButton* button) {
  QWidget* widget = button->Widget();
  testsupport::Click(widget, widget->rect().center());
  QCoreApplication::processEvents();
}

// The class edit dialog (a form without a name): the class name typed
// over when given, then OK.
std::function<int(Forms::TForm&)> EditClassOK(const char* className = nullptr) {
  return [className](Forms::TForm& form) {
    auto& dialog = dynamic_cast<TfrmEditClass&>(form);
    if (className) {
      TZelPropertyEdit& grid = *dialog.preEditClass;
      for (int row = 1; row < grid.m_pGrid->GetRowCount(); ++row) {
        if (grid.PropertyName(row) != "ClassName") continue;
        grid.SetFocus(row, true);
        testsupport::KeyToFocus(Qt::Key_A, QString(), Qt::ControlModifier);
        testsupport::KeyToFocus(Qt::Key_unknown, QString::fromUtf8(className));
        testsupport::KeyToFocus(Qt::Key_Return);
      }
    }
    dialog.btnOKClick(dialog.btnOK);
    return dialog.GetModalResult();
  };
}

TEST(ClassViewWindow, TheButtonsStartAsTheyAreDesignedAndTheSwitchFlips) {
  CClassViewWorld world;
  world.Open("P", {{"クラス①", {"::A"}}});
  TfrmClassView& view = world.View();
  for (Actnlist::TAction* action : {view.actClassViewStopDrawing, view.actClassViewPackageHierachy,
                                    view.actClassViewAutoCreateCnct, view.actNewClassModel2, view.actEditClassModel})
    action->Update();
  struct Expected {
    Comctrls::TToolButton* button;
    bool enabled, down;
  };
  const Expected buttons[] = {
      {view.tlbPackageHierachy, false, true}, {view.tlbBaseHierarchy, false, false},
      {view.tlbDelivHierarchy, false, false}, {view.tlbClassViewStopDrawing, true, false},
      {view.tlbClassViewAutoCreateCnct, true, true}, {view.ToolButton6, true, false},
  };
  for (const Expected& e : buttons) {
    SCOPED_TRACE(Bytes(e.button->GetName()));
    EXPECT_EQ(e.button->GetEnabled(), e.enabled);
    EXPECT_EQ(e.button->GetDown(), e.down);
  }
  // The switch's state is its action's check mark, and its button shows it.
  for (const bool checked : {false, true}) {
    ClickButton(view.tlbClassViewAutoCreateCnct);
    EXPECT_EQ(view.actClassViewAutoCreateCnct->GetChecked(), checked);
    EXPECT_EQ(view.tlbClassViewAutoCreateCnct->GetDown(), checked);
  }
  // A click on a disabled arrangement does nothing.
  ClickButton(view.tlbBaseHierarchy);
  EXPECT_FALSE(view.tlbBaseHierarchy->GetDown());
}

// The mouse's right click selects what lies under it, or nothing; the
// menu key keeps the selection; the edit entry follows the selection.
TEST(ClassViewWindow, ARightClickSelectsBeforeThePopupMenuOpens) {
  CClassViewWorld world;
  world.Open("P", {{"クラス①", {"::A", "A::B", "p::C"}}});
  TZelTreeView& tree = world.Tree();
  struct Case {
    const char* path;  // "" : empty space below the rows
    const char* selected;
    const char* menu;
  };
  const Case cases[] = {
      {"ｸﾞﾛｰﾊﾞﾙ/p/C", "ｸﾞﾛｰﾊﾞﾙ/p/C", "クラス・モデルの編集(&E),-,新しいクラスの追加(&A)"},
      {"", "none", "(クラス・モデルの編集(&E)),-,新しいクラスの追加(&A)"},
      {"ｸﾞﾛｰﾊﾞﾙ/p", "ｸﾞﾛｰﾊﾞﾙ/p", "(クラス・モデルの編集(&E)),-,新しいクラスの追加(&A)"},
      // Shared by class ::A and package A: a class.
      {"ｸﾞﾛｰﾊﾞﾙ/A", "ｸﾞﾛｰﾊﾞﾙ/A", "クラス・モデルの編集(&E),-,新しいクラスの追加(&A)"},
      {"ｸﾞﾛｰﾊﾞﾙ", "ｸﾞﾛｰﾊﾞﾙ", "(クラス・モデルの編集(&E)),-,新しいクラスの追加(&A)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    world.user.Seen.clear();
    if (*c.path)
      viewtest::RightClick(tree, c.path);
    else
      viewtest::RightClickAt(tree, QPoint(5, viewtest::Rows(tree)->height() - 5));
    EXPECT_EQ(world.Selected(), c.selected);
    EXPECT_EQ(world.user.Seen, Lines{std::string("popup pumClassViewTreeView ") + c.menu});
  }
  viewtest::MenuKey(tree);
  EXPECT_EQ(world.Selected(), "ｸﾞﾛｰﾊﾞﾙ");
}

// A double click edits the class its node stands for, in the first
// dictionary of the active project that holds it, as one undo step and
// without bringing a dictionary window up; packages and the global node
// open nothing.
TEST(ClassViewWindow, ADoubleClickEditsTheClassOfTheFirstDictionaryThatHoldsIt) {
  CClassViewWorld world;
  world.Open("P", {{"クラス①", {"::A", "A::B", "::Dup", "p::C"}}, {"クラス②", {"::Dup"}}});
  world.View().ShowAll();
  TZelTreeView& tree = world.Tree();
  world.user.OnForm = EditClassOK("Dup2");
  for (const char* path : {"ｸﾞﾛｰﾊﾞﾙ", "ｸﾞﾛｰﾊﾞﾙ/p"}) {
    viewtest::DoubleClick(tree, path);
    EXPECT_EQ(world.user.Seen, Lines{}) << path;
  }

  viewtest::DoubleClick(tree, "ｸﾞﾛｰﾊﾞﾙ/Dup");
  EXPECT_EQ(world.user.Seen, Lines{"form "});
  EXPECT_EQ(world.Classes("P", "クラス①"), (Lines{"::A", "A::B", "::Dup2", "p::C"}));
  EXPECT_EQ(world.Classes("P", "クラス②"), Lines{"::Dup"});
  EXPECT_EQ(world.w.History().GetStepCount(), 1);
  EXPECT_EQ(world.w.frame->MDIChildCount(), 0);
  // The focus is back on the tree.
  EXPECT_EQ(tree.Tree()->window()->focusWidget(), tree.Tree());
  // Only the first dictionary's class went: the second keeps its node
  // until a full build.
  EXPECT_EQ(world.TreeLines(), (Lines{"0\tｸﾞﾛｰﾊﾞﾙ\t\t1\t1", "1\tA\t::A\t0\t0", "2\tB\tA::B\t0\t0",
                                     "1\tDup2\t::Dup2\t0\t0", "1\tp\t\t1\t1", "2\tC\tp::C\t0\t0"}));

  // Shared by a class and a package: the class is edited.
  world.user.Seen.clear();
  world.user.OnForm = EditClassOK();
  viewtest::DoubleClick(tree, "ｸﾞﾛｰﾊﾞﾙ/A");
  EXPECT_EQ(world.user.Seen, Lines{"form "});
  EXPECT_EQ(world.w.History().GetStepCount(), 2);
}

// The tree may show another project than the active one: its class is not
// found there, which the guard reports.
TEST(ClassViewWindow, EditingAClassTheActiveProjectLacksIsReported) {
  CClassViewWorld world;
  world.Open("P", {{"Pクラス", {"::PA"}}});
  world.Open("Q", {{"Qクラス", {"::QA"}}});
  ASSERT_NE(world.Show(Dic("Pクラス")), nullptr);
  ASSERT_EQ(Bytes(world.w.app.ActiveProjectName()), "Q");
  viewtest::DoubleClick(world.Tree(), "ｸﾞﾛｰﾊﾞﾙ/PA");
  EXPECT_EQ(world.user.Messages(), Lines{"処理中に次のエラーが発生しました。\n\nクラス・モデルが存在しません"});
  EXPECT_EQ(world.w.History().GetStepCount(), 0);
}

// The new class goes into the active project's first dictionary whatever
// the tree shows; the same name again is refused by the dialog; undo and
// redo bring the dictionary's window up.
TEST(ClassViewWindow, TheNewClassButtonAddsToTheActiveProjectsFirstDictionary) {
  CClassViewWorld world;
  world.Open("Q", {{"Qクラス", {"::QA"}}});
  world.Open("P", {{"クラス①", {"::A"}}, {"クラス②", {"::B"}}});
  Forms::TForm* other = world.Show(Dic("Qクラス", "Q"));
  ASSERT_NE(other, nullptr);
  ASSERT_EQ(Bytes(world.View().ClassView().GetProjectName()), "Q");
  ASSERT_EQ(Bytes(world.w.app.ActiveProjectName()), "P");
  TfrmClassView& view = world.View();
  world.Tree().SetSelected(viewtest::NodeAt(world.Tree(), "ｸﾞﾛｰﾊﾞﾙ/QA"));
  world.user.OnForm = EditClassOK();
  ClickButton(view.ToolButton6);
  EXPECT_EQ(world.Classes("P", "クラス①"), (Lines{"::A", "::NewClassName"}));
  EXPECT_EQ(world.Classes("P", "クラス②"), Lines{"::B"});
  EXPECT_EQ(world.Classes("Q", "Qクラス"), Lines{"::QA"});
  EXPECT_EQ(world.TreeLines(), (Lines{"0\tｸﾞﾛｰﾊﾞﾙ\t\t1\t1", "1\tQA\t::QA\t0\t0"}));
  EXPECT_EQ(world.w.History().GetStepCount(), 1);
  // No dictionary window was brought up.
  EXPECT_EQ(world.w.frame->MDIChildCount(), 1);
  delete other;
  ASSERT_NE(world.Show(Dic("クラス②")), nullptr);
  EXPECT_NE(viewtest::NodeAt(world.Tree(), "ｸﾞﾛｰﾊﾞﾙ/NewClassName"), nullptr);

  // The dialog refuses its OK; nothing is added.
  world.user.Seen.clear();
  ClickButton(view.ToolButton6);
  ASSERT_EQ(world.user.Seen.size(), 2u);
  EXPECT_EQ(world.user.Seen[0], "form ");
  EXPECT_EQ(world.w.History().GetStepCount(), 1);

  ASSERT_TRUE(world.w.History().Undo());
  EXPECT_EQ(world.Classes("P", "クラス①"), Lines{"::A"});
  EXPECT_EQ(viewtest::NodeAt(world.Tree(), "ｸﾞﾛｰﾊﾞﾙ/NewClassName"), nullptr);
  // The recorded pair brings the dictionary's window up.
  EXPECT_EQ(world.w.frame->MDIChildCount(), 2);
  ASSERT_TRUE(world.w.History().Redo());
  EXPECT_NE(viewtest::NodeAt(world.Tree(), "ｸﾞﾛｰﾊﾞﾙ/NewClassName"), nullptr);

  // Standing still, the tree shows the next one only on release.
  ClickButton(view.tlbClassViewStopDrawing);
  world.user.OnForm = EditClassOK("Later");
  ClickButton(view.ToolButton6);
  EXPECT_EQ(world.Classes("P", "クラス①"), (Lines{"::A", "::NewClassName", "::Later"}));
  EXPECT_EQ(viewtest::NodeAt(world.Tree(), "ｸﾞﾛｰﾊﾞﾙ/Later"), nullptr);
  ClickButton(view.tlbClassViewStopDrawing);
  EXPECT_NE(viewtest::NodeAt(world.Tree(), "ｸﾞﾛｰﾊﾞﾙ/Later"), nullptr);
}

TEST(ClassViewWindow, WithoutAClassDictionaryTheNewClassIsUnavailableAndRefused) {
  CClassViewWorld world;
  world.Open("P", {});
  TfrmClassView& view = world.View();
  view.actNewClassModel2->Update();
  EXPECT_FALSE(view.actNewClassModel2->GetEnabled());
  // Run anyway, as its handler would be by code.
  view.actNewClassModel2Execute(view.actNewClassModel2);
  EXPECT_EQ(world.user.Messages(), Lines{"処理中に次のエラーが発生しました。\n\ninvalid deque<T> subscript"});
  EXPECT_EQ(world.w.History().GetStepCount(), 0);
}

}  // namespace classviewwindow
