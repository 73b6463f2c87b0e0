/*
 * Lays a schema and its data out as grid rows and writes the user's cell edits back into the data.
 * SetDataToGrid rebuilds the rows by walking the definitions through SetOneSchemaToGrid and
 * SetOneDataToGrid, which record the definition and the data element behind each row. Grid row r
 * belongs to index r - 1 of both m_RowSchema and m_RowData; row 0 is the heading. Grid events
 * arrive with a row number, which the handlers turn into those elements to fill lists, refuse
 * input or check and store a value. The recorded pointers lead into m_DataList, so a change to its
 * elements calls for a rebuild.
 */
#include "ui/property/ZelPropertyEdit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include <QtWidgets/QWidget>

#include "Dialogs.h"
#include "Forms.h"
#include "Graphics.h"
#include "ImgList.h"
#include "SysUtils.h"
#include "dialogs/MessageBoxFlags.h"
#include "ui/docking/ZelColorComboBox.h"
#include "ui/property/PropertyText.h"
#include "ui/property/PropertyXmlNames.h"
#include "ui/property/ZelGrid.h"

using zel::proptext::ToAnsi;
using zel::proptext::ToWide;
namespace px = zel::propxml;

namespace {

constexpr int kButtonSize = 12;

// The position is the icon index: the image list is filled in this order, and SetOneDataToGrid
// shows 0 to 3 in colAdd to colDown. Reordering the names changes the pictures but not what the
// columns do.
const char* const kButtonNames[] = {"TPROPEDIT_ADD", "TPROPEDIT_DEL", "TPROPEDIT_UP", "TPROPEDIT_DOWN"};

AnsiString Att(const zx::CXmlElement* pElement, const wchar_t* name) {
  return ToAnsi(pElement->GetAttValue(name));
}

bool IsTrue(const zx::CXmlElement* pDef, const wchar_t* name) { return pDef->GetAttValue(name) == px::kTrue; }

bool IsStruct(const zx::CXmlElement* pDef) { return pDef->GetAttValue(px::kType) == px::kTypeStruct; }

// The list attributes in the order that decides a value cell, with the cell each gives.
struct TListKind {
  const wchar_t* attribute;
  TZelGrid::ECellType cellType;
};
constexpr TListKind kListKinds[] = {
    {L"FixedListName", TZelGrid::ctComboBox},        {L"SemiListName", TZelGrid::ctComboBoxInput},
    {L"ColorListName", TZelGrid::ctColorComboBox},   {L"CheckBox2StateName", TZelGrid::ctCheckBox},
    {L"CheckBox3StateName", TZelGrid::ctCheckBox3State},
};

// Gives null for cell types that take no list, such as text and memo, so callers must rule those
// out before passing the result to Att.
const wchar_t* ListAttribute(TZelGrid::ECellType cellType) {
  for (const TListKind& kind : kListKinds)
    if (kind.cellType == cellType) return kind.attribute;
  return nullptr;
}

}  // namespace

