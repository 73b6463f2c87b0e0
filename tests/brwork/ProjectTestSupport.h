#pragma once
// What the project tests share: the application core's model access and
// facade as doubles, and a folder tree of document files named in
// Shift-JIS.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "StrictProjectData.h"
#include "base/string/OsPath.h"

namespace modeltest {

// Open projects as the project reader asks for them; nothing else is
// expected.
class CProjectDataDouble : public CStrictProjectData {
 public:
  bool ExistsProject(AnsiString projectName) override {
    Asked.push_back(Bytes(projectName));
    for (const std::string& name : OpenProjects)
      if (name == Bytes(projectName)) return true;
    return false;
  }
  std::vector<std::string> OpenProjects;
  std::vector<std::string> Asked;
};

// The facade as a project's save and close question use it; each call is
// recorded and answered by its hook (false without one).
class CProjectFacadeDouble : public CFacadeDouble {
 public:
  bool SaveProjectToFile(AnsiString fileName, AnsiString projectName) override {
    Calls.push_back("project " + Bytes(fileName) + " " + Bytes(projectName));
    return OnSaveProject ? OnSaveProject() : false;
  }
  bool SaveProjectDataToFile(AnsiString filePath, TUML::CPrjDataID id) override {
    Calls.push_back("save " + Bytes(id.GetDataName()) + " " + Bytes(filePath));
    return OnSave ? OnSave(id) : false;
  }
  bool SaveAsProjectDataToFile(TUML::CPrjDataID id) override {
    Calls.push_back("save as " + Bytes(id.GetDataType()) + " " + Bytes(id.GetDataName()));
    return OnSaveAs ? OnSaveAs(id) : false;
  }

  std::function<bool()> OnSaveProject;
  std::function<bool(const TUML::CPrjDataID&)> OnSave, OnSaveAs;
  std::vector<std::string> Calls;
};

// Files below a temporary folder, named by Shift-JIS paths with "/" as the
// model names them; on disk their names are UTF-8.
class CFileTree {
 public:
  // The model's name of the file.
  std::string Path(const std::string& relative) const { return m_Folder.Path() + "/" + relative; }
  std::string OsPath(const std::string& relative) const {
    std::string os;
    EXPECT_TRUE(zel::ToOsPath(Path(relative).c_str(), os)) << relative;
    return os;
  }
  void Write(const std::string& relative, const std::string& bytes) const {
    const std::string os = OsPath(relative);
    std::filesystem::create_directories(std::filesystem::path(os).parent_path());
    WriteFile(os, bytes);
  }
  std::string Read(const std::string& relative) const { return ReadFile(OsPath(relative)); }

 private:
  TempFolder m_Folder;
};

}  // namespace modeltest
