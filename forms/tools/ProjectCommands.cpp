/*
 * Carries out the project view's commands by a common path: commit open property input, find the
 * active project, run a command object and show a message when it fails. Adding a document and
 * closing a project also record an undo and redo pair, after the command has succeeded; saving
 * records nothing. The options command opens a dialog instead, and its execute and update handlers
 * both ask HasDialog first.
 */
#include "forms/tools/ProjectCommands.h"

#include <memory>
#include <utility>

#include "ActnList.h"
#include "Dialogs.h"
#include "Forms.h"
#include "app/commands/AppCommandDocument.h"
#include "app/commands/AppCommandProject.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "forms/main/ActiveProjectRule.h"
#include "forms/main/Enabling.h"
#include "forms/main/MouseCursor.h"
#include "forms/tools/ufmProjectView.h"
#include "model/PrjDataID.h"
#include "model/UmlProject.h"

namespace TUML {

namespace {

// The kinds a new-document action can add, by the action's name, in the
// order they are compared.
const struct {
  const char* action;
  const char* dataType;
} kNewDocuments[] = {
    {"actUseCaseDgmNew", "CUmlUseCaseDgm"},           {"actClassDgmNew", "CUmlClassDgm"},
    {"actTypeListNew", "CUmlAttTypeList"},            {"actActivityDgmNew", "CUmlActivityDgm"},
    {"actClassDictionaryNew", "CUmlClassDictionary"}, {"actAssociationDictionaryNew", "CUmlAssociationDictionary"},
};

}  // namespace

void CommitPropertyInput() {
  if (g_MainWindowServices) g_MainWindowServices->EndPropertyInput();
}

// Types not named here, also unknown or empty ones, fall through to the diagram dialog;
// CUmlUseCaseDgm takes that way.
TFrameDialog SetupDialogOf(const AnsiString& dataType) {
  if (dataType == "CUmlAttTypeList") return TFrameDialog::SetupAttTypeList;
  if (dataType == "CUmlClassDictionary") return TFrameDialog::SetupClassDictionary;
  if (dataType == "CUmlAssociationDictionary") return TFrameDialog::SetupAssociationDictionary;
  return TFrameDialog::SetupDiagram;
}

// The rows are compared in turn: actTypeListNew gives CUmlAttTypeList, and a name found in no row
// gives the empty string, which AddNewDgm reports as an error.
AnsiString NewDocumentDataType(const AnsiString& actionName) {
  for (const auto& kind : kNewDocuments)
    if (actionName == kind.action) return kind.dataType;
  return AnsiString();
}

// Recorded only once the document is there, under the name it got: a
// failed add leaves no step behind, and undo deletes what was added.
void CProjectCommands::AddNewDgm(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmProjectView::AddNewDgm")
  CommitPropertyInput();
  auto* action = dynamic_cast<Actnlist::TAction*>(Sender);
  if (!action) {
    ShowMessage("act == NULL");
    return;
  }
  const AnsiString dataType = NewDocumentDataType(action->GetName());
  if (dataType.IsEmpty()) {
    ShowMessage("アクションの定義が不十分によりエラー発生");
    return;
  }
  const AnsiString projectName = g_UmlApp->ActiveProjectName();
  AnsiString name;
  // name is filled in by this call with a proposal for a document of this type; the add command
  // then asks for it.
  if (!g_UmlApp->TestMakingProjectDataName(CPrjDataTypeID(projectName, dataType), name)) {
    ShowMessage("ダイアグラム名の作成に失敗");
    return;
  }
  CAppCommandAddNewDgm add;
  add.m_sPrjName = projectName;
  add.m_sDgmType = dataType;
  add.m_sDgmName = name;
  if (!add.Execute()) {
    ShowMessage("コマンドの実行に失敗しました");
    return;
  }
  // The document may have got another name than the proposed one. Copying it back makes redo ask
  // for the same name that undo deletes.
  add.m_sDgmName = add.m_sAddedDgmName;
  CAppCommandDeleteDgm remove;
  remove.m_sPrjName = projectName;
  remove.m_sDgmType = dataType;
  remove.m_sDgmName = add.m_sAddedDgmName;
  g_UmlApp->UndoRedoList().AddCommand(remove, add);
  ZEL_HANDLER_GUARD_END()
}

void CProjectCommands::actProjectSaveExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmProjectView::actProjectSaveExecute")
  CommitPropertyInput();
  zel::bcb::CMouseCursor hourglass(Controls::crHourGlass);
  const AnsiString projectName = g_UmlApp->ActiveProjectName();
  CUmlProject* project = g_UmlApp->Project(projectName);
  // Without an active project the command ends silently; only a failed save shows a message.
  if (projectName.IsEmpty() || !project) return;
  CAppCommandSaveProject save;
  save.m_sPrjName = projectName;
  save.m_sFileName = project->GetFileName();
  if (!save.Execute()) ShowMessage("コマンドの実行に失敗しました");
  ZEL_HANDLER_GUARD_END()
}