TZelPropertyEdit::TZelPropertyEdit(TComponent* AOwner) : TCustomControl(AOwner) {
  // Created without an owner, so the destructor has to delete it; the grid below is owned by this
  // control instead.
  m_pImageList = new TImageList(nullptr);
  m_pImageList->SetWidth(kButtonSize);
  m_pImageList->SetHeight(kButtonSize);
  m_pImageList->SetBkColor(clBtnFace);
  try {
    for (const char* name : kButtonNames) {
      TBitmap bitmap;
      bitmap.LoadFromResourceName(0, name);
      m_pImageList->AddMasked(&bitmap, TColor(0xFFFFFF));
    }
  } catch (const Classes::EResNotFound&) {
    // The try block encloses the whole loop, so the first picture not found ends the loading. The
    // editor is still built, with fewer icons in the list.
    ShowMessage(
        "Load Resource Error\r\n実行時パッケージにZelmo.bpiを追加してください。\r\n"
        "またはEXEにZelmo.dcrを追加してください。");
  }

  m_pGrid = new TZelGrid(this);
  m_pGrid->SetParent(this);
  m_pGrid->SetAlign(alClient);
  m_pGrid->SetColCount(colCount);
  m_pGrid->SetRowCount(2);
  m_pGrid->SetFixedCols(0);
  m_pGrid->SetFixedRows(1);
  m_pGrid->SetColor(clBtnFace);
  // A VCL font height can be negative, so the sign is dropped: -12 gives rows of 14.
  m_pGrid->SetDefaultRowHeight(std::abs(m_pGrid->GetFont()->GetHeight()) + 2);
  TGridOptions options = m_pGrid->GetOptions();
  options << Grids::goColSizing;
  options >> Grids::goRangeSelect;
  m_pGrid->SetOptions(options);

  m_pGrid->SetCells(colName, 0, "Property");
  m_pGrid->SetCells(colValue, 0, "Value");
  // The key cells stay readable while the column is out of sight; IsElementDummyRow and
  // ElementIndex parse their text.
  m_pGrid->SetColWidths(colKey, -1);
  m_pGrid->SetColWidths(colName, 60);
  m_pGrid->SetColWidths(colValue, 100);
  // The value column starts as an icon column too, as there is no property to edit yet.
  // SetDataToGrid makes it a text column, and turns it back when the list yields no rows.
  for (int c = colValue; c < colCount; ++c) m_pGrid->SetColType(c, TZelGrid::ctIcon);
  for (int c = colAdd; c < colCount; ++c) {
    m_pGrid->SetColWidths(c, 24);
    m_pGrid->SetIconIndex(c, 1, c - colAdd);
  }
  m_pGrid->SetIconImageList(m_pImageList);

  m_pGrid->OnQueryComboBoxItemList = [this](const TObject* s, int c, int r, TStringList* l, int t) {
    OnQueryComboBoxItemListEvent(s, c, r, l, t);
  };
  m_pGrid->OnCheckBoxQuery = [this](TObject* s, int c, int r, AnsiString& a, AnsiString& b, AnsiString& g) {
    OnCheckBoxQueryEvent(s, c, r, a, b, g);
  };
  m_pGrid->OnCanEdit = [this](TObject* s, int c, int r, bool& f) { OnCanEditEvent(s, c, r, f); };
  m_pGrid->OnShowComboBox = [this](TObject* s, int c, int r, bool& f) { OnShowComboBoxEvent(s, c, r, f); };
  m_pGrid->OnCellDataChangQuery = [this](TObject* s, int c, int r, AnsiString before, AnsiString& after) {
    OnCellDataChangeQueryEvent(s, c, r, before, after);
  };
  m_pGrid->OnChangeCellText = [this](TObject* s, int c, int r) { OnChangeCellTextEvent(s, c, r); };
  m_pGrid->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    OnMouseDownEvent(s, b, sh, x, y);
  };
  m_pGrid->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { OnKeyDownEvent(s, k, sh); };
  m_pGrid->OnColWidthChanged = [this](TObject* s) { OnColWidthChangedEvent(s); };
  m_pGrid->OnEnter = [this](TObject* s) { OnGridEnter(s); };
  m_pGrid->OnExit = [this](TObject* s) { OnGridExit(s); };
  // The grid takes the focus whenever the editor is given it.
  Widget()->setFocusProxy(m_pGrid->Widget());
}

TZelPropertyEdit::~TZelPropertyEdit() { delete m_pImageList; }

void TZelPropertyEdit::SetPropertyDataList(const TZelPropertyDataList& list) {
  // An open input belongs to the old list, and OnCellDataChangeQueryEvent stores through
  // m_RowData, so it has to end before the assignment makes those pointers stale.
  m_pGrid->EndInput();
  m_DataList = list;
  SetDataToGrid();
}

void TZelPropertyEdit::GetPropertyDataList(TZelPropertyDataList& list) {
  // Ended before the copy, so that a value the input still hands over is in the list the caller
  // gets.
  m_pGrid->EndInput();
  list = m_DataList;
}

void TZelPropertyEdit::UnsetPropertyDataList() { SetPropertyDataList(TZelPropertyDataList()); }

