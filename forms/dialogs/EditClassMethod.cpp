/*
 * Shows one class member in a property grid and takes the edited copy back on OK. The caller sets
 * m_procType and the member field that goes with it before showing the dialog. FormShow turns that
 * member into grid rows through MemberToList, and btnOKClick reads the rows back through
 * MemberFromList into the same field. The overloads of SetToPropEdit and GetToPropEdit lead the
 * three member types into shared templates. A read that fails leaves the field as it was and the
 * dialog open.
 */
#include "forms/dialogs/EditClassMethod.h"

#include <stdexcept>

#include "Dialogs.h"
#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "forms/dialogs/EditClassMethodController.h"
#include "forms/dialogs/GridFocus.h"
#include "forms/dialogs/OkCancelPanel.h"
#include "ui/property/ZelPropertyEdit.h"

TfrmEditClassMethod* frmEditClassMethod = nullptr;

// Builds the window without touching a member, since the caller fills m_procType and the member
// field after construction. The grid therefore stays empty until FormShow.
TfrmEditClassMethod::TfrmEditClassMethod(TComponent* Owner) : TForm(Owner) {
  ZEL_GUARD_BEGIN("TfrmEditClassMethod::TfrmEditClassMethod")
  SetCaption("クラスの●●の編集");
  SetBorderStyle(bsSizeToolWin);
  SetClientWidth(447);
  SetClientHeight(463);
  SetColor(clBtnFace);
  GetFont()->SetName("ＭＳ Ｐゴシック");
  GetFont()->SetHeight(-12);
  SetPosition(poMainFormCenter);
  OnShow = [this](TObject* sender) { FormShow(sender); };
  OnActivate = [this](TObject* sender) { FormActivate(sender); };
  // Set here but first used in FormShow, so a caller may put another folder in the field before
  // showing the dialog. It must end with a separator.
  m_schemaFolder = TUML::MemberSchemaFolder();

  const TOkCancelPanel bottom = CreateOkCancelPanel(this, 243);
  pnlBottom = bottom.panel;
  btnOK = bottom.ok;
  btnCancel = bottom.cancel;
  btnOK->OnClick = [this](TObject* sender) { btnOKClick(sender); };

  preEditMethod = new TZelPropertyEdit(this);
  preEditMethod->SetName("preEditMethod");
  preEditMethod->SetParent(this);
  preEditMethod->SetAlign(alClient);
  preEditMethod->SetTabStop(false);
  preEditMethod->GetFont()->SetName("ＭＳ Ｐゴシック");
  // A negative height gives the character height in pixels, so the grid's text at 15 is larger
  // than the form's at 12.
  preEditMethod->GetFont()->SetHeight(-15);
  preEditMethod->OnQueryComboBoxItemList = [this](const TObject* sender, int col, int row, Classes::TStringList* items,
                                                  int type) {
    preEditMethodQueryComboBoxItemList(sender, col, row, items, type);
  };
  preEditMethod->SetColWidths(1, 120);
  preEditMethod->SetColWidths(2, 200);

  ZEL_HANDLER_GUARD_END()
}

// OnDestroy and the controls' ends run while the dialog is whole, however it ends.
TfrmEditClassMethod::~TfrmEditClassMethod() {
  // Another dialog may hold the global by now, so it is cleared just when it points to this one.
  if (frmEditClassMethod == this) frmEditClassMethod = nullptr;
  BeforeDestruction();
}

// The input of row 1 opens once the form is on the screen.
void TfrmEditClassMethod::FormActivate(TObject*) {
  ZEL_GUARD_BEGIN("TfrmEditClassMethod::FormActivate")
  m_firstRow.Activated();
  ZEL_HANDLER_GUARD_END()
}

// Runs at show time because the kind and the member are known by then. An unknown kind is
// reported, and its empty caption skips the block that sets the title and the OK button.
void TfrmEditClassMethod::FormShow(TObject*) {
  ZEL_GUARD_BEGIN("TfrmEditClassMethod::FormShow")
  bool filled = false;
  switch (m_procType) {
    case 0:
      filled = SetToPropEdit(m_method, preEditMethod);
      break;
    case 1:
      filled = SetToPropEdit(m_attribute, preEditMethod);
      break;
    case 2:
      filled = SetToPropEdit(m_typedef, preEditMethod);
      break;
    default:
      ShowMessage("処理種別が異常");
      break;
  }
  const AnsiString caption = TUML::MemberDialogCaption(m_procType);
  if (!caption.IsEmpty()) {
    SetCaption(caption);
    // Without the member in the grid OK would hand back a member of
    // defaults in place of the edited one: only Cancel is left.
    btnOK->SetEnabled(filled);
  }
  // Comes after the filling, so that the row made current belongs to the new list. The input
  // itself waits for FormActivate.
  m_firstRow.Shown(*this, *preEditMethod);
  ZEL_HANDLER_GUARD_END()
}

