// The page setup of the active diagram, and printing and previewing the
// diagrams of the active project.
#include <memory>

#include "Forms.h"
#include "app/core/IDocumentWindow.h"
#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "forms/main/FrameHandlers.h"
#include "model/PrjDataID.h"

void TfrmMain::BindPrintCommands() {
  TUML::IFrameDialogs* dialogs = _tools.FrameDialogs();
  if (dialogs && dialogs->HasDialog(TUML::TFrameDialog::PageSetup))
    BindAction(*this, "actPrintPageSetup", &TfrmMain::actPrintPageSetupExecute, nullptr);
  if (!_tools.PrintCommands()) return;
  BindAction(*this, "actPrintExecute", &TfrmMain::actPrintExecuteExecute, nullptr);
  BindAction(*this, "actPrintPagePreview", &TfrmMain::actPrintPagePreviewExecute, nullptr);
}

// The dialog records its own change; run by a stale enabled state, with no
// diagram window active, it does nothing.
void TfrmMain::actPrintPageSetupExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actPrintPageSetupExecute")
  EndPropertyInput();
  auto* window = dynamic_cast<TUML::IDocumentWindow*>(ActiveMDIChild());
  if (!window || !window->GetScreen()) return;
  std::unique_ptr<Forms::TForm> dialog(
      _tools.FrameDialogs()->CreateDialog(TUML::TFrameDialog::PageSetup, this, window->PrjDataID()));
  dialog->ShowModal();
  ZEL_HANDLER_GUARD_END()
}

// The active project, else the project of the active document window.
void TfrmMain::RunPrintCommand(bool preview) {
  EndPropertyInput();
  auto* window = dynamic_cast<TUML::IDocumentWindow*>(ActiveMDIChild());
  AnsiString project = g_UmlApp->ActiveProjectName();
  if (project.IsEmpty() && window) project = window->PrjDataID().GetProjectName();
  if (project.IsEmpty()) return;
  TUML::CPrjDataID diagram;
  if (window && window->GetScreen() && window->PrjDataID().GetProjectName() == project) diagram = window->PrjDataID();
  _tools.PrintCommands()->Print(this, project, diagram, preview);
}

void TfrmMain::actPrintExecuteExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actPrintExecuteExecute")
  RunPrintCommand(false);
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::actPrintPagePreviewExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actPrintPagePreviewExecute")
  RunPrintCommand(true);
  ZEL_HANDLER_GUARD_END()
}
