// The main window frame: its action list, menus, tool bar, dock sites and
// the tool windows' order of creation and deletion.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QImage>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AppFolder.h"
#include "AppWindowsTestSupport.h"
#include "CommandTestSupport.h"
#include "dialogs/MessageBoxFlags.h"
#include "ModelTestSupport.h"
#include "ToolWindowsDouble.h"
#include "forms/main/FrmMain.h"
#include "forms/main/ToolImages.h"
#include "tests/support/TempFolder.h"
#include "ui/docking/ZelDockTabSet.h"
#include "ui/docking/ZelPanel.h"
#include "ui/docking/ZelTagMdiController.h"

namespace {

using modeltest::Bytes;

// Tests the frame with a double in place of the tool windows, which journals their creation,
// commits and deletion. Start-up work, such as creating those windows and opening the files in
// Arguments, happens on the first activation, so a test sets Arguments, shows the frame and runs
// the events before it looks. The application object and the double are put in place before the
// frame is built and taken away after it is deleted. Tests that need a document window make their
// own frame as the application's main form.
class MainFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    g_UmlApp = &app;
    TfrmMain::UseToolWindows(&tools);
    // Not the application's main form, whose close would end the test program.
    frame = new TfrmMain(nullptr);
    // Called by hand, as the frame is made with new and not through Application->CreateForm.
    frame->AfterConstruction();
    // Drops whatever the list holds after construction, so that a test opens just the files it
    // names itself.
    frame->Arguments.clear();
    frmMain = frame;
  }
  void TearDown() override {
    // The frame goes first, while the double and the application object it works with still stand.
    // Closing does not delete the frame, so this also holds after a test that ran the exit
    // command.
    delete frame;
    TfrmMain::UseToolWindows(nullptr);
    g_UmlApp = nullptr;
  }
  // Reads one level of the menu: a submenu gives its own caption and a separator gives "-".
  std::vector<std::string> Captions(Menus::TMenuItem* parent) {
    std::vector<std::string> out;
    for (int i = 0; i < parent->GetCount(); ++i) out.push_back(Bytes(parent->GetItems(i)->GetCaption()));
    return out;
  }

  // The application object is built from this folder's path, so the folder has to be declared
  // before it, and is removed after it.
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
    // Short and long hint in one text, parted by a bar, as the VCL splits them.
    const char* hint;
    const char* key;
    // -1 stands for an action without a picture.
    int image;
    bool visible;
  } const cases[] = {
      {"actProjectSave", "ファイル", "プロジェクトを保存(&L)", "プロジェクト保存|現在のプロジェクトを保存", "Ctrl+Alt+S", 7, true},
      {"actFileClose", "ファイル", "閉じる(&C)", "閉じる|現在のファイルを閉じる", "Ctrl+F4", -1, true},
      {"actStateDgmNew", "NewDgm", "ステートチャート図を追加", "ステートチャート図|ステートチャート図を追加", "", 16, false},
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
    // The key is compared as text, so the order of the modifiers counts; an action without a key
    // gives an empty text.
    EXPECT_EQ(c.key, Bytes(ShortCutToText(action->GetShortCut())));
    EXPECT_EQ(c.image, action->GetImageIndex());
    EXPECT_EQ(c.visible, action->GetVisible());
  }
  // Without a handler an action stays disabled; the exit command has one.
  frame->Show();
  // The VCL disables an action without a handler when the action is updated, so the states are
  // read after this call.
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
  // The first three menus have group 0 and the last four group 5. When the VCL merges a child
  // window's menu, its items with groups 1 to 4 go between View and Project.
  for (int i = 0; i < top->GetCount(); ++i) EXPECT_EQ(i < 3 ? 0 : 5, top->GetItems(i)->GetGroupIndex()) << i;
  // Save-as carries its own caption over the action's.
  Menus::TMenuItem* file = top->GetItems(0);
  EXPECT_EQ("プロジェクトに名前を付けて保存(&E)...", Bytes(file->GetItems(3)->GetCaption()));
  // Taken from the end, so the exit command must stay last however many items the menu gets.
  EXPECT_EQ("終了(&X)", Bytes(file->GetItems(file->GetCount() - 1)->GetCaption()));
  EXPECT_EQ((std::vector<std::string>{"閉じる(&C)", "-", "タブ形式に変更", "フラットボタン形式に変更する"}),
            Captions(frame->pumTabMdiController->GetItems()));
}

