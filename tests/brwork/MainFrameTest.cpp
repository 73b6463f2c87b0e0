// The main window frame: its action list, menus, tool bar, dock sites and
// the tool windows' order of creation and deletion.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>
#include <QtWidgets/QWidget>

#include <string>
#include <vector>

#include "AppFolder.h"
#include "CommandTestSupport.h"
#include "dialogs/MessageBoxFlags.h"
#include "ModelTestSupport.h"
#include "ToolWindowsDouble.h"
#include "forms/main/FrmMain.h"
#include "ui/docking/ZelDockTabSet.h"
#include "ui/docking/ZelPanel.h"
#include "ui/docking/ZelTagMdiController.h"

namespace {

using modeltest::Bytes;

class MainFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    g_UmlApp = &app;
    TfrmMain::UseToolWindows(&tools);
    // Not the application's main form, whose close would end the test program.
    frame = new TfrmMain(nullptr);
    frame->AfterConstruction();
    frame->Arguments.clear();
    frmMain = frame;
  }
  void TearDown() override {
    delete frame;
    TfrmMain::UseToolWindows(nullptr);
    g_UmlApp = nullptr;
  }
  std::vector<std::string> Captions(Menus::TMenuItem* parent) {
    std::vector<std::string> out;
    for (int i = 0; i < parent->GetCount(); ++i) out.push_back(Bytes(parent->GetItems(i)->GetCaption()));
    return out;
  }

  apptest::CAppFolder folder;
  TUML::CUmlApp app{folder.Path().c_str()};
  frametest::CToolWindowsDouble tools;
  TfrmMain* frame = nullptr;
};

