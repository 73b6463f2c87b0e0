#include "forms/tools/ufmPropertyEditor.h"

#include "Dialogs.h"
#include "Forms.h"
#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "dialogs/MessageBoxFlags.h"
#include "model/classes/UmlClassModel.h"
#include "ui/property/ZelPropertyDataList.h"
#include "ui/property/ZelPropertyEdit.h"

TfrmPropertyEditor* frmPropertyEditor = nullptr;

namespace {

// Put back before the box shows: the grid stores what the handler leaves.
void RefuseDuplicate(const AnsiString& before, AnsiString& after) {
  after = before;
  Forms::Application->MessageBox("既に同名のオブジェクトが存在します", "エラー", MB_OK);
}

}  // namespace

TfrmPropertyEditor::TfrmPropertyEditor(Classes::TComponent* owner)
    : TToolWindow(owner, "frmPropertyEditor", "プロパティ") {
  ZEL_GUARD_BEGIN("TfrmPropertyEditor::TfrmPropertyEditor")
  preMain = new TZelPropertyEdit(this);
  preMain->SetName("preMain");
  preMain->SetParent(this);
  preMain->SetAlign(Controls::alClient);
  preMain->SetTabStop(false);
  preMain->SetUseDockManager(true);
  preMain->OnCellDataChangQuery = [this](System::TObject* sender, int col, int row, AnsiString before,
                                         AnsiString& after) { preMainCellDataChangQuery(sender, col, row, before, after); };
  preMain->OnChangeCellText = [this](System::TObject* sender, int col, int row) {
    preMainChangeCellText(sender, col, row);
  };
  preMain->OnQueryComboBoxItemList = [this](const System::TObject* sender, int col, int row,
                                            Classes::TStringList* items, int type) {
    preMainQueryComboBoxItemList(sender, col, row, items, type);
  };
  RegisterUpdater(m_Updater, "TfrmPropertyEditor::FormDestroy");
  ZEL_HANDLER_GUARD_END()
}

// The form's handlers run while its members are whole; nothing reaches
// the window through the global once it has begun to go.
TfrmPropertyEditor::~TfrmPropertyEditor() {
  if (frmPropertyEditor == this) frmPropertyEditor = nullptr;
  BeforeDestruction();
}

// The name a new value would give, refused when the bound document holds
// it: a class's package and class name, or a figure's object ID.
void TfrmPropertyEditor::preMainCellDataChangQuery(System::TObject* Sender, int iCol, int iRow, AnsiString sBefore,
                                                   AnsiString& sAfter) {
  ZEL_GUARD_BEGIN("TfrmPropertyEditor::preMainCellDataChangQuery")
  const AnsiString property = preMain->PropertyName(iRow);
  // The grid holds a list only while the updater's target is bound.
  if (m_Updater.Target().GetDataType() == "CUmlClassDictionary") {
    const bool className = property == "ClassName";
    if (!className && property != "PackageName") return;
    TZelPropertyDataList list;
    preMain->GetPropertyDataList(list);
    TUML::CUmlClassModel model;
    if (!model.RestoreInstance(&list)) {
      sAfter = sBefore;
      Dialogs::ShowMessage("プロパティ検査中にエラー発生");
      return;
    }
    if (className)
      model.SetClassName(sAfter);
    else
      model.SetPackageName(sAfter);
    if (g_UmlApp->ExistsObjectName(model.GetName())) RefuseDuplicate(sBefore, sAfter);
    return;
  }
  if (property != "ObjectID") return;
  if (g_UmlApp->ExistsObjectName(sAfter)) RefuseDuplicate(sBefore, sAfter);
  ZEL_HANDLER_GUARD_END()
}

void TfrmPropertyEditor::preMainChangeCellText(System::TObject*, int iCol, int iRow) {
  ZEL_GUARD_BEGIN("TfrmPropertyEditor::preMainChangeCellText")
  g_UmlApp->OnChangeCellText(preMain, iCol, iRow);
  ZEL_HANDLER_GUARD_END()
}

void TfrmPropertyEditor::preMainQueryComboBoxItemList(const System::TObject*, int iCol, int iRow,
                                                      Classes::TStringList* ItemList, int type) {
  ZEL_GUARD_BEGIN("TfrmPropertyEditor::preMainQueryComboBoxItemList")
  g_UmlApp->OnQueryComboBoxItemList(preMain, iCol, iRow, ItemList, type);
  ZEL_HANDLER_GUARD_END()
}

// Whole as a constructed VCL form is, so that its end always runs
// FormDestroy and takes the updater off, shown or not.
TfrmPropertyEditor* CreatePropertyEditor(Classes::TComponent* owner) {
  frmPropertyEditor = new TfrmPropertyEditor(owner);
  frmPropertyEditor->AfterConstruction();
  return frmPropertyEditor;
}
