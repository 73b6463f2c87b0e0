// The association dictionary window's life, its rows and its three
// undoable edits.
#include "forms/documents/FrmChildAssociationDictionary.h"

#include <deque>
#include <memory>
#include <stdexcept>

#include "SysUtils.h"
#include "app/commands/AppCommandChild.h"
#include "app/commands/AppCommandModel.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/RedrawController.h"
#include "app/core/RunAndRecord.h"
#include "app/core/UmlApp.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "drawing/DrawCnctLine.h"
#include "forms/dialogs/EditAssociation.h"
#include "forms/main/MouseCursor.h"
#include "forms/main/ReleasedForm.h"
#include "model/classes/UmlAssociation.h"
#include "model/classes/UmlAssociationDictionary.h"

namespace {

// The dialog ends by Release on every way out of its handler.
using CAssociationDialog = TUML::TReleasedForm<TfrmEditAssociation>;

// The row's data pointer is the key string that UpdateAssociationItem allocates, and null until it
// is set. The cast is unchecked, so these rows may hold nothing but an AnsiString there.
const AnsiString* KeyOf(const Comctrls::TListItem* row) { return static_cast<const AnsiString*>(row->GetData()); }

using CAddCommand = TUML::CAppCommandAddAssociationModel;
using CDeleteCommand = TUML::CAppCommandDeleteAssociationModel;

}  // namespace

// Walks the rows from the top and returns the first whose key matches. The key is compared, not
// the caption, because the caption shows only _objectName[0]. Rows without a key are passed over.
Comctrls::TListItem* FindAssociationItem(Comctrls::TListItems* items, const AnsiString& key) {
  for (int i = 0; i < items->GetCount(); ++i) {
    Comctrls::TListItem* row = items->GetItem(i);
    const AnsiString* rowKey = KeyOf(row);
    if (rowKey && *rowKey == key) return row;
  }
  return nullptr;
}

TfrmChildAssociationDictionary::TfrmChildAssociationDictionary(Classes::TComponent* Owner,
                                                               const TUML::CPrjDataNameID& dictionaryID)
    : CDgmInfo(Owner, TUML::CPrjDataID(dictionaryID, TUML::g_UmlAssociationDictionaryClassName)) {
  // As the VCL names the second and later instances of a designed form.
  AnsiString name = "frmChildAssociationDictionary";
  // Looks for a name still free under the Owner. If one window is already there, the next name
  // tried is frmChildAssociationDictionary_1, then _2, until FindComponent gives null. Without an
  // Owner the loop does not run and the plain name stays.
  for (int n = 1; Owner && Owner->FindComponent(name); ++n)
    name = AnsiString("frmChildAssociationDictionary_") + Sysutils::IntToStr(n);
  SetName(name);
  SetCaption("関連・ディクショナリ用ウィンドウ");
  GetFont()->SetName("ＭＳ Ｐゴシック");
  GetFont()->SetHeight(-12);
  SetClientWidth(606);
  SetClientHeight(456);
  BuildActions();
  BuildMenus();
  BuildControls();
  SetMenu(mamAssociationDic);
  OnCreate = [this](System::TObject* sender) { FormCreate(sender); };
  OnClose = [this](System::TObject* sender, Forms::TCloseAction& action) { FormClose(sender, action); };
  SetFormStyle(Forms::fsMDIChild);
  SetWindowState(Forms::wsMaximized);
  SetCaption(_prjDataID.GetProjectName() + ":" + _prjDataID.GetDataName());
}

TfrmChildAssociationDictionary::~TfrmChildAssociationDictionary() { BeforeDestruction(); }

// The window keeps no pointer to its dictionary. Each lookup goes by this name again, so a
// dictionary that is gone shows up as a null result.
TUML::CPrjDataNameID TfrmChildAssociationDictionary::DictionaryID() const {
  return TUML::CPrjDataNameID(_prjDataID.GetProjectName(), _prjDataID.GetDataName());
}

void TfrmChildAssociationDictionary::FormCreate(System::TObject* Sender) { LoadData(true); }

// The VCL's default for closing an MDI child is to minimise it or do nothing; caFree makes closing
// end the window.
void TfrmChildAssociationDictionary::FormClose(System::TObject* Sender, Forms::TCloseAction& Action) {
  Action = Forms::caFree;
}

