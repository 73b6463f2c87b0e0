// Commands on whole projects, the new-project set and the tab bar commands
// over the application double.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "MainWindowDouble.h"
#include "ProjectTestSupport.h"
#include "app/commands/AppCommandListAddProjectSet.h"
#include "app/commands/AppCommandProject.h"
#include "app/commands/AppCommandTabBar.h"

using namespace cmdtest;
using Texts = std::vector<std::string>;

namespace {

// Makes a command for project "P" and lets fill set whatever else its kind needs. Callers must
// name Command, since it cannot be deduced from a lambda passed as a std::function.
template <class Command>
std::unique_ptr<TUML::CAppCommand> Project(std::function<void(Command&)> fill) {
  auto command = std::make_unique<Command>();
  command->m_sPrjName = "P";
  fill(*command);
  return command;
}

}  // namespace

// Each case runs three times: the command, a clone taken before the first run, and the command
// again with its operation set to fail. The double records a failing call too, so three equal
// calls are expected, while the message may come only from the last run.
TEST(ProjectCommands, EachCallsItsOperationAndShowsOnlyItsOwnMessage) {
  using namespace TUML;
  const struct {
    const char* what;
    std::function<std::unique_ptr<CAppCommand>()> make;
    const char* operation;
    const char* call;
    const char* message;  // empty: the application object's message only
  } cases[] = {
      {"new", [] { return Project<CAppCommandAddNewProject>([](auto&) {}); }, "AddProjectNew",
       "AddProjectNew(P -> P)", "プロジェクトの新規追加に失敗"},
      {"close", [] { return Project<CAppCommandCloseProject>([](auto& c) { c.m_bQuery = false; }); },
       "UnloadProject", "UnloadProject(P, false)", "プロジェクトを閉じるのに失敗"},
      {"open", [] { return Project<CAppCommandOpenProject>([](auto& c) { c.m_sFileName = "/d/Q.KWP"; }); },
       "OpenProject", "OpenProject(/d/Q.KWP)", ""},
      {"save", [] { return Project<CAppCommandSaveProject>([](auto& c) { c.m_sFileName = "/d/P.KWP"; }); },
       "SaveProject", "SaveProject(/d/P.KWP, P)", ""},
      {"save as", [] { return Project<CAppCommandSaveAsProject>([](auto&) {}); }, "SaveAsProjectToFile",
       "SaveAsProjectToFile(P)", "保存処理に失敗しました"},
      {"add back",
       [] {
         return Project<CAppCommandAddProject>([](auto& c) {
           c.m_Project.SetName("P");
           c.m_iPos = 2;
         });
       },
       "AddProject", "AddProject(P, project P, 2)", "プロジェクトの追加・更新に失敗した"},
      {"rename", [] { return Project<CAppCommandSetProjectName>([](auto& c) { c.m_sNewPrjName = "名前"; }); },
       "SetProjectName", "SetProjectName(P, 名前)", "プロジェクト名の変更に失敗した"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    modeltest::CProjectDataDouble projects;
    // The save commands ask whether the project is open before they call the application object;
    // without "P" here they would fail without recording a call.
    projects.OpenProjects = {"P"};
    modeltest::CUserDouble user(0);
    CAppDouble app;
    const auto command = c.make();
    std::unique_ptr<CAppCommand> clone(command->Clone());
    EXPECT_TRUE(command->Execute());
    // Each run finds the project list as it was.
    app.Projects.clear();
    EXPECT_TRUE(clone->Execute());
    // A name already in Projects gets a number, so a "P" left over from an earlier run would turn
    // the recorded "P -> P" into "P -> P 1".
    app.Projects.clear();
    app.Failing = {c.operation};
    EXPECT_FALSE(command->Execute());
    EXPECT_EQ((Texts{c.call, c.call, c.call}), app.Calls);
    EXPECT_EQ(*c.message ? Texts{c.message} : Texts{}, Shown(user));
  }
}

// The project "新" is already there, so " 新 " loses its blanks, is found taken and becomes "新 1".
// The result goes into a field of its own and the requested name keeps its blanks, so the same
// command can be run again from unchanged input.
TEST(ProjectCommands, OutputNamesAreWrittenOnlyBySuccess) {
  modeltest::CUserDouble user(0);
  CAppDouble app;
  app.Projects = {"新"};
  TUML::CAppCommandAddNewProject added;
  added.m_sPrjName = " 新 ";
  EXPECT_TRUE(added.Execute());
  EXPECT_EQ("新 1", Bytes(added.m_sAddedPrjName));
  EXPECT_EQ(" 新 ", Bytes(added.m_sPrjName));

  TUML::CAppCommandOpenProject open;
  open.m_sFileName = "/d/表.KWP";
  EXPECT_TRUE(open.Execute());
  EXPECT_EQ("表", Bytes(open.m_sOpenedPrjName));
  // Both commands have succeeded once by now. Their failing second runs must leave the names of
  // the first in place, neither clearing them nor putting "other" there.
  app.Failing = {"OpenProject", "AddProjectNew"};
  open.m_sFileName = "/d/other.KWP";
  EXPECT_FALSE(open.Execute());
  EXPECT_EQ("表", Bytes(open.m_sOpenedPrjName));
  EXPECT_FALSE(added.Execute());
  EXPECT_EQ("新 1", Bytes(added.m_sAddedPrjName));
}

// UnloadProject fails in both runs; only CancelClose tells a refusal by the user from a real
// error. The first run returns false with the flag set and no message, the second returns false
// with the message. Using one command object for both shows that Execute clears m_bCanceled
// itself. m_bQuery is left at its default, recorded as true.
TEST(CAppCommandCloseProject, ACancelledCloseIsSilentAndTheFlagIsResetEachRun) {
  modeltest::CUserDouble user(0);
  CAppDouble app;
  app.Failing = {"UnloadProject"};
  app.CancelClose = true;
  TUML::CAppCommandCloseProject close;
  close.m_sPrjName = "P";
  EXPECT_FALSE(close.Execute());
  EXPECT_TRUE(close.m_bCanceled);
  EXPECT_TRUE(user.Requests.empty());
  app.CancelClose = false;
  EXPECT_FALSE(close.Execute());
  EXPECT_FALSE(close.m_bCanceled);
  EXPECT_EQ((Texts{"プロジェクトを閉じるのに失敗"}), Shown(user));
  EXPECT_EQ((Texts{"UnloadProject(P, true)", "UnloadProject(P, true)"}), app.Calls);
}

// No project is open in the double. Each command asks for "P" once and gives up before it reaches
// the application object, so neither a call nor a message box may appear.
TEST(ProjectSaves, AProjectThatIsNotOpenFailsSilently) {
  modeltest::CProjectDataDouble projects;
  modeltest::CUserDouble user(0);
  CAppDouble app;
  TUML::CAppCommandSaveProject save;
  save.m_sPrjName = "P";
  TUML::CAppCommandSaveAsProject saveAs;
  saveAs.m_sPrjName = "P";
  EXPECT_FALSE(save.Execute());
  EXPECT_FALSE(saveAs.Execute());
  EXPECT_TRUE(app.Calls.empty());
  EXPECT_TRUE(user.Requests.empty());
  EXPECT_EQ((Texts{"P", "P"}), projects.Asked);
}

// m_sFileName stays empty, which makes the command ask for a file. Cancelling is not an error:
// Execute still returns true, but nothing is saved.
TEST(CAppCommandSaveProject, WithoutAFileItAsksInTheDialogsFolder) {
  const struct {
    const char* what;
    const char* chosen;  // empty: cancelled
    Texts calls;
  } cases[] = {
      {"chosen", "/home/u/新.KWP", {"SaveProject(/home/u/新.KWP, 設計)"}},
      {"cancelled", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    modeltest::CProjectDataDouble projects;
    projects.OpenProjects = {"設計"};
    CMainWindowDouble window;
    // Leftovers from an earlier use of the shared dialog. Of "/home/u/old.KWP" only the folder is
    // kept, giving the proposal "/home/u/設計" without an extension, and the filter index goes from
    // 4 back to 1.
    window.Dialog.SetFileName("/home/u/old.KWP");
    window.Dialog.SetFilterIndex(4);
    CFileUser user(c.chosen);
    CAppDouble app;
    TUML::CAppCommandSaveProject save;
    save.m_sPrjName = "設計";
    EXPECT_TRUE(save.Execute());
    EXPECT_EQ(c.calls, app.Calls);
    ASSERT_EQ(1u, user.Requests.size());
    EXPECT_EQ("/home/u/設計", Bytes(user.Requests[0].Text));
    EXPECT_EQ("KWP", Bytes(window.Dialog.GetDefaultExt()));
    EXPECT_EQ(1, window.Dialog.GetFilterIndex());
  }
}

// The source is renamed after the clone was taken and destroyed at the end of the block, before
// the copy runs. The copy must still add "保存分", so it needs its own project object and not a
// reference to the source's.
TEST(CAppCommandAddProject, ACopyCarriesItsOwnProjectAndOutlivesItsSource) {
  CAppDouble app;
  std::unique_ptr<TUML::CAppCommand> copy;
  {
    TUML::CAppCommandAddProject source;
    source.m_sPrjName = "P";
    source.m_Project.SetName("保存分");
    source.m_iPos = 1;
    copy.reset(source.Clone());
    source.m_Project.SetName("変更後");
  }
  EXPECT_TRUE(copy->Execute());
  EXPECT_EQ((Texts{"AddProject(P, project 保存分, 1)"}), app.Calls);
}

// The project named here was never added to the double, yet the call goes through and Execute
// returns true. Callers therefore cannot learn from the result whether the project exists.
TEST(CAppCommandSetProjectFileName, NeverFails) {
  CAppDouble app;
  TUML::CAppCommandSetProjectFileName command;
  command.m_sPrjName = "閉じた";
  command.m_sFileName = "/d/a.KWP";
  EXPECT_TRUE(command.Execute());
  EXPECT_EQ((Texts{"SetProjectFileName(閉じた, /d/a.KWP)"}), app.Calls);
}

// The style command is run through its clone only, so the recorded 2, the value of tsFlatButtons,
// also shows that Clone carries m_Style over.
TEST(TabBarCommands, PassTheirValueAndSucceed) {
  CAppDouble app;
  TUML::CAppCommandChangeTMCStyle style;
  style.m_Style = Comctrls::tsFlatButtons;
  TUML::CAppCommandChangeTMCVisible visible;
  visible.m_bVisible = false;
  std::unique_ptr<TUML::CAppCommand> styleCopy(style.Clone());
  EXPECT_TRUE(styleCopy->Execute());
  EXPECT_TRUE(visible.Execute());
  EXPECT_EQ((Texts{"SetTMCStyle(2)", "SetTMCVisible(false)"}), app.Calls);
}

namespace {

// Fills a set with fixed file names, one for each of the three parts, so that the expected calls
// differ between cases only in the project and dictionary names.
TUML::CAppCommandListAddProjectSet NewProjectSet(const char* project, const char* classes, const char* relations) {
  TUML::CAppCommandListAddProjectSet set;
  set.SetProject(project, "/d/p.KWP");
  set.SetClassDictionary(classes, "/d/c.KCD");
  set.SetAssociationDictionary(relations, "/d/a.KAD");
  return set;
}

}  // namespace

// An add may give another name than the one asked for, and every later step has to use the name
// given. With "設計" already open, the project becomes "設計 1", and its file name and both
// dictionaries must go to "設計 1"; going to "設計" would change the project that was open before.
// With blanks, the add still receives the name as typed, and the steps after it use the trimmed
// one.
TEST(CAppCommandListAddProjectSet, EveryStepReachesTheNamesTheAddsGave) {
  const struct {
    const char* what;
    const char* project;
    const char* classes;
    const char* relations;
    std::set<std::string> open;
    const char* used;  // the project's name as added
    Texts calls;
  } cases[] = {
      {"free names", "設計", "クラス", "関連", {}, "設計",
       {"AddProjectNew(設計 -> 設計)", "SetProjectFileName(設計, /d/p.KWP)",
        "AddProjectData(設計/CUmlClassDictionary/クラス -> クラス, false)",
        "SetProjectDataFileName(設計/CUmlClassDictionary/クラス, /d/c.KCD)",
        "AddProjectData(設計/CUmlAssociationDictionary/関連 -> 関連, false)",
        "SetProjectDataFileName(設計/CUmlAssociationDictionary/関連, /d/a.KAD)"}},
      {"blanks around the names", " 設計 ", "クラス ", " 関連", {}, "設計",
       {"AddProjectNew( 設計  -> 設計)", "SetProjectFileName(設計, /d/p.KWP)",
        "AddProjectData(設計/CUmlClassDictionary/クラス  -> クラス, false)",
        "SetProjectDataFileName(設計/CUmlClassDictionary/クラス, /d/c.KCD)",
        "AddProjectData(設計/CUmlAssociationDictionary/ 関連 -> 関連, false)",
        "SetProjectDataFileName(設計/CUmlAssociationDictionary/関連, /d/a.KAD)"}},
      {"a project of that name open", "設計", "クラス", "関連", {"設計"}, "設計 1",
       {"AddProjectNew(設計 -> 設計 1)", "SetProjectFileName(設計 1, /d/p.KWP)",
        "AddProjectData(設計 1/CUmlClassDictionary/クラス -> クラス, false)",
        "SetProjectDataFileName(設計 1/CUmlClassDictionary/クラス, /d/c.KCD)",
        "AddProjectData(設計 1/CUmlAssociationDictionary/関連 -> 関連, false)",
        "SetProjectDataFileName(設計 1/CUmlAssociationDictionary/関連, /d/a.KAD)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    modeltest::CUserDouble user(0);
    CAppDouble app;
    app.Projects = c.open;
    auto set = NewProjectSet(c.project, c.classes, c.relations);
    // Cloned before the first run, so the copy holds the requested names only and must work out
    // the given names again when it runs.
    std::unique_ptr<TUML::CAppCommand> redo(set.Clone());
    EXPECT_TRUE(set.Execute());
    EXPECT_EQ(c.calls, app.Calls);
    EXPECT_EQ(c.used, Bytes(set.m_sAddedPrjName));
    EXPECT_TRUE(user.Requests.empty());
    // A redo after the project was closed again makes all of it afresh.
    app.Projects = c.open;
    app.Documents.clear();
    app.Calls.clear();
    EXPECT_TRUE(redo->Execute());
    EXPECT_EQ(c.calls, app.Calls);
  }
}

// The failing call is counted as well. AddProjectData is the third call, after the project and its
// file name, and SetProjectDataFileName the fourth, so the association dictionary is not reached
// in any case. SetProjectFileName has no case because its command does not fail.
TEST(CAppCommandListAddProjectSet, StopsAtTheFirstFailingStepAndLogsIt) {
  const struct {
    const char* failing;
    std::size_t calls;
    const char* entry;
    const char* shown;
  } cases[] = {
      {"AddProjectNew", 1, "newPrj.Execute()エラー", "プロジェクトの新規追加に失敗"},
      {"AddProjectData", 3, "newClassDic.Execute()エラー", "ダイアグラムの追加に失敗"},
      {"SetProjectDataFileName", 4, "setClassDicFileName.Execute()エラー",
       "プロジェクトデータに対してフィル名の設定に失敗しました"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing);
    modeltest::LogToTempFile log;
    modeltest::CUserDouble user(0);
    CAppDouble app;
    app.Failing = {c.failing};
    auto set = NewProjectSet("設計", "クラス", "関連");
    EXPECT_FALSE(set.Execute());
    EXPECT_EQ(c.calls, app.Calls.size());
    const Texts entries = LogEntries(log.Text());
    // Guards the back() below. Only the last entry is compared, as the failing step may have
    // logged something before the set adds its own line.
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ("uAppCommand.cpp: CAppCommandListAddProjectSet::Execute: " + std::string(c.entry), entries.back());
    EXPECT_EQ((Texts{c.shown}), Shown(user));
  }
}
