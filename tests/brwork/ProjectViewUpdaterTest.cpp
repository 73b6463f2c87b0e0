/*
 * Drives the updater that keeps a project tree in step with the application's projects, and checks
 * the tree's text, the messages shown and the log lines written. CViewWorld registers the updater
 * and a recorder with the application object, and OpenP fills it with a project of three
 * documents. Changes reach the tree by two routes: application calls such as AddProject notify the
 * registered updaters, while other tests call the updater's handlers directly after altering the
 * model or the tree. The direct route lets a test start from a tree that disagrees with the model
 * and see whether one notification repairs it, reports it or throws.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <stdexcept>
#include <string>
#include <vector>

#include "AppWindowsTestSupport.h"
#include "CommandTestSupport.h"
#include "RecordingUpdater.h"
#include "TreeDump.h"
#include "tests/support/TreeNodeText.h"
#include "forms/main/TreeNodeLookup.h"
#include "app/core/ProjectViewUpdater.h"
#include "model/UmlActivityDgm.h"
#include "model/UmlAttTypeList.h"
#include "model/UmlUseCaseDgm.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "model/classes/UmlClassDictionary.h"
#include "tests/support/KeepPicture.h"
#include "model/UmlClassDgm.h"
#include "tests/support/LogCapture.h"

namespace {

using apptest::DumpTree;
using cmdtest::LogEntries;
using cmdtest::Shown;
using TUML::CPrjDataID;
using TUML::ProjectViewUpdater;
using Texts = std::vector<std::string>;

// A document of kind T with a name and a file.
template <class T>
T Document(const char* name, const char* file) {
  T document;
  document.SetName(name);
  document.SetFileName(file);
  return document;
}

// The application object with the project view's updater registered first,
// and a recorder after it.
class CViewWorld : public apptest::CAppWithWindows {
 public:
  CViewWorld() {
    app.AddScreenUpdater(&updater);
    app.AddScreenUpdater(&recorder);
  }
  // Both updaters are members of this class and die before the base part that holds app, so they
  // are taken out of its list here. Otherwise app would keep pointers to destroyed objects while
  // it is torn down itself.
  ~CViewWorld() {
    app.RemoveScreenUpdater(&recorder);
    app.RemoveScreenUpdater(&updater);
  }

  TZelTreeListView& View() { return main.ProjectTreeList; }
  std::string Tree() { return DumpTree(View()); }
  // Project P: two class diagrams and a type list, from files.
  void OpenP(int position = 0) {
    const TUML::CUmlClassDgm first = Document<TUML::CUmlClassDgm>("First", "/p/First.kwd");
    const TUML::CUmlClassDgm second = Document<TUML::CUmlClassDgm>("Second", "/p/Second.kwd");
    const TUML::CUmlAttTypeList types = Document<TUML::CUmlAttTypeList>("Types", "/p/Types.kwl");
    // The documents go in by address, so they are named locals that live until AddProject is done.
    // The order of this list does not decide the order of the announcements: the diagrams stand
    // first here, yet the first test hears of Types before them.
    TUML::CUmlProject project = apptest::MakeProject("P", {&first, &second, &types});
    project.SetFileName("/p/P.kwp");
    // A fatal assertion leaves just the function it stands in. If the project cannot be added, the
    // test is marked as failed but carries on after OpenP with an empty tree.
    ASSERT_TRUE(app.AddProject("P", project, position));
  }
  // One lookup by text serves project, folder and document nodes. With two projects in the tree
  // the folder labels occur twice, so a folder is looked up while a single project is shown.
  TTreeNode* Node(const char* text) { return FindNodeByText(View().GetItems(), text, true); }

  ProjectViewUpdater updater;
  apptest::CRecordingUpdater recorder;
};

// The updater's own log entries.
Texts UpdaterLog(const testsupport::LogCapture& log) {
  // Keeps the entries that start with the updater's source file name, in the order written. Lines
  // logged by other code during the same call do not disturb the comparison.
  Texts out;
  for (const std::string& entry : LogEntries(log.Text()))
    if (entry.find("ProjectViewUpdater.cpp") == 0) out.push_back(entry);
  return out;
}

// One row per node: depth, text, the path of the second column, then two image numbers.
// SetImageIndex changes the first of the two and leaves the second alone. The six folders are
// there even when empty, and a document carries the numbers of its folder, as First has 4 like
// クラス図. The project row has 1 while the project is active and 0 when it is not.
const std::string kTreeOfP =
    u8"0\tP\t/p/P.kwp\t1\t1\n"
    u8"1\tユースケース図\t\t5\t5\n"
    u8"1\tアクティビティ図\t\t9\t9\n"
    u8"1\tクラス図\t\t4\t4\n"
    u8"2\tFirst\t/p/First.kwd\t4\t4\n"
    u8"2\tSecond\t/p/Second.kwd\t4\t4\n"
    u8"1\tタイプ一覧\t\t13\t13\n"
    u8"2\tTypes\t/p/Types.kwl\t13\t13\n"
    u8"1\tクラス・ディクショナリ\t\t14\t14\n"
    u8"1\t関連・ディクショナリ\t\t15\t15\n";

TEST(ProjectViewUpdater, AnOpenedProjectGetsItsFoldersAndDocumentsEachSelectedInTurnAllExpanded) {
  CViewWorld w;
  w.OpenP();
  EXPECT_EQ(kTreeOfP, w.Tree());
  // Announced in the project's container order; the tree selects each new
  // document node, the last one staying selected.
  EXPECT_EQ("Second", treetest::Text(w.View().GetSelected()));
  // The walk covers the whole tree, but a folder without documents has nothing to expand. In this
  // tree the check applies to P, クラス図 and タイプ一覧.
  for (TTreeNode* node = w.View().GetItems()->GetFirstNode(); node; node = node->GetNext()) {
    if (node->GetHasChildren()) {
      EXPECT_TRUE(node->GetExpanded()) << apptest::Utf8(node->GetText());
    }
  }
  // Every updater hears of each document before it hears of the project.
  EXPECT_EQ((Texts{"OnAddProjectData P/CUmlAttTypeList/Types", "OnAddProjectData P/CUmlClassDgm/First",
                   "OnAddProjectData P/CUmlClassDgm/Second", "OnAddProject P"}),
            w.recorder.Lines);
}

TEST(ProjectViewUpdater, AnnouncingAnOpenProjectAgainRebuildsItsNodeWhereTheProjectListPutsIt) {
  CViewWorld w;
  w.OpenP();
  TUML::CUmlProject q;
  q.SetName("Q");
  // Position 0 puts Q ahead of P, so a rebuild that simply appended P's node or put it first could
  // be told from one that follows the project list.
  ASSERT_TRUE(w.app.AddProject("Q", q, 0));
  // A document the tree does not show yet, and a document node the tree
  // shows in its own way: the rebuild shows the project as it is.
  const TUML::CUmlClassDgm third = Document<TUML::CUmlClassDgm>("Third", "/p/Third.kwd");
  w.app.Project("P")->GetContainer("CUmlClassDgm")->Add(third);
  w.Node("First")->SetImageIndex(99);
  // This call makes P be announced again. Afterwards P's row has the new path, Third has a node,
  // and First is back from image 99 to 4, which shows that its node was built anew and not
  // patched. P still stands second, after Q.
  w.app.SetProjectFileName("P", "/saved/P.kwp");

  // Q is the active project now.
  EXPECT_EQ(u8"0\tQ\t\t1\t1\n"
            u8"1\tユースケース図\t\t5\t5\n"
            u8"1\tアクティビティ図\t\t9\t9\n"
            u8"1\tクラス図\t\t4\t4\n"
            u8"1\tタイプ一覧\t\t13\t13\n"
            u8"1\tクラス・ディクショナリ\t\t14\t14\n"
            u8"1\t関連・ディクショナリ\t\t15\t15\n"
            u8"0\tP\t/saved/P.kwp\t0\t0\n"
            u8"1\tユースケース図\t\t5\t5\n"
            u8"1\tアクティビティ図\t\t9\t9\n"
            u8"1\tクラス図\t\t4\t4\n"
            u8"2\tFirst\t/p/First.kwd\t4\t4\n"
            u8"2\tSecond\t/p/Second.kwd\t4\t4\n"
            u8"2\tThird\t/p/Third.kwd\t4\t4\n"
            u8"1\tタイプ一覧\t\t13\t13\n"
            u8"2\tTypes\t/p/Types.kwl\t13\t13\n"
            u8"1\tクラス・ディクショナリ\t\t14\t14\n"
            u8"1\t関連・ディクショナリ\t\t15\t15\n",
            w.Tree());
}

TEST(ProjectViewUpdater, ADocumentAnnouncedAgainKeepsItsNodeImageAndSelectionAndTakesItsFileAndPlace) {
  CViewWorld w;
  w.OpenP();
  // The odd image number marks this very node. If it still shows 99 after the announcement, the
  // node was kept and moved; a newly made one would show 4.
  w.Node("Second")->SetImageIndex(99);
  w.View().SetSelected(w.Node("First"));
  // Second goes to the front of its container, kept in another file.
  TUML::CUmlObjectContainer* diagrams = w.app.Project("P")->GetContainer("CUmlClassDgm");
  // Delete and Insert work on the container itself, so the document has the same name and type but
  // a new object, a new path and index 0 instead of 1.
  diagrams->Delete("Second");
  diagrams->Insert(Document<TUML::CUmlClassDgm>("Second", "/q/Second.kwd"), 0);

  // Announces the single document. Announcing the whole project would rebuild the node and lose
  // both the 99 and the selection.
  w.updater.OnAddProjectData(CPrjDataID("P", "Second", "CUmlClassDgm"));
  const std::string tree = w.Tree();
  // Second now stands before First with the path under /q, and its first image number is still 99.
  EXPECT_NE(std::string::npos, tree.find(u8"1\tクラス図\t\t4\t4\n2\tSecond\t/q/Second.kwd\t99\t4\n2\tFirst\t/p/First.kwd\t4\t4\n"))
      << tree;
  EXPECT_EQ("First", treetest::Text(w.View().GetSelected()));
}

// Each case takes something away from the tree of P (and of project R,
// open but without a node), sends one notification and expects the
// messages shown and the log lines written; nothing else changes.
TEST(ProjectViewUpdater, MissingNodesAreShownWhenAddingOrDeletingAndOnlyLoggedWhenUpdating) {
  enum TCall { cAdd, cUpdate, cDelete };
  // In each row either shown or logged is filled, not both: adding and deleting tell the user,
  // updating writes to the log. Both lists are compared in full, so an extra message or log line
  // fails the case as well.
  struct Case {
    const char* name;
    TCall call;
    CPrjDataID document;
    const char* removedNode;  // the node taken away first, or null
    Texts shown;
    Texts logged;
  } const cases[] = {
      {"add: no project node", cAdd, CPrjDataID("R", "Rd", "CUmlClassDgm"), nullptr,
       {"プロジェクト名が見つかりませんでした。"}, {}},
      {"add: no folder", cAdd, CPrjDataID("P", "Types", "CUmlAttTypeList"), "タイプ一覧",
       {"「タイプ一覧」が見つかりませんでした。"}, {}},
      {"delete: no project node", cDelete, CPrjDataID("R", "Rd", "CUmlClassDgm"), nullptr,
       {"プロジェクト名が見つかりませんでした。"}, {}},
      {"delete: no folder", cDelete, CPrjDataID("P", "Types", "CUmlAttTypeList"), "タイプ一覧",
       {"「タイプ一覧」が見つかりませんでした。"}, {}},
      {"delete: no document node", cDelete, CPrjDataID("P", "Gone", "CUmlClassDgm"), nullptr,
       {"「Gone」が見つかりませんでした。"}, {}},
      {"update: no document", cUpdate, CPrjDataID("P", "Gone", "CUmlClassDgm"), nullptr, {},
       {"ProjectViewUpdater.cpp: ProjectViewUpdater::OnUpdateProjectData: idが見つからない。"}},
      {"update: no project node", cUpdate, CPrjDataID("R", "Rd", "CUmlClassDgm"), nullptr, {},
       {"ProjectViewUpdater.cpp: ProjectViewUpdater::OnUpdateProjectData: プロジェクト名のノードが存在しない"}},
      {"update: no folder", cUpdate, CPrjDataID("P", "Types", "CUmlAttTypeList"), "タイプ一覧", {},
       {"ProjectViewUpdater.cpp: ProjectViewUpdater::OnUpdateProjectData: データタイプに対応するノードが存在しない"}},
      {"update: no document node", cUpdate, CPrjDataID("P", "First", "CUmlClassDgm"), "First", {},
       {"ProjectViewUpdater.cpp: ProjectViewUpdater::OnUpdateProjectData: プロジェクトデータのノードが存在しない"}},
  };
  // Every case gets a world of its own, because the nodes removed for one case would be missing in
  // the next.
  for (const Case& c : cases) {
    CViewWorld w;
    w.OpenP();
    const TUML::CUmlClassDgm rd = Document<TUML::CUmlClassDgm>("Rd", "/r/Rd.kwd");
    ASSERT_TRUE(w.app.AddProject("R", apptest::MakeProject("R", {&rd}), 1));
    // R and its document Rd stay in the model when the node goes, so the R cases are about the
    // tree alone. R's node also has to go before the lookup below: R has a タイプ一覧 folder too, and
    // the label must mean the one under P.
    w.View().GetItems()->Delete(w.Node("R"));
    if (c.removedNode) w.View().GetItems()->Delete(w.Node(c.removedNode));
    const std::string before = w.Tree();
    // The user double and the log capture are created after the setup, so what opening P and R may
    // report is not counted.
    modeltest::CUserDouble user(Controls::mrOk);
    testsupport::LogCapture log;
    // A gap in the tree must not surface as an exception here. The project notifications tested
    // further down behave differently and throw when the project or its node is missing.
    EXPECT_NO_THROW({
      if (c.call == cAdd) w.updater.OnAddProjectData(c.document);
      if (c.call == cUpdate) w.updater.OnUpdateProjectData(c.document);
      if (c.call == cDelete) w.updater.OnDeleteProjectData(c.document);
    }) << c.name;
    EXPECT_EQ(c.shown, Shown(user)) << c.name;
    EXPECT_EQ(c.logged, UpdaterLog(log)) << c.name;
    EXPECT_EQ(before, w.Tree()) << c.name;
  }
}

TEST(ProjectViewUpdater, ADeletedDocumentLosesItsNodeAndNothingElse) {
  CViewWorld w;
  w.OpenP();
  modeltest::CUserDouble user(Controls::mrOk);
  ASSERT_TRUE(w.app.DeleteProjectData(CPrjDataID("P", "First", "CUmlClassDgm")));
  const std::string tree = w.Tree();
  // The searched text runs from the folder row over Second to the start of the next folder. It can
  // match only if First's row is gone and Second's is untouched.
  EXPECT_NE(std::string::npos, tree.find(u8"1\tクラス図\t\t4\t4\n2\tSecond\t/p/Second.kwd\t4\t4\n1\tタイプ一覧")) << tree;
  EXPECT_TRUE(user.Requests.empty());
}

TEST(ProjectViewUpdater, ProjectUpdatesAndDeletionsNeedTheProjectAndItsNode) {
  CViewWorld w;
  w.OpenP();
  TUML::CUmlProject q;
  q.SetName("Q");
  // Q is added behind P, so the project list says P, Q while the tree is turned round to Q, P by
  // the next step.
  ASSERT_TRUE(w.app.AddProject("Q", q, 1));
  // P's node out of place, and a new file for P: the update puts both right.
  w.View().ChangeNodeIndex(w.Node("Q"), 0);
  // Sets the path on the project object itself; the tree learns of it through the OnUpdateProject
  // call below.
  w.app.Project("P")->SetFileName("/moved/P.kwp");
  testsupport::LogCapture log;
  w.updater.OnUpdateProject(TUML::CPrjID("P"));
  EXPECT_EQ("P", treetest::Text(w.View().GetItems()->GetFirstNode()));
  EXPECT_EQ("/moved/P.kwp", modeltest::Bytes(w.View().GetListStr(w.Node("P"))));

  // A project that is not open is a runtime_error, while an open project without a node is a
  // logic_error. Q's node is deleted next to produce the second kind for both update and delete.
  modeltest::ExpectThrow<std::runtime_error>([&] { w.updater.OnUpdateProject(TUML::CPrjID("None")); },
                                           "プロジェクトの取得失敗");
  w.View().GetItems()->Delete(w.Node("Q"));
  modeltest::ExpectThrow<std::logic_error>([&] { w.updater.OnUpdateProject(TUML::CPrjID("Q")); }, "ノードの取得に失敗");
  modeltest::ExpectThrow<std::logic_error>([&] { w.updater.OnDeleteProject(TUML::CPrjID("Q")); }, "ノードが存在しない");
  // P has no document of this name. Adding it throws, whereas updating a document the project
  // lacks is merely logged, as the case table above shows.
  modeltest::ExpectThrow<std::invalid_argument>(
      [&] { w.updater.OnAddProjectData(CPrjDataID("P", "None", "CUmlClassDgm")); },
      "指定されたプロジェクトデータが存在しない");
  // Each of the four throwing calls also leaves one log line, in call order. The successful update
  // of P at the start leaves none.
  EXPECT_EQ((Texts{"ProjectViewUpdater.cpp: ProjectViewUpdater::OnUpdateProject: プロジェクトの取得失敗(None)",
                   "ProjectViewUpdater.cpp: ProjectViewUpdater::OnUpdateProject: ノードの取得に失敗(Q)",
                   "ProjectViewUpdater.cpp: ProjectViewUpdater::OnDeleteProject: ノードが存在しない(Q)",
                   "ProjectViewUpdater.cpp: ProjectViewUpdater::OnAddProjectData: プロジェクトデータが存在しない"}),
            UpdaterLog(log));
  // Q's node is already gone, so removing P's node with its folders and documents empties the
  // tree.
  w.updater.OnDeleteProject(TUML::CPrjID("P"));
  EXPECT_EQ("", w.Tree());
}

TEST(ProjectViewUpdater, FolderLabelsAndDataTypesAnswerEachOtherAndNothingForAnUnknownOne) {
  const struct {
    const char* dataType;
    const char* label;
  } folders[] = {{"CUmlUseCaseDgm", "ユースケース図"},       {"CUmlActivityDgm", "アクティビティ図"},
                 {"CUmlClassDgm", "クラス図"},               {"CUmlAttTypeList", "タイプ一覧"},
                 {"CUmlClassDictionary", "クラス・ディクショナリ"}, {"CUmlAssociationDictionary", "関連・ディクショナリ"}};
  for (const auto& f : folders) {
    EXPECT_EQ(f.label, modeltest::Bytes(ProjectViewUpdater::LabelFromDataType(f.dataType)));
    EXPECT_EQ(f.dataType, modeltest::Bytes(ProjectViewUpdater::DataTypeFromLabel(f.label)));
  }
  // Every text is tried as a data type and as a label. クラス is the beginning of a real label and
  // "CUmlClassDgm " a real type with a trailing space, so only an exact match of the whole text
  // may count.
  for (const char* unknown : {"", "CUmlProject", "クラス", "CUmlClassDgm "}) {
    EXPECT_EQ("", modeltest::Bytes(ProjectViewUpdater::LabelFromDataType(unknown))) << unknown;
    EXPECT_EQ("", modeltest::Bytes(ProjectViewUpdater::DataTypeFromLabel(unknown))) << unknown;
  }
}

TEST(ProjectViewUpdater, OnlyADocumentNodeGivesADocument) {
  CViewWorld w;
  w.OpenP();
  modeltest::CUserDouble user(Controls::mrOk);
  testsupport::LogCapture log;
  // The placeholder values show that a successful call fills in all three parts.
  CPrjDataID id("untouched", "untouched", "untouched");
  // The document name comes from the node itself, the type from the label of its parent and the
  // project from its grandparent: Types, タイプ一覧 and P give P, Types, CUmlAttTypeList.
  ASSERT_TRUE(ProjectViewUpdater::GetPrjDataIDFromPrjTreeView(w.Node("Types"), &id));
  EXPECT_EQ(CPrjDataID("P", "Types", "CUmlAttTypeList"), id);
  // A project or folder node has no grandparent to read: false, quietly.
  for (const char* node : {"P", "タイプ一覧", "クラス図"})
    EXPECT_FALSE(ProjectViewUpdater::GetPrjDataIDFromPrjTreeView(w.Node(node), &id)) << node;
  // A null node or a null id also gives false without a message, but each leaves a log line, which
  // is checked at the end.
  EXPECT_FALSE(ProjectViewUpdater::GetPrjDataIDFromPrjTreeView(nullptr, &id));
  EXPECT_FALSE(ProjectViewUpdater::GetPrjDataIDFromPrjTreeView(w.Node("Types"), nullptr));
  EXPECT_TRUE(user.Requests.empty());
  // The failed calls since the first success have left id as it was.
  EXPECT_EQ(CPrjDataID("P", "Types", "CUmlAttTypeList"), id);
  // With the folder renamed, First still has a parent and a grandparent, but the label maps to no
  // data type. This failure is shown to the user and adds nothing to the updater's log.
  w.Node("クラス図")->SetText("Diagrams");
  EXPECT_FALSE(ProjectViewUpdater::GetPrjDataIDFromPrjTreeView(w.Node("First"), &id));
  EXPECT_EQ((Texts{"不正なラベル名です(Diagrams)"}), Shown(user));
  EXPECT_EQ((Texts{"ProjectViewUpdater.cpp: ProjectViewUpdater::GetPrjDataIDFromPrjTreeView: node==NULL",
                   "ProjectViewUpdater.cpp: ProjectViewUpdater::GetPrjDataIDFromPrjTreeView: id==NULL"}),
            UpdaterLog(log));
}

// Pictures of the project view after opening a project of each document
// kind, and one of every kind, on a shown form.
TEST(ProjectViewUpdater, PicturesAfterOpeningAProjectOfEveryDocumentKind) {
  // The six documents are lent by address to the table below, each to a project of its own and
  // again to every-kind, so they must outlive the loop.
  const TUML::CUmlUseCaseDgm useCase = Document<TUML::CUmlUseCaseDgm>("受付", "/仕事/受付.kud");
  const TUML::CUmlActivityDgm activity = Document<TUML::CUmlActivityDgm>("注文処理", "/仕事/注文処理.kad");
  const TUML::CUmlClassDgm classes = Document<TUML::CUmlClassDgm>("全体", "/仕事/全体.kcd");
  const TUML::CUmlAttTypeList types = Document<TUML::CUmlAttTypeList>("基本型", "/仕事/基本型.kwl");
  const TUML::CUmlClassDictionary classDictionary =
      Document<TUML::CUmlClassDictionary>("クラス辞書", "/仕事/クラス辞書.kcy");
  const TUML::CUmlAssociationDictionary associationDictionary =
      Document<TUML::CUmlAssociationDictionary>("関連辞書", "/仕事/関連辞書.kay");
  const struct {
    const char* name;
    std::vector<const TUML::CUmlObject*> documents;
  } projects[] = {
      {"usecase", {&useCase}},
      {"activity", {&activity}},
      {"class", {&classes}},
      {"typelist", {&types}},
      {"classdictionary", {&classDictionary}},
      {"associationdictionary", {&associationDictionary}},
      {"every-kind", {&useCase, &activity, &classes, &types, &classDictionary, &associationDictionary}},
  };
  for (const auto& p : projects) {
    // The form outlives the world, whose tree it shows.
    Forms::TForm form(nullptr);
    CViewWorld w;
    form.SetBounds(0, 0, 440, 320);
    TZelTreeListView& view = w.View();
    view.SetParent(&form);
    view.SetBounds(0, 0, 440, 320);
    view.SetHeaderString(0, "オブジェクト");
    view.SetHeaderString(1, "ファイルパス");
    view.SetHeaderWidth(0, 220);
    view.SetHeaderWidth(1, 220);
    TUML::CUmlProject project = apptest::MakeProject("販売管理", p.documents);
    project.SetFileName("/仕事/販売管理.kwp");
    ASSERT_TRUE(w.app.AddProject("販売管理", project, 0));
    form.Show();
    // Showing the form queues layout and paint events, which are worked off before the picture is
    // taken.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    const QImage picture = view.Widget()->grab().toImage();
    testsupport::KeepPicture(picture, "zelmo-projectview-pictures", std::string("project-view-") + p.name + ".png");
    // Every document shows under its folder.
    EXPECT_EQ(7 + static_cast<int>(p.documents.size()), view.GetItems()->GetCount()) << p.name;
  }
}

}  // namespace
