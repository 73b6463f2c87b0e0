/*
 * Ties a diagram window to the application's screen updaters and the main window's tabs.
 * Construction registers an updater, activation provides the tab and announces the diagram,
 * closing removes the tab, and destruction withdraws the updater before reporting the diagram as
 * inactive.
 */
#include "forms/diagram/DgmInfo.h"

#include "app/core/MDIChildUpdater.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "app/core/UmlApp.h"
#include "base/log/LogEntry.h"
#include "forms/main/FrmMain.h"
#include "ui/canvas/ZelUmlScreen.h"
#include "ui/docking/ZelTagMdiController.h"

CDgmInfo::CDgmInfo(Classes::TComponent* Owner) : TForm(Owner) { Register(); }

CDgmInfo::CDgmInfo(Classes::TComponent* Owner, const TUML::CPrjDataID& id) : TForm(Owner), _prjDataID(id) {
  Register();
}

// Nobody is told of the new window yet: its first activation does that.
void CDgmInfo::Register() {
  _updater = new TUML::MDIChildUpdater(this);
  g_UmlApp->GetUpdaters()->AddScreenUpdater(_updater);
}

CDgmInfo::~CDgmInfo() {
  // The application object may already be gone when a window is destroyed; the updater is then
  // only deleted.
  TUML::ScreenUpdaterCollection* updaters = g_UmlApp ? g_UmlApp->GetUpdaters() : nullptr;
  if (updaters) {
    // The updater leaves the collection before the notice goes out and before it is deleted, so
    // the collection keeps no dangling pointer.
    updaters->RemoveScreenUpdater(_updater);
    updaters->OnDeactiveDgmWnd(_prjDataID);
  }
  delete _updater;
  _updater = nullptr;
}

void CDgmInfo::Activate() {
  TForm::Activate();
  if (frmMain && !frmMain->tmcMain->ActiveTab(this)) frmMain->tmcMain->AddTab(AnsiString(), this);
  if (g_MainWindowServices) g_MainWindowServices->EndPropertyInput();
  g_UmlApp->GetUpdaters()->OnActiveDgmWnd(_prjDataID);
}

void CDgmInfo::DoClose(Forms::TCloseAction& Action) {
  if (frmMain) frmMain->tmcMain->DeleteTab(this);
  TForm::DoClose(Action);
}

bool CDgmInfo::SetScreenSize(int width, int height) {
  TZelUmlScreen* screen = GetScreen();
  if (!screen) {
    zel::PutLogEntry("uDgmInfo", 161, "CDgmInfo::SetScreenSize", "%s", "スクリーンが存在しません");
    return false;
  }
  screen->SetVirtualRect(TRect(0, 0, width, height));
  return true;
}
