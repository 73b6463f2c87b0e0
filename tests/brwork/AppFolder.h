#pragma once
// A program folder for the application object under test.
#include <filesystem>
#include <string>

#include "app/core/UmlApp.h"
#include "base/file/ZelPath.h"
#include "tests/support/TempFolder.h"

namespace apptest {

using namespace TUML;

// A program folder of a test's own: "Setting/" holds the shipped defaults
// and their schema, copied from beside the test program, and no user
// settings, so no test reads or writes the build's settings.
class CAppFolder {
 public:
  CAppFolder() {
    const std::filesystem::path shipped =
        std::filesystem::path(zel::ExtractFilePath(zel::GetAppPath()).c_str()) / "Setting";
    std::filesystem::create_directories(SettingFolder());
    for (const char* name : {"init_application.xml", "application_schema.xml"})
      std::filesystem::copy_file(shipped / name, SettingFolder() + name);
  }
  CAppFolder(const CAppFolder&) = delete;
  CAppFolder& operator=(const CAppFolder&) = delete;

  // Ends in "/".
  std::string Path() const { return m_Folder.Path() + "/"; }
  std::string SettingFolder() const { return Path() + "Setting/"; }

 private:
  testsupport::TempFolder m_Folder;
};

}  // namespace apptest
