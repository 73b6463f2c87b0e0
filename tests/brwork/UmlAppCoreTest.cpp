/*
 * Builds and destroys CUmlApp on a prepared folder and checks the settings it loads, the global
 * pointers it sets and the program path it reports. Settings are read during construction, so the
 * files in the folder must be arranged beforehand. Construction also publishes the object through
 * globals such as g_ProjectData, and destruction clears them, so only one object may live at a
 * time and each test keeps its own in a scope.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AppSettingTestSupport.h"
#include "app/core/AppSetting.h"
#include "app/core/IApplication.h"
#include "app/core/IProjectData.h"
#include "app/core/IUIFacade.h"
#include "base/file/ZelPath.h"
#include "dialogs/MessageBoxFlags.h"

using apptest::CAppFolder;
using TUML::CUmlApp;
using apptest::Defaults;
using apptest::kUndoEntry;
using apptest::Replaced;
using apptest::UndoSize;
using modeltest::Bytes;

namespace {

// The shipped defaults with the undo size changed, as a user's settings.
void WriteUserSettings(const CAppFolder& folder, const std::string& undoSize) {
  // The inner replacement puts the new size into the undo entry, and the outer one puts that entry
  // into the defaults. Replacing "20" in the whole text could hit other settings.
  logtest::WriteFile(folder.SettingFolder() + "application.xml",
                     Replaced(Defaults(folder), kUndoEntry, Replaced(kUndoEntry, "\"20\"", "\"" + undoSize + "\"")));
}

}  // namespace

TEST(UmlAppConstruction, ReadsTheUsersSettingsOrTheDefaultsOrReportsNeither) {
  struct {
    const char* files;
    bool initialized;
    // The user's 7 wins over the default 20. Without either file the size is still 20, so only
    // Initialized and the message tell that case from the second.
    int undoSize;
  } const cases[] = {{"both", true, 7}, {"defaults only", true, 20}, {"neither", false, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.files);
    CAppFolder folder;
    const std::string files(c.files);
    if (files == "both") WriteUserSettings(folder, "7");
    if (files == "neither") std::filesystem::remove_all(folder.SettingFolder());
    // Must exist before the application object, whose constructor already reports the failed load.
    modeltest::CUserDouble user(IDOK);
    CUmlApp app(folder.Path().c_str());
    EXPECT_EQ(c.initialized, app.Initialized());
    EXPECT_EQ(c.undoSize, UndoSize(app));
    EXPECT_EQ(folder.Path() + "Setting/application.xml", Bytes(app.SettingFilePath()));
    EXPECT_EQ(&app, g_ProjectData);
    std::vector<std::string> expected;
    if (!c.initialized)
      expected.push_back("デフォルトの環境設定の読み込み失敗\n\n" + folder.Path() + "Setting/init_application.xml");
    EXPECT_EQ(expected, cmdtest::Shown(user));
    // The settings reach the disk only at shut-down, through the start-up.
    EXPECT_EQ(files == "both", std::filesystem::exists(folder.SettingFolder() + "application.xml"));
    for (bool flag : {app._viewCtrlPackage, app._viewCtrlAttArea, app._viewCtrlAttType, app._viewCtrlMtdArea,
                      app._viewCtrlMtdArg, app._viewCtrlMtdRet})
      EXPECT_TRUE(flag);
  }
}

TEST(UmlAppConstruction, RefusesASecondObjectAndLeavesTheFirstAsItWas) {
  CAppFolder folder;
  CUmlApp app(folder.Path().c_str());
  // The second constructor has to throw before it changes a global. The first object is still
  // alive, and no destructor runs for one whose constructor threw.
  modeltest::ExpectThrow<std::runtime_error>([&] { CUmlApp second(folder.Path().c_str()); },
                                             "アプリケーション内に管理クラスが複数あります");
  EXPECT_EQ(&app, g_ProjectData);
  EXPECT_EQ(&app, g_UIFacade);
  EXPECT_EQ(&app, g_Application);
  EXPECT_TRUE(app.Initialized());
  EXPECT_EQ(20, UndoSize(app));
}

TEST(UmlAppConstruction, DeletionClearsEveryGlobalSoANewObjectCanFollow) {
  CAppFolder folder;
  {
    CUmlApp app(folder.Path().c_str());
    // Set by the test itself, to show that destruction clears this pointer along with the others.
    g_UmlApp = &app;
    EXPECT_NE(nullptr, g_AppSetting);
    EXPECT_EQ(10, g_AppSetting->ValueInt("最近使用したファイル", "最大個数", -1));
  }
  EXPECT_EQ(nullptr, g_ProjectData);
  EXPECT_EQ(nullptr, g_UIFacade);
  EXPECT_EQ(nullptr, g_Application);
  EXPECT_EQ(nullptr, g_AppSetting);
  EXPECT_EQ(nullptr, g_UmlApp);
  CUmlApp next(folder.Path().c_str());
  EXPECT_EQ(&next, g_Application);
  EXPECT_TRUE(next.Initialized());
}

TEST(UmlAppConstruction, AppPathIsTheProgramsFolder) {
  CAppFolder folder;
  CUmlApp app(folder.Path().c_str());
  const std::string path = Bytes(app.AppPath());
  ASSERT_FALSE(path.empty());
  EXPECT_EQ('/', path.back());
  // Searching backwards from position 0 can match only at the start, so this checks that the path
  // is a prefix of what GetAppPath gives.
  EXPECT_EQ(std::string(zel::GetAppPath().c_str()).rfind(path, 0), 0u);
  EXPECT_TRUE(std::filesystem::is_directory(path));
}