void TZelPropertyEdit::SetDataToGrid() {
  m_pGrid->BeginUpdate();
  m_pGrid->EndInput();
  const int col = m_pGrid->GetCol();
  const int row = m_pGrid->GetRow();
  const int leftCol = m_pGrid->GetLeftCol();
  const int topRow = m_pGrid->GetTopRow();

  // Types are set per cell, and a row can change its meaning in a rebuild: a former combo box may
  // become an add row, which sets no type of its own and relies on this reset.
  for (int r = 0; r < m_pGrid->GetRowCount(); ++r) m_pGrid->SetCellType(colValue, r, TZelGrid::ctText);
  m_pGrid->SetColType(colValue, TZelGrid::ctText);
  m_RowSchema.clear();
  m_RowData.clear();

  // The old rows go; new ones come with their defaults.
  m_pGrid->SetRowCount(2);
  // The next row to write. SetOneDataToGrid advances it by one for each row, so in the end it
  // equals the row count: three property rows leave it at 4.
  int counter = 1;
  for (zx::CXmlElement* pDef = m_DataList.SchemaRoot()->GetFirstChildElement(px::kDefinition); pDef;
       pDef = pDef->GetNextElement(px::kDefinition))
    SetOneSchemaToGrid(counter, pDef, m_DataList.DataRoot(), 0);

  if (counter == 1) {
    // One blank row stays under the heading. It has no entry in m_RowSchema, so HasRowEntry
    // refuses it.
    for (int c = colKey; c <= colValue; ++c) m_pGrid->SetCells(c, 1, "");
    m_pGrid->SetColType(colValue, TZelGrid::ctIcon);
  } else {
    m_pGrid->SetRowCount(counter);
  }

  // The old position is kept as far as the new rows allow: current row 6 with only 6 rows left
  // becomes 5. The column is held at 1 or more to stay off the hidden key column.
  const int lastCol = m_pGrid->GetColCount() - 1;
  const int lastRow = m_pGrid->GetRowCount() - 1;
  // The layer's Selection does not move the current cell; moving it sets the selection.
  m_pGrid->SetCol(std::min(std::max(col, 1), lastCol));
  m_pGrid->SetRow(std::min(row, lastRow));
  m_pGrid->SetLeftCol(std::min(leftCol, lastCol));
  m_pGrid->SetTopRow(std::min(topRow, lastRow));
  m_pGrid->EndUpdate();
}

// Each change of the row count lays the scroll bars out again: the count
// doubles, and SetDataToGrid trims what was not filled.
void TZelPropertyEdit::MakeRow(int row) {
  if (row < m_pGrid->GetRowCount()) return;
  // With 2 rows, a request for row 2 gives 4 and a later one for row 4 gives 8.
  m_pGrid->SetRowCount(std::max(row + 1, 2 * m_pGrid->GetRowCount()));
}

// Two entries under a maximum of 3 give the keys "Size [0]", "Size [1]" and the add row "Size []".
// A maximum of 1 gives just "Size", or "Size []" while there is no entry. The members of a
// structure entry follow directly below it, indented two more spaces, with that entry's value
// element as their data parent.
void TZelPropertyEdit::SetOneSchemaToGrid(int& counter, zx::CXmlElement* pDef, zx::CXmlElement* pDataParent,
                                          int level) {
  // Returning here also skips the members, so a hidden structure gets no rows at all while its
  // data stays in the list.
  if (pDef->GetAttValue(L"Visible") == L"false") return;
  const AnsiString name = Att(pDef, px::kName);
  AnsiString display = Att(pDef, L"Disp");
  if (display.IsEmpty()) display = name;
  const AnsiString indent(std::string(2 * level, ' ').c_str());
  const int maximum = TZelPropertyDataList::GetArrayMax(pDef);

  // A property the data lacks has no entries yet; its add row stands on the
  // data parent, and adding creates the property.
  zx::CXmlElement* pProp = m_DataList.FindPropElement(name, pDataParent);
  const int count = pProp ? pProp->GetElementCount(px::kValue) : 0;
  int pos = 0;
  for (zx::CXmlElement* pData = pProp ? pProp->GetFirstChildElement(px::kValue) : nullptr; pData;
       pData = pData->GetNextElement(px::kValue), ++pos) {
    MakeRow(counter);
    const AnsiString suffix = maximum == 1 ? AnsiString() : AnsiString(" [") + IntToStr(pos) + "]";
    m_pGrid->SetCells(colKey, counter, indent + name + suffix);
    m_pGrid->SetCells(colName, counter, indent + display + suffix);
    SetOneDataToGrid(counter, pDef, pData, count, pos);
    if (IsStruct(pDef)) {
      for (zx::CXmlElement* pMember = pDef->GetFirstChildElement(px::kDefinition); pMember;
           pMember = pMember->GetNextElement(px::kDefinition))
        SetOneSchemaToGrid(counter, pMember, pData, level + 1);
    }
  }
  if (count < maximum) {
    MakeRow(counter);
    m_pGrid->SetCells(colKey, counter, indent + name + " []");
    m_pGrid->SetCells(colName, counter, indent + display + " []");
    SetOneDataToGrid(counter, pDef, pProp ? pProp : pDataParent, count, count);
  }
}

