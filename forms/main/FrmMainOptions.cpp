// The option commands of the main window: the environment options, the
// project's options and the options of the document in the active window,
// each a modal dialog that records its own changes.
#include <memory>

#include "Forms.h"
#include "app/core/IDocumentWindow.h"
#include "base/log/ZelGuard.h"
#include "forms/main/Enabling.h"
#include "forms/main/FrameHandlers.h"
#include "model/PrjDataID.h"

namespace {

using TUML::TFrameDialog;

// What each document option dialog edits, told by the active window.
bool IsDiagramWindow(TUML::IDocumentWindow& window) { return window.GetScreen() != nullptr; }
// Lists and dictionaries are told apart by the data type name in the window's identity; only
// diagrams are recognised by having a screen.
bool IsTypeListWindow(TUML::IDocumentWindow& window) {
  return window.PrjDataID().GetDataType() == "CUmlAttTypeList";
}
bool IsClassDictionaryWindow(TUML::IDocumentWindow& window) {
  return window.PrjDataID().GetDataType() == "CUmlClassDictionary";
}
bool IsAssociationDictionaryWindow(TUML::IDocumentWindow& window) {
  return window.PrjDataID().GetDataType() == "CUmlAssociationDictionary";
}

using TWindowKind = bool (*)(TUML::IDocumentWindow& window);

// Null when no child is active, when the child is not a document window, or when it is of another
// kind. The predicate is called only with a real window. The caller does not own the result.
TUML::IDocumentWindow* ActiveWindowOfKind(TfrmMain& frame, TWindowKind kind) {
  auto* window = dynamic_cast<TUML::IDocumentWindow*>(frame.ActiveMDIChild());
  return window && kind(*window) ? window : nullptr;
}

// Shared body of the update handlers. It uses the same predicates as the execute handlers, so a
// command is enabled for just the windows it would act on; a sender that is not a TAction is
// ignored.
void EnableForWindowKind(TfrmMain& frame, System::TObject* Sender, TWindowKind kind) {
  if (auto* action = dynamic_cast<Actnlist::TAction*>(Sender))
    SetActionEnabled(action, ActiveWindowOfKind(frame, kind) != nullptr);
}

}  // namespace

// Decides from what _tools offers at this moment, so _tools must be filled in before the call.
void TfrmMain::BindOptionCommands() {
  TUML::IFrameDialogs* dialogs = _tools.FrameDialogs();
  // Gives the handler only if the dialog can be created, else null. The handlers rely on this and
  // use FrameDialogs() without checking it.
  const auto shown = [dialogs](TFrameDialog kind, TFrameHandler handler) {
    return dialogs && dialogs->HasDialog(kind) ? handler : nullptr;
  };
  // The project view's own command comes first; the dialog opened by the frame is used only when
  // there are no project view commands.
  BindAction(*this, "actEditProjectOption",
             _tools.ProjectViewCommands() ? &TfrmMain::actEditProjectOptionExecute
                                          : shown(TFrameDialog::SetupProject, &TfrmMain::ShowProjectOptions),
             nullptr);
  BindAction(*this, "actSetupOption", shown(TFrameDialog::AppSetting, &TfrmMain::actSetupOptionExecute), nullptr);
  // Has no update handler, so the window check in ShowDocumentOptions is what keeps it from acting
  // without a diagram.
  BindAction(*this, "actEditDialogOption", shown(TFrameDialog::SetupDiagram, &TfrmMain::actEditDialogOptionExecute),
             nullptr);
  BindAction(*this, "actEditAttTypeListOption",
             shown(TFrameDialog::SetupAttTypeList, &TfrmMain::actEditAttTypeListOptionExecute),
             &TfrmMain::ActiveAttTypeList);
  BindAction(*this, "actEditClassDictionaryOption",
             shown(TFrameDialog::SetupClassDictionary, &TfrmMain::actEditClassDictionaryOptionExecute),
             &TfrmMain::actEditClassDictionaryOptionUpdate);
  BindAction(*this, "actEditAssociationDictionaryOption",
             shown(TFrameDialog::SetupAssociationDictionary, &TfrmMain::actEditAssociationDictionaryOptionExecute),
             &TfrmMain::actEditAssociationDictionaryOptionUpdate);
}

