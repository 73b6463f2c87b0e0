// The project and file commands of the main window: new, open (dialog or
// recent file), save and close of projects, save, save as and close of the
// active document, inserting a document file into the active project.
#include <stdexcept>

#include "Dialogs.h"
#include "app/commands/AppCommandDocument.h"
#include "app/commands/AppCommandListAddProjectSet.h"
#include "app/commands/AppCommandProject.h"
#include "app/commands/ProjectOpenStep.h"
#include "app/core/IDocumentWindow.h"
#include "app/core/UmlApp.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "forms/main/ActiveProjectRule.h"
#include "forms/main/FrameHandlers.h"
#include "forms/main/MouseCursor.h"

namespace {

const char* const kCommandFailed = "コマンドの実行に失敗しました";

void Address(TUML::CAppCommandDgmBase& command, const TUML::CPrjDataID& id) {
  command.m_sPrjName = id.GetProjectName();
  command.m_sDgmType = id.GetDataType();
  command.m_sDgmName = id.GetDataName();
}

// The project open as one step; a failure is only logged, as the
// application object has shown the loader's message.
void OpenProjectFile(const AnsiString& fileName, const char* function) {
  if (!TUML::OpenProjectAsStep(fileName)) zel::PutLogEntry(__FILE__, __LINE__, function, "%s", kCommandFailed);
}

// The identity of the active document window; false, after telling the
// user, when there is none.
bool ActiveDocument(TfrmMain& frame, TUML::CPrjDataID& id) {
  auto* window = dynamic_cast<TUML::IDocumentWindow*>(frame.ActiveMDIChild());
  if (!window) {
    Dialogs::ShowMessage("アクティブな子ウィンドウがありません");
    return false;
  }
  id = window->PrjDataID();
  return true;
}

// The document of the active window, for saving it; null, after telling
// the user, when there is no such window or its project lacks the document.
TUML::CUmlObject* DocumentToSave(TfrmMain& frame, TUML::CPrjDataID& id, const char* function) {
  if (!ActiveDocument(frame, id)) return nullptr;
  TUML::CUmlObject* document = g_UmlApp->ProjectData(id);
  if (!document) {
    zel::PutLogEntry(__FILE__, __LINE__, function, "プロジェクトデータなし(PrjName=%s, DgmType=%s, DgmName=%s)",
                     id.GetProjectName().c_str(), id.GetDataType().c_str(), id.GetDataName().c_str());
    Dialogs::ShowMessage("プロジェクトデータが存在しません");
  }
  return document;
}

// The open dialog made ready for one kind of file; false when cancelled.
bool ChooseFile(Dialogs::TOpenDialog& dialog, const char* extension, int filterIndex) {
  dialog.SetFileName("");
  dialog.SetDefaultExt(extension);
  dialog.SetFilterIndex(filterIndex);
  return dialog.Execute();
}

// In the order of the Project menu; six of them never show.
const char* const kNewDocumentActions[] = {
    "actUseCaseDgmNew",    "actActivityDgmNew", "actClassDgmNew",        "actObjectDgmNew",
    "actSequeceDgmNew",    "actCollaborationDgmNew", "actStateDgmNew",   "actComponentDgmNew",
    "actDeploymentDgmNew", "actTypeListNew",    "actClassDictionaryNew", "actAssociationDictionaryNew"};

}  // namespace

void TfrmMain::BindFileCommands() {
  const bool projectView = _tools.ProjectViewCommands() != nullptr;
  const auto lent = [](bool present, TFrameHandler handler) { return present ? handler : nullptr; };
  BindAction(*this, "actProjectNew", lent(_tools.NewProjectDialog(), &TfrmMain::actProjectNewExecute), nullptr);
  BindAction(*this, "actProjectOpen", &TfrmMain::actProjectOpenExecute, nullptr);
  BindAction(*this, "actProjectSave", lent(projectView, &TfrmMain::actProjectSaveExecute), &TfrmMain::CanSaveUpdate);
  BindAction(*this, "actProjectSaveAs", &TfrmMain::actProjectSaveAsExecute, &TfrmMain::CanSaveUpdate);
  BindAction(*this, "actProjectClose", lent(projectView, &TfrmMain::actProjectCloseExecute),
             &TfrmMain::ActiveProjectUpdate);
  BindAction(*this, "actFileClose", &TfrmMain::actFileCloseExecute, &TfrmMain::ActiveChildWindowUpdate);
  BindAction(*this, "actFileSave", &TfrmMain::actFileSaveExecute, &TfrmMain::ActiveChildWindowUpdate);
  BindAction(*this, "actFileSaveAs", &TfrmMain::actFileSaveAsExecute, &TfrmMain::ActiveChildWindowUpdate);
  BindAction(*this, "actInsertFileToProject", &TfrmMain::actInsertFileToProjectExecute,
             &TfrmMain::ActiveProjectUpdate);
  for (const char* action : kNewDocumentActions)
    BindAction(*this, action, lent(projectView, &TfrmMain::AddNewDgm), &TfrmMain::actClassDgmNewUpdate);
}

