// The type list window's life, its rows and its two undoable edits.
#include "forms/documents/FrmChildTypeList.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "Dialogs.h"
#include "SysUtils.h"
#include "app/commands/AppCommandAttType.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/RedrawController.h"
#include "app/core/RunAndRecord.h"
#include "app/core/UmlApp.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "forms/documents/TypeListOrder.h"
#include "model/UmlAttType.h"
#include "model/UmlAttTypeList.h"

namespace {

const char* const kCommandFailed = "コマンドの実行に失敗しました";

// Commits what the property editor holds in an open cell editor.
void EndPropertyInput() {
  // Without a main window services object there is no property editor to commit, so the call does
  // nothing.
  if (g_MainWindowServices) g_MainWindowServices->EndPropertyInput();
}

}  // namespace

TfrmChildTypeList::TfrmChildTypeList(Classes::TComponent* Owner, const TUML::CPrjDataNameID& id)
    : CDgmInfo(Owner, TUML::CPrjDataID(id, TUML::g_UmlAttTypeListClassName)) {
  // As the VCL names the second and later instances of a designed form.
  AnsiString name = "frmChildTypeList";
  // FindComponent decides which name is free. With "frmChildTypeList" and "frmChildTypeList_1"
  // taken, n reaches 2 and the form becomes "frmChildTypeList_2". Without an owner the plain name
  // stays.
  for (int n = 1; Owner && Owner->FindComponent(name); ++n)
    name = AnsiString("frmChildTypeList_") + Sysutils::IntToStr(n);
  SetName(name);
  SetCaption("タイプ用ウィンドウ");
  GetFont()->SetName("ＭＳ Ｐゴシック");
  GetFont()->SetHeight(-12);
  SetClientWidth(478);
  SetClientHeight(364);
  GetConstraints()->SetMinWidth(384);
  GetConstraints()->SetMinHeight(280);
  // The order counts: BuildActions makes the actions and the image list that the menus and
  // controls refer to, and SetMenu needs the menu that BuildMenus creates.
  BuildActions();
  BuildMenus();
  BuildControls();
  SetMenu(mamTypeList);
  OnCreate = [this](System::TObject* sender) { FormCreate(sender); };
  OnClose = [this](System::TObject* sender, Forms::TCloseAction& action) { FormClose(sender, action); };
  SetFormStyle(Forms::fsMDIChild);
  SetWindowState(Forms::wsMaximized);

  ZEL_GUARD_BEGIN("TfrmChildTypeList::TfrmChildTypeList")
  m_iSortColumn = 0;
  m_bSortDescending = false;
  // Replaces the designed caption: project "Shop" with list "Types" gives "Shop:Types".
  SetCaption(_prjDataID.GetProjectName() + ":" + _prjDataID.GetDataName());
  lsvTypeList->AlphaSort();
  ZEL_HANDLER_GUARD_END()
}

// The rows go while the window is whole.
TfrmChildTypeList::~TfrmChildTypeList() { BeforeDestruction(); }

// Leaves out the data type held in _prjDataID, because the application's lookups take project and
// list name alone. It is built anew on each call.
TUML::CPrjDataNameID TfrmChildTypeList::TypeListID() const {
  return TUML::CPrjDataNameID(_prjDataID.GetProjectName(), _prjDataID.GetDataName());
}

void TfrmChildTypeList::FormCreate(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildTypeList::FormCreate")
  LoadData(true);
  ZEL_HANDLER_GUARD_END()
}

// caFree destroys the form once it has closed, so a pointer to it must not be used after that.
void TfrmChildTypeList::FormClose(System::TObject* Sender, Forms::TCloseAction& Action) {
  ZEL_GUARD_BEGIN("TfrmChildTypeList::FormClose")
  Action = Forms::caFree;
  ZEL_HANDLER_GUARD_END()
}

