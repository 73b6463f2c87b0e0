#pragma once
// What a reverse-engineering run asks of the program around it, for tests:
// a program folder with the templates and the encoding filter, the settings
// with the Doxygen path, one project holding the class dictionary, and a
// cache folder of the test's own.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Forms.h"
#include "ReSinkDouble.h"
#include "StrictProjectData.h"
#include "app/core/AppSetting.h"
#include "base/file/ZelPath.h"
#include "base/process/ExecutableSearch.h"
#include "bridge/QtApplication.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "model/classes/UmlClassDictionary.h"
#include "model/classes/UmlClassModel.h"
#include "reverse/UseDoxygen.h"
#include "tests/support/TempFolder.h"

namespace retest {

namespace fs = std::filesystem;

// The folder of the test program, where the build puts re/ and recoder.
inline std::string BuiltProgramFolder() { return zel::ExtractFilePath(zel::GetAppPath()).c_str(); }

class CRunApplication : public TUML::IApplication {
 public:
  CRunApplication(std::string programFolder, bool debug) : m_Folder(std::move(programFolder)), m_Debug(debug) {}
  AnsiString AppPath() const override { return m_Folder.c_str(); }
  bool IsDebug() const override { return m_Debug; }
  void BeginUpdate() override {}
  void EndUpdate() override {}
  std::string m_Folder;
  bool m_Debug;
};

// One project "P" with the class dictionary "Classes" and, for the
// interface test, the models a project's other dictionaries hold.
class CRunProject : public modeltest::CStrictProjectData {
 public:
  TUML::CUmlClassDictionary* GetClassDictionaryByID(const TUML::CPrjDataNameID& id) override {
    return id.GetProjectName() == "P" && id.GetDataName() == "Classes" ? &Dictionary : nullptr;
  }
  void GetClassModelList(const TUML::CPrjDataNameID&, const AnsiString*, std::deque<AnsiString>* list, bool) override {
    for (const TUML::CUmlClassModel& model : Models) list->push_back(model.GetName());
  }
  TUML::CUmlClassModel* GetClassModel(const TUML::CPrjDataNameID&, AnsiString name) override {
    for (TUML::CUmlClassModel& model : Models)
      if (model.GetName() == name) return &model;
    return nullptr;
  }

  TUML::CUmlClassDictionary Dictionary;
  std::deque<TUML::CUmlClassModel> Models;
};

// Sets an environment variable for the life of the object.
class CEnvironmentValue {
 public:
  CEnvironmentValue(const char* name, const std::string& value) : m_Name(name) {
    if (const char* old = std::getenv(name)) m_Old = old;
    setenv(name, value.c_str(), 1);
  }
  ~CEnvironmentValue() {
    if (m_Old) {
      setenv(m_Name, m_Old->c_str(), 1);
    } else {
      unsetenv(m_Name);
    }
  }

 private:
  const char* m_Name;
  std::optional<std::string> m_Old;
};

class CRunSetup {
 public:
  // programName: the program folder's name, under the temporary folder.
  explicit CRunSetup(const std::string& programName = "program", bool debug = false)
      : m_Application(m_Temp / programName + "/", debug) {
    Vcl::EnsureQtApplication();
    fs::create_directories(ProgramFolder() + "re");
    for (const char* name : {"Doxyfile", "Doxyfile_euc"})
      fs::copy_file(BuiltProgramFolder() + "re/" + name, ProgramFolder() + "re/" + name);
    fs::create_symlink(BuiltProgramFolder() + "recoder", ProgramFolder() + "recoder");
    fs::create_directories(Cache());
    m_Setting.LoadFromFile((BuiltProgramFolder() + "Setting/init_application.xml").c_str());
    SetDoxygenPath(zel::SearchExecutableOnPath("doxygen"));
    m_OldSetting = g_AppSetting;
    g_AppSetting = &m_Setting;
    m_Project.Dictionary._language = "C++";
  }
  ~CRunSetup() { g_AppSetting = m_OldSetting; }

  std::string ProgramFolder() const { return m_Application.m_Folder; }
  std::string Cache() const { return m_Temp / "cache"; }
  std::string Temp(const std::string& name) const { return m_Temp / name; }
  void SetDoxygenPath(const AnsiString& path) {
    m_Setting.SetValueStr(path, "リバースエンジニアリング", "Doxygen実行ファイルパス", -1);
  }
  TUML::CUmlClassDictionary& Dictionary() { return m_Project.Dictionary; }
  CRunProject& Project() { return m_Project; }
  void SetDebug(bool debug) { m_Application.m_Debug = debug; }

  // Starts a run of the class dictionary "Classes"; the caller's dictionaries
  // are empty.
  bool Start(TUML::re::UseDoxygen& re, bool euc, const char* dictionaryName = "Classes") {
    return re.ExecuteReverseEngineering("P", dictionaryName, "Relations", euc, TUML::CUmlClassDictionary(),
                                        TUML::CUmlAssociationDictionary());
  }

  // The run's work folders under the cache folder.
  std::vector<std::string> WorkFolders() const {
    std::vector<std::string> folders;
    if (fs::exists(Cache() + "/brwork/re"))
      for (const auto& entry : fs::directory_iterator(Cache() + "/brwork/re")) folders.push_back(entry.path());
    return folders;
  }

  // Runs the event loop until the sink has seen `runs` ends (five minutes
  // at most).
  static bool AwaitEnds(const CSinkDouble& sink, int runs) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (sink.EndedRuns < runs && std::chrono::steady_clock::now() < limit) {
      Application->ProcessMessages();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return sink.EndedRuns >= runs;
  }

 private:
  testsupport::TempFolder m_Temp;
  CRunApplication m_Application;
  CEnvironmentValue m_CacheHome{"XDG_CACHE_HOME", m_Temp / "cache"};
  TUML::CAppSetting m_Setting;
  TUML::CAppSetting* m_OldSetting = nullptr;
  CRunProject m_Project;
};

}  // namespace retest
