// Starting a reverse-engineering run: the configuration, the work folder,
// Doxygen and the worker that takes the run over.
#include <cerrno>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "app/core/AppSetting.h"
#include "app/core/IApplication.h"
#include "app/core/IProjectData.h"
#include "base/file/ZelFolder.h"
#include "base/file/ZelPath.h"
#include "base/log/LogEntry.h"
#include "base/process/ZelProcess.h"
#include "base/string/OsPath.h"
#include "model/PrjDataID.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "model/classes/UmlClassDictionary.h"
#include "reverse/DoxygenSetup.h"
#include "reverse/ErrorMessage.h"
#include "reverse/REWaitThread.h"
#include "reverse/RunLog.h"
#include "reverse/UseDoxygen.h"

namespace TUML::re {
namespace {

// Shared by every run object of the process, so no two runs of the process
// share a folder.
int g_WorkFolderCounter = 0;

// Falls back to the system's own bytes when the path has no narrow form, so a log line can still
// name it.
AnsiString FromSystem(const std::string& text) {
  zelstr::CZelStr narrow;
  return zel::FromOsPath(text.c_str(), narrow) ? AnsiString(narrow) : AnsiString(text.c_str());
}

const char* const kRefusedInConfiguration = "Doxygenの設定に書けない文字を含むため実行できません : %s";
const char* const kRefusedByFilterShell = "入力フィルタに渡せない文字を含むため実行できません : %s";

void LogRefusal(UseDoxygen& re, const char* format, const AnsiString& text) {
  zelstr::CZelStr line;
  line.Format(format, text.c_str());
  Log(re, line);
}

AnsiString DoxygenPath() {
  return g_AppSetting ? g_AppSetting->ValueStr("リバースエンジニアリング", "Doxygen実行ファイルパス", -1) : AnsiString();
}

// The list's paths in the system's form; false after a line naming the entry
// that cannot be used.
bool ListPaths(UseDoxygen& re, const std::deque<AnsiString>& entries, const AnsiString& dictionaryFolder,
               std::vector<std::string>& paths) {
  for (const AnsiString& entry : entries) {
    std::string path;
    if (!EntryPath(entry, dictionaryFolder, path) || BreaksConfiguration(path)) {
      LogRefusal(re, kRefusedInConfiguration, entry);
      return false;
    }
    paths.push_back(path);
  }
  return true;
}

// Makes the folder, mode 0700; a leftover of the same name (a folder or a
// link) is removed first. errno tells a failure.
bool MakeWorkFolder(const AnsiString& folder, const std::string& osFolder, const std::string& osParent) {
  zelstr::CZelStr parent;
  if (!zel::FromOsPath(osParent.c_str(), parent)) return false;
  if (!zelfile::CreateAllDirectory(parent.c_str()) && errno != EEXIST) return false;
  if (::mkdir(osFolder.c_str(), 0700) == 0) return true;
  if (errno != EEXIST) return false;
  // A name can come back: the counter wraps after 1000 runs and the system reuses process ids.
  // Only one more try follows, so a name taken again meanwhile is a failure.
  if (!zelfile::RemoveDirectoryForce(folder.c_str())) return false;
  return ::mkdir(osFolder.c_str(), 0700) == 0;
}

bool ReadTemplate(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  text = bytes.str();
  // A file that did not open leaves failbit set, so both tests are false. Copying through rdbuf
  // sets no flags on the file stream, and an empty file counts as read.
  return in.good() || in.eof();
}

bool WriteConfiguration(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Buffered bytes may fail only when they are written out; flushing first lets good() report
  // that, which the destructor could not.
  out.flush();
  return out.good();
}

}  // namespace

// The settings, the dictionary and the paths are checked before anything is created, so those
// failures just log and return. Once the folder exists, each failure also calls
// ExecuteReverseEngineeringAfter to deal with it.
bool UseDoxygen::ExecuteReverseEngineering(AnsiString projectName, AnsiString classDictionaryName,
                                           AnsiString associationDictionaryName, bool euc,
                                           const CUmlClassDictionary& classDictionary,
                                           const CUmlAssociationDictionary& associationDictionary) {
  const AnsiString programFolder = g_Application ? g_Application->AppPath() : AnsiString();
  if (DoxygenPath().IsEmpty()) {
    Log(*this, "Doxygenの設定が行われていません。");
    Log(*this, "メニューの[ツール]-[環境オプション]から行ってください。");
    return false;
  }
  // The dictionary found by name supplies the input and include lists and the language; the
  // classDictionary parameter is only handed to the worker.
  const CUmlClassDictionary* dictionary =
      g_ProjectData ? g_ProjectData->GetClassDictionaryByID(CPrjDataNameID(projectName, classDictionaryName)) : nullptr;
  if (!dictionary) {
    Log(*this, "存在しないクラス・ディクショナリが指定されたためエラー発生");
    return false;
  }

  // Everything the configuration quotes is checked before the folder is made.
  const AnsiString dictionaryFolder = zel::ExtractFilePath(zelstr::CZelStr(dictionary->GetFileName()));
  std::vector<std::string> inputs, includes;
  if (!ListPaths(*this, dictionary->_inputList, dictionaryFolder, inputs) ||
      !ListPaths(*this, dictionary->_includeList, dictionaryFolder, includes))
    return false;
  std::string osProgramFolder;
  // The filter line is built from this folder, so with euc a single quote in it is refused as
  // well.
  if (!zel::ToOsPath(programFolder.c_str(), osProgramFolder) || BreaksConfiguration(osProgramFolder) ||
      (euc && osProgramFolder.find('\'') != std::string::npos)) {
    LogRefusal(*this, kRefusedInConfiguration, programFolder);
    return false;
  }
  // Doxygen filters the headers it finds through the include paths too.
  std::vector<std::string> filtered = inputs;
  filtered.insert(filtered.end(), includes.begin(), includes.end());
  if (euc)
    for (const std::string& folder : filtered)
      if (const std::string breaker = FindFilterShellBreaker(folder); !breaker.empty()) {
        LogRefusal(*this, kRefusedByFilterShell, FromSystem(breaker));
        return false;
      }

  // Stays within 0 to 999, so %03d gives exactly three digits. The first run of process 4660 gets
  // 1 and the name "00001234001"; after 999 comes "000".
  g_WorkFolderCounter = (g_WorkFolderCounter + 1) % 1000;
  const std::string osParent = WorkFolderParent();
  zelstr::CZelStr name;
  name.Format("%08x%03d", static_cast<unsigned>(::getpid()), g_WorkFolderCounter);
  // No separator is added, so WorkFolderParent has to end in one for the folder to lie inside it;
  // the same holds for the program folder and "re/Doxyfile" below.
  const std::string osWorkFolder = osParent + name.c_str();
  const AnsiString workFolder = FromSystem(osWorkFolder);
  if (BreaksConfiguration(osWorkFolder)) {
    LogRefusal(*this, kRefusedInConfiguration, workFolder);
    return false;
  }
  if (osParent.empty() || !MakeWorkFolder(workFolder, osWorkFolder, osParent)) {
    // With an empty parent MakeWorkFolder was not called and errno would be stale, so ENOENT is
    // used; otherwise errno is read before the log can change it.
    const int error = osParent.empty() ? ENOENT : errno;
    zel::PutLogEntry(__FILE__, __LINE__, "UseDoxygen::ExecuteReverseEngineering", "ERROR %08x : %s",
                     static_cast<unsigned>(error), GetErrorMessage(error).c_str());
    Log(*this, "テンポラリフォルダの作成に失敗しました");
    return false;
  }
  Log(*this, "作業フォルダの作成完了");

  std::string configuration;
  const std::string templatePath = osProgramFolder + (euc ? "re/Doxyfile_euc" : "re/Doxyfile");
  // An unreadable template stops at the first &&, so no Doxyfile is written from it.
  const bool written =
      ReadTemplate(templatePath, configuration) &&
      WriteConfiguration(osWorkFolder + "/Doxyfile",
                         FillTemplate(configuration, {osWorkFolder, QuotedList(inputs), QuotedList(includes),
                                                      FilterLine(osProgramFolder)}));
  if (!written) {
    Log(*this, "設定ファイルの保存に失敗");
    ExecuteReverseEngineeringAfter(workFolder);
    return false;
  }
  Log(*this, "Doxygen設定ファイルの生成完了");

  // Created suspended: its fields are filled below before Resume lets it read them.
  auto worker = std::make_unique<CREWaitThread>(true, this);
  if (!zel::CreateProcessUsePipe({zelstr::CZelStr(DoxygenPath())}, workFolder.c_str(), &worker->m_hProcess, nullptr,
                                 &worker->m_StdOut, &worker->m_StdErr)) {
    // The worker is destroyed on return and must not hold a handle to a process that never
    // started.
    worker->m_hProcess = zel::InvalidProcessHandle;
    Log(*this, "Doxygenの実行エラー");
    ExecuteReverseEngineeringAfter(workFolder);
    return false;
  }
  Log(*this, "Doxygenの起動完了");

  worker->m_WorkFolder = workFolder;
  worker->m_ProjectName = projectName;
  worker->m_ClassDictionaryName = classDictionaryName;
  worker->m_AssociationDictionaryName = associationDictionaryName;
  worker->m_ClassDictionary = classDictionary;
  worker->m_AssociationDictionary = associationDictionary;
  worker->m_Language = dictionary->_language;
  worker->m_Stereotypes = TakeClassStereotypes(projectName);
  worker->SetFreeOnTerminate(true);
  // Counted before Resume, since a quick worker could otherwise call RunEnded first, and the
  // destructor could find zero while a run is under way.
  RunStarted();
  try {
    worker->Resume();
  } catch (...) {
    // The worker never ran: Doxygen ends with it.
    worker.reset();
    // The worker that would have called this never will; without it the destructor would wait
    // forever.
    RunEnded();
    Log(*this, "Doxygenの実行エラー");
    // Comes after the worker is gone, as Doxygen would otherwise still be working in the folder
    // while it is removed.
    ExecuteReverseEngineeringAfter(workFolder);
    return false;
  }
  // A resumed worker frees itself and may already be gone; release only drops the pointer without
  // touching the object.
  worker.release();
  return true;
}

}  // namespace TUML::re
