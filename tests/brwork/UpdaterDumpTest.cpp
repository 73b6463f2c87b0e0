// Writes what the tool windows show after opening each project of a folder,
// for a person to compare with the Windows version's windows: nothing runs
// unless ZEL_UPDATER_DIR names a folder. For each project file directly in
// it, the project view's tree goes to the project file's path plus ".tree",
// and for each of its diagrams, shown in the active window, the object
// view's tree to the diagram file's path plus ".objects".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AppWindowsTestSupport.h"
#include "ObjectViewDump.h"
#include "TreeDump.h"
#include "app/core/ClassInfoUpdater.h"
#include "app/core/ClassViewUpdater.h"
#include "app/core/ObjectViewUpdater.h"
#include "app/core/ProjectViewUpdater.h"
#include "app/core/PropertyEditorUpdater.h"
#include "base/string/OsPath.h"
#include "tests/support/FolderFiles.h"

namespace {

namespace fs = std::filesystem;

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  ASSERT_TRUE(out.good()) << path;
}

// A fresh application object with the tool windows' updaters registered in
// the order the main window creates those windows.
class CDumpWorld : public apptest::CAppWithWindows {
 public:
  CDumpWorld() {
    for (TUML::IScreenUpdater* updater : Updaters()) app.AddScreenUpdater(updater);
  }
  ~CDumpWorld() {
    for (TUML::IScreenUpdater* updater : Updaters()) app.RemoveScreenUpdater(updater);
  }
  std::vector<TUML::IScreenUpdater*> Updaters() {
    return {&projectView, &objectView, &properties, &classInfo, &classView};
  }

  TUML::ProjectViewUpdater projectView;
  TUML::ObjectViewUpdater objectView;
  TUML::PropertyEditorUpdater properties;
  TUML::ClassInfoUpdater classInfo;
  TUML::ClassViewUpdater classView;
};

TEST(UpdaterDump, TheToolWindowsOfEachProjectOfTheFolder) {
  const char* folder = std::getenv("ZEL_UPDATER_DIR");
  if (!folder || !fs::is_directory(folder)) GTEST_SKIP() << "ZEL_UPDATER_DIR names no folder";
  for (const fs::path& file : testsupport::FilesWithExtension(folder, ".KWP")) {
    CDumpWorld w;
    zelstr::CZelStr fileName;
    ASSERT_TRUE(zel::FromOsPath(file.c_str(), fileName)) << file;
    AnsiString projectName;
    ASSERT_TRUE(w.app.OpenProject(fileName, projectName)) << file;
    WriteText(file.string() + ".tree", apptest::DumpTree(w.main.ProjectTreeList));
    apptest::WriteObjectViews(w.app, w.main, projectName);
  }
}

}  // namespace
