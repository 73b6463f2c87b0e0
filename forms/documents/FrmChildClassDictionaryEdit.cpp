// The class dictionary window's editing: class models added, edited and
// deleted through the class edit dialog, each change one step of the undo
// list. The tree follows through the change notifications alone.
#include <memory>

#include "Dialogs.h"
#include "app/commands/AppCommandChild.h"
#include "app/commands/AppCommandModel.h"
#include "app/core/RunAndRecord.h"
#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "forms/dialogs/EditClass.h"
#include "forms/documents/FrmChildClassDictionary.h"
#include "forms/main/ReleasedForm.h"
#include "model/classes/UmlClassDictionary.h"
#include "model/classes/UmlClassModel.h"
#include "ui/docking/ZelTreeListView.h"

namespace {

const char* const kClassDicNoModel = "クラス・モデルの情報の取得に失敗しました。";
constexpr Word kClassDicDeleteKey = 46;

// The dialog ends by Release on every way out of its handler.
using CClassDicDialog = TUML::TReleasedForm<TfrmEditClass>;

TUML::CAppCommandAddClassModel ClassDicAddCommand(const TUML::CPrjDataNameID& dictionary, const AnsiString& objectName,
                                             const TUML::CUmlClassModel& model) {
  auto command = TUML::ModelCommandFor<TUML::CAppCommandAddClassModel>(dictionary, objectName);
  command.m_ClassModel = model;
  return command;
}

// The model's place among those of its dictionary; -1 when it is not there.
int ClassDicPlaceOf(const TUML::CPrjDataNameID& dictionaryId, const AnsiString& objectName) {
  const TUML::CUmlClassDictionary* dictionary = g_UmlApp->GetClassDictionaryByID(dictionaryId);
  return dictionary ? dictionary->_items.GetIndex(objectName) : -1;
}

// An action runs when its enable rule, run now, lets it.
void ClassDicUpdateAndExecute(Actnlist::TAction* action) {
  action->Update();
  if (action->GetEnabled()) action->Execute();
}

}  // namespace

void TfrmChildClassDictionary::actNewClassModelExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildClassDictionary::actNewClassModelExecute")
  // Not made unique: the dialog refuses a name the dictionary holds.
  TUML::CUmlClassModel model;
  model.SetClassName("NewClassName");
  const TUML::CPrjDataNameID dictionary = DictionaryID();
  CClassDicDialog dialog(new TfrmEditClass(this, model, dictionary, true, true));
  if (dialog->ShowModal() != Controls::mrOk) return;
  const TUML::CUmlClassModel& result = dialog->m_resultModel;
  auto forward = ClassDicAddCommand(dictionary, result.GetName(), result);
  const auto inverse = TUML::ModelCommandFor<TUML::CAppCommandDeleteClassModel>(dictionary, result.GetName());
  TUML::RunAndRecord(g_UmlApp->UndoRedoList(), inverse, forward);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildClassDictionary::actEditClassModelExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildClassDictionary::actEditClassModelExecute")
  TUML::CUmlClassModel* model = SelectedClassModel();
  if (!model) {
    Dialogs::ShowMessage(kClassDicNoModel);
    return;
  }
  ShowEditWindow(this, model, DictionaryID(), true, true);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildClassDictionary::actDeleteClassModelExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildClassDictionary::actDeleteClassModelExecute")
  const TUML::CUmlClassModel* model = SelectedClassModel();
  if (!model) {
    Dialogs::ShowMessage(kClassDicNoModel);
    return;
  }
  const TUML::CPrjDataNameID dictionary = DictionaryID();
  auto forward = TUML::ModelCommandFor<TUML::CAppCommandDeleteClassModel>(dictionary, model->GetName());
  // The undo puts the class back in its place, so the saved dictionary is
  // the one before the deletion.
  auto inverse = ClassDicAddCommand(dictionary, model->GetName(), *model);
  inverse.m_iPos = ClassDicPlaceOf(dictionary, model->GetName());
  TUML::RunAndRecord(g_UmlApp->UndoRedoList(), inverse, forward);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildClassDictionary::ShowEditWindow(Classes::TComponent* owner, TUML::CUmlClassModel* classModel,
                                              const TUML::CPrjDataNameID& dictionaryId, bool bringWindowUp,
                                              bool namesChangeable) {
  ZEL_GUARD_BEGIN("TfrmChildClassDictionary::ShowEditWindow")
  // Copied now: the command that runs below replaces the stored model.
  const TUML::CUmlClassModel old = *classModel;
  CClassDicDialog dialog(new TfrmEditClass(owner, old, dictionaryId, false, namesChangeable));
  if (dialog->ShowModal() != Controls::mrOk) return;
  const TUML::CUmlClassModel& result = dialog->m_resultModel;
  auto forward = ClassDicAddCommand(dictionaryId, old.GetName(), result);
  auto inverse = ClassDicAddCommand(dictionaryId, result.GetName(), old);
  forward.m_bShowWindow = bringWindowUp;
  inverse.m_bShowWindow = bringWindowUp;
  TUML::RunAndRecord(g_UmlApp->UndoRedoList(), inverse, forward);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildClassDictionary::actEditClassModelUpdate(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildClassDictionary::actEditClassModelUpdate")
  auto* action = dynamic_cast<Actnlist::TAction*>(Sender);
  if (!action) return;
  Comctrls::TTreeNode* selected = tlvMain->GetSelected();
  action->SetEnabled(selected && selected->GetImageIndex() != kPackageImage);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildClassDictionary::tlvMainTVDblClick(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildClassDictionary::tlvMainTVDblClick")
  ClassDicUpdateAndExecute(actEditClassModel);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildClassDictionary::tlvMainTVKeyDown(System::TObject* Sender, Word& Key, Classes::TShiftState Shift) {
  ZEL_GUARD_BEGIN("TfrmChildClassDictionary::tlvMainTVKeyDown")
  if (Key == kClassDicDeleteKey) ClassDicUpdateAndExecute(actDeleteClassModel);
  ZEL_HANDLER_GUARD_END()
}
