/*
 * Drives the application object's project handling, from opening and adding to saving, renaming,
 * activating and closing, over files on disk, with doubles standing in for the windows and the
 * user. Most tests build a CWorld, bring in projects, clear the journal, run one action and
 * compare what is left. The main window and the recording updater append to one list of lines, so
 * a comparison of that list also checks the order of their calls. Dialogs and messages are
 * answered by a user double or modal hook that must be in place before the action runs.
 * Table-driven tests build a new world per case, so no state passes from one case to the next.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "UnsavableFigure.h"
#include "CommandTestSupport.h"
#include "DiagramFileText.h"
#include "DocumentWindowDouble.h"
#include "MainWindowDouble.h"
#include "ProjectFileText.h"
#include "ProjectTestSupport.h"
#include "RecordingUpdater.h"
#include "UnsavableFigure.h"
#include "AppFolder.h"
#include "comctrls/TTreeNode.h"
#include "drawing/shapes/DrawStart.h"
#include "comctrls/TTreeNodes.h"
#include "comctrls/TTreeView.h"
#include "forms/TApplication.h"
#include "model/UmlDgmBase.h"
#include "model/UmlProject.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace {

using apptest::CDocumentWindowDouble;
using cmdtest::LogEntries;
using cmdtest::Shown;
using modeltest::Bytes;
using Texts = std::vector<std::string>;

using apptest::CUnsavable;

// Settings group of the recent files. Recent() reads the paths as the numbered values of its
// "ファイル" key, newest at index 0.
const char* const kRecentFilesGroup = "最近使用したファイル";

// The main window whose class view and recent-files menu write into the
// journal the recording updater keeps, so the order of both shows.
class CMainWindow : public cmdtest::CMainWindowDouble {
 public:
  // Keeps a reference to the caller's list, so the list has to outlive the window.
  explicit CMainWindow(Texts& journal) : m_Journal(journal) {}
  // An empty name leaves the line "ClassView " with its trailing space. Tests expect exactly that
  // text when no project is active.
  void SetClassViewProjectName(AnsiString projectName) override {
    m_Journal.push_back("ClassView " + Bytes(projectName));
  }
  void UpdateMRUFileList() override { m_Journal.push_back("UpdateMRUFileList"); }

 private:
  Texts& m_Journal;
};

// The project view as the project tree keeps it: one top-level node per
// announced project.
class CProjectTree : public TUML::IScreenUpdater {
 public:
  explicit CProjectTree(TTreeNodes& nodes) : m_Nodes(nodes) {}
  // The same project can be announced more than once: a save and a new file name both send
  // OnAddProject for a project already in the tree. The search by name keeps one node per project;
  // without it, saving "A" would give a second "A" node.
  void OnAddProject(const TUML::CPrjID& project) override {
    for (TTreeNode* node = m_Nodes.GetFirstNode(); node; node = node->getNextSibling())
      if (node->GetText() == project.GetProjectName()) return;
    // The null parent makes this a top-level node, placed after the existing ones.
    m_Nodes.Add(nullptr, project.GetProjectName());
  }

 private:
  TTreeNodes& m_Nodes;
};

// The application object over a program folder of its own, with the main
// window, its project view, document window doubles and the updaters.
class CWorld {
 public:
  // The global pointer is set to this world's app, so two worlds must not be alive at once. Both
  // updaters are registered by address and stay members of the world.
  CWorld() {
    g_UmlApp = &app;
    // Makes the app create CDocumentWindowDouble windows, which the cast in Window() depends on.
    apptest::UseDocumentWindowDoubles(main);
    app.AddScreenUpdater(&projectTree);
    app.AddScreenUpdater(&recorder);
  }
  // Windows go first, while the app and the updaters still exist. The loop ends because a deleted
  // window drops out of main.Children; taking the last one avoids walking a list that shrinks
  // underneath.
  ~CWorld() {
    while (!main.Children.empty()) delete main.Children.back();
    // Both updaters are declared after app and therefore destroyed before it, so they are
    // unregistered here to leave the app no pointers to dead objects.
    app.RemoveScreenUpdater(&recorder);
    app.RemoveScreenUpdater(&projectTree);
    g_UmlApp = nullptr;
  }
  // A copy would share the registered addresses and the references between members, so copying is
  // ruled out.
  CWorld(const CWorld&) = delete;
  CWorld& operator=(const CWorld&) = delete;

  // Writes the project file (and a class diagram file per name) and gives
  // its path.
  std::string WriteProject(const std::string& name, const std::vector<std::string>& diagrams = {}) {
    // WriteProject("A", {"D"}) writes A/D.kwd and then A/A.kwp with one entry, "D.kwd", and
    // returns the path of A/A.kwp. Entries keep the order of the given names.
    std::string entries;
    for (const std::string& diagram : diagrams) {
      // Each diagram holds two figures, the start at index 0 and the end at index 1. Tests that
      // call RemoveDrawObject(0) count on this order: the start goes and the end stays.
      files.Write(name + "/" + diagram + ".kwd",
                  dgmtext::File("ClassDgm", diagram, "1.03", dgmtext::TInfo(),
                                dgmtext::Object("CDrawStart", "開始") + dgmtext::Object("CDrawEnd", "終了")));
      // The entry carries the bare file name, without the folder, as the diagram lies beside its
      // project file.
      entries += prjtext::Entry("ClassDgm", diagram + ".kwd");
    }
    files.Write(name + "/" + name + ".kwp", prjtext::ProjectFile(name, entries));
    return files.Path(name + "/" + name + ".kwp");
  }
  // ASSERT_TRUE needs a void function, and on failure it leaves only this helper, so the calling
  // test still runs on.
  void Open(const std::string& file) {
    AnsiString name;
    ASSERT_TRUE(app.OpenProject(file.c_str(), name)) << file;
  }
  // The name given must be free and already trimmed. AddProjectNew writes the name it settled on
  // back into its argument, so AddNew("Demo") with a "Demo" open would come back as "Demo 1" and
  // fail the second check.
  void AddNew(const char* name) {
    AnsiString added = name;
    ASSERT_TRUE(app.AddProjectNew(added));
    ASSERT_EQ(name, Bytes(added));
  }
  // Relies on ShowChildWindow making the shown window the main window's active one. The cast is
  // unchecked and holds because CWorld installs the window doubles.
  CDocumentWindowDouble& Window(const TUML::CPrjDataID& id) {
    EXPECT_TRUE(app.ShowChildWindow(id)) << Bytes(id.GetDataName());
    return *static_cast<CDocumentWindowDouble*>(main.Active);
  }
  // A window of the project whose document the project does not hold.
  CDocumentWindowDouble& StrayWindow(const char* project) {
    auto* window =
        new CDocumentWindowDouble(Forms::Application, TUML::CPrjDataID(project, "Gone", "CUmlClassDgm"), main);
    window->Show();
    return *window;
  }

  // The open projects in list order, of the names the tests use.
  Texts Projects() {
    // Positions can only be asked for by name, so every known name is tried. A test that uses a
    // new project name has to add it here.
    static const char* const kNames[] = {"A", "B", "C", "D", "N", "X", "Z", "Project", "Project 1", "Demo",
                                         "Demo 1", "Demo 2", "新しい プロジェクト"};
    std::map<int, std::string> byPosition;
    for (const char* name : kNames) {
      // A negative position means that no open project has this name.
      const int position = app.ProjectPosition(name);
      if (position >= 0) byPosition[position] = name;
    }
    Texts out;
    for (const auto& [position, name] : byPosition) {
      // The map yields names by rising position, so they must count 0, 1, 2 without a gap. With
      // "A", an unlisted name and "B" open, "B" has position 2 while out holds one name, and the
      // check fails.
      EXPECT_EQ(static_cast<int>(out.size()), position) << "a project of another name";
      out.push_back(name);
    }
    return out;
  }
  // "name image/selected" of every top-level node.
  Texts Nodes() const {
    // Tests expect "1/1" on the node of the active project and "0/0" on the others, so "B 1/1"
    // reads as B being active.
    Texts out;
    for (TTreeNode* node = main.ProjectTreeList.GetItems()->GetFirstNode(); node; node = node->getNextSibling())
      out.push_back(Bytes(node->GetText()) + " " + std::to_string(node->GetImageIndex()) + "/" +
                    std::to_string(node->GetSelectedIndex()));
    return out;
  }
  // The data names of the open document windows in order.
  Texts Windows() const {
    // The text leaves out the project, so tests that compare windows give their documents distinct
    // names such as A1 and B1. The reference cast throws std::bad_cast if a child is not a
    // document window.
    Texts out;
    for (Forms::TForm* form : main.Children)
      out.push_back(Bytes(dynamic_cast<TUML::IDocumentWindow&>(*form).PrjDataID().GetDataName()));
    return out;
  }
  static Texts Recent() {
    // Static because it reads the global settings and no member; the tests call it while a world
    // exists.
    Texts out;
    for (int i = 0; i < g_AppSetting->ValueCount(kRecentFilesGroup, "ファイル"); ++i)
      out.push_back(Bytes(g_AppSetting->ValueStr(kRecentFilesGroup, "ファイル", i)));
    return out;
  }
  // Returned by reference so that a test can clear the lines its setup left behind.
  Texts& Journal() { return recorder.Lines; }

  // Declaration order matters here: app is built from the folder's path, main takes recorder.Lines
  // and projectTree takes main's nodes. Destruction runs in reverse, so each is gone before what
  // it refers to.
  apptest::CAppFolder folder;
  TUML::CUmlApp app{folder.Path().c_str()};
  modeltest::CFileTree files;
  apptest::CRecordingUpdater recorder;
  CMainWindow main{recorder.Lines};
  CProjectTree projectTree{*main.ProjectTreeList.GetItems()};
};

// Ids name the type "CUmlClassDgm", while the files from WriteProject say "ClassDgm" for the same
// kind of diagram.
TUML::CPrjDataID Diagram(const char* project, const char* name) {
  return TUML::CPrjDataID(project, name, "CUmlClassDgm");
}

TEST(UmlAppProjects, EachOpenedProjectBecomesActiveAndItsFileRecent) {
  CWorld w;
  const std::string a = w.WriteProject("A", {"D"});
  const std::string b = w.WriteProject("B");
  AnsiString name;
  ASSERT_TRUE(w.app.OpenProject(a.c_str(), name));
  EXPECT_EQ("A", Bytes(name));
  ASSERT_TRUE(w.app.OpenProject(b.c_str(), name));
  EXPECT_EQ("B", Bytes(name));

  // The announcement comes before the activation, so the tree already has the project's node when
  // it becomes active.
  EXPECT_EQ((Texts{"OnAddProject A", "ClassView A", "UpdateMRUFileList", "OnAddProject B", "ClassView B",
                   "UpdateMRUFileList"}),
            w.Journal());
  // A was active until B opened, so this also shows that activating B sets A's images back to 0.
  EXPECT_EQ((Texts{"A 0/0", "B 1/1"}), w.Nodes());
  EXPECT_EQ("B", Bytes(w.app.ActiveProjectName()));
  EXPECT_EQ((Texts{"A", "B"}), w.Projects());
  EXPECT_EQ(1, w.app.ProjectPosition("B"));
  EXPECT_EQ((Texts{b, a}), CWorld::Recent());
  ASSERT_NE(nullptr, w.app.Project("A"));
  EXPECT_TRUE(w.app.Project("A")->GetContainer("CUmlClassDgm")->IsExists("D"));
}

TEST(UmlAppProjects, AFileThatCannotBeOpenedIsShownAndStillHeadsTheRecentFiles) {
  const struct {
    const char* what;
    bool sameFile;
    const char* message;  // null: the reader's own text
  } cases[] = {
      {"no such file", false, nullptr},
      {"the project is open already", true, "同名のプロジェクトを既にオープンしています"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CWorld w;
    const std::string a = w.WriteProject("A");
    w.Open(a);
    w.Journal().clear();
    const std::string file = c.sameFile ? a : w.files.Path("none.kwp");
    modeltest::CUserDouble user(Controls::mrOk);
    // A marker value: a failed open must leave the caller's name as it was.
    AnsiString name = "unchanged";
    EXPECT_FALSE(w.app.OpenProject(file.c_str(), name));
    EXPECT_EQ("unchanged", Bytes(name));
    ASSERT_EQ(1u, Shown(user).size());
    // A missing file is reported in the reader's own words, so for that case the test asks only
    // for one message that is not empty.
    if (c.message) {
      EXPECT_EQ(c.message, Shown(user).front());
    }
    EXPECT_FALSE(Shown(user).front().empty());
    EXPECT_EQ(file, CWorld::Recent().front());
    EXPECT_EQ(Texts{"A"}, w.Projects());
    EXPECT_EQ("A", Bytes(w.app.ActiveProjectName()));
    // The recent list has changed, yet the menu was not told to update: no UpdateMRUFileList line
    // appears on this path.
    EXPECT_TRUE(w.Journal().empty());
  }
}

TEST(UmlAppProjects, SavingWithoutAFileAsksForOneBesideTheLastAndACancelSavesNothing) {
  CWorld w;
  w.AddNew("A");
  // The last file used sets the folder of the next suggestion: after "old/last.kwp", project "A"
  // is offered as "old/A", without an extension, and the default extension is a separate setting.
  w.main.Dialog.SetFileName(w.files.Path("old/last.kwp").c_str());
  w.Journal().clear();
  {
    cmdtest::CFileUser user("");
    // A cancel returns true, the same as a completed save. That nothing was saved shows only in
    // the unchanged journal, recent files and file name checked below.
    EXPECT_TRUE(w.app.SaveProjectToFile("", "A"));
    ASSERT_EQ(1u, user.Requests.size());
  }
  EXPECT_EQ(w.files.Path("old/") + "A", Bytes(w.main.Dialog.GetFileName()));
  EXPECT_EQ("KWP", Bytes(w.main.Dialog.GetDefaultExt()));
  EXPECT_EQ(1, w.main.Dialog.GetFilterIndex());
  EXPECT_TRUE(w.Journal().empty());
  EXPECT_TRUE(CWorld::Recent().empty());
  EXPECT_TRUE(w.app.Project("A")->GetFileName().IsEmpty());

  // A project that is not open is not asked about.
  cmdtest::CFileUser user(w.files.Path("x.kwp"));
  EXPECT_FALSE(w.app.SaveProjectToFile("", "X"));
  EXPECT_TRUE(user.Requests.empty());
}

TEST(UmlAppProjects, WithoutAMainWindowProjectsComeAndGoButAreNotSavedUnasked) {
  apptest::CAppFolder folder;
  TUML::CUmlApp app(folder.Path().c_str());
  apptest::CRecordingUpdater recorder;
  app.AddScreenUpdater(&recorder);
  AnsiString name = "A";
  ASSERT_TRUE(app.AddProjectNew(name));
  EXPECT_EQ("A", Bytes(app.ActiveProjectName()));
  // Nobody to choose a file: a failure, not a cancel.
  EXPECT_FALSE(app.SaveProjectToFile("", "A"));
  EXPECT_FALSE(app.SaveAsProjectToFile("A"));
  EXPECT_TRUE(app.SetProjectName("A", "B"));
  // Starts as true so that the later check proves the call wrote false.
  bool canceled = true;
  EXPECT_TRUE(app.UnloadProject("B", false, canceled));
  EXPECT_FALSE(canceled);
  EXPECT_EQ("", Bytes(app.ActiveProjectName()));
  // Only the updater's line appears. The "ClassView" and "UpdateMRUFileList" lines of the other
  // tests come from the main window, and there is none here.
  EXPECT_EQ(Texts{"OnAddProject A"}, recorder.Lines);
  app.RemoveScreenUpdater(&recorder);
}

TEST(UmlAppProjects, ASavedProjectIsAnnouncedRecentAndReadsBackAsItWasSaved) {
  const struct {
    const char* what;
    bool saveAs;
  } cases[] = {{"save with the chosen file", false}, {"save as", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CWorld w;
    w.AddNew("新しい プロジェクト");
    w.Journal().clear();
    const std::string file = w.files.Path("saved/new.kwp");
    // The folder is made beforehand, since a project file whose folder is missing cannot be
    // written.
    std::filesystem::create_directories(w.files.OsPath("saved"));
    cmdtest::CFileUser user(file);
    EXPECT_TRUE(c.saveAs ? w.app.SaveAsProjectToFile("新しい プロジェクト")
                         : w.app.SaveProjectToFile("", "新しい プロジェクト"));
    EXPECT_EQ(Texts{"OnAddProject 新しい プロジェクト"}, w.Journal());
    // The two ways differ here: a save with a chosen file enters it in the recent files, while
    // save as leaves that list alone.
    EXPECT_EQ(c.saveAs ? Texts() : Texts{file}, CWorld::Recent());
    EXPECT_EQ(file, Bytes(w.app.Project("新しい プロジェクト")->GetFileName()));
    // The space inside the project name is stored as the character reference &#32;. Reopening the
    // file below checks that it turns back into a space.
    EXPECT_EQ(prjtext::ProjectFile("新しい&#32;プロジェクト", ""), w.files.Read("saved/new.kwp"));

    // The project has to be closed first, because opening a file whose project name is already
    // open is refused.
    bool canceled = true;
    ASSERT_TRUE(w.app.UnloadProject("新しい プロジェクト", true, canceled));
    AnsiString name;
    ASSERT_TRUE(w.app.OpenProject(file.c_str(), name));
    EXPECT_EQ("新しい プロジェクト", Bytes(name));
  }
}

TEST(UmlAppProjects, SavingStoresTheScreensOfTheProjectsDiagramWindowsFirst) {
  CWorld w;
  w.Open(w.WriteProject("A", {"D"}));
  w.Open(w.WriteProject("B", {"E"}));
  CDocumentWindowDouble& d = w.Window(Diagram("A", "D"));
  CDocumentWindowDouble& e = w.Window(Diagram("B", "E"));
  // Both screens lose their start figure, but the model behind them still holds two figures until
  // the screen is stored into it.
  d.GetScreen()->RemoveDrawObject(0);
  e.GetScreen()->RemoveDrawObject(0);

  const std::string file = w.files.Path("A/again.kwp");
  ASSERT_TRUE(w.app.SaveProject(file.c_str(), "A"));
  auto& container = static_cast<TUML::CUmlDgmBase*>(w.app.Project("A")->GetContainer("CUmlClassDgm")->Find("D"))
                        ->GetUmlObjList();
  // Saving A stored its screen, so the count fell from 2 to 1. B was not saved, and its diagram
  // keeps 2 although its window shows one figure fewer.
  EXPECT_EQ(1, container.Count());
  EXPECT_EQ(2, static_cast<TUML::CUmlDgmBase*>(w.app.Project("B")->GetContainer("CUmlClassDgm")->Find("E"))
                   ->GetUmlObjList()
                   .Count());
  EXPECT_EQ(prjtext::ProjectFile("A", prjtext::Entry("ClassDgm", "D.kwd")), w.files.Read("A/again.kwp"));
  EXPECT_EQ(file, CWorld::Recent().front());
}

// One document that cannot be saved (its screen holds a figure that cannot
// be stored) does not keep the others from their files: every other is
// written, the project file too while every document has a file, and one
// message names the document that was not saved.
TEST(UmlAppProjects, ADocumentThatCannotBeSavedDoesNotStopTheOthers) {
  for (bool saveAs : {false, true}) {
    SCOPED_TRACE(saveAs ? "save as" : "save");
    CWorld w;
    w.Open(w.WriteProject("A", {"D", "E"}));
    const std::string oldE = w.files.Read("A/E.kwd");
    for (const char* name : {"D", "E"}) {
      TZelUmlScreen* screen = w.Window(Diagram("A", name)).GetScreen();
      screen->RemoveDrawObject(0);
      // name is a const char*, so one side is made a std::string to compare the text and not the
      // pointers.
      if (name == std::string("E")) {
        auto unsavable = std::make_unique<CUnsavable>();
        unsavable->SetID("U");
        // The screen takes over the figure from release(), at the index the removed start figure
        // had.
        screen->AddDrawObject(unsavable.release(), 0);
      }
      ASSERT_TRUE(w.app.SetProjectDataModified(Diagram("A", name), true));
    }
    // The stray window of a document the project does not hold changes nothing.
    w.StrayWindow("A");
    const std::string file = w.files.Path("A/A.kwp");
    modeltest::LogToTempFile log;
    // Save as: the project and each document under its own name again.
    std::deque<std::string> files = {file, w.files.Path("A/D.kwd"), w.files.Path("A/E.kwd")};
    Texts shown;
    // Requests other than a save dialog are recorded as messages, and each save dialog takes the
    // next path from the queue. The hook holds references to files and shown, so the previous one
    // is put back before they go out of scope.
    const Vcl::TModalHook previous = Vcl::SetModalHook([&](Vcl::TModalRequest& r) {
      if (r.Kind != Vcl::TModalRequest::mkSaveFile) {
        shown.push_back(Bytes(r.Text));
      } else {
        r.Files = {AnsiString(files.front().c_str())};
        files.pop_front();
      }
      return static_cast<int>(Controls::mrOk);
    });
    const bool saved = saveAs ? w.app.SaveAsProjectToFile("A") : w.app.SaveProject(file.c_str(), "A");
    Vcl::SetModalHook(previous);
    EXPECT_FALSE(saved);

    // The failed document is named twice in this one text, first with the step that failed and
    // then with the cause. The step's wording is the only part that depends on the way of saving.
    EXPECT_EQ((Texts{"プロジェクトの保存が行えませんでした。\n\n原因 = 次のドキュメントを保存できませんでした。\n"
                     "クラス図「E」 : " +
                     std::string(saveAs ? "名前を付けて保存に失敗しました" : "保存に失敗しました") +
                     "\n\nクラス図「E」 : 画面の内容をダイアグラムに反映できませんでした"}),
              shown);
    // D was written without the figure its screen lost.
    EXPECT_EQ(std::string::npos, w.files.Read("A/D.kwd").find("開始"));
    EXPECT_NE(std::string::npos, w.files.Read("A/D.kwd").find("終了"));
    // E keeps its earlier content byte for byte; the failed save did not touch its file.
    EXPECT_EQ(oldE, w.files.Read("A/E.kwd"));
    // E is still listed, because it has a file even though its latest state was not written.
    EXPECT_EQ(prjtext::ProjectFile("A", prjtext::Entry("ClassDgm", "D.kwd") + prjtext::Entry("ClassDgm", "E.kwd")),
              w.files.Read("A/A.kwp"));
    // A project with an unsaved document has to stay modified even though its own file was
    // written.
    EXPECT_TRUE(w.app.Project("A")->IsModified());
  }
}

TEST(UmlAppProjects, AProjectFileThatCannotBeWrittenIsShownWithItsCause) {
  CWorld w;
  w.AddNew("A");
  w.Journal().clear();
  modeltest::CUserDouble user(Controls::mrOk);
  EXPECT_FALSE(w.app.SaveProject(w.files.Path("no/such/folder/a.kwp").c_str(), "A"));
  ASSERT_EQ(1u, Shown(user).size());
  const std::string head = "プロジェクトの保存が行えませんでした。\n\n原因 = ";
  // Only the fixed beginning is compared. The cause that follows is left open, and the next check
  // just asks that there is one.
  EXPECT_EQ(head, Shown(user).front().substr(0, head.size()));
  EXPECT_GT(Shown(user).front().size(), head.size());
  EXPECT_TRUE(w.Journal().empty());
  EXPECT_TRUE(CWorld::Recent().empty());
}

TEST(UmlAppProjects, ACancelledDocumentDialogStopsTheSaveQuietlyAndKeepsTheProjectModified) {
  const struct {
    const char* what;
    bool saveAs;
  } cases[] = {{"save", false}, {"save as", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CWorld w;
    w.AddNew("A");
    AnsiString name = "D";
    // The new document has no file yet, so saving the project has to ask for one.
    ASSERT_TRUE(w.app.AddProjectData(TUML::CPrjDataTypeID("A", "CUmlClassDgm"), name, false));
    w.Journal().clear();
    const std::string file = w.files.Path("a.kwp");
    // The project's file is given (or chosen), the document's dialog is cancelled.
    int asked = 0;
    int messages = 0;
    Vcl::TModalHook previous = Vcl::SetModalHook([&](Vcl::TModalRequest& request) {
      // The comma expression counts the message and answers OK in one return. The casts give the
      // lambda's returns the same type, as its deduced return type requires.
      if (request.Kind != Vcl::TModalRequest::mkSaveFile) return ++messages, static_cast<int>(Controls::mrOk);
      // For save as, the first dialog (asked is 0) receives the project file and the second is
      // cancelled, which makes 2. For save, the path is already passed in, so the first dialog is
      // the document's and is cancelled, which makes 1.
      if (asked++ > 0 || !c.saveAs) return static_cast<int>(Controls::mrCancel);
      request.Files = {AnsiString(file.c_str())};
      return static_cast<int>(Controls::mrOk);
    });
    EXPECT_TRUE(c.saveAs ? w.app.SaveAsProjectToFile("A") : w.app.SaveProject(file.c_str(), "A"));
    Vcl::SetModalHook(previous);
    EXPECT_EQ(c.saveAs ? 2 : 1, asked);
    EXPECT_EQ(0, messages);
    // The document's dialog comes before the project file is written, so a cancel there leaves no
    // project file behind.
    EXPECT_FALSE(std::filesystem::exists(w.files.OsPath("a.kwp")));
    EXPECT_TRUE(w.app.Project("A")->IsModified());
    EXPECT_TRUE(w.Journal().empty());
    EXPECT_TRUE(CWorld::Recent().empty());
  }
}

TEST(UmlAppProjects, ClosingAProjectClosesItsWindowsAndPassesActivityOnInListOrder) {
  const struct {
    const char* what;
    Texts open;
    const char* active;
    const char* closing;
    const char* activeAfter;
    Texts journal;
  } cases[] = {
      {"the active one", {"A", "B", "C"}, "A", "A", "B", {"ClassView ", "UpdateMRUFileList", "ClassView B", "UpdateMRUFileList"}},
      {"another one", {"A", "B", "C"}, "A", "B", "A", {}},
      {"the last one of the list while active", {"A", "B", "C"}, "C", "C", "A", {"ClassView ", "UpdateMRUFileList", "ClassView A", "UpdateMRUFileList"}},
      {"the only one", {"A"}, "A", "A", "", {"ClassView ", "UpdateMRUFileList"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CWorld w;
    Texts windowsAfter, nodesAfter, projectsAfter;
    for (const std::string& name : c.open) {
      w.Open(w.WriteProject(name, {name + "1", name + "2"}));
      w.Window(Diagram(name.c_str(), (name + "1").c_str()));
      w.Window(Diagram(name.c_str(), (name + "2").c_str()));
    }
    // Opening leaves the last project active, so the case's own choice is set explicitly.
    ASSERT_TRUE(w.app.SetActiveProject(c.active));
    // Builds the expected lists from the projects that remain. Their windows keep the order of
    // opening, and just the node of activeAfter has image 1.
    for (const std::string& name : c.open) {
      if (name == c.closing) continue;
      projectsAfter.push_back(name);
      windowsAfter.push_back(name + "1");
      windowsAfter.push_back(name + "2");
      nodesAfter.push_back(name + (name == c.activeAfter ? " 1/1" : " 0/0"));
    }
    w.Journal().clear();
    bool canceled = true;
    EXPECT_TRUE(w.app.UnloadProject(c.closing, true, canceled));
    EXPECT_FALSE(canceled);
    EXPECT_EQ(c.activeAfter, Bytes(w.app.ActiveProjectName()));
    EXPECT_EQ(projectsAfter, w.Projects());
    EXPECT_EQ(nodesAfter, w.Nodes());
    EXPECT_EQ(windowsAfter, w.Windows());
    EXPECT_EQ(c.journal, w.Journal());
    EXPECT_TRUE(w.main.Enabled);
  }
}

TEST(UmlAppProjects, AProjectThatIsNotOpenIsNotClosed) {
  CWorld w;
  w.AddNew("A");
  modeltest::LogToTempFile log;
  bool canceled = true;
  EXPECT_FALSE(w.app.UnloadProject("X", true, canceled));
  // False together with canceled false means failure; a refused window gives false with canceled
  // true instead.
  EXPECT_FALSE(canceled);
  // Two entries come from one call: the lookup through Project() logs its miss first, and
  // UnloadProject then adds its own.
  EXPECT_EQ((Texts{"UmlApp.cpp: CUmlApp::Project: プロジェクトが見つからない(PrjName=X)",
                   "UmlApp.cpp: CUmlApp::UnloadProject: プロジェクト名が存在しない(X)"}),
            LogEntries(log.Text()));
  EXPECT_EQ(Texts{"A"}, w.Projects());
}

// A window the user keeps open (its close is refused) keeps its project
// open and named as it was.
TEST(UmlAppProjects, AWindowThatStaysOpenStopsClosingAndRenamingItsProject) {
  const struct {
    const char* what;
    bool rename;
  } cases[] = {{"close", false}, {"rename", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CWorld w;
    w.Open(w.WriteProject("A", {"A1", "A2", "A3"}));
    w.Open(w.WriteProject("B", {"B1"}));
    // The refusing window A2 sits between A1 and A3, with B1 of the other project mixed in. Only
    // A2 and B1 remain, which shows that closing goes on past the refusal and skips other
    // projects.
    w.Window(Diagram("A", "A1"));
    w.Window(Diagram("A", "A2")).RefuseClose = true;
    w.Window(Diagram("B", "B1"));
    w.Window(Diagram("A", "A3"));
    ASSERT_TRUE(w.app.SetActiveProject("A"));
    w.Journal().clear();
    modeltest::CUserDouble user(Controls::mrOk);

    bool canceled = false;
    EXPECT_FALSE(c.rename ? w.app.SetProjectName("A", "Z") : w.app.UnloadProject("A", true, canceled));
    // The rename has no cancel flag, so the variable keeps its initial false in that case; the
    // close sets it to true.
    EXPECT_EQ(!c.rename, canceled);
    EXPECT_EQ((Texts{"A2", "B1"}), w.Windows());
    EXPECT_EQ((Texts{"A", "B"}), w.Projects());
    EXPECT_EQ((Texts{"A 1/1", "B 0/0"}), w.Nodes());
    EXPECT_EQ("A", Bytes(w.app.ActiveProjectName()));
    EXPECT_TRUE(w.Journal().empty());
    // No message is expected, as staying open was the window's own answer.
    EXPECT_TRUE(Shown(user).empty());
    EXPECT_TRUE(w.main.Enabled);
  }
}

TEST(UmlAppProjects, NewProjectsGetAFreeTrimmedName) {
  const struct {
    Texts open;
    const char* name;
    // White space is trimmed first and an empty result becomes "Project". A name in use gets the
    // lowest free number: with "Demo" and "Demo 1" open, "Demo" becomes "Demo 2". With just "Demo
    // 1" open, "Demo" is free and stays without a number.
    const char* added;
  } cases[] = {
      {{}, " \t ", "Project"},
      {{"Project"}, "", "Project 1"},
      {{"Demo"}, " Demo\r\n", "Demo 1"},
      {{"Demo", "Demo 1"}, "Demo", "Demo 2"},
      {{"Demo 1"}, "Demo", "Demo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CWorld w;
    for (const std::string& name : c.open) w.AddNew(name.c_str());
    w.Journal().clear();
    AnsiString name = c.name;
    EXPECT_TRUE(w.app.AddProjectNew(name));
    EXPECT_EQ(c.added, Bytes(name));
    Texts projects = c.open;
    projects.push_back(c.added);
    EXPECT_EQ(projects, w.Projects());
    EXPECT_EQ(c.added, Bytes(w.app.ActiveProjectName()));
    EXPECT_EQ((Texts{std::string("OnAddProject ") + c.added, std::string("ClassView ") + c.added,
                     "UpdateMRUFileList"}),
              w.Journal());
  }
}

TEST(UmlAppProjects, AddingAProjectInsertsItOrReplacesTheOpenOneOfItsName) {
  CWorld w;
  w.AddNew("A");
  w.AddNew("B");
  w.Journal().clear();

  TUML::CUmlProject c;
  c.SetName("C");
  // The name argument picks the entry to replace, and the position counts only when no open
  // project has that name. Position 0 puts C ahead of A and B.
  EXPECT_TRUE(w.app.AddProject("C", c, 0));
  EXPECT_EQ((Texts{"C", "A", "B"}), w.Projects());
  EXPECT_EQ((Texts{"OnAddProject C", "ClassView C", "UpdateMRUFileList"}), w.Journal());
  EXPECT_EQ("C", Bytes(w.app.ActiveProjectName()));
  w.Journal().clear();

  // The open project of that name takes the given one's content, unannounced.
  TUML::CUmlProject a;
  a.SetName("A");
  a.SetFileName("/somewhere/a.kwp");
  // Position 0 is ignored because A is open: A stays at index 1 and takes over the content. It
  // also becomes active, hence the ClassView line.
  EXPECT_TRUE(w.app.AddProject("A", a, 0));
  EXPECT_EQ((Texts{"C", "A", "B"}), w.Projects());
  EXPECT_EQ("/somewhere/a.kwp", Bytes(w.app.Project("A")->GetFileName()));
  EXPECT_EQ((Texts{"ClassView A", "UpdateMRUFileList"}), w.Journal());
  w.Journal().clear();

  // Another name that is open too: nothing changes.
  TUML::CUmlProject b;
  b.SetName("B");
  // A's entry would become a second "B", so the call is refused and A keeps its file name.
  EXPECT_FALSE(w.app.AddProject("A", b, 0));
  EXPECT_EQ((Texts{"C", "A", "B"}), w.Projects());
  EXPECT_EQ("/somewhere/a.kwp", Bytes(w.app.Project("A")->GetFileName()));

  // Another name that is free: the entry is found under the new name.
  TUML::CUmlProject n;
  n.SetName("N");
  // The given project's own name wins over the argument: N takes A's place at index 1 and becomes
  // active.
  EXPECT_TRUE(w.app.AddProject("A", n, 0));
  EXPECT_EQ((Texts{"C", "N", "B"}), w.Projects());
  EXPECT_EQ(1, w.app.ProjectPosition("N"));
  EXPECT_EQ("N", Bytes(w.app.ActiveProjectName()));

  // A place beyond the end passes the list's refusal on.
  TUML::CUmlProject d;
  d.SetName("D");
  // The list holds three projects, so position 4 lies past its end. The exception reaches the
  // caller and the list stays as it was.
  EXPECT_THROW(w.app.AddProject("D", d, 4), std::exception);
  EXPECT_EQ((Texts{"C", "N", "B"}), w.Projects());
}

TEST(UmlAppProjects, RenamingClosesTheProjectsWindowsAndRenamesItsNode) {
  const struct {
    const char* what;
    const char* newName;
    bool result;
    Texts shown;
    Texts projects;
    Texts windows;
  } cases[] = {
      {"same name", "A", true, {}, {"A", "B"}, {"A1", "B1"}},
      {"free name", "Z", true, {}, {"Z", "B"}, {"B1"}},
      {"name in use", "B", false, {"既に同名の名前が存在します。"}, {"A", "B"}, {"B1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CWorld w;
    w.Open(w.WriteProject("A", {"A1"}));
    w.Open(w.WriteProject("B", {"B1"}));
    w.Window(Diagram("A", "A1"));
    w.Window(Diagram("B", "B1"));
    w.Journal().clear();
    modeltest::CUserDouble user(Controls::mrOk);
    EXPECT_EQ(c.result, w.app.SetProjectName("A", c.newName));
    EXPECT_EQ(c.shown, Shown(user));
    EXPECT_EQ(c.projects, w.Projects());
    // A was opened first, so projects[0] is its name after the call, new or old. B was opened last
    // and stays active, and A's node keeps its place.
    EXPECT_EQ((Texts{c.projects[0] + " 0/0", "B 1/1"}), w.Nodes());
    EXPECT_EQ(c.windows, w.Windows());
    EXPECT_TRUE(w.Journal().empty());
    EXPECT_NE(nullptr, w.app.Project(c.projects[0].c_str()));
  }
}

TEST(UmlAppProjects, AFileNameGivenToAnOpenProjectMarksItModifiedAndIsAnnounced) {
  CWorld w;
  w.Open(w.WriteProject("A"));
  ASSERT_FALSE(w.app.Project("A")->IsModified());
  w.Journal().clear();
  modeltest::LogToTempFile log;
  w.app.SetProjectFileName("A", "/new/place.kwp");
  // For a project that is not open there is no announcement, only the log entry compared below.
  w.app.SetProjectFileName("X", "/new/other.kwp");
  EXPECT_EQ("/new/place.kwp", Bytes(w.app.Project("A")->GetFileName()));
  EXPECT_TRUE(w.app.Project("A")->IsModified());
  EXPECT_EQ(Texts{"OnAddProject A"}, w.Journal());
  EXPECT_EQ(Texts{"UmlApp.cpp: CUmlApp::Project: プロジェクトが見つからない(PrjName=X)"}, LogEntries(log.Text()));
}

TEST(UmlAppProjects, TheActiveProjectChangesOnlyToAnOpenOneOrNone) {
  CWorld w;
  w.AddNew("A");
  w.AddNew("B");
  w.Journal().clear();
  EXPECT_FALSE(w.app.SetActiveProject("X"));
  // B is active already, so the call succeeds without touching the class view or the menu.
  EXPECT_TRUE(w.app.SetActiveProject("B"));
  EXPECT_EQ("B", Bytes(w.app.ActiveProjectName()));
  EXPECT_TRUE(w.Journal().empty());
  EXPECT_EQ((Texts{"A 0/0", "B 1/1"}), w.Nodes());

  // An empty name means no active project. It is accepted although no project is called that, and
  // every node goes back to image 0.
  EXPECT_TRUE(w.app.SetActiveProject(""));
  EXPECT_EQ("", Bytes(w.app.ActiveProjectName()));
  EXPECT_EQ((Texts{"A 0/0", "B 0/0"}), w.Nodes());
  EXPECT_EQ((Texts{"ClassView ", "UpdateMRUFileList"}), w.Journal());
  EXPECT_EQ(-1, w.app.ProjectPosition("X"));
}

}  // namespace