TEST_F(MainFrame, RecentFilesFillTheirSubmenuInOrderAndNoneDisableIt) {
  // With no recent files the submenu holds no filler item and is disabled as a whole.
  EXPECT_EQ(0, frame->mitMRUFileList->GetCount());
  EXPECT_FALSE(frame->mitMRUFileList->GetEnabled());
  app.AddRecentFile("/p/first.kwp");
  app.AddRecentFile("/p/second.kwp");
  frame->UpdateMRUFileList();
  // The newest comes first: second.kwp was added last and stands on top.
  EXPECT_EQ((std::vector<std::string>{"/p/second.kwp", "/p/first.kwp"}), Captions(frame->mitMRUFileList));
  EXPECT_TRUE(frame->mitMRUFileList->GetEnabled());
}

TEST_F(MainFrame, ToolBarHasTwoRowsAndHidesAGroupWithItsSwitch) {
  frame->Show();
  QCoreApplication::processEvents();
  // Read after the frame is shown and its events have run, when the tool bar has been laid out.
  EXPECT_EQ(2, frame->tlbMain->GetRowCount());
  const auto shown = [this](const char* name) {
    return static_cast<Controls::TControl*>(frame->tlbMain->FindComponent(name))->GetVisible();
  };
  // The check mark is the input, and UpdateToolbarVisible carries it over to the buttons and the
  // separator.
  frame->SetToolbarArrangerChecked(false);
  frame->UpdateToolbarVisible();
  EXPECT_FALSE(shown("tlbArrangerSeparator"));
  EXPECT_FALSE(shown("tlbArrangerSelected"));
  EXPECT_TRUE(shown("tlbClassViewCtrlSeparator"));
  EXPECT_TRUE(shown("tlbClassViewCtrlMtdRet"));
  frame->SetToolbarArrangerChecked(true);
  // Both switches have changed before the one update, which must show one group and hide the other
  // in the same pass.
  frame->SetToolbarClassViewCtrlChecked(false);
  frame->UpdateToolbarVisible();
  EXPECT_TRUE(shown("tlbArranger"));
  EXPECT_FALSE(shown("tlbClassViewCtrlPackage"));
  EXPECT_FALSE(shown("tlbClassViewCtrlMtdRet"));
}

TEST_F(MainFrame, ServicesAnswerWithTheFramesOwnParts) {
  // The frame has not been shown yet, so it must have registered itself while it was being set up.
  EXPECT_EQ(frame, g_MainWindowServices);
  std::vector<std::string> names;
  // The names of both lists are joined into one, so the order within them is checked as well.
  for (TZelDockTabSet* tabs : frame->DockTabSets()) names.push_back(Bytes(tabs->GetName()));
  for (TZelPanel* panel : frame->DockPanels()) names.push_back(Bytes(panel->GetName()));
  EXPECT_EQ((std::vector<std::string>{"ZelDockTabSetLeft", "ZelDockTabSetRight", "ZelPanelLeft", "ZelPanelRight",
                                      "ZelPanelBottom"}),
            names);
  // Compares addresses: callers must get the frame's own dialog, so that what they set on it is
  // what the user sees.
  EXPECT_EQ(frame->sdgProjectSave, &frame->ProjectSaveDialog());
  EXPECT_EQ(frame->sdgSaveGraphics, &frame->GraphicsSaveDialog());
  frame->SetTabBarStyle(tsFlatButtons);
  EXPECT_EQ(tsFlatButtons, frame->TabBarStyle());
  // The bar's visibility and the check mark of its action are set by separate calls, so whoever
  // changes one has to change the other.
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
  // "fonts" must come after the five creations, when there are windows to give fonts to. This is
  // an ASSERT because the loop below uses the windows.
  ASSERT_EQ((std::vector<std::string>{"create ProjectView", "create ObjectView", "create PropertyEditor",
                                      "create ClassInfo", "create ClassView", "fonts"}),
            tools.Journal);
  // Parked, then docked by the left-only layout.
  for (int i = 0; i < 5; ++i) EXPECT_NE(nullptr, frame->ToolWindow(i)->GetHostDockSite()) << i;
  // Another activation creates nothing.
  frame->OnActivate(frame);
  // Still the five creations and "fonts", although the handler has run a second time.
  EXPECT_EQ(6u, tools.Journal.size());
  tools.Journal.clear();
  frame->FindAction("actApplicationExit")->Execute();
  // The commit comes first, while the windows still exist. Deletion does not follow the order of
  // creation: ClassView, created last, goes before PropertyEditor.
  EXPECT_EQ((std::vector<std::string>{"commit", "delete ProjectView", "delete ObjectView", "delete ClassView",
                                      "delete PropertyEditor", "delete ClassInfo"}),
            tools.Journal);
  // The frame is still there after closing and gives null for the deleted window; TearDown deletes
  // the frame itself.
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
  // The child vetoes the close. A main form of the VCL asks its child windows before it closes, so
  // this stops the whole frame.
  child->OnCloseQuery = [](System::TObject*, bool& canClose) { canClose = false; };
  child->Show();
  ASSERT_EQ(1, frame->MDIChildCount());
  tools.Journal.clear();
  frame->FindAction("actApplicationExit")->Execute();
  // The commit comes before the children are asked, so it happens even when the close is refused.
  // The tool windows are deleted only once the close goes ahead.
  EXPECT_EQ(std::vector<std::string>{"commit"}, tools.Journal);
  EXPECT_NE(nullptr, frame->ToolWindow(0));
  EXPECT_FALSE(Application->GetTerminated());
  // Deleting does not ask OnCloseQuery, so the child that refuses to close can be removed this
  // way. It has no owner that would delete it.
  delete child;
  delete frame;
  TfrmMain::UseToolWindows(nullptr);
  g_UmlApp = nullptr;
}