// Bound only when ProjectViewCommands() is not null, hence no check here.
void TfrmMain::actEditProjectOptionExecute(System::TObject* Sender) {
  _tools.ProjectViewCommands()->actEditProjectOptionExecute(Sender);
}

// The other handler of actEditProjectOption, which is why the guard carries that command's name.
void TfrmMain::ShowProjectOptions(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actEditProjectOptionExecute")
  EndPropertyInput();
  // The unique_ptr deletes the dialog even if ShowModal throws. The default CPrjDataID is passed
  // because no particular document is meant.
  std::unique_ptr<Forms::TForm> dialog(
      _tools.FrameDialogs()->CreateDialog(TFrameDialog::SetupProject, this, TUML::CPrjDataID()));
  dialog->ShowModal();
  ZEL_HANDLER_GUARD_END()
}

// The dialog may have shortened the recent files, so the submenu is built
// again whichever way it closed.
void TfrmMain::actSetupOptionExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actSetupOptionExecute")
  EndPropertyInput();
  std::unique_ptr<Forms::TForm> dialog(
      _tools.FrameDialogs()->CreateDialog(TFrameDialog::AppSetting, this, TUML::CPrjDataID()));
  dialog->ShowModal();
  // Has to follow ShowModal, since the list may change while the dialog is open.
  UpdateMRUFileList();
  ZEL_HANDLER_GUARD_END()
}

// Run by a stale enabled state, with no window of the kind active, it
// does nothing.
void TfrmMain::ShowDocumentOptions(TFrameDialog kind, bool (*matches)(TUML::IDocumentWindow&)) {
  // Runs before the window is looked up, and so even when there turns out to be nothing to edit.
  // This method has no guard of its own; each caller supplies one under its own name.
  EndPropertyInput();
  TUML::IDocumentWindow* window = ActiveWindowOfKind(*this, matches);
  if (!window) return;
  // The window's identity tells the dialog which document to edit.
  std::unique_ptr<Forms::TForm> dialog(_tools.FrameDialogs()->CreateDialog(kind, this, window->PrjDataID()));
  dialog->ShowModal();
}

// Dialog kind and predicate must be changed together, here and in the three handlers below: the
// predicate decides which document the dialog is given.
void TfrmMain::actEditDialogOptionExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actEditDialogOptionExecute")
  ShowDocumentOptions(TFrameDialog::SetupDiagram, IsDiagramWindow);
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::actEditAttTypeListOptionExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actEditAttTypeListOptionExecute")
  ShowDocumentOptions(TFrameDialog::SetupAttTypeList, IsTypeListWindow);
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::actEditClassDictionaryOptionExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actEditClassDictionaryOptionExecute")
  ShowDocumentOptions(TFrameDialog::SetupClassDictionary, IsClassDictionaryWindow);
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::actEditAssociationDictionaryOptionExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actEditAssociationDictionaryOptionExecute")
  ShowDocumentOptions(TFrameDialog::SetupAssociationDictionary, IsAssociationDictionaryWindow);
  ZEL_HANDLER_GUARD_END()
}

// The update handler of actEditAttTypeListOption, despite its name.
void TfrmMain::ActiveAttTypeList(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::ActiveAttTypeList")
  EnableForWindowKind(*this, Sender, IsTypeListWindow);
  ZEL_HANDLER_GUARD_END()
}

// With a class dictionary active, this enables its command while the type list and association
// dictionary handlers disable theirs.
void TfrmMain::actEditClassDictionaryOptionUpdate(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actEditClassDictionaryOptionUpdate")
  EnableForWindowKind(*this, Sender, IsClassDictionaryWindow);
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::actEditAssociationDictionaryOptionUpdate(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actEditAssociationDictionaryOptionUpdate")
  EnableForWindowKind(*this, Sender, IsAssociationDictionaryWindow);
  ZEL_HANDLER_GUARD_END()
}