// The project is made first and the step recorded only when all of it was
// made, so that a failure leaves no half project open and no step that
// would redo it. Its undo closes the name the project was added under.
void TfrmMain::actProjectNewExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actProjectNewExecute")
  EndPropertyInput();
  TUML::TNewProjectNames names;
  if (!_tools.NewProjectDialog()->Execute(this, names)) return;
  TUML::CAppCommandListAddProjectSet add;
  add.SetProject(names.ProjectName, names.ProjectFileName);
  add.SetClassDictionary(names.ClassDicName, names.ClassDicFileName);
  add.SetAssociationDictionary(names.AssDicName, names.AssDicFileName);
  const bool added = add.Execute();
  TUML::CAppCommandCloseProject close;
  close.m_sPrjName = add.m_sAddedPrjName;
  close.m_bQuery = false;
  if (added) {
    // Redone, it adds the project under the name its undo closes, not
    // under the next free number.
    add.m_sPrjName = add.m_sAddedPrjName;
    g_UmlApp->UndoRedoList().AddCommand(close, add);
    return;
  }
  if (!close.m_sPrjName.IsEmpty()) close.Execute();
  ShowMessage(kCommandFailed);
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::actProjectOpenExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actProjectOpenExecute")
  EndPropertyInput();
  if (!ChooseFile(*odgOpenFile, "KWP", 1)) return;
  OpenProjectFile(odgOpenFile->GetFileName(), "TfrmMain::actProjectOpenExecute");
  ZEL_HANDLER_GUARD_END()
}

// The caption is the path as the settings hold it.
void TfrmMain::MRUFileListItemClick(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::MRUFileListItemClick")
  EndPropertyInput();
  auto* item = dynamic_cast<Menus::TMenuItem*>(Sender);
  if (!item) return;
  OpenProjectFile(item->GetCaption(), "TfrmMain::MRUFileListItemClick");
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::actProjectSaveExecute(System::TObject* Sender) {
  _tools.ProjectViewCommands()->actProjectSaveExecute(Sender);
}

void TfrmMain::actProjectCloseExecute(System::TObject* Sender) {
  _tools.ProjectViewCommands()->actProjectCloseExecute(Sender);
}

void TfrmMain::AddNewDgm(System::TObject* Sender) { _tools.ProjectViewCommands()->AddNewDgm(Sender); }

void TfrmMain::actProjectSaveAsExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actProjectSaveAsExecute")
  EndPropertyInput();
  TUML::CAppCommandSaveAsProject save;
  save.m_sPrjName = g_UmlApp->ActiveProjectName();
  if (!save.Execute()) ShowMessage(kCommandFailed);
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::CanSaveUpdate(System::TObject* Sender) { EnableWhileProjectActive(Sender); }

void TfrmMain::actFileSaveExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actFileSaveExecute")
  EndPropertyInput();
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  TUML::CPrjDataID id;
  TUML::CUmlObject* document = DocumentToSave(*this, id, "TfrmMain::actFileSaveExecute");
  if (!document) return;
  TUML::CAppCommandSaveDiagram save;
  Address(save, id);
  save.m_sFileName = document->GetFileName();
  if (!save.Execute()) ShowMessage(kCommandFailed);
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::actFileSaveAsExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actFileSaveAsExecute")
  EndPropertyInput();
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  TUML::CPrjDataID id;
  if (!DocumentToSave(*this, id, "TfrmMain::actFileSaveAsExecute")) return;
  TUML::CAppCommandSaveAsDiagram save;
  Address(save, id);
  if (!save.Execute()) ShowMessage(kCommandFailed);
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::actFileCloseExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actFileCloseExecute")
  EndPropertyInput();
  TUML::CPrjDataID id;
  if (!ActiveDocument(*this, id)) return;
  TUML::CAppCommandCloseDgm close;
  Address(close, id);
  if (!close.Execute() && !close.m_bCanceled) ShowMessage(kCommandFailed);
  ZEL_HANDLER_GUARD_END()
}

// The kind of document comes from the file's extension; the guard reports
// a failure.
void TfrmMain::actInsertFileToProjectExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actInsertFileToProjectExecute")
  EndPropertyInput();
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  if (!ChooseFile(*odgOpenFile, "KWD", 2)) return;
  TUML::CAppCommandOpenDgm open;
  open.m_sPrjName = g_UmlApp->ActiveProjectName();
  open.m_sFileName = odgOpenFile->GetFileName();
  if (!open.Execute()) throw std::runtime_error(kCommandFailed);
  TUML::CAppCommandDeleteDgm remove;
  remove.m_sPrjName = g_UmlApp->ActiveProjectName();
  remove.m_sDgmType = open.m_sOpenedDgmType;
  remove.m_sDgmName = open.m_sOpenedDgmName;
  g_UmlApp->UndoRedoList().AddCommand(remove, open);
  ZEL_HANDLER_GUARD_END()
}