// The grid receives its list once the whole conversion has succeeded. A failure message is shown
// here, and an exception ends in the guard, after which the last line returns false. FormShow uses
// that result to set the OK button.
template <class TMember>
bool TfrmEditClassMethod::FillGrid(const TMember& member, TZelPropertyEdit* edit) {
  ZEL_GUARD_BEGIN("TfrmEditClassMethod::SetToPropEdit")
  TZelPropertyDataList list;
  AnsiString failure;
  if (!TUML::MemberToList(member, m_schemaFolder, list, failure)) {
    ShowMessage(failure);
    return false;
  }
  edit->SetPropertyDataList(list);
  return true;
  ZEL_HANDLER_GUARD_END()
  return false;
}

// Works on a copy of the grid's data. MemberFromList throws when it refuses that data, which the
// guard turns into the false at the end, with member unchanged.
template <class TMember>
bool TfrmEditClassMethod::ReadGrid(TMember& member, TZelPropertyEdit* edit) {
  ZEL_GUARD_BEGIN("TfrmEditClassMethod::GetToPropEdit")
  TZelPropertyDataList list;
  edit->GetPropertyDataList(list);
  TUML::MemberFromList(list, member);
  return true;
  ZEL_HANDLER_GUARD_END()
  return false;
}

bool TfrmEditClassMethod::SetToPropEdit(const TUML::CUmlClassModelMethod& member, TZelPropertyEdit* edit) {
  return FillGrid(member, edit);
}
bool TfrmEditClassMethod::SetToPropEdit(const TUML::CUmlClassModelAttribute& member, TZelPropertyEdit* edit) {
  return FillGrid(member, edit);
}
bool TfrmEditClassMethod::SetToPropEdit(const TUML::CUmlClassModelTypedef& member, TZelPropertyEdit* edit) {
  return FillGrid(member, edit);
}
bool TfrmEditClassMethod::GetToPropEdit(TUML::CUmlClassModelMethod& member, TZelPropertyEdit* edit) {
  return ReadGrid(member, edit);
}
bool TfrmEditClassMethod::GetToPropEdit(TUML::CUmlClassModelAttribute& member, TZelPropertyEdit* edit) {
  return ReadGrid(member, edit);
}
bool TfrmEditClassMethod::GetToPropEdit(TUML::CUmlClassModelTypedef& member, TZelPropertyEdit* edit) {
  return ReadGrid(member, edit);
}

// The choices come from the application object, which is handed the grid itself and not the
// sender. Without that object ItemList stays as it came.
void TfrmEditClassMethod::preEditMethodQueryComboBoxItemList(const TObject*, int iCol, int iRow,
                                                             Classes::TStringList* ItemList, int type) {
  ZEL_GUARD_BEGIN("TfrmEditClassMethod::preEditMethodQueryComboBoxItemList")
  if (g_UmlApp) g_UmlApp->OnQueryComboBoxItemList(preEditMethod, iCol, iRow, ItemList, type);
  ZEL_HANDLER_GUARD_END()
}

// Reads into a fresh member first, so the field the caller will read changes after a full success.
// The throw carries the failure past the rest of btnOKClick.
template <class TMember>
void TfrmEditClassMethod::Accept(TMember& field) {
  TMember fresh;
  if (!GetToPropEdit(fresh, preEditMethod)) throw std::runtime_error("プロパティエディタの内容を復元できませんでした");
  field = fresh;
}

// The modal result is set last: an unknown kind or a failed Accept throws before it, so the dialog
// stays open and the user can correct the rows or cancel.
void TfrmEditClassMethod::btnOKClick(TObject*) {
  ZEL_GUARD_BEGIN("TfrmEditClassMethod::btnOKClick")
  switch (m_procType) {
    case 0:
      Accept(m_method);
      break;
    case 1:
      Accept(m_attribute);
      break;
    case 2:
      Accept(m_typedef);
      break;
    default:
      throw std::logic_error("m_procTypeが不正");
  }
  SetModalResult(mrOk);
  ZEL_HANDLER_GUARD_END()
}