// The rows are sorted once, after the last: the order is the one a sort
// after every row would leave.
bool TfrmChildTypeList::LoadData(bool atCreation) {
  // Expects an empty table: rows are appended and nothing is cleared first, so a second call would
  // repeat them. The result is true even when the list does not exist.
  ZEL_GUARD_BEGIN("TfrmChildTypeList::LoadData")
  const TUML::CUmlAttTypeList* list = g_UmlApp->AttTypeList(TypeListID());
  if (!list) return true;
  std::deque<AnsiString> names;
  list->_types.GetNameList(names);
  {
    // The inner block ends the redraw controller's life before the sort that follows.
    zel::bcb::CRedrawController<Comctrls::TListItems*> redraw(lsvTypeList->GetItems(), false);
    // The cast gives null for a name that is not found or an entry of another class, and such an
    // entry gets no row.
    for (const AnsiString& typeName : names)
      if (const auto* type = dynamic_cast<const TUML::CUmlAttType*>(list->_types.Find(typeName)))
        SetRowTexts(lsvTypeList->GetItems()->Add(), *type);
  }
  lsvTypeList->AlphaSort();
  ZEL_HANDLER_GUARD_END()
  return true;
}

// Fixes the column layout: the caption is column 0, sub-item 0 is column 1 and sub-item 1 is
// column 2. lsvTypeListCompare relies on it. The sub-items are cleared first, so refreshing a row
// leaves two of them and not four.
void TfrmChildTypeList::SetRowTexts(Comctrls::TListItem* item, const TUML::CUmlAttType& type) {
  item->SetCaption(type.GetName());
  Classes::TStrings* texts = item->GetSubItems();
  texts->Clear();
  texts->Add(type._impName);
  texts->Add(type._comment);
}

// Does not look for an existing row of the same name; UpdateTypeItem does that before it comes
// here.
void TfrmChildTypeList::AddTypeItem(const TUML::CUmlAttType* type) {
  if (!type) return;
  SetRowTexts(lsvTypeList->GetItems()->Add(), *type);
  lsvTypeList->AlphaSort();
}

void TfrmChildTypeList::UpdateTypeItem(const TUML::CUmlAttType* type) {
  if (!type) return;
  const int row = FindTypeItem(type->GetName());
  if (row < 0) {
    AddTypeItem(type);
    return;
  }
  // The row number holds only until the sort below, which may move the row.
  SetRowTexts(lsvTypeList->GetItems()->GetItem(row), *type);
  lsvTypeList->AlphaSort();
}

int TfrmChildTypeList::FindTypeItem(const AnsiString& typeName) const {
  const Comctrls::TListItems* items = lsvTypeList->GetItems();
  for (int row = 0; row < items->GetCount(); ++row)
    if (items->GetItem(row)->GetCaption() == typeName) return row;
  return -1;
}

int TfrmChildTypeList::TypeRowCount() { return lsvTypeList->GetItems()->GetCount(); }

AnsiString TfrmChildTypeList::TypeRowCaption(int row) { return lsvTypeList->GetItems()->GetItem(row)->GetCaption(); }

bool TfrmChildTypeList::TypeRowSelected(int row) { return lsvTypeList->GetItems()->GetItem(row)->GetSelected(); }

// The rows below move up by one, so a caller that deletes several by number has to go from the
// bottom up.
void TfrmChildTypeList::DeleteTypeRow(int row) { lsvTypeList->GetItems()->Delete(row); }

void TfrmChildTypeList::AlphaSortTypeRows() { lsvTypeList->AlphaSort(); }