TEST_F(MainFrame, DeclaresTheActionsWithTheirCaptionsHintsKeysAndCategories) {
  struct {
    const char* name;
    const char* category;
    const char* caption;
    const char* hint;
    const char* key;
    int image;
    bool visible;
  } const cases[] = {
      {"actProjectSave", "ファイル", "プロジェクトを保存(&L)", "プロジェクト保存|現在のプロジェクトを保存", "Ctrl+Alt+S", -1, true},
      {"actFileClose", "ファイル", "閉じる(&C)", "閉じる|現在のファイルを閉じる", "Ctrl+F4", -1, true},
      {"actStateDgmNew", "NewDgm", "ステートチャート図を追加", "ステートチャート図|ステートチャート図を追加", "", -1, false},
      {"actEditCut", "編集", "切り取り(&T)", "切り取り|切り取り", "Ctrl+X", 0, true},
      {"actEditProjectOption", "プロジェクト", "オプション設定(&O)...", "オプション設定|プロジェクトのオプションを設定する画面の表示", "Shift+Ctrl+F11", -1, true},
      {"actEditAssociationDictionaryOption", "", "オプション設定(&O)...", "関連・ディクショナリのオプション設定|関連・ディクショナリのオプションを設定する画面の表示", "Shift+Ctrl+F10", -1, true},
      {"actImportXMI", "ツール", "XMI　をインポート(&I)", "XMI をインポート|クラス・ディクショナリをXMIにインポートする", "", 39, true},
      {"actClassViewCtrlMtdRet", "編集", "クラス表示制御の操作戻り値型", "クラス表示制御の操作戻り値型|新規に作成したクラスオブジェクトの表示制御の中の操作戻り値型のＯＮ／ＯＦＦを指定する。", "", 55, true},
      {"actShowHelp", "ヘルプ", "ヘルプ(&H)", "ヘルプ|ヘルプの表示", "F1", 31, true},
      {"actApplicationExit", "ファイル", "終了(&X)", "終了|アプリケーションの終了", "", -1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Actnlist::TAction* action = frame->FindAction(c.name);
    ASSERT_NE(nullptr, action);
    EXPECT_EQ(frame->aclMain, action->GetActionList());
    EXPECT_EQ(c.category, Bytes(action->GetCategory()));
    EXPECT_EQ(c.caption, Bytes(action->GetCaption()));
    EXPECT_EQ(c.hint, Bytes(action->GetHint()));
    EXPECT_EQ(c.key, Bytes(ShortCutToText(action->GetShortCut())));
    EXPECT_EQ(c.image, action->GetImageIndex());
    EXPECT_EQ(c.visible, action->GetVisible());
  }
  // Without a handler an action stays disabled; the exit command has one.
  frame->Show();
  frame->UpdateActions();
  EXPECT_FALSE(frame->FindAction("actProjectNew")->GetEnabled());
  EXPECT_FALSE(frame->FindAction("actPrintExecute")->GetEnabled());
  EXPECT_TRUE(frame->FindAction("actApplicationExit")->GetEnabled());
}

TEST_F(MainFrame, MenusStandInTheirOrderWithTheWindowListUnderTheWindowMenu) {
  Menus::TMenuItem* top = frame->mamMain->GetItems();
  EXPECT_EQ((std::vector<std::string>{"ファイル(&F)", "編集(&E)", "表示(&V)", "プロジェクト(&P)", "ツール(&T)",
                                      "ウィンドウ(&W)", "ヘルプ(&H)"}),
            Captions(top));
  EXPECT_EQ((std::vector<std::string>{"重ねて表示(&C)", "水平に並べて表示(&H)", "垂直に並べて表示(&V)",
                                      "すべてを最小化(&M)", "アイコンの整列(&A)"}),
            Captions(frame->mitWindow));
  EXPECT_EQ(frame->mitWindow, frame->GetWindowMenu());
  for (int i = 0; i < top->GetCount(); ++i) EXPECT_EQ(i < 3 ? 0 : 5, top->GetItems(i)->GetGroupIndex()) << i;
  // Save-as carries its own caption over the action's.
  Menus::TMenuItem* file = top->GetItems(0);
  EXPECT_EQ("プロジェクトに名前を付けて保存(&E)...", Bytes(file->GetItems(3)->GetCaption()));
  EXPECT_EQ("終了(&X)", Bytes(file->GetItems(file->GetCount() - 1)->GetCaption()));
  EXPECT_EQ((std::vector<std::string>{"閉じる(&C)", "-", "タブ形式に変更", "フラットボタン形式に変更する"}),
            Captions(frame->pumTabMdiController->GetItems()));
}

TEST_F(MainFrame, RecentFilesFillTheirSubmenuInOrderAndNoneDisableIt) {
  EXPECT_EQ(0, frame->mitMRUFileList->GetCount());
  EXPECT_FALSE(frame->mitMRUFileList->GetEnabled());
  app.AddRecentFile("/p/first.kwp");
  app.AddRecentFile("/p/second.kwp");
  frame->UpdateMRUFileList();
  EXPECT_EQ((std::vector<std::string>{"/p/second.kwp", "/p/first.kwp"}), Captions(frame->mitMRUFileList));
  EXPECT_TRUE(frame->mitMRUFileList->GetEnabled());
}

TEST_F(MainFrame, ToolBarHasTwoRowsAndHidesAGroupWithItsSwitch) {
  frame->Show();
  QCoreApplication::processEvents();
  EXPECT_EQ(2, frame->tlbMain->GetRowCount());
  const auto shown = [this](const char* name) {
    return static_cast<Controls::TControl*>(frame->tlbMain->FindComponent(name))->GetVisible();
  };
  frame->SetToolbarArrangerChecked(false);
  frame->UpdateToolbarVisible();
  EXPECT_FALSE(shown("tlbArrangerSeparator"));
  EXPECT_FALSE(shown("tlbArrangerSelected"));
  EXPECT_TRUE(shown("tlbClassViewCtrlSeparator"));
  EXPECT_TRUE(shown("tlbClassViewCtrlMtdRet"));
  frame->SetToolbarArrangerChecked(true);
  frame->SetToolbarClassViewCtrlChecked(false);
  frame->UpdateToolbarVisible();
  EXPECT_TRUE(shown("tlbArranger"));
  EXPECT_FALSE(shown("tlbClassViewCtrlPackage"));
  EXPECT_FALSE(shown("tlbClassViewCtrlMtdRet"));
}

TEST_F(MainFrame, ServicesAnswerWithTheFramesOwnParts) {
  EXPECT_EQ(frame, g_MainWindowServices);
  std::vector<std::string> names;
  for (TZelDockTabSet* tabs : frame->DockTabSets()) names.push_back(Bytes(tabs->GetName()));
  for (TZelPanel* panel : frame->DockPanels()) names.push_back(Bytes(panel->GetName()));
  EXPECT_EQ((std::vector<std::string>{"ZelDockTabSetLeft", "ZelDockTabSetRight", "ZelPanelLeft", "ZelPanelRight",
                                      "ZelPanelBottom"}),
            names);
  EXPECT_EQ(frame->sdgProjectSave, &frame->ProjectSaveDialog());
  EXPECT_EQ(frame->sdgSaveGraphics, &frame->GraphicsSaveDialog());
  frame->SetTabBarStyle(tsFlatButtons);
  EXPECT_EQ(tsFlatButtons, frame->TabBarStyle());
  frame->SetTabBarVisible(false);
  frame->SetTabBarActionChecked(false);
  EXPECT_FALSE(frame->IsTabBarVisible());
  EXPECT_FALSE(frame->FindAction("actChangeTMCVisible")->GetChecked());
  EXPECT_EQ(0, frame->MDIChildCount());
  EXPECT_EQ(nullptr, frame->ActiveMDIChild());
}

TEST_F(MainFrame, FirstActivationCreatesTheToolWindowsOnceAndClosingDeletesThemInItsOrder) {
  frame->Show();
  QCoreApplication::processEvents();
  ASSERT_EQ((std::vector<std::string>{"create ProjectView", "create ObjectView", "create PropertyEditor",
                                      "create ClassInfo", "create ClassView"}),
            tools.Journal);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(-32000, frame->ToolWindow(i)->GetLeft()) << i;
    EXPECT_EQ(-32000, frame->ToolWindow(i)->GetTop()) << i;
  }
  // Another activation creates nothing.
  frame->OnActivate(frame);
  EXPECT_EQ(5u, tools.Journal.size());
  tools.Journal.clear();
  frame->FindAction("actApplicationExit")->Execute();
  EXPECT_EQ((std::vector<std::string>{"commit", "delete ProjectView", "delete ObjectView", "delete ClassView",
                                      "delete PropertyEditor", "delete ClassInfo"}),
            tools.Journal);
  EXPECT_EQ(nullptr, frame->ToolWindow(0));
}