bool TfrmChildAssociationDictionary::LoadData(bool atCreation) {
  ZEL_GUARD_BEGIN("TfrmChildAssociationDictionary::LoadData")
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  zel::bcb::CRedrawController<Comctrls::TListItems*> redraw(lsvMain->GetItems(), false);
  lsvMain->GetItems()->Clear();
  const TUML::CUmlAssociationDictionary* dictionary = g_UmlApp->GetAssociationDictionary(DictionaryID());
  // The rows are already cleared here, so a dictionary that cannot be found leaves an empty list,
  // and the result is still true.
  if (!dictionary) return true;
  std::deque<AnsiString> names;
  dictionary->_items.GetNameList(names);
  for (const AnsiString& name : names) {
    const auto* model = dynamic_cast<const TUML::CUmlAssociation*>(dictionary->_items.Find(name));
    // A foreign item has no row: it is left out, not read.
    if (!model) {
      zel::PutLogEntry(__FILE__, __LINE__, "TfrmChildAssociationDictionary::LoadData", "no association: %s",
                       name.c_str());
      continue;
    }
    UpdateAssociationItem(model);
  }
  ZEL_HANDLER_GUARD_END()
  return true;
}

void TfrmChildAssociationDictionary::UpdateAssociationItem(const TUML::CUmlAssociation* model) {
  const AnsiString key = model->GetName();
  Comctrls::TListItem* row = FindAssociationItem(lsvMain->GetItems(), key);
  if (row) {
    // Add appends, so the four old texts have to go first, or a refreshed row would hold eight.
    // The key stays, since it is what found the row.
    row->GetSubItems()->Clear();
  } else {
    row = lsvMain->GetItems()->Add();
    // The row owns this copy of the key, and lsvMainDeletion frees it. A pointer to the model's
    // own name could dangle once the model is replaced or deleted.
    row->SetData(new AnsiString(key));
  }
  row->SetCaption(model->_objectName[0]);
  Classes::TStrings* texts = row->GetSubItems();
  texts->Add(model->_objectName[1]);
  texts->Add(TUML::CDrawCnctLine::RerationshipKindString(model->_rerationshipKind));
  texts->Add(model->GetAssociationName());
  texts->Add(model->_comment);
}

void TfrmChildAssociationDictionary::OnChangeModel(const TUML::CPrjDataID& id, const AnsiString& objectName,
                                                   bool deleted) {
  ZEL_GUARD_BEGIN("TfrmChildAssociationDictionary::OnChangeModel")
  if (id.GetDataName() != _prjDataID.GetDataName() || id.GetDataType() != _prjDataID.GetDataType()) return;
  Comctrls::TListItems* items = lsvMain->GetItems();
  if (deleted) {
    if (Comctrls::TListItem* row = FindAssociationItem(items, objectName)) row->Delete();
    return;
  }
  const TUML::CUmlAssociation* model = g_UmlApp->GetAssociationModel(DictionaryID(), objectName);
  // A notice the dictionary cannot back has no row to show.
  if (!model) {
    zel::PutLogEntry(__FILE__, __LINE__, "TfrmChildAssociationDictionary::OnChangeModel", "no association: %s",
                     objectName.c_str());
    return;
  }
  const Comctrls::TListItem* before = FindAssociationItem(items, objectName);
  const bool hadFocus = before && before->GetFocused();
  UpdateAssociationItem(model);
  const bool active = g_MainWindowServices && g_MainWindowServices->ActiveMDIChild() == this;
  // The row is looked up again because a new model had none when before was taken. It gets the
  // focus when this window is the active MDI child or when the row had the focus already;
  // otherwise the focus is left alone.
  if (active || hadFocus)
    if (Comctrls::TListItem* row = FindAssociationItem(items, objectName)) row->SetFocused(true);
  ZEL_HANDLER_GUARD_END()
}

// The row must not be null and must already have its key, which is dereferenced unchecked. The
// result refers to the dictionary's own model, so what is needed after a command has run must be
// copied first.
TUML::CUmlAssociation& TfrmChildAssociationDictionary::SelectedModel(const Comctrls::TListItem* row) {
  TUML::CUmlAssociation* model = g_UmlApp->GetAssociationModel(DictionaryID(), *KeyOf(row));
  if (!model) throw std::runtime_error("内部エラー：関連・モデルが取得できませんでした");
  return *model;
}

// Gives the zero-based place in the order of GetNameList: with the names A, B and C, asking for B
// gives 1. The result is -1 when the dictionary or the name is not found. Callers ask before their
// command runs, while the model is still in its old place.
int TfrmChildAssociationDictionary::PlaceOf(const AnsiString& objectName) {
  const TUML::CUmlAssociationDictionary* dictionary = g_UmlApp->GetAssociationDictionary(DictionaryID());
  if (!dictionary) return -1;
  std::deque<AnsiString> names;
  dictionary->_items.GetNameList(names);
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == objectName) return static_cast<int>(i);
  return -1;
}