// Every screen of the project is stored once, before the copy the undo list
// keeps to bring the project back; the windows the close takes store none
// again.
void CProjectCommands::actProjectCloseExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmProjectView::actProjectCloseExecute")
  CommitPropertyInput();
  zel::bcb::CMouseCursor hourglass(Controls::crHourGlass);
  const AnsiString projectName = g_UmlApp->ActiveProjectName();
  if (projectName.IsEmpty()) return;
  CAppCommandCloseProject close;
  close.m_sPrjName = projectName;
  close.m_bQuery = true;
  // A named local, so it lives until the handler ends and still exists while the close runs below.
  const CUmlApp::CStoredForClose stored(*g_UmlApp, projectName);
  if (!stored.Stored()) {
    ShowMessage("プロジェクトデータの保存に失敗");
    return;
  }
  const CUmlProject* project = g_UmlApp->Project(projectName);
  if (!project) return;
  // The copy of the project is made for the undo list and goes there as it is.
  auto reopen = std::make_unique<CAppCommandAddProject>();
  // The copy and its position are taken before the close runs, because afterwards the project is
  // no longer there to read them from.
  reopen->m_sPrjName = projectName;
  reopen->m_Project = *project;
  reopen->m_iPos = g_UmlApp->ProjectPosition(projectName);
  if (!close.Execute()) {
    // A close the user cancelled is no failure: it shows no message and, like a failed one,
    // records no step.
    if (!close.m_bCanceled) ShowMessage("コマンドの実行に失敗しました");
    return;
  }
  // The run above had the query on and could come back cancelled; the copy recorded for redo has
  // it off.
  close.m_bQuery = false;
  g_UmlApp->UndoRedoList().AddCommand(std::move(reopen), std::make_unique<CAppCommandCloseProject>(close));
  ZEL_HANDLER_GUARD_END()
}

void CProjectCommands::actEditProjectOptionExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmProjectView::actEditProjectOptionExecute")
  CommitPropertyInput();
  // Run by a stale enabled state it does nothing.
  if (!HasDialog(TFrameDialog::SetupProject)) return;
  ShowDialog(TFrameDialog::SetupProject, CPrjDataID());
  ZEL_HANDLER_GUARD_END()
}

// Without the dialog the action is disabled whatever project is active; with it, the common rule
// for an active project decides.
void CProjectCommands::actEditProjectOptionUpdate(System::TObject* Sender) {
  if (!HasDialog(TFrameDialog::SetupProject)) {
    SetActionEnabled(dynamic_cast<Actnlist::TAction*>(Sender), false);
    return;
  }
  EnableWhileProjectActive(Sender);
}

void CProjectCommands::ShowDialog(TFrameDialog kind, const CPrjDataID& document) {
  Classes::TComponent* owner = frmProjectView;
  if (!owner) owner = Forms::Application->GetMainForm();
  // The unique_ptr frees the form even when ShowModal throws. m_Dialogs must not be null here,
  // which actEditProjectOptionExecute ensures by asking HasDialog first.
  std::unique_ptr<Forms::TForm> dialog(m_Dialogs->CreateDialog(kind, owner, document));
  dialog->ShowModal();
}

}  // namespace TUML