void TZelPropertyEdit::SetOneDataToGrid(int& counter, zx::CXmlElement* pDef, zx::CXmlElement* pData, int count,
                                        int pos) {
  // Both are pushed before the early return below, so that add rows count too and the indexes keep
  // in step with the grid rows.
  m_RowSchema.push_back(pDef);
  m_RowData.push_back(pData);
  // Reads the key cell and the grid's row count, so the caller must have run MakeRow and written
  // colKey first.
  if (IsElementDummyRow(counter)) {
    m_pGrid->SetCells(colValue, counter, "");
    m_pGrid->SetIconIndex(colAdd, counter, 0);
    for (int c = colDel; c < colCount; ++c) m_pGrid->SetIconIndex(c, counter, -1);
    ++counter;
    return;
  }
  if (IsStruct(pDef)) {
    m_pGrid->SetCellType(colValue, counter, TZelGrid::ctText);
    m_pGrid->SetCells(colValue, counter, "");
  } else {
    const AnsiString value = Att(pData, px::kData);
    TZelGrid::ECellType cellType = IsTrue(pDef, px::kCrLf) ? TZelGrid::ctMemo : TZelGrid::ctText;
    AnsiString listName;
    // The first kind whose attribute is set and whose list exists wins. A name with no list behind
    // it falls through to the next kind, and in the end to the text or memo cell chosen above.
    for (const TListKind& kind : kListKinds) {
      const AnsiString candidate = Att(pDef, kind.attribute);
      if (!candidate.IsEmpty() && m_DataList.FindListElement(kind.cellType, candidate)) {
        cellType = kind.cellType;
        listName = candidate;
        break;
      }
    }
    m_pGrid->SetCellType(colValue, counter, cellType);
    // These two kinds show the value through an item, so the items go in before the index or color
    // is set below. The other kinds hold the value itself as cell text.
    if (cellType == TZelGrid::ctComboBox || cellType == TZelGrid::ctColorComboBox) {
      TStringList items;
      m_DataList.GetListItems(cellType, listName, 0, &items);
      m_pGrid->SetCellComboBoxItemList(colValue, counter, 0, &items);
    }
    if (cellType == TZelGrid::ctComboBox)
      m_pGrid->SetComboBoxIndex(colValue, counter, m_DataList.GetFixedListItemIndexByData(listName, value));
    else if (cellType == TZelGrid::ctColorComboBox)
      m_pGrid->SetColorComboBox(colValue, counter, TZelColorComboBox::ConvertFrom(value));
    else
      m_pGrid->SetCells(colValue, counter, value);
  }

  const int minimum = TZelPropertyDataList::GetArrayMin(pDef);
  const int maximum = TZelPropertyDataList::GetArrayMax(pDef);
  for (int c = colAdd; c < colCount; ++c) m_pGrid->SetIconIndex(c, counter, -1);
  // With a minimum of 1, a maximum of 3 and 2 entries, the first row shows add, delete and down,
  // the second add, delete and up. A third entry takes the add buttons away.
  if (count < maximum) m_pGrid->SetIconIndex(colAdd, counter, 0);
  if (minimum < count) m_pGrid->SetIconIndex(colDel, counter, 1);
  if (count > 0 && pos != 0) m_pGrid->SetIconIndex(colUp, counter, 2);
  if (count > 0 && pos != count - 1) m_pGrid->SetIconIndex(colDown, counter, 3);
  ++counter;
}

// Has to pass before m_RowSchema or m_RowData is indexed, since operator[] of a deque checks no
// range. False for the heading and for the blank row of an empty list.
bool TZelPropertyEdit::HasRowEntry(int iRow) const {
  return iRow >= 1 && iRow - 1 < static_cast<int>(m_RowSchema.size());
}

AnsiString TZelPropertyEdit::PropertyName(int iRow) const {
  return HasRowEntry(iRow) ? Att(m_RowSchema[iRow - 1], px::kName) : AnsiString();
}

// On an add row the attribute is read from the property element or its data parent, not from an
// entry.
zx::CXmlAttribute TZelPropertyEdit::PropertyValue(int iRow) const {
  return HasRowEntry(iRow) ? m_RowData[iRow - 1]->GetAtt(px::kData) : zx::CXmlAttribute();
}