void TfrmChildAssociationDictionary::actNewAssociationModelExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildAssociationDictionary::actNewAssociationModelExecute")
  TUML::CUmlAssociation model;
  model._rerationshipKind = 3;
  model.SetAssociationName(AnsiString());
  model.UpdateObjectName();
  CAssociationDialog dialog(new TfrmEditAssociation(this, model, DictionaryID(), true));
  if (dialog->ShowModal() != Controls::mrOk) return;
  // Refers into the dialog, so the commands have to be filled before the dialog is released at the
  // end of this handler.
  const TUML::CUmlAssociation& edited = dialog->m_resultModel;
  auto forward = TUML::ModelCommandFor<CAddCommand>(_prjDataID, edited.GetName());
  forward.m_Association = edited;
  const auto inverse = TUML::ModelCommandFor<CDeleteCommand>(_prjDataID, edited.GetName());
  TUML::RunAndRecord(g_UmlApp->UndoRedoList(), inverse, forward);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildAssociationDictionary::lsvMainDblClick(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildAssociationDictionary::lsvMainDblClick")
  const Comctrls::TListItem* row = lsvMain->GetSelected();
  if (!row) return;
  // A copy, so that the undo has the old contents whatever happens to the dictionary's model while
  // the dialog is open.
  const TUML::CUmlAssociation stored = SelectedModel(row);
  CAssociationDialog dialog(new TfrmEditAssociation(this, stored, DictionaryID(), false));
  if (dialog->ShowModal() != Controls::mrOk) return;
  const TUML::CUmlAssociation& edited = dialog->m_resultModel;
  // Each command is addressed to the name the model has before it runs and carries the contents it
  // is to have afterwards. When A is renamed to B, the forward command is addressed to A and
  // carries B, and the inverse is addressed to B and carries A.
  auto forward = TUML::ModelCommandFor<CAddCommand>(_prjDataID, stored.GetName());
  forward.m_Association = edited;
  auto inverse = TUML::ModelCommandFor<CAddCommand>(_prjDataID, edited.GetName());
  inverse.m_Association = stored;
  // A change of name moves the model to the end; its undo puts it back.
  inverse.m_iPos = PlaceOf(stored.GetName());
  TUML::RunAndRecord(g_UmlApp->UndoRedoList(), inverse, forward);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildAssociationDictionary::actDeleteAssociationModelExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildAssociationDictionary::actDeleteAssociationModelExecute")
  const Comctrls::TListItem* row = lsvMain->GetSelected();
  if (!row) throw std::runtime_error("リストが未選択です");
  // Unlike in the double click handler, this is a reference into the dictionary. Name, contents
  // and place are all taken before RunAndRecord, because the deletion may end the model it refers
  // to.
  const TUML::CUmlAssociation& stored = SelectedModel(row);
  auto forward = TUML::ModelCommandFor<CDeleteCommand>(_prjDataID, stored.GetName());
  auto inverse = TUML::ModelCommandFor<CAddCommand>(_prjDataID, stored.GetName());
  inverse.m_Association = stored;
  inverse.m_iPos = PlaceOf(stored.GetName());
  TUML::RunAndRecord(g_UmlApp->UndoRedoList(), inverse, forward);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildAssociationDictionary::actDeleteAssociationModelUpdate(System::TObject* Sender) {
  if (auto* action = dynamic_cast<Actnlist::TAction*>(Sender)) action->SetEnabled(lsvMain->GetSelected() != nullptr);
}

// Frees the key that UpdateAssociationItem allocated for the row. With the pointer set to null
// afterwards, a second call for the same row deletes nothing, and FindAssociationItem passes over
// the row.
void TfrmChildAssociationDictionary::lsvMainDeletion(System::TObject* Sender, Comctrls::TListItem* Item) {
  ZEL_GUARD_BEGIN("TfrmChildAssociationDictionary::lsvMainDeletion")
  delete static_cast<AnsiString*>(Item->GetData());
  Item->SetData(nullptr);
  ZEL_HANDLER_GUARD_END()
}

// The returned window is not the caller's to delete: closing it frees it through FormClose, and an
// Owner frees it if it is still there. A kept pointer is good only until then.
TfrmChildAssociationDictionary* CreateChildAssociationDictionary(Classes::TComponent* Owner,
                                                                 const TUML::CPrjDataNameID& dictionaryID) {
  auto* form = new TfrmChildAssociationDictionary(Owner, dictionaryID);
  // Designed visible: the window shows itself, and loads, once it is built.
  form->Show();
  return form;
}
