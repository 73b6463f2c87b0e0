#include "Program.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "Dialogs.h"
#include "Forms.h"
#include "StopSignals.h"
#include "app/core/AppSetting.h"
#include "app/core/AppVersion.h"
#include "app/core/UmlApp.h"
#include "base/log/FileLogger.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "forms/diagram/uArranger.h"
#include "forms/documents/ClassDictionaryEditWindow.h"
#include "forms/main/ComboBoxHook.h"
#include "forms/main/FrmMain.h"
#include "forms/main/ToolWindows.h"
#include "ui/docking/FileLoggerSettings.h"

namespace brwork {

namespace {

// The log's folder is made when missing: the logger does not make folders
// and would write to standard error instead.
void SetUpLog(const AnsiString& programFolder) {
  const std::string folder = std::string(programFolder.c_str()) + "logs/";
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

}  // namespace

int RunProgram(const AnsiString& programFolder, const std::vector<AnsiString>& arguments,
               TUML::IToolWindows& windows) {
  bool console = false;
  int exitCode = 0;
  std::unique_ptr<TUML::CUmlApp> app;
  std::unique_ptr<TUML::CConnectorArranger> arranger;
  TUML::CClassDictionaryEditWindow classEditing;
  Forms::TForm* printDialog = nullptr;
  ZEL_GUARD_BEGIN("WinMain")
  SetUpLog(programFolder);
  InstallComboBoxHook();
  Application->Initialize();
  Application->SetTitle(AnsiString(kAppProduct) + " " + kAppVersion);
  Application->SetHintShortCuts(true);
  app = std::make_unique<TUML::CUmlApp>(programFolder);
  g_UmlApp = app.get();
  arranger = std::make_unique<TUML::CConnectorArranger>();
  if (!app->Initialized()) {
    zel::PutLogEntry(__FILE__, __LINE__, "WinMain", "%s", "アプリケーションクラスの初期化に失敗");
    exitCode = 1;
  } else {
    if (app->IsShowConsole()) {
      FileLogger_AllocConsole();
      console = true;
      FileLogger_IsAutoFuncNameLogger = true;
      TUML::FileLogger::SetIsAutoFuncNameLogger(true);
    }
    // The splash window frees itself.
    if (Forms::TForm* splash = windows.CreateSplash(Application)) {
      splash->Show();
      splash->Update();
    }
    TfrmMain::UseToolWindows(&windows);
    Application->CreateForm(frmMain);
    frmMain->Arguments = arguments;
    printDialog = windows.CreatePrintDialog(Application);
    {
      CStopSignals stop([] {
        if (frmMain) frmMain->Close();
      });
      Application->Run();
    }
    // A failed save still releases everything; the guard shows it and
    // makes the exit code 1.
    if (!g_AppSetting->SaveToFile(app->SettingFilePath())) throw std::runtime_error("環境設定ファイルの保存に失敗");
  }
  ZEL_ENTRY_GUARD_END(console, exitCode)
  UninstallComboBoxHook();
  delete printDialog;
  delete frmMain;
  // What the application still owns (a splash window whose time has not
  // come) goes while the window system is there.
  Application->DestroyComponents();
  TfrmMain::UseToolWindows(nullptr);
  arranger.reset();
  app.reset();
  return exitCode;
}

}  // namespace brwork