zx::CXmlAttribute TZelPropertyEdit::PropertyAtt(int iRow, const AnsiString& attName) const {
  return HasRowEntry(iRow) ? m_RowSchema[iRow - 1]->GetAtt(ToWide(attName)) : zx::CXmlAttribute();
}

// The search starts at the holder found for this row's element rather than at the root, so that a
// property of the same name under another structure entry is not taken instead.
zx::CXmlAttribute TZelPropertyEdit::OtherPropertyValue(int iRow, const AnsiString& propName) const {
  if (!HasRowEntry(iRow)) return zx::CXmlAttribute();
  const zx::CXmlElement* pHolder = m_DataList.FindPropDataParentElement(
      static_cast<const zx::CXmlElement*>(m_RowData[iRow - 1]));
  if (!pHolder) return zx::CXmlAttribute();
  const zx::CXmlElement* pOther = m_DataList.FindPropDataElement(propName, pHolder);
  return pOther ? pOther->GetAtt(px::kData) : zx::CXmlAttribute();
}

// The heading and rows outside the grid count as add rows. The blank row of an empty list does
// not, because its key is empty, so callers that need an element ask HasRowEntry as well.
bool TZelPropertyEdit::IsElementDummyRow(int iRow) const {
  if (iRow < 1 || iRow >= m_pGrid->GetRowCount()) return true;
  return std::strstr(m_pGrid->GetCells(colKey, iRow).c_str(), " []") != nullptr;
}

int TZelPropertyEdit::ElementIndex(int iRow) const {
  if (IsElementDummyRow(iRow)) return -1;
  const AnsiString key = m_pGrid->GetCells(colKey, iRow);
  const char* bracket = std::strstr(key.c_str(), " [");
  // The key "Size [12]" gives 12, as atol stops at the closing bracket. A key without a suffix,
  // from a property limited to one entry, gives -1.
  return bracket ? static_cast<int>(std::atol(bracket + 2)) : -1;
}

int TZelPropertyEdit::GetColWidths(int iCol) const { return m_pGrid->GetColWidths(iCol); }

void TZelPropertyEdit::SetColWidths(int iCol, int width) { m_pGrid->SetColWidths(iCol, width); }

void TZelPropertyEdit::SetFocus() { m_pGrid->SetFocus(); }

void TZelPropertyEdit::SetFocus(int iRow, bool edit) {
  // The cell is chosen first because editor mode opens on the current cell.
  m_pGrid->SetCol(colValue);
  m_pGrid->SetRow(iRow);
  if (edit) m_pGrid->SetEditorMode(true);
}

void TZelPropertyEdit::OnQueryComboBoxItemListEvent(const TObject* Sender, int iCol, int iRow,
                                                    TStringList* ItemList, int type) {
  if (!HasRowEntry(iRow)) return;
  const TZelGrid::ECellType cellType = m_pGrid->GetCellType(iCol, iRow);
  const wchar_t* attribute = ListAttribute(cellType);
  // ListAttribute also answers for check boxes. The comparison relies on the enum's order to leave
  // those to OnCheckBoxQueryEvent.
  if (!attribute || cellType > TZelGrid::ctColorComboBox) return;
  m_DataList.GetListItems(cellType, Att(m_RowSchema[iRow - 1], attribute), type, ItemList);
  // Called after the schema's items are in, so the handler can change or extend them.
  if (OnQueryComboBoxItemList) OnQueryComboBoxItemList(Sender, iCol, iRow, ItemList, type);
}

void TZelPropertyEdit::OnCheckBoxQueryEvent(TObject*, int iCol, int iRow, AnsiString& checkedValue,
                                            AnsiString& uncheckedValue, AnsiString& grayedValue) {
  if (!HasRowEntry(iRow)) return;
  const TZelGrid::ECellType cellType = m_pGrid->GetCellType(iCol, iRow);
  if (cellType != TZelGrid::ctCheckBox && cellType != TZelGrid::ctCheckBox3State) return;
  TStringList items;
  m_DataList.GetListItems(cellType, Att(m_RowSchema[iRow - 1], ListAttribute(cellType)), 0, &items);
  // The three texts are taken as a set: a list with fewer than three items is ignored as a whole.
  const bool listed = items.GetCount() >= 3;
  checkedValue = listed ? items.GetStrings(0) : AnsiString("0");
  uncheckedValue = listed ? items.GetStrings(1) : AnsiString("1");
  grayedValue = listed ? items.GetStrings(2) : AnsiString("2");
}

