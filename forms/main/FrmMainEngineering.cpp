// Reverse engineering of the dictionary in the active class dictionary
// window, and the engineering commands this build does not offer.
#include "Dialogs.h"
#include "app/core/IDocumentWindow.h"
#include "base/log/ZelGuard.h"
#include "forms/main/Enabling.h"
#include "forms/main/FrameHandlers.h"
#include "model/PrjDataID.h"
#include "model/classes/UmlClassDictionary.h"

namespace {

bool ShowsClassDictionary(TUML::IDocumentWindow& window) {
  return window.PrjDataID().GetDataType() == TUML::g_UmlClassDictionaryClassName;
}

}  // namespace

void TfrmMain::BindEngineeringCommands() {
  TUML::IFrameDialogs* dialogs = _tools.FrameDialogs();
  BindAction(*this, "actReverseEngineering",
             dialogs && dialogs->HasDialog(TUML::TFrameDialog::ReverseEngineering)
                 ? &TfrmMain::actReverseEngineeringExecute
                 : nullptr,
             nullptr);
  // No source writer stands behind it.
  BindAction(*this, "actForwardEngineering", nullptr, &TfrmMain::NotOfferedUpdate);
}

// The run's window is modal: a second press cannot come while it runs.
void TfrmMain::actReverseEngineeringExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actReverseEngineeringExecute")
  auto* window = dynamic_cast<TUML::IDocumentWindow*>(ActiveMDIChild());
  if (window && ShowsClassDictionary(*window))
    ShowDocumentOptions(TUML::TFrameDialog::ReverseEngineering, ShowsClassDictionary);
  else
    Dialogs::ShowMessage("クラス・ディクショナリのウィンドウを選んでください");
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::NotOfferedUpdate(System::TObject* Sender) {
  if (auto* action = dynamic_cast<Actnlist::TAction*>(Sender)) SetActionEnabled(action, false);
}