// A name with blanks around it could not be found again under the name the
// list stores: the blanks go before anything looks at it.
void TfrmChildTypeList::actAddOrUpdateUpdate(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildTypeList::actAddOrUpdateUpdate")
  actAddOrUpdate->SetEnabled(!Trim(edtTypeName->GetText()).IsEmpty());
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildTypeList::actAddOrUpdateExecute(System::TObject* Sender) {
  // An edit still open in the property editor is committed first, so the stored type read below
  // for the undo step already includes it.
  ZEL_GUARD_BEGIN("TfrmChildTypeList::actAddOrUpdateExecute")
  EndPropertyInput();
  const TUML::CPrjDataNameID id = TypeListID();
  const AnsiString typeName = Trim(edtTypeName->GetText());
  if (typeName.IsEmpty()) return;
  // This lookup chooses the undo: a type found here is to be overwritten and its old values
  // restored, while null means the name is new and undo deletes it.
  const TUML::CUmlAttType* stored = g_UmlApp->AttType(id, typeName);

  TUML::CUmlAttType type;
  type.SetName(typeName);
  type._impName = edtImpTypeName->GetText();
  type._comment = edtComment->GetText();

  TUML::CAppCommandAddAttType forward;
  forward.m_sPrjName = _prjDataID.GetProjectName();
  forward.m_sDgmName = _prjDataID.GetDataName();
  forward.m_sDgmType = _prjDataID.GetDataType();
  forward.m_AttType = type;
  if (stored) {
    TUML::CAppCommandAddAttType inverse = forward;
    // The old values are copied before RunAndRecord, because the forward command changes the type
    // that stored points to.
    inverse.m_AttType = *stored;
    TUML::RunAndRecord(g_UmlApp->UndoRedoList(), inverse, forward);
  } else {
    TUML::CAppCommandDeleteAttType inverse;
    inverse.m_sPrjName = forward.m_sPrjName;
    inverse.m_sDgmName = forward.m_sDgmName;
    inverse.m_sDgmType = forward.m_sDgmType;
    // Undoing an add needs just the name: after adding "Money", the inverse is a delete command
    // holding "Money" as its single entry 0.
    inverse.InsertToUMLObjList(typeName, 0);
    TUML::RunAndRecord(g_UmlApp->UndoRedoList(), inverse, forward);
  }
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildTypeList::actDeleteUpdate(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildTypeList::actDeleteUpdate")
  actDelete->SetEnabled(lsvTypeList->GetSelCount() > 0);
  ZEL_HANDLER_GUARD_END()
}

// Collects the selected rows into one delete command, with an inverse that adds each type back at
// its old place. The rows themselves are not touched here; they follow while the command runs.
void TfrmChildTypeList::actDeleteExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildTypeList::actDeleteExecute")
  EndPropertyInput();
  const TUML::CPrjDataNameID id = TypeListID();
  TUML::CAppCommandDeleteAttType forward;
  forward.m_sPrjName = _prjDataID.GetProjectName();
  forward.m_sDgmName = _prjDataID.GetDataName();
  forward.m_sDgmType = _prjDataID.GetDataType();
  const TUML::CUmlAttTypeList* list = g_UmlApp->AttTypeList(id);
  std::deque<AnsiString> order;
  if (list) list->_types.GetNameList(order);
  // Each type with its place in the list, so that undo puts it back there.
  std::vector<std::pair<int, const TUML::CUmlAttType*>> restored;
  const Comctrls::TListItems* items = lsvTypeList->GetItems();
  for (int row = 0; row < items->GetCount(); ++row) {
    const Comctrls::TListItem* item = items->GetItem(row);
    if (!item->GetSelected()) continue;
    const AnsiString caption = item->GetCaption();
    const TUML::CUmlAttType* type = g_UmlApp->AttType(id, caption);
    // Nothing has been executed yet, so giving up here leaves the list and the undo steps as they
    // were.
    if (!type) {
      zel::PutLogEntry(__FILE__, __LINE__, "TfrmChildTypeList::actDeleteExecute",
                       "属性値の取得に失敗しました。(PrjName=%s, DgmName=%s, AttType=%s)",
                       _prjDataID.GetProjectName().c_str(), _prjDataID.GetDataName().c_str(), caption.c_str());
      Dialogs::ShowMessage("属性値の取得に失敗しました。");
      return;
    }
    forward.InsertToUMLObjList(caption, static_cast<int>(forward.m_UMLObjList.size()));
    // The place comes from the list's own order, not from the table's sorting. A name absent from
    // that order gets the place after the last.
    const int place = static_cast<int>(std::find(order.begin(), order.end(), caption) - order.begin());
    restored.emplace_back(place, type);
  }
  // Undo has to insert from the lowest place up. With A, B, C, D in the list and D and B deleted,
  // B goes back to 1 and then D to 3; D first would find only two entries before it.
  std::stable_sort(restored.begin(), restored.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  TUML::CAppCommandListAttType inverse;
  // Built before the delete runs, while the collected pointers still refer to types in the list.
  for (const auto& [place, type] : restored) inverse.AppendAddAttType(id, *type, place);
  // A delete that stops part way gives back what it took, and leaves no step.
  if (!forward.Execute()) {
    inverse.Execute();
    Dialogs::ShowMessage(kCommandFailed);
    return;
  }
  // The delete has already run above, by hand, so that a failure could be rolled back; here the
  // pair is only recorded.
  g_UmlApp->UndoRedoList().AddCommand(inverse, forward);
  ZEL_HANDLER_GUARD_END()
}

// Copies the one selected type into the edit fields. Executing actAddOrUpdate then updates that
// type, or adds another if the name was changed. With several rows selected there is no single
// source, so the fields stay.
void TfrmChildTypeList::lsvTypeListDblClick(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildTypeList::lsvTypeListDblClick")
  if (lsvTypeList->GetSelCount() != 1) return;
  const TUML::CUmlAttTypeList* list = g_UmlApp->AttTypeList(TypeListID());
  if (!list) return;
  const auto* type =
      dynamic_cast<const TUML::CUmlAttType*>(list->_types.Find(lsvTypeList->GetSelected()->GetCaption()));
  if (!type) return;
  edtTypeName->SetText(type->GetName());
  edtImpTypeName->SetText(type->_impName);
  edtComment->SetText(type->_comment);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildTypeList::lsvTypeListCompare(System::TObject* Sender, Comctrls::TListItem* Item1,
                                           Comctrls::TListItem* Item2, int Data, int& Compare) {
  const auto text = [this](const Comctrls::TListItem* item) {
    if (m_iSortColumn == 0) return item->GetCaption();
    const Classes::TStrings* texts = item->GetSubItems();
    const int index = m_iSortColumn - 1;
    // A row can be compared after its caption is set but before its sub-items are, as the list
    // sorts on caption changes too. A missing text counts as empty.
    return index < texts->GetCount() ? texts->Get(index) : AnsiString();
  };
  Compare = TUML::CompareTypeTexts(text(Item1), text(Item2));
  if (m_bSortDescending) Compare = -Compare;
}

void TfrmChildTypeList::lsvTypeListColumnClick(System::TObject* Sender, Comctrls::TListColumn* Column) {
  ZEL_GUARD_BEGIN("TfrmChildTypeList::lsvTypeListColumnClick")
  const int column = Column->GetIndex();
  // Columns 0 to 2 are the ones SetRowTexts fills; the check also keeps the cast to signed char in
  // range.
  if (column < 0 || column > 2) {
    Dialogs::ShowMessage("内部エラー：不明な列をクリックしました");
    return;
  }
  // From the initial state, a click on column 1 sorts it ascending, a second click descending, and
  // a click on column 0 returns to ascending.
  if (column == m_iSortColumn) {
    m_bSortDescending = !m_bSortDescending;
  } else {
    m_iSortColumn = static_cast<signed char>(column);
    m_bSortDescending = false;
  }
  lsvTypeList->AlphaSort();
  ZEL_HANDLER_GUARD_END()
}

TfrmChildTypeList* CreateChildTypeList(Classes::TComponent* Owner, const TUML::CPrjDataNameID& id) {
  auto* form = new TfrmChildTypeList(Owner, id);
  // Designed visible: the window shows itself, and loads, once it is built.
  form->Show();
  return form;
}