bool TZelPropertyEdit::IsValueRow(int iRow) const {
  if (!HasRowEntry(iRow) || IsElementDummyRow(iRow)) return false;
  const zx::CXmlElement* pDef = m_RowSchema[iRow - 1];
  return !IsStruct(pDef) && !IsTrue(pDef, L"ReadOnly");
}

// Only ever clears bFlag, so a refusal already made by the grid stands.
void TZelPropertyEdit::OnCanEditEvent(TObject*, int iCol, int iRow, bool& bFlag) {
  if (iCol != colValue || !IsValueRow(iRow)) bFlag = false;
}

void TZelPropertyEdit::OnShowComboBoxEvent(TObject*, int, int iRow, bool& bFlag) {
  if (!IsValueRow(iRow)) bFlag = false;
}

void TZelPropertyEdit::OnCellDataChangeQueryEvent(TObject*, int iCol, int iRow, AnsiString sBefore,
                                                  AnsiString& sAfter) {
  // Kept because sBefore may be converted below, while a refused change must put back exactly the
  // text the cell had.
  const AnsiString shown = sBefore;
  // Add rows hold no value: a value stored there would land on the property element.
  if (!HasRowEntry(iRow) || IsElementDummyRow(iRow)) {
    sAfter = shown;
    return;
  }
  const zx::CXmlElement* pDef = m_RowSchema[iRow - 1];
  const AnsiString fixed = Att(pDef, L"FixedListName");
  const bool fixedCell = m_pGrid->GetCellType(iCol, iRow) == TZelGrid::ctComboBox;
  // A fixed list cell holds an item index, but the data holds the item's own data. The text "2"
  // becomes the data of item 2 for the check, the handler and the store, and the last line turns
  // the result back into an index for the cell.
  if (fixedCell) {
    sAfter = m_DataList.GetFixedListItemDataByIndex(fixed, std::atoi(sAfter.c_str()));
    sBefore = m_DataList.GetFixedListItemDataByIndex(fixed, std::atoi(sBefore.c_str()));
  }
  AnsiString message;
  if (!m_DataList.Validate(sAfter, pDef, message)) {
    Application->MessageBox(message, "プロパティエディタ", MB_OK);
    sAfter = shown;
    return;
  }
  // Runs after Validate and gets sAfter by reference, so what the handler leaves there is what is
  // stored. The sender is this editor, not the grid.
  if (OnCellDataChangQuery) OnCellDataChangQuery(this, iCol, iRow, sBefore, sAfter);
  m_RowData[iRow - 1]->SetAttValue(px::kData, ToWide(sAfter));
  if (fixedCell) sAfter = IntToStr(m_DataList.GetFixedListItemIndexByData(fixed, sAfter));
}

void TZelPropertyEdit::OnChangeCellTextEvent(TObject* Sender, int iCol, int iRow) {
  // An empty std::function throws when called, so an event nobody has set must be tested first.
  if (OnChangeCellText) OnChangeCellText(Sender, iCol, iRow);
}

void TZelPropertyEdit::OnMouseDownEvent(TObject* Sender, TMouseButton Button, TShiftState, int, int) {
  // The mouse position is not used: DoArrayEvent reads the current cell, which the press must
  // already have moved.
  if (Button == mbLeft) DoArrayEvent(Sender);
}

void TZelPropertyEdit::OnKeyDownEvent(TObject* Sender, Word& Key, TShiftState) {
  // In the name and value columns DoArrayEvent returns at once, so there the keys do nothing extra
  // here.
  if (Key == VK_SPACE || Key == VK_RETURN) DoArrayEvent(Sender);
}

void TZelPropertyEdit::OnColWidthChangedEvent(TObject*) {
  // Undoes a resize that uncovers the key column. The test also ends any repeat of the event,
  // since -1 no longer passes it.
  if (m_pGrid->GetColWidths(colKey) >= 0) m_pGrid->SetColWidths(colKey, -1);
}

void TZelPropertyEdit::OnGridEnter(TObject* Sender) {
  if (OnEnterPE) OnEnterPE(Sender);
}

void TZelPropertyEdit::OnGridExit(TObject* Sender) {
  if (OnExitPE) OnExitPE(Sender);
}

void TZelPropertyEdit::CMVisibleChanged(TMessage& Message) {
  // The handler sees the message before the base class acts on it.
  if (OnCMVisibleChanged) OnCMVisibleChanged(this, Message);
  TCustomControl::CMVisibleChanged(Message);
}
