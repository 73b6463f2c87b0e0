// The project view over the real frame: its creation and end with the
// frame, the menus of each level of its tree, double clicks, the active
// project, and its commands with what they record, driven by real right
// clicks, double clicks, keys and menu choices.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QTreeWidget>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "ToolWindowsWorld.h"
#include "app/commands/uUndoRedo.h"
#include "drawing/shapes/DrawStart.h"
#include "forms/dialogs/EditClass.h"
#include "main/ProgramWindows.h"
#include "model/DocumentReading.h"
#include "model/UmlDgmBase.h"
#include "model/UmlObjectContainer.h"
#include "model/UmlProject.h"
#include "tests/brwork/GpdPropertyText.h"
#include "tests/support/KeepPicture.h"
#include "tests/support/KeyInput.h"
#include "ui/docking/ZelDockingFormBase.h"

namespace projectviewtest {

using TUML::CPrjDataID;
using viewtest::Bytes;
using viewtest::CViewUser;
using viewtest::CToolWorld;
using viewtest::Texts;

TZelTreeListView& View() { return *frmProjectView->tlvProjectView; }
Comctrls::TTreeView& Tree() { return *frmProjectView->tlvProjectView->TV; }

// The tree as "<indent>text image", one node a line.
Texts Shape() {
  Texts out;
  for (Comctrls::TTreeNode* node = View().GetItems()->GetFirstNode(); node; node = node->GetNext())
    out.push_back(std::string(2 * node->GetLevel(), ' ') + Bytes(node->GetText()) + " " +
                  std::to_string(node->GetImageIndex()));
  return out;
}

std::string Selected() {
  Comctrls::TTreeNode* node = View().GetSelected();
  return node ? Bytes(node->GetText()) : std::string("-");
}

// The documents of one kind of the project, in their order.
Texts Documents(CToolWorld& w, const char* type, const char* project = "P") {
  std::deque<AnsiString> names;
  if (TUML::CUmlProject* data = w.app.Project(project))
    if (const TUML::CUmlObjectContainer* container = data->GetContainer(type)) container->GetNameList(names);
  Texts out;
  for (const AnsiString& name : names) out.push_back(Bytes(name));
  return out;
}

Texts Windows(CToolWorld& w) {
  Texts out;
  for (int i = 0; i < w.frame->MDIChildCount(); ++i) out.push_back(Bytes(w.frame->MDIChildren(i)->GetCaption()));
  return out;
}

const Texts kProjectMenu = {"popup pumProjectTreeView "
                            "アクティブプロジェクトに設定(&A),プロジェクトを保存(&L),プロジェクトを閉じる(&K),-,"
                            "プロジェクトへ追加(&R),-,オプション設定(&O)..."};

TEST(ProjectView, TheFrameMakesItRegisteredAndDockedAndItsEndClearsTheGlobal) {
  EXPECT_EQ(nullptr, frmProjectView);
  {
    CToolWorld w;
    ASSERT_NE(nullptr, frmProjectView);
    EXPECT_EQ(frmProjectView, TZelDockingFormBase::FindDockingFormBase("frmProjectView"));
    EXPECT_EQ("プロジェクトビュー", Bytes(frmProjectView->GetCaption()));
    EXPECT_EQ("オブジェクト", Bytes(View().GetHeaderString(0)));
    EXPECT_EQ(150, View().GetHeaderWidth(0));
    EXPECT_EQ("ファイルパス", Bytes(View().GetHeaderString(1)));
    EXPECT_EQ(200, View().GetHeaderWidth(1));
    EXPECT_NE(nullptr, frmProjectView->GetParent()) << "docked by the frame's first layout";
    // Hidden, it still hears of every project.
    frmProjectView->SetVisible(false);
    w.Open(w.WriteProject("P"));
    frmProjectView->SetVisible(true);
    EXPECT_EQ((Texts{"P 1", "  ユースケース図 5", "  アクティビティ図 9", "  クラス図 4", "    Class 4", "  タイプ一覧 13",
                     "    Types 13", "  クラス・ディクショナリ 14", "    Classes 14", "  関連・ディクショナリ 15",
                     "    Relations 15"}),
              Shape());
  }
  EXPECT_EQ(nullptr, frmProjectView);
  EXPECT_EQ(nullptr, TZelDockingFormBase::FindDockingFormBase("frmProjectView"));
}

// The frame's close: every document window goes while both views still
// live, then the views in the frame's order, their globals cleared; the
// updaters they registered are gone with them.
TEST(ProjectView, ClosingTheFrameEndsTheDocumentWindowsFirstThenTheViews) {
  CToolWorld w;
  w.Open(w.WriteProject("P"));
  Texts seen;
  for (const char* path : {"P/クラス図/Class", "P/タイプ一覧/Types"}) {
    viewtest::DoubleClick(Tree(), path);
    Forms::TForm* window = w.frame->ActiveMDIChild();
    window->OnDestroy = [&seen, window](System::TObject*) {
      seen.push_back(Bytes(window->GetCaption()) + (frmProjectView && frmObjectView ? " views" : " no views"));
    };
  }
  w.tools.Journal.clear();
  Forms::TCloseAction action = Forms::caHide;
  w.frame->OnClose(w.frame, action);
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ((Texts{"Class views", "Types views"}), seen);
  EXPECT_EQ((Texts{"delete ClassView", "delete PropertyEditor", "delete ClassInfo"}), w.tools.Journal);
  EXPECT_EQ(nullptr, frmProjectView);
  EXPECT_EQ(nullptr, frmObjectView);
  // Nothing hears of a project any more.
  w.Open(w.WriteProject("Q"));
  EXPECT_TRUE(w.IsOpen("Q"));
}

TEST(ProjectView, EachLevelHasItsMenuAndEmptySpaceNone) {
  const struct {
    const char* what;
    const char* path;  // "": empty space; "key:<selected>" the menu key
    Texts seen;
    const char* selected;
  } cases[] = {
      {"project", "P", kProjectMenu, "P"},
      {"folder", "P/タイプ一覧",
       {"popup pumProjectTreeViewDgm ユースケース図を追加,アクティビティ図を追加,クラス図を追加,タイプ一覧の追加,"
        "クラス・ディクショナリの追加,関連・ディクショナリの追加"},
       "タイプ一覧"},
      {"another folder", "P/関連・ディクショナリ",
       {"popup pumProjectTreeViewDgm ユースケース図を追加,アクティビティ図を追加,クラス図を追加,タイプ一覧の追加,"
        "クラス・ディクショナリの追加,関連・ディクショナリの追加"},
       "関連・ディクショナリ"},
      {"diagram", "P/クラス図/Class",
       {"popup pumProjectTreeViewSub ウィンドウ表示(&W),ダイアグラムを削除(&D),-,オプション設定(&O)"},
       "Class"},
      {"class dictionary", "P/クラス・ディクショナリ/Classes",
       {"popup pumProjectTreeViewSub ウィンドウ表示(&W),ダイアグラムを削除(&D),-,オプション設定(&O),-,"
        "新しいクラスの追加(&A)"},
       "Classes"},
      {"empty space", "", {}, "-"},
      {"menu key, nothing selected", "key:", {}, "-"},
      {"menu key on a project", "key:P", kProjectMenu, "P"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CToolWorld w;
    w.Open(w.WriteProject("P"));
    CViewUser user;
    View().SetSelected(viewtest::NodeAt(Tree(), "P/クラス図/Class"));
    const std::string path = c.path;
    if (path.rfind("key:", 0) == 0) {
      View().SetSelected(path.size() > 4 ? viewtest::NodeAt(Tree(), path.substr(4)) : nullptr);
      viewtest::MenuKey(Tree());
    } else if (path.empty()) {
      // Below the last row, the project folded to make room.
      Tree().FullCollapse();
      QWidget* rows = viewtest::Rows(Tree());
      ASSERT_EQ(Tree().Tree()->itemAt(10, rows->height() - 5), nullptr);
      viewtest::RightClickAt(Tree(), QPoint(10, rows->height() - 5));
    } else {
      viewtest::RightClick(Tree(), path);
    }
    EXPECT_EQ(c.seen, user.Seen);
    EXPECT_EQ(c.selected, Selected());
  }
}

TEST(ProjectView, ADoubleClickOpensADocumentsWindowOnceAndNothingElse) {
  CToolWorld w;
  w.Open(w.WriteProject("P"));
  CViewUser user;
  for (const char* path : {"P", "P/クラス図"}) {
    viewtest::DoubleClick(Tree(), path);
    EXPECT_EQ(Texts(), Windows(w)) << path;
  }
  viewtest::DoubleClick(Tree(), "P/クラス図/Class");
  viewtest::DoubleClick(Tree(), "P/タイプ一覧/Types");
  viewtest::DoubleClick(Tree(), "P/クラス図/Class");
  EXPECT_EQ((Texts{"Class", "Types"}), Windows(w));
  EXPECT_EQ("Class", Bytes(w.frame->ActiveMDIChild()->GetCaption()));
  EXPECT_EQ(Texts(), user.Seen);
}

// Every document window is made to come up maximized: opened by a double
// click, over the program's own windows, it fills the frame's client area,
// also once the frame is sized again. The frame goes to ZEL_E2E_OUT's
// "project-view/" when set, else to the temporary folder.
TEST(ProjectView, ADocumentsWindowOpenedByADoubleClickComesUpMaximized) {
  frametest::CFrameWorldOf<brwork::CProgramWindows> w;
  w.frame->SetBounds(0, 0, 1100, 760);
  w.Open(w.WriteProject("P"));
  CViewUser user;
  const auto filling = [&](Forms::TForm* window) {
    auto* frame = qobject_cast<QMdiSubWindow*>(window->Widget()->parentWidget());
    return frame && frame->isMaximized() && frame->size() == frame->mdiArea()->viewport()->size() &&
           window->GetWindowState() == Forms::wsMaximized;
  };
  for (const char* path : {"P/クラス図/Class", "P/タイプ一覧/Types", "P/クラス・ディクショナリ/Classes"}) {
    viewtest::DoubleClick(Tree(), path);
    Forms::TForm* window = w.frame->ActiveMDIChild();
    ASSERT_NE(nullptr, window) << path;
    EXPECT_TRUE(filling(window)) << path;
    const std::string name = std::string(path).substr(std::string(path).rfind('/') + 1);
    const QImage picture = w.frame->Widget()->grab().toImage();
    if (const char* out = std::getenv("ZEL_E2E_OUT"); out && *out) {
      const QString folder = QDir(QString::fromUtf8(out)).filePath(QStringLiteral("project-view"));
      QDir().mkpath(folder);
      picture.save(QDir(folder).filePath(QString::fromStdString(name + "-opened.png")));
    }
    testsupport::KeepPicture(picture, "zelmo-project-view", name + "-opened.png");
  }
  w.frame->SetBounds(0, 0, 1280, 900);
  QCoreApplication::processEvents();
  EXPECT_TRUE(filling(w.frame->ActiveMDIChild()));
  EXPECT_EQ(Texts(), user.Seen);
}

TEST(ProjectView, AnotherProjectBecomesActiveFromItsMenuOnce) {
  CToolWorld w;
  w.Open(w.WriteProject("P"));
  w.Open(w.WriteProject("Q"));
  CViewUser user;
  ASSERT_EQ("Q", Bytes(w.app.ActiveProjectName()));
  for (int round = 0; round < 2; ++round) {
    viewtest::Choose(user, Tree(), "P", "アクティブプロジェクトに設定(&A)");
    EXPECT_EQ("P", Bytes(w.app.ActiveProjectName()));
    EXPECT_EQ(1, viewtest::NodeAt(Tree(), "P")->GetImageIndex());
    EXPECT_EQ(0, viewtest::NodeAt(Tree(), "Q")->GetImageIndex());
  }
  EXPECT_EQ(0, w.History().GetStepCount());
}

// Each kind from the folder menu of another project's folder: added to the
// active project, numbered after the one there, selected, its window open;
// undo deletes it and redo adds it again under its name.
TEST(ProjectView, ANewDocumentGoesToTheActiveProjectAndIsOneStep) {
  const struct {
    const char* caption;
    const char* type;
    const char* folder;
    const char* name;
  } cases[] = {
      {"ユースケース図を追加", "CUmlUseCaseDgm", "ユースケース図", "Use Case"},
      {"アクティビティ図を追加", "CUmlActivityDgm", "アクティビティ図", "Activity"},
      {"クラス図を追加", "CUmlClassDgm", "クラス図", "Class 1"},
      {"タイプ一覧の追加", "CUmlAttTypeList", "タイプ一覧", "Type List"},
      {"クラス・ディクショナリの追加", "CUmlClassDictionary", "クラス・ディクショナリ", "Class Dictionary"},
      {"関連・ディクショナリの追加", "CUmlAssociationDictionary", "関連・ディクショナリ", "Association Dictionary"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    CToolWorld w;
    w.Open(w.WriteProject("Q"));
    w.Open(w.WriteProject("P"));
    CViewUser user;
    const Texts before = Documents(w, c.type);
    viewtest::Choose(user, Tree(), std::string("Q/") + c.folder, c.caption);
    Texts after = before;
    after.push_back(c.name);
    EXPECT_EQ(after, Documents(w, c.type));
    EXPECT_EQ(c.name, Selected());
    EXPECT_EQ(std::string("P/") + c.folder, Bytes(View().GetSelected()->GetParent()->GetParent()->GetText()) + "/" +
                                                 Bytes(View().GetSelected()->GetParent()->GetText()));
    EXPECT_EQ(Texts{c.name}, Windows(w));
    EXPECT_EQ(1, w.History().GetStepCount());
    ASSERT_TRUE(w.History().Undo());
    EXPECT_EQ(before, Documents(w, c.type));
    EXPECT_EQ(Texts(), Windows(w));
    ASSERT_TRUE(w.History().Redo());
    EXPECT_EQ(after, Documents(w, c.type));
    EXPECT_EQ(Texts{c.name}, Windows(w));
    EXPECT_EQ(Texts(), user.Messages());
  }
}

TEST(ProjectView, NewClassDiagramsCountOnAndNeverReuseANumber) {
  CToolWorld w;
  w.Open(w.WriteProject("P"));
  CViewUser user;
  viewtest::Choose(user, Tree(), "P/クラス図", "クラス図を追加");
  viewtest::Choose(user, Tree(), "P/クラス図/Class 1", "ダイアグラムを削除(&D)");
  viewtest::Choose(user, Tree(), "P", "クラス図を追加");
  EXPECT_EQ((Texts{"Class", "Class 2"}), Documents(w, "CUmlClassDgm"));
  EXPECT_EQ(Texts(), user.Messages());
}

TEST(ProjectView, NewDocumentRefusalsChangeAndRecordNothing) {
  CToolWorld w;
  CViewUser user;
  // No project: the visible actions are off in both windows, and run all
  // the same they make no name.
  for (const char* name : {"actUseCaseDgmNew", "actClassDgmNew", "actProjectSave", "actProjectClose",
                           "actEditProjectOption"}) {
    EXPECT_FALSE(w.Enabled(name)) << name;
    frmProjectView->FindAction(name)->Update();
    EXPECT_FALSE(frmProjectView->FindAction(name)->GetEnabled()) << name;
  }
  w.tools.Commands.AddNewDgm(frmProjectView->FindAction("actClassDgmNew"));
  w.Open(w.WriteProject("P"));
  // The six kinds the program cannot make, and a sender that is no action.
  for (const char* name : {"actObjectDgmNew", "actSequeceDgmNew", "actDeploymentDgmNew", "actComponentDgmNew",
                           "actCollaborationDgmNew", "actStateDgmNew"}) {
    EXPECT_FALSE(frmProjectView->FindAction(name)->GetVisible()) << name;
    EXPECT_TRUE(frmProjectView->FindAction(name)->Execute()) << name;
  }
  w.tools.Commands.AddNewDgm(frmProjectView);
  // A document that cannot be added.
  w.app.Refused = "CUmlClassDgm";
  viewtest::Choose(user, Tree(), "P/クラス図", "クラス図を追加");
  EXPECT_EQ((Texts{"ダイアグラム名の作成に失敗", "アクションの定義が不十分によりエラー発生",
                   "アクションの定義が不十分によりエラー発生", "アクションの定義が不十分によりエラー発生",
                   "アクションの定義が不十分によりエラー発生", "アクションの定義が不十分によりエラー発生",
                   "アクションの定義が不十分によりエラー発生", "act == NULL", "ダイアグラムの追加に失敗",
                   "コマンドの実行に失敗しました"}),
            user.Messages());
  EXPECT_EQ((Texts{"Class"}), Documents(w, "CUmlClassDgm"));
  EXPECT_EQ(0, w.History().GetStepCount());
}

// The diagram's window shows an object never stored: deleting asks
// nothing, and undo brings the diagram back in its place with the object
// and its window open. A type list or a dictionary comes back as a copy.
TEST(ProjectView, ADeletedDocumentComesBackInItsPlaceWithWhatItsWindowShowed) {
  const struct {
    const char* folder;
    const char* type;
    const char* name;
    Texts after;
  } cases[] = {
      {"クラス図", "CUmlClassDgm", "Class", {"Class 1"}},
      {"タイプ一覧", "CUmlAttTypeList", "Types", {"Type List"}},
      {"クラス・ディクショナリ", "CUmlClassDictionary", "Classes", {"Class Dictionary"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CToolWorld w;
    w.Open(w.WriteProject("P"));
    CViewUser user;
    viewtest::Choose(user, Tree(), std::string("P/") + c.folder, std::string(c.folder) == "クラス図"
                                                                    ? "クラス図を追加"
                                                                    : std::string(c.folder) == "タイプ一覧"
                                                                          ? "タイプ一覧の追加"
                                                                          : "クラス・ディクショナリの追加");
    const CPrjDataID id("P", c.name, c.type);
    const Texts before = Documents(w, c.type);
    viewtest::DoubleClick(Tree(), std::string("P/") + c.folder + "/" + c.name);
    AnsiString added;
    const bool diagram = std::string(c.type) == "CUmlClassDgm";
    if (diagram) ASSERT_TRUE(w.app.CreateUmlData(id, "CDrawMemo", added));
    const int steps = w.History().GetStepCount();
    viewtest::Choose(user, Tree(), std::string("P/") + c.folder + "/" + c.name, "ダイアグラムを削除(&D)");
    EXPECT_EQ(c.after, Documents(w, c.type));
    EXPECT_EQ(nullptr, viewtest::NodeAt(Tree(), std::string("P/") + c.folder + "/" + c.name));
    EXPECT_EQ(Texts(), user.Messages());
    EXPECT_EQ(steps + 1, w.History().GetStepCount());
    ASSERT_TRUE(w.History().Undo());
    EXPECT_EQ(before, Documents(w, c.type));
    EXPECT_EQ(c.name, Bytes(w.frame->ActiveMDIChild()->GetCaption()));
    if (diagram) {
      std::deque<AnsiString> all{added};
      EXPECT_TRUE(w.app.SelectUmlData(id, all)) << "the object never stored is back";
    }
    ASSERT_TRUE(w.History().Redo());
    EXPECT_EQ(c.after, Documents(w, c.type));
  }
}

TEST(ProjectView, ADocumentThatIsNotThereIsNotDeletedAndNothingIsRecorded) {
  CToolWorld w;
  w.Open(w.WriteProject("P"));
  CViewUser user;
  viewtest::NodeAt(Tree(), "P/クラス図/Class")->SetText("Gone");
  viewtest::Choose(user, Tree(), "P/クラス図/Gone", "ダイアグラムを削除(&D)");
  EXPECT_EQ(Texts{"削除対象のオブジェクトの取得に失敗しました。"}, user.Messages());
  EXPECT_EQ(0, w.History().GetStepCount());
  // A folder whose label names no type.
  viewtest::NodeAt(Tree(), "P/クラス図")->SetText("図");
  user.Seen.clear();
  viewtest::Choose(user, Tree(), "P/図/Gone", "ダイアグラムを削除(&D)");
  EXPECT_EQ(Texts{"処理中に次のエラーが発生しました。\n\n不正なラベル名です(図)"}, user.Messages());
  EXPECT_EQ((Texts{"Class"}), Documents(w, "CUmlClassDgm"));
}

TEST(ProjectView, EachKindOfDocumentIsSetUpInItsDialogOwnedByTheView) {
  const struct {
    const char* path;
    const char* dialog;
  } cases[] = {
      {"P/クラス図/Class", "SetupDiagram Class"},
      {"P/タイプ一覧/Types", "SetupAttTypeList Types"},
      {"P/クラス・ディクショナリ/Classes", "SetupClassDictionary Classes"},
      {"P/関連・ディクショナリ/Relations", "SetupAssociationDictionary Relations"},
  };
  CToolWorld w;
  w.Open(w.WriteProject("P"));
  CViewUser user;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    w.tools.ModalDialogs.Journal.clear();
    viewtest::Choose(user, Tree(), c.path, "オプション設定(&O)");
    const std::string name = c.dialog;
    EXPECT_EQ((Texts{"create " + name + " by other", "show " + name.substr(0, name.find(' ')),
                     "delete " + name.substr(0, name.find(' '))}),
              w.tools.ModalDialogs.Journal);
  }
}

// Saved to its file with no question; a project never saved asks, and a
// cancelled dialog saves nothing and says nothing. Neither is a step.
TEST(ProjectView, SavingWritesTheActiveProjectAndRecordsNothing) {
  CToolWorld w;
  const std::string file = w.WriteProject("P");
  w.Open(file);
  CViewUser user;
  w.files.Write("P/P.kwp", "");
  viewtest::Choose(user, Tree(), "P", "プロジェクトを保存(&L)");
  EXPECT_NE("", w.files.Read("P/P.kwp"));
  AnsiString fresh = "New";
  ASSERT_TRUE(w.app.AddProjectNew(fresh));
  viewtest::Choose(user, Tree(), "P", "プロジェクトを保存(&L)");
  EXPECT_EQ("", Bytes(w.app.Project("New")->GetFileName()));
  EXPECT_EQ((Texts{"popup pumProjectTreeView", "pick プロジェクトを保存(&L)", "popup pumProjectTreeView",
                   "pick プロジェクトを保存(&L)", "save "}),
            [&] {
              Texts out;
              for (const std::string& seen : user.Seen) out.push_back(seen.substr(0, seen.rfind(" アクティブ") == std::string::npos ? seen.size() : seen.rfind(" アクティブ")));
              return out;
            }());
  EXPECT_EQ(0, w.History().GetStepCount());
}

// Closed without a question, changed or not; undo brings the project back
// where it was, active, with what its windows showed.
TEST(ProjectView, AClosedProjectComesBackInItsPlaceAsTheActiveOne) {
  CToolWorld w;
  w.Open(w.WriteProject("P"));
  w.Open(w.WriteProject("Q"));
  ASSERT_TRUE(w.app.SetActiveProject("P"));
  CViewUser user;
  viewtest::DoubleClick(Tree(), "P/クラス図/Class");
  AnsiString added;
  ASSERT_TRUE(w.app.CreateUmlData(CPrjDataID("P", "Class", "CUmlClassDgm"), "CDrawMemo", added));
  viewtest::Choose(user, Tree(), "Q", "プロジェクトを閉じる(&K)");
  EXPECT_EQ(nullptr, w.app.Project("P"));
  EXPECT_EQ("Q", Bytes(w.app.ActiveProjectName()));
  EXPECT_EQ(Texts(), Windows(w));
  EXPECT_EQ(Texts(), user.Messages());
  ASSERT_TRUE(w.History().Undo());
  EXPECT_EQ("P", Bytes(w.app.ActiveProjectName()));
  EXPECT_EQ("P", Bytes(View().GetItems()->GetFirstNode()->GetText()));
  std::deque<AnsiString> memo{added};
  viewtest::DoubleClick(Tree(), "P/クラス図/Class");
  EXPECT_TRUE(w.app.SelectUmlData(CPrjDataID("P", "Class", "CUmlClassDgm"), memo));
  ASSERT_TRUE(w.History().Redo());
  EXPECT_EQ(nullptr, w.app.Project("P"));
  // The last one leaves none active.
  viewtest::Choose(user, Tree(), "Q", "プロジェクトを閉じる(&K)");
  EXPECT_EQ("", Bytes(w.app.ActiveProjectName()));
  EXPECT_EQ(Texts(), Shape());
  EXPECT_EQ(Texts(), user.Messages());
}

// The document as its file would hold it.
std::string StoredText(TUML::CUmlApp& app, const CPrjDataID& document) {
  TUML::CUmlObject* object = app.ProjectData(document);
  zelstr::CZelStrW xml;
  AnsiString error;
  EXPECT_TRUE(object && object->SaveToXML(xml, error)) << Bytes(error);
  return Bytes(TUML::DocumentReading::Narrow(xml));
}

// Undo gives back the project exactly as the close stored it: the open
// window's diagram with its selection, byte for byte.
TEST(ProjectView, UndoingACloseGivesBackTheStoredProjectByteForByte) {
  CToolWorld w;
  w.Open(w.WriteProject("P"));
  CViewUser user;
  const CPrjDataID diagram("P", "Class", "CUmlClassDgm");
  viewtest::DoubleClick(Tree(), "P/クラス図/Class");
  AnsiString added;
  ASSERT_TRUE(w.app.CreateUmlData(diagram, "CDrawMemo", added));
  std::deque<AnsiString> memo{added};
  ASSERT_TRUE(w.app.SelectUmlData(diagram, memo));
  ASSERT_TRUE(w.app.SaveAllUmlDgm("P"));
  const std::string stored = StoredText(w.app, diagram);
  EXPECT_NE(std::string::npos, stored.find(Bytes(added)));
  viewtest::Choose(user, Tree(), "P", "プロジェクトを閉じる(&K)");
  ASSERT_EQ(nullptr, w.app.Project("P"));
  ASSERT_TRUE(w.History().Undo());
  EXPECT_EQ(stored, StoredText(w.app, diagram));
  ASSERT_TRUE(w.History().Redo());
  ASSERT_TRUE(w.History().Undo());
  EXPECT_EQ(stored, StoredText(w.app, diagram));
}

// Whether the document (not its window's screen) holds the object.
bool Holds(TUML::CUmlApp& app, const CPrjDataID& diagram, const AnsiString& object) {
  TUML::CUmlDgmBase* document = app.GetUmlDgm(diagram);
  return document && document->GetUmlObjList().IsExists(object);
}

// A start figure whose saved list is refused while it is not selected: its
// window stores at the close's first store and refuses its own store after
// it cleared the selection, so it stays open.
class CStoredWhileSelected : public TUML::CDrawStart {
 public:
  bool OnSaveInstance(TZelPropertyDataList* list) override {
    return (selected_ || !Refuse) && CDrawStart::OnSaveInstance(list);
  }
  bool Refuse = true;
};

// Each screen is stored once by the close, before the copy its undo brings
// back. A window that stays open keeps the project open with every edit of
// the windows that went, as they showed them (a selection cleared on going
// is not stored); once the close is over a window that goes stores its own
// screen again; and the undo of a close gives back the edits of the windows
// it took.
TEST(ProjectView, AClosedProjectKeepsEveryEditAlsoWhenAWindowStaysOpen) {
  for (bool selected : {false, true}) {
    SCOPED_TRACE(selected);
    CToolWorld w;
    w.tools.RealDiagrams = true;
    w.Open(w.WriteProject("P"));
    CViewUser user;
    const CPrjDataID goes("P", "Class", "CUmlClassDgm");
    AnsiString name = "Stays";
    ASSERT_TRUE(w.app.AddProjectData(TUML::CPrjDataTypeID("P", "CUmlClassDgm"), name, false));
    const CPrjDataID stays("P", name, "CUmlClassDgm");
    ASSERT_TRUE(w.app.ShowChildWindow(goes));
    AnsiString memos[4];
    ASSERT_TRUE(w.app.CreateUmlData(goes, "CDrawMemo", memos[0]));
    if (selected) ASSERT_TRUE(w.app.SelectUmlData(goes, {memos[0]}));
    ASSERT_TRUE(w.app.ShowChildWindow(stays));
    ASSERT_TRUE(w.app.CreateUmlData(stays, "CDrawMemo", memos[1]));
    auto* window = dynamic_cast<TfrmChildDgm*>(w.frame->ActiveMDIChild());
    ASSERT_NE(nullptr, window);
    auto* figure = new CStoredWhileSelected;
    figure->SetID("Kept");
    window->umsScreen->AddDrawObject(figure, 0);
    window->umsScreen->SetSelected(figure);

    viewtest::Choose(user, Tree(), "P", "プロジェクトを閉じる(&K)");
    EXPECT_EQ(Texts{"Save Error"}, user.Messages());
    EXPECT_EQ(Texts{"P : Stays"}, Windows(w));
    ASSERT_NE(nullptr, w.app.Project("P"));
    EXPECT_EQ(0, w.History().GetStepCount());
    EXPECT_TRUE(Holds(w.app, goes, memos[0]));
    EXPECT_EQ(std::string::npos, StoredText(w.app, goes).find(gpdtext::P("Selected", "true")));

    figure->Refuse = false;
    ASSERT_TRUE(w.app.CreateUmlData(stays, "CDrawMemo", memos[2]));
    ASSERT_TRUE(w.app.ShowChildWindow(stays));
    ASSERT_TRUE(w.Execute("actFileClose"));
    EXPECT_EQ(Texts(), Windows(w));
    EXPECT_TRUE(Holds(w.app, stays, memos[2]));

    ASSERT_TRUE(w.app.ShowChildWindow(stays));
    ASSERT_TRUE(w.app.CreateUmlData(stays, "CDrawMemo", memos[3]));
    viewtest::Choose(user, Tree(), "P", "プロジェクトを閉じる(&K)");
    ASSERT_EQ(nullptr, w.app.Project("P"));
    ASSERT_TRUE(w.History().Undo());
    EXPECT_TRUE(Holds(w.app, goes, memos[0]));
    for (int i : {1, 2, 3}) EXPECT_TRUE(Holds(w.app, stays, memos[i])) << i;
    EXPECT_EQ(Texts{"Save Error"}, user.Messages());
  }
}

TEST(ProjectView, ANewClassIsAddedToTheDictionaryOfItsNode) {
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok);
    CToolWorld w;
    w.Open(w.WriteProject("P"));
    CViewUser user;
    std::string started;
    user.OnForm = [&](Forms::TForm& form) {
      auto* dialog = dynamic_cast<TfrmEditClass*>(&form);
      if (!dialog) return static_cast<int>(Controls::mrCancel);
      started = Bytes(dialog->m_resultModel.GetName());
      if (!ok) return static_cast<int>(Controls::mrCancel);
      dialog->btnOKClick(dialog->btnOK);
      return dialog->GetModalResult();
    };
    viewtest::Choose(user, Tree(), "P/クラス・ディクショナリ/Classes", "新しいクラスの追加(&A)");
    EXPECT_EQ("::NewClassName", started);
    EXPECT_EQ(ok, w.app.GetClassModel(TUML::CPrjDataNameID("P", "Classes"), "::NewClassName") != nullptr);
    EXPECT_EQ(ok ? 1 : 0, w.History().GetStepCount());
    EXPECT_EQ(Texts(), Windows(w));
    if (!ok) continue;
    ASSERT_TRUE(w.History().Undo());
    EXPECT_EQ(Texts{"Classes"}, Windows(w));
    ASSERT_TRUE(w.History().Redo());
    EXPECT_EQ(Texts{"Classes"}, Windows(w));
  }
}

// The keys of the save and options commands reach the frame's actions from
// the view's tree, docked, floating or with the focus elsewhere.
TEST(ProjectView, TheSaveAndOptionKeysWorkDockedAndFloating) {
  for (const char* where : {"docked", "floating"}) {
    SCOPED_TRACE(where);
    CToolWorld w;
    w.Open(w.WriteProject("P"));
    CViewUser user;
    if (std::string(where) == "floating") w.frame->FloatingWindow(frmProjectView);
    frmProjectView->ShowAll();
    frmProjectView->tlvProjectView->TV->SetFocus();
    QCoreApplication::processEvents();
    w.files.Write("P/P.kwp", "");
    w.tools.ModalDialogs.Journal.clear();
    testsupport::SendKey(viewtest::Rows(Tree()), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    testsupport::SendKey(viewtest::Rows(Tree()), Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE("", w.files.Read("P/P.kwp"));
    EXPECT_EQ((Texts{"create SetupProject - by other", "show SetupProject", "delete SetupProject"}),
              w.tools.ModalDialogs.Journal);
  }
}

}  // namespace projectviewtest