// The main form, as document windows join only that; it is never closed
// here, as closing it would end the test program.
TEST(MainFrameClosing, AChildThatRefusesToCloseKeepsTheFrameAndItsToolWindows) {
  apptest::CAppFolder folder;
  TUML::CUmlApp app(folder.Path().c_str());
  g_UmlApp = &app;
  frametest::CToolWindowsDouble tools;
  TfrmMain::UseToolWindows(&tools);
  TfrmMain* frame = nullptr;
  Application->CreateForm(frame);
  frame->Arguments.clear();
  frame->Show();
  QCoreApplication::processEvents();
  auto* child = new TForm(nullptr);
  child->SetFormStyle(fsMDIChild);
  child->OnCloseQuery = [](System::TObject*, bool& canClose) { canClose = false; };
  child->Show();
  ASSERT_EQ(1, frame->MDIChildCount());
  tools.Journal.clear();
  frame->FindAction("actApplicationExit")->Execute();
  EXPECT_EQ(std::vector<std::string>{"commit"}, tools.Journal);
  EXPECT_NE(nullptr, frame->ToolWindow(0));
  EXPECT_FALSE(Application->GetTerminated());
  delete child;
  delete frame;
  TfrmMain::UseToolWindows(nullptr);
  g_UmlApp = nullptr;
}

TEST_F(MainFrame, AfterTheFirstActivationFilesDraggedOverTheFrameMayBeDroppedAndTextMayNot) {
  const auto accepted = [this](const QMimeData& data) {
    const Qt::DropActions allowed = Qt::CopyAction | Qt::LinkAction;
    QDragEnterEvent enter(QPoint(100, 100), allowed, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame->Widget(), &enter);
    QDragMoveEvent move(QPoint(101, 101), allowed, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame->Widget(), &move);
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(frame->Widget(), &leave);
    return move.isAccepted() && move.dropAction() != Qt::IgnoreAction;
  };
  QMimeData files;
  files.setUrls({QUrl::fromLocalFile("/p/a.kwp")});
  QMimeData text;
  text.setText("クラス");
  frame->Show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(accepted(files));
  EXPECT_FALSE(accepted(text));
}

TEST_F(MainFrame, UnsupportedArgumentsAreShownOnceEachAndTheNextGoesOn) {
  modeltest::CUserDouble user(IDOK);
  frame->Arguments = {"readme", "diagram.kwd", "/nowhere/missing.KwP"};
  frame->Show();
  QCoreApplication::processEvents();
  // The missing project is only logged (the application object shows why).
  const std::vector<std::string> shown = cmdtest::Shown(user);
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ("未対応のファイルが指定されました。(readme)", shown[0]);
  EXPECT_EQ("未対応のファイルが指定されました。(diagram.kwd)", shown[1]);
  EXPECT_EQ(5u, tools.Journal.size());
}

}  // namespace
