// The main window's project and file commands: what they ask, run and
// record, over real projects and document window doubles of each kind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "DocumentFileKinds.h"
#include "FrameWorld.h"
#include "base/string/OsPath.h"
#include "forms/main/FrameHandlers.h"
#include "menus/TMenuItem.h"
#include "model/UmlObjectContainer.h"
#include "model/UmlProject.h"

namespace {

using frametest::Bytes;
using frametest::CFrameUser;
using frametest::CFrameWorld;
using frametest::Texts;
using TUML::CPrjDataID;

// This text turns up in two places: in the log entries of a failed open, and in messages shown to
// the user. The tests compare it in full.
const char* const kFailed = "コマンドの実行に失敗しました";
const char* const kAddFailed = "ダイアグラムの追加に失敗";

// Takes the type first, whereas CPrjDataID wants project, name, type. The arguments are all
// strings, so the compiler would not notice a swap.
CPrjDataID Document(const char* type, const char* name, const char* project = "P") {
  return CPrjDataID(project, name, type);
}

// The entries of the log written by the frame's file commands.
Texts FrameLog(const logtest::LogToTempFile& log) {
  Texts out;
  // rfind with position 0 can match at the very start and nowhere else, so an entry that merely
  // mentions the file further on is left out.
  for (const std::string& entry : cmdtest::LogEntries(log.Text()))
    if (entry.rfind("FrmMainFiles.cpp", 0) == 0) out.push_back(entry);
  return out;
}

// The table is read by column: a letter's place is the moment of the look. actFileSave with
// "FFTTF" is enabled with either document window and disabled in the other three situations.
TEST(MainWindowFiles, ActionsWaitForAProjectOrADocumentWindowAndForTheWorkOthersLend) {
  const char* const actions[] = {"actProjectNew",  "actProjectOpen", "actProjectSave", "actProjectSaveAs",
                                 "actProjectClose", "actInsertFileToProject", "actClassDgmNew", "actTypeListNew",
                                 "actFileSave",    "actFileSaveAs",  "actFileClose"};
  // Per action: none open; a project; its diagram's window; its type list's
  // window; a project without the lent work.
  const std::map<std::string, std::string> expected = {
      {"actProjectNew", "TTTTF"},  {"actProjectOpen", "TTTTT"},         {"actProjectSave", "FTTTF"},
      {"actProjectSaveAs", "FTTTT"}, {"actProjectClose", "FTTTF"},      {"actInsertFileToProject", "FTTTT"},
      {"actClassDgmNew", "FTTTF"}, {"actTypeListNew", "FTTTF"},         {"actFileSave", "FFTTF"},
      {"actFileSaveAs", "FFTTF"},  {"actFileClose", "FFTTF"}};
  // Starts empty; operator[] creates a string at its first use and the looks append to it.
  // Comparing whole maps also catches a missing or an extra action.
  std::map<std::string, std::string> seen;
  const auto look = [&](CFrameWorld& world) {
    for (const char* action : actions) seen[action] += world.Enabled(action) ? 'T' : 'F';
  };
  {
    CFrameWorld world;
    look(world);
    world.Open(world.WriteProject("P"));
    look(world);
    world.Show(Document("CUmlClassDgm", "Class"));
    look(world);
    world.Show(Document("CUmlAttTypeList", "Types"));
    look(world);
  }
  {
    // A second world built without the lent work gives the fifth letter. The blocks keep the two
    // worlds from living at the same time.
    CFrameWorld world(false);
    world.Open(world.WriteProject("P"));
    look(world);
  }
  EXPECT_EQ(expected, seen);
}

TEST(MainWindowFiles, CancelledDialogsChangeNothingAndTheOpenDialogStartsEmptyForItsKind) {
  CFrameWorld world;
  world.Open(world.WriteProject("P"));
  const struct {
    const char* action;
    const char* asked;
  } cases[] = {
      {"actProjectNew", nullptr},
      {"actProjectOpen", "open KWP 1"},
      {"actInsertFileToProject", "open KWD 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    CFrameUser user;
    // An empty file name is how the user double cancels a file dialog.
    user.Files = {""};
    // The new project is asked for by the lent work and not by a file dialog, so that one needs
    // its own cancel. The calls are cleared to leave just those of this round.
    world.tools.Lent.Cancel = true;
    world.tools.Lent.Calls.clear();
    // Leaves a stale name and filter index behind. The checks for an empty text and for index 1 or
    // 2 then prove that the command resets both before it shows the dialog.
    world.frame->odgOpenFile->SetFileName("/old/choice.kwp");
    world.frame->odgOpenFile->SetFilterIndex(4);
    ASSERT_TRUE(world.Execute(c.action));
    if (c.asked) {
      EXPECT_EQ(Texts{c.asked}, user.Seen);
      EXPECT_EQ("", Bytes(user.LastRequest().Text));
      EXPECT_EQ("Brantis Project File (*.KWP)|*.KWP|Brantis Diagram File (*.KWD)|*.KWD|Brantis Attribute Type List "
                "File (*.KWL)|*.KWL|Brantis Class Dictionary File (*.KCD)|*.KCD|Brantis Association Dictionary File "
                "(*.KAD)|*.KAD",
                Bytes(user.LastRequest().Filter));
    } else {
      EXPECT_EQ(Texts{"new project by frame"}, world.tools.Lent.Calls);
      EXPECT_TRUE(user.Seen.empty());
    }
    // Cancelling must not leave an empty step behind, which the next undo would use up without any
    // effect.
    EXPECT_EQ(0, world.History().GetStepCount());
    EXPECT_EQ("P", Bytes(world.app.ActiveProjectName()));
  }
}

// The open is recorded with the close of the name the project got.
TEST(MainWindowFiles, AnOpenedProjectIsOneStepThatUndoClosesAndRedoOpensAgain) {
  // Follows one project through open, undo and redo. Undo needs no file, while redo has to read
  // the project from the same path again.
  CFrameWorld world;
  const std::string file = world.WriteProject("P");
  CFrameUser user;
  user.Files = {file};
  ASSERT_TRUE(world.Execute("actProjectOpen"));
  EXPECT_EQ("P", Bytes(world.app.ActiveProjectName()));
  EXPECT_EQ(1, world.History().GetStepCount());
  // Has to be an assertion that stops the test, because the next line reads entry 0.
  ASSERT_GT(world.frame->mitMRUFileList->GetCount(), 0);
  EXPECT_EQ(file, Bytes(world.frame->mitMRUFileList->GetItems(0)->GetCaption()));
  ASSERT_TRUE(world.Execute("actUndo"));
  EXPECT_FALSE(world.IsOpen("P"));
  ASSERT_TRUE(world.Execute("actRedo"));
  EXPECT_TRUE(world.IsOpen("P"));
  EXPECT_TRUE(user.Messages().empty());
}

TEST(MainWindowFiles, AFileThatDoesNotOpenAsAProjectIsOnlyLoggedAndRecordsNothing) {
  // The function column is the name expected in the log, which tells an open by dialog from one by
  // the recent files. The last column holds for both before and after, as a failed open may not
  // change the active project.
  const struct {
    const char* what;
    bool recent;  // clicked in the recent files, else chosen in the dialog
    const char* file;
    const char* function;
    const char* open;  // the project open before, and after
  } cases[] = {
      {"a diagram file chosen as project", false, "P/Class.kwd", "TfrmMain::actProjectOpenExecute", ""},
      {"a recent entry whose file is gone", true, "gone/Gone.kwp", "TfrmMain::MRUFileListItemClick", ""},
      // The project reader refuses a second project of an open one's name.
      {"a project whose name is open", false, "P/P.kwp", "TfrmMain::actProjectOpenExecute", "P"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared before the world, so that the log is still being caught while the world is taken
    // down.
    logtest::LogToTempFile log;
    CFrameWorld world;
    // Written in each case, but opened just where the table names an open project; the other cases
    // use its folder or its path.
    world.WriteProject("P");
    if (*c.open) world.Open(world.files.Path("P/P.kwp"));
    const std::string file = world.files.Path(c.file);
    CFrameUser user;
    // A new entry goes to the head, so the list reads other, the missing file, P. Index 1 is
    // therefore the missing file, and the check at the end finds it moved up to the front.
    if (c.recent) {
      world.app.AddRecentFile(world.files.Path("P/P.kwp").c_str());
      world.app.AddRecentFile(file.c_str());
      world.app.AddRecentFile(world.files.Path("other.kwp").c_str());
      world.frame->UpdateMRUFileList();
      world.frame->mitMRUFileList->GetItems(1)->Click();
    } else {
      user.Files = {file};
      ASSERT_TRUE(world.Execute("actProjectOpen"));
    }
    // The application object has shown the loader's reason.
    EXPECT_EQ(1u, user.Messages().size());
    // Exactly one entry from the frame's file commands, made of file, function and text. Entries
    // written elsewhere are filtered out by FrameLog.
    EXPECT_EQ(Texts{std::string("FrmMainFiles.cpp: ") + c.function + ": " + kFailed}, FrameLog(log));
    // A failed open may not be recorded, or an undo would try to close a project that was not
    // opened.
    EXPECT_EQ(0, world.History().GetStepCount());
    EXPECT_EQ(c.open, Bytes(world.app.ActiveProjectName()));
    // The entry stays, at the head.
    EXPECT_EQ(file, Bytes(world.app.RecentFiles().front()));
  }
}

TEST(MainWindowFiles, ARecentFileOpensAsOneStep) {
  CFrameWorld world;
  const std::string file = world.WriteProject("P");
  world.app.AddRecentFile(file.c_str());
  world.frame->UpdateMRUFileList();
  CFrameUser user;
  // Clicks the menu entry itself instead of an action, since the recent files are menu items built
  // from the list.
  world.frame->mitMRUFileList->GetItems(0)->Click();
  EXPECT_EQ("P", Bytes(world.app.ActiveProjectName()));
  ASSERT_TRUE(world.Execute("actUndo"));
  EXPECT_FALSE(world.IsOpen("P"));
  // Seen is still empty after the undo as well, so neither a dialog nor a message came up on the
  // way.
  EXPECT_TRUE(user.Seen.empty());
}

// Made first, recorded only when whole: a failure leaves nothing open and
// nothing to redo. The undo closes the name the project was added under.
TEST(MainWindowFiles, ANewProjectIsRecordedOnlyWhenAllOfItWasMade) {
  // Each row refuses one data type or none, with or without an open project of the same name. A
  // taken name gets a number: "設計" becomes "設計 1", and undo has to close that one.
  const struct {
    const char* what;
    const char* refused;  // the data type the application refuses to add
    bool clash;           // a project "設計" is open before
    const char* added;    // the new project's name; "" when none stays
    Texts messages;
  } cases[] = {
      {"whole", "", false, "設計", {}},
      {"its name taken", "", true, "設計 1", {}},
      {"its association dictionary refused", "CUmlAssociationDictionary", false, "", {kAddFailed, kFailed}},
      {"its class dictionary refused", "CUmlClassDictionary", true, "", {kAddFailed, kFailed}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CFrameWorld world;
    // Opened directly through the application object and not by a command, so the history is still
    // empty when the new project is made.
    if (c.clash) {
      AnsiString open = "設計";
      ASSERT_TRUE(world.app.AddProjectNew(open));
    }
    // Set after the project above was added, so the refusal meets only what the command makes.
    world.app.Refused = c.refused;
    // Name and file in turn for the project, its class dictionary and its association dictionary.
    // The blanks around the project's name must be gone in the result, which is checked as "設計".
    world.tools.Lent.Names = {" 設計 ", world.files.Path("d/設計.kwp").c_str(), "クラス",
                              world.files.Path("d/クラス.kcd").c_str(), "関連", world.files.Path("d/関連.kad").c_str()};
    CFrameUser user;
    ASSERT_TRUE(world.Execute("actProjectNew"));
    EXPECT_EQ(c.messages, user.Messages());
    // Only the project open before stays when the new one failed.
    EXPECT_EQ(c.clash, world.IsOpen("設計") && std::string(c.added) != "設計");
    // A second number would mean that the name was settled twice for one project.
    EXPECT_FALSE(world.IsOpen("設計 2"));
    // The failed rows end here: the half-made project must be gone and nothing recorded, so there
    // is no step to undo.
    if (!*c.added) {
      EXPECT_FALSE(world.IsOpen("設計 1"));
      EXPECT_EQ(0, world.History().GetStepCount());
      continue;
    }
    EXPECT_EQ(1, world.History().GetStepCount());
    // The dictionary is looked up under the name the project really got, which is "設計 1" when the
    // first was taken.
    EXPECT_NE(nullptr, world.app.ProjectData(Document("CUmlAssociationDictionary", "関連", c.added)));
    // Undo, redo and undo again: the redo must build the project with its dictionaries under the
    // same name, or the second undo would not find it.
    ASSERT_TRUE(world.Execute("actUndo"));
    EXPECT_FALSE(world.IsOpen(c.added));
    // Undo closes the new project and leaves alone the one that held the name before.
    EXPECT_EQ(c.clash, world.IsOpen("設計"));
    ASSERT_TRUE(world.Execute("actRedo"));
    EXPECT_NE(nullptr, world.app.ProjectData(Document("CUmlClassDictionary", "クラス", c.added)));
    ASSERT_TRUE(world.Execute("actUndo"));
    EXPECT_FALSE(world.IsOpen(c.added));
    EXPECT_TRUE(user.Messages().empty());
  }
}

// A document never saved asks for a file with its kind's extension; the
// dialog asks before it replaces a file.
TEST(MainWindowFiles, SaveSaveAsAndCloseServeEveryKindOfDocumentWindowAndRecordNothing) {
  // Runs the same course for each kind in the shared table, with a new world per kind so that the
  // counts at the end start from zero.
  for (const apptest::TDocumentFileKind& c : apptest::kDocumentFileKinds) {
    SCOPED_TRACE(c.type);
    CFrameWorld world;
    AnsiString project = "P";
    ASSERT_TRUE(world.app.AddProjectNew(project));
    AnsiString name = "新しい文書";
    ASSERT_TRUE(world.app.AddProjectData(TUML::CPrjDataTypeID("P", c.type), name, false));
    const CPrjDataID id = Document(c.type, "新しい文書");
    ASSERT_NE(nullptr, world.Show(id));
    CFrameUser user;
    // Cancels the dialog that the first save brings up. The request is recorded all the same,
    // which is what the next check reads.
    user.Files = {""};
    ASSERT_TRUE(world.Execute("actFileSave"));
    EXPECT_EQ(Texts{std::string("save ") + c.extension + " " + std::to_string(c.filterIndex)}, user.Seen);
    // The options arrive as a bit set, with each option's bit at the position of its enumerator.
    EXPECT_TRUE(user.LastRequest().Flags & (1 << Dialogs::ofOverwritePrompt));
    // The dialog adds the kind's extension to a name without one.
    const std::string saved = std::string("saved/") + c.type + "." + c.extension;
    // The folder has to exist beforehand, because the save writes a file into it.
    std::filesystem::create_directories(world.files.OsPath("saved"));
    // Given without an extension on purpose: "saved/" and the type must come back as the same path
    // with a dot and the kind's extension added.
    user.Files = {world.files.Path(std::string("saved/") + c.type)};
    ASSERT_TRUE(world.Execute("actFileSaveAs"));
    EXPECT_EQ(world.files.Path(saved), Bytes(world.app.ProjectData(id)->GetFileName()));
    EXPECT_TRUE(std::filesystem::exists(world.files.OsPath(saved)));
    // Saved before: no question.
    ASSERT_TRUE(world.Execute("actFileSave"));
    // Two questions in total, the cancelled first save and the save as. The save just before had a
    // file name already and added none.
    EXPECT_EQ(2u, user.Seen.size());
    ASSERT_TRUE(world.Execute("actFileClose"));
    // Lets the window finish closing before the windows are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(0, world.frame->MDIChildCount());
    EXPECT_EQ(0, world.History().GetStepCount());
    EXPECT_TRUE(user.Messages().empty());
  }
}

// Calls the handlers directly with a null sender, because the actions are disabled without a
// document window and could not be executed.
TEST(MainWindowFiles, WithoutADocumentWindowOrItsDocumentTheFileCommandsSaySo) {
  const char* const noWindow = "アクティブな子ウィンドウがありません";
  const char* const noDocument = "プロジェクトデータが存在しません";
  // The log entry spells out the identity that was looked up, so it must match the stray window's
  // project, type and name below.
  const std::string lookedUp = "プロジェクトデータなし(PrjName=P, DgmType=CUmlClassDgm, DgmName=Gone)";
  const struct {
    TFrameHandler handler;
    const char* function;
    Texts strayShown;
    bool logged;
  } cases[] = {
      {&TfrmMain::actFileSaveExecute, "TfrmMain::actFileSaveExecute", {noDocument}, true},
      {&TfrmMain::actFileSaveAsExecute, "TfrmMain::actFileSaveAsExecute", {noDocument}, true},
      {&TfrmMain::actFileCloseExecute, "TfrmMain::actFileCloseExecute", {"ダイアグラムの閉じることに失敗", kFailed},
       false},
  };
  // Two rounds per handler: first with no window at all, then with a window whose document is
  // missing. They give different messages, so the user can tell one from the other.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.function);
    logtest::LogToTempFile log;
    CFrameWorld world;
    AnsiString project = "P";
    ASSERT_TRUE(world.app.AddProjectNew(project));
    CFrameUser user;
    (world.frame->*c.handler)(nullptr);
    EXPECT_EQ(Texts{noWindow}, user.Messages());
    // A window whose project no longer holds its document.
    auto* stray = new apptest::CDocumentWindowDouble(world.frame, Document("CUmlClassDgm", "Gone"));
    stray->Show();
    QCoreApplication::processEvents();
    // Drops the message of the first round, so that the comparison below sees the second alone.
    user.Seen.clear();
    (world.frame->*c.handler)(nullptr);
    // Save and save as report the missing document and log the lookup. Close reports a failed
    // command with two messages and writes no entry of its own.
    EXPECT_EQ(c.strayShown, user.Messages());
    EXPECT_EQ(c.logged ? Texts{std::string("FrmMainFiles.cpp: ") + c.function + ": " + lookedUp} : Texts{},
              FrameLog(log));
  }
}

// A window that declines to close is a decision and not an error, so the command has to end
// without a message and with the window still counted.
TEST(MainWindowFiles, AWindowThatRefusesToCloseStaysOpenWithoutAMessage) {
  CFrameWorld world;
  world.Open(world.WriteProject("P"));
  apptest::CDocumentWindowDouble* window = world.Show(Document("CUmlClassDgm", "Class"));
  ASSERT_NE(nullptr, window);
  window->RefuseClose = true;
  CFrameUser user;
  ASSERT_TRUE(world.Execute("actFileClose"));
  QCoreApplication::processEvents();
  EXPECT_EQ(1, world.frame->MDIChildCount());
  EXPECT_TRUE(user.Seen.empty());
  // Lifts the refusal before the world is taken down with the window still open.
  window->RefuseClose = false;
}

TEST(MainWindowFiles, AnInsertedFileIsOneStepAndAFailureIsReportedByTheGuard) {
  CFrameWorld world;
  world.Open(world.WriteProject("P"));
  world.files.Write("other/Other.kwd", CFrameWorld::ClassDiagramFile("Other"));
  CFrameUser user;
  // The answers are used in order: the diagram file for the first insert and the project file for
  // the second.
  user.Files = {world.files.Path("other/Other.kwd"), world.files.Path("P/P.kwp")};
  ASSERT_TRUE(world.Execute("actInsertFileToProject"));
  const CPrjDataID other = Document("CUmlClassDgm", "Other");
  EXPECT_NE(nullptr, world.app.ProjectData(other));
  EXPECT_EQ(1, world.History().GetStepCount());
  // The undo takes the document out of the project and the redo puts it back, so the one step
  // holds enough to do both.
  ASSERT_TRUE(world.Execute("actUndo"));
  EXPECT_EQ(nullptr, world.app.ProjectData(other));
  ASSERT_TRUE(world.Execute("actRedo"));
  EXPECT_NE(nullptr, world.app.ProjectData(other));
  // A project file is no document.
  user.Seen.clear();
  // Takes the second answer. The command itself still counts as executed; the failure shows in the
  // two messages that follow.
  ASSERT_TRUE(world.Execute("actInsertFileToProject"));
  EXPECT_EQ((Texts{"ダイアログを開くのに失敗", std::string("処理中に次のエラーが発生しました。\n\n") + kFailed}),
            user.Messages());
  // Still the step of the first insert, as the refused file added none.
  EXPECT_EQ(1, world.History().GetStepCount());
}

TEST(MainWindowFiles, ProjectCommandsHandTheirSenderToTheProjectViewAndSaveAsRecordsNothing) {
  CFrameWorld world;
  world.Open(world.WriteProject("P"));
  // The first four commands are passed on to the lent work. The recorded text contains the
  // action's name, which shows that the sender arrived and that one handler can tell the two kinds
  // of new document apart.
  for (const char* action : {"actProjectSave", "actProjectClose", "actClassDgmNew", "actAssociationDictionaryNew"})
    ASSERT_TRUE(world.Execute(action)) << action;
  EXPECT_EQ((Texts{"save project actProjectSave", "close project actProjectClose", "new document actClassDgmNew",
                   "new document actAssociationDictionaryNew"}),
            world.tools.Lent.Calls);
  CFrameUser user;
  const std::string copy = world.files.Path("copy/P.kwp");
  // The copy goes to a folder of its own, which has to exist before the save.
  std::filesystem::create_directories(world.files.OsPath("copy"));
  // Answers by the dialog's default extension. The project file gets a path, and the dialogs for
  // its documents get an empty name, which cancels them.
  user.OnSave = [&](Dialogs::TOpenDialog& dialog) {
    return Bytes(dialog.GetDefaultExt()) == "KWP" ? copy : std::string();
  };
  ASSERT_TRUE(world.Execute("actProjectSaveAs"));
  // The project's own file is asked for before those of its documents; at also fails the test if
  // nothing was asked.
  EXPECT_EQ("save KWP 1", user.Seen.at(0));
  EXPECT_TRUE(std::filesystem::exists(world.files.OsPath("copy/P.kwp")));
  EXPECT_EQ(0, world.History().GetStepCount());
}

// Each project file directly in ZEL_PROJECT_DIR: opened from the menu,
// saved as a copy beside itself (each document too), closed by undo and
// opened again by redo. Copies of an earlier run are not taken again.
TEST(MainWindowFiles, ProjectsOfTheFolderOpenSaveAsCopiesAndUndo) {
  // Without the variable the test is skipped and not failed, so the suite runs on machines without
  // such a folder.
  const char* folder = std::getenv("ZEL_PROJECT_DIR");
  if (!folder) GTEST_SKIP() << "ZEL_PROJECT_DIR is not set";
  std::vector<std::string> projects;
  // Looks at the folder itself and not into subfolders.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    std::string extension = entry.path().extension().string();
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which bytes of non-ASCII names can have where char is signed.
    for (char& ch : extension) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // The extension is compared in capitals, so "a.kwp" and "a.KWP" both count. The copies written
    // below contain ".copy." and are passed over in the next run.
    if (entry.is_regular_file() && extension == ".KWP" && name.find(".copy.") == std::string::npos)
      projects.push_back(entry.path().string());
  }
  ASSERT_FALSE(projects.empty()) << folder;
  for (const std::string& osPath : projects) {
    SCOPED_TRACE(osPath);
    zelstr::CZelStr path;
    // Turns the path from the system's form into the one the application uses. The original is
    // kept, since the filesystem checks below need it.
    ASSERT_TRUE(zel::FromOsPath(osPath.c_str(), path));
    const std::string file = path.c_str();
    CFrameWorld world;
    CFrameUser user;
    user.Files = {file};
    ASSERT_TRUE(world.Execute("actProjectOpen"));
    const AnsiString name = world.app.ActiveProjectName();
    // The name is needed for the lookups that follow, so a project that did not open ends the test
    // here.
    ASSERT_FALSE(name.IsEmpty()) << "the project did not open";
    EXPECT_EQ(file, Bytes(world.frame->mitMRUFileList->GetItems(0)->GetCaption()));
    // The documents' files by their names, for the dialogs that propose
    // the name.
    std::map<std::string, std::string> documents;
    // Maps document names to their files over six data types. A project may lack a container,
    // hence the null check in the loop. A name used by two kinds keeps the file of the type that
    // comes later in this list.
    for (const char* type : {"CUmlUseCaseDgm", "CUmlActivityDgm", "CUmlClassDgm", "CUmlAttTypeList",
                             "CUmlClassDictionary", "CUmlAssociationDictionary"}) {
      const TUML::CUmlObjectContainer* container = world.app.Project(name)->GetContainer(type);
      for (int i = 0; container && i < container->Count(); ++i)
        documents[Bytes(container->GetAt(i).GetName())] = Bytes(container->GetAt(i).GetFileName());
    }
    // Puts each copy beside its source: a document with the file "d/Class.kwd" and the extension
    // KWD is saved as "d/Class.kwd.copy.KWD".
    user.OnSave = [&](Dialogs::TOpenDialog& dialog) {
      const std::string extension = Bytes(dialog.GetDefaultExt());
      if (extension == "KWP") return file + ".copy.KWP";
      const std::string proposed = Bytes(dialog.GetFileName());
      // Cuts off the folder. Without a slash find_last_of gives npos, and adding 1 wraps to 0, so
      // the whole text is kept.
      const std::string base = proposed.substr(proposed.find_last_of('/') + 1);
      const auto found = documents.find(base);
      // A name that is not in the map gets an empty answer, which cancels that dialog instead of
      // writing to an unexpected place.
      return found == documents.end() ? std::string() : found->second + ".copy." + extension;
    };
    ASSERT_TRUE(world.Execute("actProjectSaveAs"));
    // The message after the check is evaluated only when it fails, so front is not called on an
    // empty list.
    EXPECT_TRUE(user.Messages().empty()) << user.Messages().front();
    EXPECT_TRUE(std::filesystem::exists(osPath + ".copy.KWP"));
    // Saving as a copy records nothing, so this undo meets the step of the open and closes the
    // project.
    ASSERT_TRUE(world.Execute("actUndo"));
    EXPECT_FALSE(world.IsOpen(name.c_str()));
    ASSERT_TRUE(world.Execute("actRedo"));
    EXPECT_TRUE(world.IsOpen(name.c_str()));
  }
}

}  // namespace
