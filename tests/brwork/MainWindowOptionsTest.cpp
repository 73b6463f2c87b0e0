// The main window's option and exchange dialog commands: which window's
// document each dialog gets, and that every dialog goes on every path.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <string>

#include "FrameWorld.h"
#include "menus/TMenuItem.h"

namespace {

using frametest::CFrameUser;
using frametest::CFrameWorld;
using frametest::Texts;
using TUML::CPrjDataID;

// Start of the message shown when a dialog command throws. The exception's own text follows the
// blank line.
const char* const kGuard = "処理中に次のエラーが発生しました。\n\n";

// Runs every command without a fault, with a throw on creation and with a throw on showing. For
// actExportXMI with "show", the journal holds the create and show lines when Execute returns, and
// "delete ExportXMI" joins them after the events are processed.
TEST(MainWindowOptions, DialogsAreFreedOnEveryPathAndTheExchangeOnesOnlyOnceTheEventIsOver) {
  struct Case {
    const char* action;
    const char* dialog;
    const char* document;  // what the dialog is given
    bool released;         // freed after the event, not at once
  };
  const Case cases[] = {
      {"actSetupOption", "AppSetting", "-", false},
      {"actEditDialogOption", "SetupDiagram", "Class", false},
      {"actSaveDgmGraphicToEMF", "ExportEmf", "-", true},
      {"actExportXMI", "ExportXMI", "-", true},
      {"actImportXMI", "ImportXMI", "-", true},
  };
  for (const Case& c : cases) {
    for (const std::string fault : {"", "create", "show"}) {
      SCOPED_TRACE(std::string(c.action) + " " + fault);
      CFrameWorld world;
      world.Open(world.WriteProject("P"));
      // A class diagram window is active in every case, yet the diagram option dialog alone is
      // given its name; the others get "-".
      world.Show(CPrjDataID("P", "Class", "CUmlClassDgm"));
      CFrameUser user;
      // There are two journals: this one notes the life of the dialogs, while world.tools.Journal
      // notes the commit.
      auto& journal = world.tools.ModalDialogs.Journal;
      world.tools.ModalDialogs.Throw = fault;
      world.tools.Journal.clear();
      EXPECT_TRUE(world.Execute(c.action));
      const std::string name = c.dialog;
      Texts expected = {"create " + name + " " + c.document + " by frame"};
      if (fault != "create") expected.push_back("show " + name);
      // When creation fails there is nothing to show or delete, so both lists stay at the create
      // line. Otherwise the delete line belongs to the final list, and to the immediate one only
      // if the dialog is not released later.
      Texts atOnce = expected;
      if (fault != "create") {
        expected.push_back("delete " + name);
        if (!c.released) atOnce = expected;
      }
      EXPECT_EQ(atOnce, journal);
      QCoreApplication::processEvents();
      EXPECT_EQ(expected, journal);
      // The command commits exactly once, even when its dialog threw.
      EXPECT_EQ(Texts{"commit"}, world.tools.Journal);
      const Texts messages = user.Messages();
      if (fault.empty())
        EXPECT_EQ(Texts{}, messages);
      else
        EXPECT_EQ(Texts{std::string(kGuard) + (fault == "create" ? "作成失敗" : "表示失敗")}, messages);
    }
  }
}

// Each document option action waits for a window of its kind, and one
// shortcut serves whichever is enabled.
TEST(MainWindowOptions, DocumentOptionsFollowTheKindOfTheActiveWindow) {
  // The order matters: the letters in Case::enabled follow it. "FTFF" means that the second
  // action, actEditAttTypeListOption, is the enabled one.
  const char* const actions[] = {"actEditDialogOption", "actEditAttTypeListOption", "actEditClassDictionaryOption",
                                 "actEditAssociationDictionaryOption"};
  struct Case {
    const char* type;
    const char* name;
    const char* enabled;
    const char* dialog;
  };
  const Case cases[] = {
      {"", "", "FFFF", ""},
      {"CUmlClassDgm", "Class", "TFFF", "SetupDiagram"},
      {"CUmlAttTypeList", "Types", "FTFF", "SetupAttTypeList"},
      {"CUmlClassDictionary", "Classes", "FFTF", "SetupClassDictionary"},
      {"CUmlAssociationDictionary", "Relations", "FFFT", "SetupAssociationDictionary"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    CFrameWorld world;
    world.Open(world.WriteProject("P"));
    // An empty type leaves the project open without a document window, the case in which all four
    // actions are disabled.
    if (*c.type) world.Show(CPrjDataID("P", c.name, c.type));
    std::string enabled;
    for (const char* action : actions) enabled += world.Enabled(action) ? 'T' : 'F';
    EXPECT_EQ(c.enabled, enabled);
    // A stale state runs the handlers without their window: nothing opens.
    for (const char* action : actions) world.Action(action)->OnExecute(world.Action(action));
    // All four handlers have run, but the one matching the window is the only one to leave a
    // trace. For "Types" that is "create SetupAttTypeList Types by frame", then its show and
    // delete lines. No events are processed before the comparison, so these dialogs must be
    // deleted at once.
    const Texts expected =
        *c.dialog ? Texts{std::string("create ") + c.dialog + " " + c.name + " by frame", std::string("show ") + c.dialog,
                          std::string("delete ") + c.dialog}
                  : Texts{};
    EXPECT_EQ(expected, world.tools.ModalDialogs.Journal);
  }
}

TEST(MainWindowOptions, EnvironmentOptionsRebuildTheRecentFilesAfterCancel) {
  CFrameWorld world;
  // The file is added while the dialog is up, and the menu is read after the command has ended. No
  // project is opened here, so the new path must be the sole entry.
  world.tools.ModalDialogs.WhileShown = [&] { world.app.AddRecentFile("/tmp/neu.kwp"); };
  EXPECT_TRUE(world.Execute("actSetupOption"));
  Texts captions;
  for (int i = 0; i < world.frame->mitMRUFileList->GetCount(); ++i)
    captions.push_back(frametest::Bytes(world.frame->mitMRUFileList->GetItems(i)->GetCaption()));
  EXPECT_EQ(Texts{"/tmp/neu.kwp"}, captions);
}

// In a world built with false, these four actions must be disabled. The action name is streamed
// into the check because the loop has no trace of its own.
TEST(MainWindowOptions, ActionsWhoseDialogIsMissingHaveNoHandler) {
  CFrameWorld world(false);
  for (const char* action : {"actSetupOption", "actExportXMI", "actImportXMI", "actEditProjectOption"})
    EXPECT_FALSE(world.Enabled(action)) << action;
}

}  // namespace
