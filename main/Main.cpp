// The program brwork: log, application object, main window, message loop,
// and the settings saved at the end.
#include <filesystem>
#include <memory>
#include <system_error>
#include <string>

#include "Dialogs.h"
#include "Forms.h"
#include "ProgramWindows.h"
#include "StopSignals.h"
#include "app/core/AppSetting.h"
#include "app/core/UmlApp.h"
#include "base/file/ZelPath.h"
#include "base/log/FileLogger.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "forms/main/ComboBoxHook.h"
#include "forms/main/FrmMain.h"
#include "ui/docking/FileLoggerSettings.h"

namespace {

const char* const kVersion = "Ver.1.45";
const char* const kProduct = "Brantis";

// The log's folder is made when missing: the logger does not make folders
// and would write to standard error instead.
void SetUpLog() {
  const std::string folder = std::string(zel::ExtractFilePath(zel::GetAppPath()).c_str()) + "logs/";
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::string path = folder + "main.log";
  FileLogger_SetLogFileName(path.c_str());
  FileLogger_SetGenerationNumber(5);
  FileLogger_SetLogFileSize(4096);
  TUML::FileLogger::SetLogFileName(path.c_str());
  TUML::FileLogger::SetGenerationNumber(5);
  TUML::FileLogger::SetLogFileSize(4096);
}

// The process's result.
int Run() {
  bool console = false;
  int exitCode = 0;
  ZEL_GUARD_BEGIN("WinMain")
  SetUpLog();
  Application->Initialize();
  Application->SetTitle(AnsiString(kProduct) + " " + kVersion);
  Application->SetHintShortCuts(true);
  auto app = std::make_unique<TUML::CUmlApp>();
  g_UmlApp = app.get();
  if (!app->Initialized()) {
    zel::PutLogEntry(__FILE__, __LINE__, "WinMain", "%s", "アプリケーションクラスの初期化に失敗");
    g_UmlApp = nullptr;
    return 1;
  }
  if (app->IsShowConsole()) {
    FileLogger_AllocConsole();
    console = true;
    FileLogger_IsAutoFuncNameLogger = true;
    TUML::FileLogger::SetIsAutoFuncNameLogger(true);
  }
  InstallComboBoxHook();
  brwork::CProgramWindows windows;
  TfrmMain::UseToolWindows(&windows);
  Application->CreateForm(frmMain);
  {
    brwork::CStopSignals stop([] {
      if (frmMain) frmMain->Close();
    });
    Application->Run();
  }
  // A failed save still releases everything; the guard shows it and
  // makes the exit code 1.
  if (!g_AppSetting->SaveToFile(app->SettingFilePath())) throw std::runtime_error("環境設定ファイルの保存に失敗");
  ZEL_ENTRY_GUARD_END(console, exitCode)
  UninstallComboBoxHook();
  delete frmMain;
  TfrmMain::UseToolWindows(nullptr);
  g_UmlApp = nullptr;
  return exitCode;
}

}  // namespace

int main() { return Run(); }
