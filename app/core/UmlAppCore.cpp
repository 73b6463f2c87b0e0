/*
 * Sets up and tears down the application object and defines the global pointers to it and to its
 * settings. Both constructors run the same initialisation, which creates the updater collection,
 * then loads and applies the settings.
 */
#include <exception>

#include "app/core/ScreenUpdaterCollectionEx.h"
#include "app/core/UmlApp.h"
#include "base/log/LogEntry.h"
#include "Dialogs.h"

TUML::CUmlApp* g_UmlApp = nullptr;
TUML::CAppSetting* g_AppSetting = nullptr;

namespace TUML {

CUmlApp::CUmlApp() { Initialize(nullptr); }

CUmlApp::CUmlApp(AnsiString programFolder) { Initialize(&programFolder); }

CUmlApp::~CUmlApp() {
  delete _updaters;
  _updaters = nullptr;
  // Each global is cleared only while it still points here, so destroying one object cannot
  // unregister another.
  if (g_AppSetting == &_setting) g_AppSetting = nullptr;
  if (g_UmlApp == this) g_UmlApp = nullptr;
}

void CUmlApp::Initialize(const AnsiString* programFolder) {
  _updaters = new ScreenUpdaterCollectionEx;
  g_AppSetting = &_setting;
  // Only the single-instance rule leaves the constructor: whatever else
  // fails leaves the object uninitialised, which the start-up reports.
  try {
    _programFolder = programFolder ? *programFolder : AppPath();
    // A failed load returns with no message from here; _initialized is simply not set.
    if (!LoadSetting()) return;
    if (ApplySetting(_setting))
      _initialized = true;
    else
      Dialogs::ShowMessage("環境設定情報の適用に失敗");
  } catch (const std::exception& e) {
    zel::PutLogEntry(__FILE__, __LINE__, "CUmlApp::CUmlApp", "%s", e.what());
  }
}

void CUmlApp::AddScreenUpdater(IScreenUpdater* updater) { _updaters->AddScreenUpdater(updater); }

void CUmlApp::RemoveScreenUpdater(IScreenUpdater* updater) { _updaters->RemoveScreenUpdater(updater); }

}  // namespace TUML