TEST_F(MainFrame, AfterTheFirstActivationFilesDraggedOverTheFrameMayBeDroppedAndTextMayNot) {
  // Plays one whole drag of enter, move and leave, and answers by what the move got. The leave
  // ends the drag, so the next call starts afresh.
  const auto accepted = [this](const QMimeData& data) {
    const Qt::DropActions allowed = Qt::CopyAction | Qt::LinkAction;
    QDragEnterEvent enter(QPoint(100, 100), allowed, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame->Widget(), &enter);
    QDragMoveEvent move(QPoint(101, 101), allowed, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame->Widget(), &move);
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(frame->Widget(), &leave);
    // Acceptance alone is not enough: with IgnoreAction as the drop action, a drop would do
    // nothing.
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
  // Must exist before the frame is shown, as the boxes come up while the first activation works
  // through the arguments.
  modeltest::CUserDouble user(IDOK);
  // Three different cases: no extension, a wrong extension, and the project extension in mixed
  // case for a file that does not exist.
  frame->Arguments = {"readme", "diagram.kwd", "/nowhere/missing.KwP"};
  frame->Show();
  QCoreApplication::processEvents();
  // The missing project is only logged (the application object shows why).
  const std::vector<std::string> shown = cmdtest::Shown(user);
  // At least two, not exactly two, so the test leaves open whether the missing project brings a
  // message of its own.
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ("未対応のファイルが指定されました。(readme)", shown[0]);
  EXPECT_EQ("未対応のファイルが指定されました。(diagram.kwd)", shown[1]);
  // Five creations and "fonts": unsupported arguments do not cut the start-up short.
  EXPECT_EQ(6u, tools.Journal.size());
}

// A project file of that name, with no documents.
void WriteProject(const std::string& path, const char* name) {
  TUML::CUmlProject project = apptest::MakeProject(name, {});
  AnsiString error;
  // An ASSERT in a helper ends the helper alone, so the calling test goes on after a failed save.
  ASSERT_TRUE(project.SaveToFile(path.c_str(), error, false)) << Bytes(error);
}

// The current folder for one scope.
class CCurrentFolder {
 public:
  // The old folder is noted before the change. The current folder belongs to the whole process, so
  // later tests would run in the wrong place if it were not put back.
  explicit CCurrentFolder(const std::string& folder) : m_Previous(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  // As a destructor it also runs when an ASSERT leaves the test early.
  ~CCurrentFolder() { std::filesystem::current_path(m_Previous); }

 private:
  std::filesystem::path m_Previous;
};

TEST_F(MainFrame, ProjectsOnTheCommandLineOpenInTheirOrderUnderTheirFullPathsWithNoUndoStep) {
  testsupport::TempFolder files;
  WriteProject(files / "first.kwp", "最初");
  // The extension in mixed case must be recognised like the plain one.
  WriteProject(files / "Second.KwP", "次");
  // Declared after files, so the process leaves the folder before the folder is deleted.
  CCurrentFolder here(files.Path());
  // The first named relative to the current folder.
  frame->Arguments = {"first.kwp", (files / "Second.KwP").c_str()};
  frame->Show();
  QCoreApplication::processEvents();
  EXPECT_EQ(0, app.ProjectPosition("最初"));
  EXPECT_EQ(1, app.ProjectPosition("次"));
  // Opening a project from the command line is no edit, so there is nothing for the user to undo.
  EXPECT_EQ(0, app.UndoRedoList().GetStepCount());
  // Newest first, so the reverse of the opening order. The file named as "first.kwp" is listed
  // with its full path.
  EXPECT_EQ((std::vector<std::string>{files / "Second.KwP", files / "first.kwp"}), Captions(frame->mitMRUFileList));
}

// Closing a document window asks nothing, so at the end each changed
// project is asked, in its order; Cancel keeps the program open.
TEST_F(MainFrame, ClosingAsksEachChangedProjectInOrderAndCancelKeepsTheProgramOpen) {
  // Cancel stops at A, so B is never asked. No goes on to B and then lets the program close.
  struct {
    int answer;
    std::vector<std::string> asked;
    bool closes;
  } const cases[] = {
      {IDCANCEL, {"A が更新されています。保存しますか？"}, false},
      {IDNO, {"A が更新されています。保存しますか？", "B が更新されています。保存しますか？"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    // Gives this row a new frame, since a row can leave its frame closed. The application object
    // is a member and stays, with the projects of the row before.
    TearDown();
    SetUp();
    int position = 0;
    for (const char* name : {"A", "B"}) {
      // A negative position means the project is not there. In the second row A and B exist
      // already and are just marked as changed again.
      if (app.ProjectPosition(name) < 0) {
        ASSERT_TRUE(app.AddProject(name, apptest::MakeProject(name, {}), position));
      }
      app.Project(name)->SetModified(true);
      ++position;
    }
    frame->Show();
    QCoreApplication::processEvents();
    modeltest::CUserDouble user(c.answer);
    frame->FindAction("actApplicationExit")->Execute();
    EXPECT_EQ(c.asked, cmdtest::Shown(user));
    // The deleted tool window is the sign that the close went through.
    EXPECT_EQ(c.closes, frame->ToolWindow(0) == nullptr);
  }
}

TEST_F(MainFrame, ToolBarButtonsAndMenusShowThePicturesOfTheImageListAndTheFrameHasItsIcon) {
  EXPECT_EQ(58, frame->iglMain->GetCount());
  EXPECT_FALSE(frame->GetIcon()->GetEmpty());
  for (const char* name : {"tbtNewFile", "tbtCut", "tbtClassDgmNew", "tbtAssociationDicNew", "tlbDesktopSave",
                           "tlbArrangerSelected", "tlbClassViewCtrlMtdRet"}) {
    SCOPED_TRACE(name);
    auto* button = static_cast<Controls::TControl*>(frame->tlbMain->FindComponent(name));
    ASSERT_NE(nullptr, button);
    auto* widget = qobject_cast<QToolButton*>(button->Widget());
    // The cast gives null unless the control is backed by a QToolButton.
    ASSERT_NE(nullptr, widget);
    EXPECT_FALSE(widget->icon().isNull());
  }
  // Something is drawn at every index an action names.
  for (int i = 0; i < frame->aclMain->GetActionCount(); ++i) {
    auto* action = dynamic_cast<Actnlist::TCustomAction*>(frame->aclMain->GetActions(i));
    // Skips actions without a picture, whose index is negative, and list entries of another class.
    if (!action || action->GetImageIndex() < 0) continue;
    const QImage* image = frame->iglMain->QtImage(action->GetImageIndex());
    ASSERT_NE(nullptr, image) << Bytes(action->GetName());
    int opaque = 0;
    // Counts the pixels with an alpha above 128. More than 20 are required, so a transparent
    // picture or one with a few stray dots fails.
    for (int y = 0; y < image->height(); ++y)
      for (int x = 0; x < image->width(); ++x) opaque += qAlpha(image->pixel(x, y)) > 128;
    EXPECT_GT(opaque, 20) << Bytes(action->GetName());
  }
}

TEST(ToolImages, AnUnreadablePictureLeavesItsIndexClearAndTheOthersKeepTheirs) {
  testsupport::TempFolder folder;
  const std::filesystem::path shipped = std::string(TUML::ToolImagesFolder("main").c_str());
  std::filesystem::copy_file(shipped / "00.png", folder / "00.png");
  logtest::WriteFile(folder / "01.png", "not a picture");
  std::filesystem::copy_file(shipped / "02.png", folder / "02.png");
  // Number 03 is left out, so 04 stands behind a gap.
  std::filesystem::copy_file(shipped / "03.png", folder / "04.png");
  TImageList list(nullptr);
  TUML::LoadToolImages(&list, (folder.Path() + "/").c_str());
  // Indexes 0 to 2. The unreadable 01 still takes a place, while loading ends at the gap and 04 is
  // not taken in.
  ASSERT_EQ(3, list.GetCount());
  const QImage shipped2(QString::fromStdString((shipped / "02.png").string()));
  // Converted first, so that both sides are in the same pixel format. Finding 02 at index 2 shows
  // that the bad picture before it did not shift the rest.
  EXPECT_EQ(shipped2.convertToFormat(QImage::Format_ARGB32), *list.QtImage(2));
  const QImage* clear = list.QtImage(1);
  // Alpha 0 at each pixel, so an action with this index draws nothing rather than a neighbour's
  // picture.
  for (int y = 0; y < clear->height(); ++y)
    for (int x = 0; x < clear->width(); ++x) ASSERT_EQ(0, qAlpha(clear->pixel(x, y))) << x << "," << y;
}

}  // namespace
