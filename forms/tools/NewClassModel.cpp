/*
 * Takes a new class model through the modal edit dialog and, on OK, runs an add command and
 * records it with its matching delete command. Leaving the dialog otherwise, or a failed add,
 * leaves the undo list as it was.
 */
#include "forms/tools/NewClassModel.h"

#include "Dialogs.h"
#include "app/commands/AppCommandModel.h"
#include "app/commands/uUndoRedo.h"
#include "app/core/UmlApp.h"
#include "forms/dialogs/EditClass.h"
#include "forms/main/ReleasedForm.h"
#include "model/PrjDataID.h"
#include "model/classes/UmlClassModel.h"

namespace TUML {

void AddNewClassModel(Classes::TComponent* owner, const CPrjDataNameID& dictionary) {
  CUmlClassModel model;
  model.SetClassName("NewClassName");
  const TReleasedForm<TfrmEditClass> dialog(new TfrmEditClass(owner, model, dictionary, true, true));
  if (dialog->ShowModal() != Controls::mrOk) return;
  CAppCommandAddClassModel add;
  add.m_sPrjName = dictionary.GetProjectName();
  add.m_sDgmName = dictionary.GetDataName();
  // The name comes from the dialog's result and not from the model it opened with, so the delete
  // command looks for the class under the name the user gave.
  add.m_sUMLObj = dialog->m_resultModel.GetName();
  add.m_ClassModel = dialog->m_resultModel;
  CAppCommandDeleteClassModel remove;
  remove.m_sPrjName = add.m_sPrjName;
  remove.m_sDgmName = add.m_sDgmName;
  remove.m_sUMLObj = add.m_sUMLObj;
  add.m_bShowWindow = false;
  if (!add.Execute()) {
    Dialogs::ShowMessage("コマンドの実行に失敗しました");
    return;
  }
  add.m_bShowWindow = true;
  g_UmlApp->UndoRedoList().AddCommand(remove, add);
}

}  // namespace TUML
