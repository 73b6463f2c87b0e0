// The active diagram as a picture (on the clipboard or in a JPEG file), and
// the metafile, XMI export and XMI import dialogs.
#include "Clipbrd.h"
#include "Dialogs.h"
#include "Graphics.h"
#include "app/core/IDocumentWindow.h"
#include "app/core/UmlApp.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "forms/main/FrameHandlers.h"
#include "model/PrjDataID.h"

namespace {

using TUML::TFrameDialog;

// The identity of the active diagram window; false, after telling the
// user, when there is none.
bool ActiveDiagram(TfrmMain& frame, TUML::CPrjDataID& id) {
  auto* window = dynamic_cast<TUML::IDocumentWindow*>(frame.ActiveMDIChild());
  if (!window || !window->GetScreen()) {
    Dialogs::ShowMessage("アクティブな子ウィンドウがありません");
    return false;
  }
  id = window->PrjDataID();
  return true;
}

}  // namespace

void TfrmMain::BindPictureCommands() {
  TUML::IFrameDialogs* dialogs = _tools.FrameDialogs();
  const auto shown = [dialogs](TFrameDialog kind, TFrameHandler handler) {
    return dialogs && dialogs->HasDialog(kind) ? handler : nullptr;
  };
  BindAction(*this, "actSaveDgmGraphicToFile", &TfrmMain::actSaveDgmGraphicToFileExecute, nullptr);
  BindAction(*this, "actSaveDgmGraphicToCB", &TfrmMain::actSaveDgmGraphicToCBExecute, nullptr);
  BindAction(*this, "actSaveDgmGraphicToEMF",
             shown(TFrameDialog::ExportEmf, &TfrmMain::actSaveDgmGraphicToEMFExecute), nullptr);
  BindAction(*this, "actExportXMI", shown(TFrameDialog::ExportXMI, &TfrmMain::actExportXMIExecute), nullptr);
  BindAction(*this, "actImportXMI", shown(TFrameDialog::ImportXMI, &TfrmMain::actImportXMIExecute), nullptr);
}

// A picture that could not be drawn leaves the user's clipboard as it was.
void TfrmMain::actSaveDgmGraphicToCBExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actSaveDgmGraphicToCBExecute")
  TUML::CPrjDataID id;
  if (!ActiveDiagram(*this, id)) return;
  Graphics::TBitmap bitmap;
  if (!g_UmlApp->DrawUMLScreenToBmp(id, &bitmap, nullptr)) {
    zel::PutLogEntry(__FILE__, __LINE__, "TfrmMain::actSaveDgmGraphicToCBExecute", "描画失敗(%s)",
                     id.GetDataName().c_str());
    return;
  }
  Clipboard()->Assign(&bitmap);
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::actSaveDgmGraphicToFileExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actSaveDgmGraphicToFileExecute")
  TUML::CPrjDataID id;
  if (!ActiveDiagram(*this, id)) return;
  if (!g_UmlApp->SaveDgmGraphicToFile(id)) ShowMessage("ビットマップの保存に失敗しました");
  ZEL_HANDLER_GUARD_END()
}

// The dialog finds its own data; it is released, not deleted, so that it
// goes once its own events are over, also after the guard's message.
void TfrmMain::ShowExchangeDialog(TFrameDialog kind, const char* function) {
  Forms::TForm* dialog = nullptr;
  ZEL_GUARD_BEGIN(function)
  EndPropertyInput();
  dialog = _tools.FrameDialogs()->CreateDialog(kind, this, TUML::CPrjDataID());
  dialog->ShowModal();
  ZEL_HANDLER_GUARD_END()
  if (dialog) dialog->Release();
}

void TfrmMain::actSaveDgmGraphicToEMFExecute(System::TObject* Sender) {
  ShowExchangeDialog(TFrameDialog::ExportEmf, "TfrmMain::actSaveDgmGraphicToEMFExecute");
}

void TfrmMain::actExportXMIExecute(System::TObject* Sender) {
  ShowExchangeDialog(TFrameDialog::ExportXMI, "TfrmMain::actExportXMIExecute");
}

void TfrmMain::actImportXMIExecute(System::TObject* Sender) {
  ShowExchangeDialog(TFrameDialog::ImportXMI, "TfrmMain::actImportXMIExecute");
}
