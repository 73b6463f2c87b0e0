/*
 * Shows a string grid whose cells can also be icons, check boxes, combo boxes, colours or long
 * texts. The cell's text is the one store for all of them: a type, set per cell or per column,
 * decides how that text is drawn and which editor Click opens on it. An editor that closes with a
 * changed value passes it through the change query, where a handler may replace it, then stores
 * the result and reports the change. The combo editors share one pair of cell coordinates, so the
 * open one must be closed before another cell is taken. Between BeginUpdate and EndUpdate nothing
 * is redrawn and no editor opens.
 */
#include "ui/property/ZelGrid.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>

#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

#include "Dialogs.h"
#include "SysUtils.h"
#include "base/log/LogEntry.h"
#include "ui/docking/FrmMemoWnd.h"
#include "ui/docking/ZelColorComboBox.h"
#include "ui/property/ZelGridButton.h"
#include "ui/property/ZelGridColorComboBox.h"
#include "ui/property/ZelGridComboBox.h"
#include "ui/property/ZelGridComboBoxInput.h"
#include "ui/property/ZelGridInplaceEdit.h"

namespace {

// Used to centre the check box bitmaps; their own size is not asked, so bitmaps of another size
// would sit off centre.
constexpr int kCheckBoxSize = 14;

std::unique_ptr<TBitmap> ResourceBitmap(const char* name) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->LoadFromResourceName(0, name);
  return bitmap;
}

}  // namespace

TZelGrid::TZelGrid(TComponent* AOwner)
    : TStringGrid(AOwner),
      m_pCheckedBitmap(ResourceBitmap("CHECKBOX_CHECKED")),
      m_pUncheckedBitmap(ResourceBitmap("CHECKBOX_UNCHECKED")),
      m_pGrayedBitmap(ResourceBitmap("CHECKBOX_GRAYED")) {
  // The grid is passed to each editor as its owner. Their parent is not set here: OpenFrame and
  // ShowMemoWndButton do that when an editor is first shown.
  m_pComboBox = new TZelGridComboBox(this);
  m_pComboBox->SetVisible(false);
  m_pComboBox->SetStyle(csDropDownList);
  m_pComboBox->OnDropDown = [this](TObject* sender) { OnComboBoxDropDown(sender); };
  // A top of minus its own height keeps the box just above the client area until OpenFrame places
  // it on a cell.
  m_pComboBox->SetTop(-m_pComboBox->GetHeight());

  m_pComboBoxInput = new TZelGridComboBoxInput(this);
  m_pComboBoxInput->SetVisible(false);
  m_pComboBoxInput->SetStyle(csDropDown);
  m_pComboBoxInput->OnClick = [this](TObject* sender) { ComboBoxInputClickEvent(sender); };
  m_pComboBoxInput->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) {
    OnComboBoxInputKeyDownEvent(sender, key, shift);
  };
  m_pComboBoxInput->OnKeyUp = [this](TObject* sender, Word& key, TShiftState shift) {
    OnComboBoxInputKeyUpEvent(sender, key, shift);
  };
  m_pComboBoxInput->OnChange = [this](TObject* sender) { OnComboBoxInputChangeEvent(sender); };
  m_pComboBoxInput->OnDropDown = [this](TObject* sender) { OnComboBoxDropDown(sender); };
  m_pComboBoxInput->SetTop(-m_pComboBoxInput->GetHeight());

  m_pColorComboBox = new TZelGridColorComboBox(this);
  m_pColorComboBox->SetVisible(false);
  m_pColorComboBox->SetTop(-m_pColorComboBox->GetHeight());

  m_pButton = new TZelGridButton(this);
  m_pButton->SetVisible(false);
  m_pButton->SetCaption("...");
  m_pButton->OnClick = [this](TObject* sender) { ButtonClickEvent(sender); };
}

TZelGrid::~TZelGrid() {
  // The editors call back into the grid while they go: end them while it is whole.
  BeforeDestruction();
}

std::int64_t TZelGrid::CellKey(int iCol, int iRow) {
  // The row fills the high 32 bits and the column the low ones: column 3 in row 2 gives 2 *
  // 4294967296 + 3 = 8589934595. Both pass through an unsigned 32-bit type first, as a negative
  // column would otherwise spread its sign over the row's half.
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::uint32_t>(iRow)) << 32 |
                                   static_cast<std::uint32_t>(iCol));
}

TZelGrid::ECellType TZelGrid::GetCellType(int iCol, int iRow) const {
  // A cell's own entry wins over the type of its column; with neither, the cell is ctText.
  const auto it = m_CellTypes.find(CellKey(iCol, iRow));
  return it != m_CellTypes.end() ? it->second : GetColType(iCol);
}

void TZelGrid::SetCellType(int iCol, int iRow, ECellType type) {
  // ctText is not stored: it removes the cell's own entry, and the cell then takes the type of its
  // column again.
  if (type == ctText)
    m_CellTypes.erase(CellKey(iCol, iRow));
  else
    m_CellTypes[CellKey(iCol, iRow)] = type;
}

TZelGrid::ECellType TZelGrid::GetColType(int iCol) const {
  const auto it = m_ColTypes.find(iCol);
  return it != m_ColTypes.end() ? it->second : ctText;
}

void TZelGrid::SetColType(int iCol, ECellType type) {
  if (type == ctText)
    m_ColTypes.erase(iCol);
  else
    m_ColTypes[iCol] = type;
}

TStringList* TZelGrid::GetCellComboBoxItemList(int iCol, int iRow, int type) {
  // Two sets of lists are kept: type 1 picks the second, any other number the first. For
  // ctComboBoxInput cells, ShowComboBoxInput reads the captions from type 0 and the values from
  // type 1.
  auto& lists = m_CellLists[type == 1 ? 1 : 0];
  auto it = lists.find(CellKey(iCol, iRow));
  if (it == lists.end()) {
    const ECellType colType = GetColType(iCol);
    // A cell without its own list borrows the column's if the column is of the combo kind that
    // goes with the requested type. Otherwise an empty list is created for the cell.
    if ((type == 0 && colType == ctComboBox) || (type == 1 && colType == ctComboBoxInput))
      return GetColComboBoxItemList(iCol, type);
    it = lists.emplace(CellKey(iCol, iRow), std::make_unique<TStringList>()).first;
  }
  TStringList* list = it->second.get();
  // The handler may refill the list at each request, so its contents can differ from one call to
  // the next. The grid owns the list; the pointer ends when the matching setter is called with
  // null for this cell.
  if (OnQueryComboBoxItemList) OnQueryComboBoxItemList(this, iCol, iRow, list, type);
  return list;
}

void TZelGrid::SetCellComboBoxItemList(int iCol, int iRow, int type, TStringList* list) {
  auto& lists = m_CellLists[type == 1 ? 1 : 0];
  // Null drops the cell's list. Otherwise the grid fills a list of its own from the given one,
  // which stays with the caller.
  if (!list) {
    lists.erase(CellKey(iCol, iRow));
    return;
  }
  auto& own = lists[CellKey(iCol, iRow)];
  if (!own) own = std::make_unique<TStringList>();
  own->Assign(list);
}

TStringList* TZelGrid::GetColComboBoxItemList(int iCol, int type) {
  auto& own = m_ColLists[type == 1 ? 1 : 0][iCol];
  if (!own) own = std::make_unique<TStringList>();
  if (OnQueryComboBoxItemList) OnQueryComboBoxItemList(this, iCol, GetRow(), own.get(), type);
  return own.get();
}

void TZelGrid::SetColComboBoxItemList(int iCol, int type, TStringList* list) {
  auto& lists = m_ColLists[type == 1 ? 1 : 0];
  if (!list) {
    lists.erase(iCol);
    return;
  }
  auto& own = lists[iCol];
  if (!own) own = std::make_unique<TStringList>();
  own->Assign(list);
}

void TZelGrid::CheckType(int iCol, int iRow, ECellType type, const char* failure) const {
  // The typed accessors call this first, so that a text written for one kind of cell is not read
  // as another. The failure is a logic_error, as asking the wrong cell is a mistake of the caller.
  if (GetCellType(iCol, iRow) != type) throw std::logic_error(failure);
}

int TZelGrid::GetComboBoxIndex(int iCol, int iRow) const {
  CheckType(iCol, iRow, ctComboBox, "no combo box cell");
  const AnsiString text = GetCells(iCol, iRow);
  // An empty cell means no selection. A text that is no number throws EConvertError here, unlike
  // in IndexOrNone, which drawing uses.
  return text.IsEmpty() ? -1 : StrToInt(text);
}

void TZelGrid::SetComboBoxIndex(int iCol, int iRow, int index) {
  CheckType(iCol, iRow, ctComboBox, "no combo box cell");
  SetCells(iCol, iRow, IntToStr(index));
}

int TZelGrid::GetIconIndex(int iCol, int iRow) const {
  CheckType(iCol, iRow, ctIcon, "no image cell");
  const AnsiString text = GetCells(iCol, iRow);
  return text.IsEmpty() ? -1 : StrToInt(text);
}

void TZelGrid::SetIconIndex(int iCol, int iRow, int index) {
  CheckType(iCol, iRow, ctIcon, "no image cell");
  SetCells(iCol, iRow, IntToStr(index));
}

TColor TZelGrid::GetColorComboBox(int iCol, int iRow) const {
  CheckType(iCol, iRow, ctColorComboBox, "no color ComboBox");
  const AnsiString text = GetCells(iCol, iRow);
  // An empty cell counts as white.
  return text.IsEmpty() ? TColor(0xFFFFFF) : TZelColorComboBox::ConvertFrom(text);
}

void TZelGrid::SetColorComboBox(int iCol, int iRow, TColor color) {
  CheckType(iCol, iRow, ctColorComboBox, "no color ComboBox");
  SetCells(iCol, iRow, TZelColorComboBox::ConvertFrom(color));
}

int TZelGrid::IndexOrNone(int iCol, int iRow) const {
  // Drawing and display texts must survive a text that is no number.
  try {
    const AnsiString text = GetCells(iCol, iRow);
    return text.IsEmpty() ? -1 : StrToInt(text);
  } catch (const EConvertError&) {
    return -1;
  }
}

AnsiString TZelGrid::GetDisplayText(int iCol, int iRow) {
  switch (GetCellType(iCol, iRow)) {
    case ctIcon:
    case ctCheckBox:
    case ctCheckBox3State:
      return AnsiString();
    case ctComboBox: {
      TStringList* items = GetCellComboBoxItemList(iCol, iRow, 0);
      const int index = IndexOrNone(iCol, iRow);
      // The index may come from an older or longer list, so it is checked against the current
      // items; outside them the cell shows nothing.
      return index >= 0 && index < items->GetCount() ? items->GetStrings(index) : AnsiString();
    }
    default:
      return GetCells(iCol, iRow);
  }
}

void TZelGrid::GetCheckBoxValue(int iCol, int iRow, AnsiString values[3]) {
  const ECellType type = GetCellType(iCol, iRow);
  if (type != ctCheckBox && type != ctCheckBox3State) throw std::logic_error("no CheckBox");
  if (OnCheckBoxQuery) {
    // Cleared first, so a text the handler leaves alone is empty and not undefined by what the
    // caller passed in. The array is indexed by ECheckBoxStatus.
    values[0] = values[1] = values[2] = AnsiString();
    OnCheckBoxQuery(this, iCol, iRow, values[0], values[1], values[2]);
  } else {
    values[0] = "0";
    values[1] = "1";
    values[2] = "2";
  }
}

TZelGrid::ECheckBoxStatus TZelGrid::GetCheckBoxStatus(int iCol, int iRow) {
  AnsiString values[3];
  GetCheckBoxValue(iCol, iRow, values);
  return GetCheckBoxStatus(iCol, iRow, values, GetCells(iCol, iRow));
}

TZelGrid::ECheckBoxStatus TZelGrid::GetCheckBoxStatus(int, int, const AnsiString values[3],
                                                       const AnsiString& text) const {
  // The order matters when a handler gives two states the same text: checked wins, then unchecked.
  // A text that matches none of the three reads as checked.
  if (text == values[cbsChecked]) return cbsChecked;
  if (text == values[cbsUnchecked]) return cbsUnchecked;
  if (text == values[cbsGrayed]) return cbsGrayed;
  return cbsChecked;
}

AnsiString TZelGrid::GetCheckBoxStatus(int, int, const AnsiString values[3], ECheckBoxStatus status) const {
  return values[status <= cbsGrayed ? status : cbsChecked];
}

void TZelGrid::SetCheckBoxStatus(int iCol, int iRow, ECheckBoxStatus status) {
  AnsiString values[3];
  GetCheckBoxValue(iCol, iRow, values);
  SetCells(iCol, iRow, GetCheckBoxStatus(iCol, iRow, values, status));
}

void TZelGrid::ChangeCheckBoxStatus(int iCol, int iRow) {
  AnsiString values[3];
  GetCheckBoxValue(iCol, iRow, values);
  const ECheckBoxStatus status = GetCheckBoxStatus(iCol, iRow, values, GetCells(iCol, iRow));
  ECheckBoxStatus next = cbsChecked;
  // Two-state boxes go from checked to unchecked and back; three-state ones go from checked to
  // unchecked to grayed and back to checked.
  if (status == cbsChecked)
    next = cbsUnchecked;
  else if (status == cbsUnchecked && GetCellType(iCol, iRow) == ctCheckBox3State)
    next = cbsGrayed;
  AnsiString sAfter = GetCheckBoxStatus(iCol, iRow, values, next);
  DoCellDataChangeQuery(iCol, iRow, GetCells(iCol, iRow), sAfter);
  // What the handler made of sAfter is turned into a status and back into its text, so the cell
  // ends up with one of the three texts whatever the handler wrote. An unknown text is stored as
  // the checked one.
  SetCheckBoxStatus(iCol, iRow, GetCheckBoxStatus(iCol, iRow, values, sAfter));
  if (OnChangeCellText) OnChangeCellText(this, iCol, iRow);
}

bool TZelGrid::CanEdit(int iCol, int iRow) {
  bool bFlag = true;
  // Fixed cells are not put to the handler and give true; without a handler, so do the others.
  if (iCol >= GetFixedCols() && iRow >= GetFixedRows() && OnCanEdit) OnCanEdit(this, iCol, iRow, bFlag);
  return bFlag;
}

void TZelGrid::DoCellDataChangeQuery(int iCol, int iRow, const AnsiString& sBefore, AnsiString& sAfter) {
  // sAfter goes by reference: the handler may replace it, and callers must store what comes back,
  // not what they passed in.
  if (OnCellDataChangQuery) OnCellDataChangQuery(this, iCol, iRow, sBefore, sAfter);
}

void TZelGrid::ChangeCellText(TObject*, int iCol, int iRow) {
  if (OnChangeCellText) OnChangeCellText(this, iCol, iRow);
}

void TZelGrid::CellDataChangeQueryEvent(TObject*, int iCol, int iRow, AnsiString sBefore, AnsiString& sAfter) {
  DoCellDataChangeQuery(iCol, iRow, sBefore, sAfter);
}

TInplaceEdit* TZelGrid::CreateEditor() {
  // The in-place edit reports through the grid's own events, so a handler attached to the grid
  // hears of typed text in the same way as of combo and check box changes.
  auto* editor = new TZelGridInplaceEdit(this);
  editor->OnChangeCellText = [this](TObject* sender, int iCol, int iRow) { ChangeCellText(sender, iCol, iRow); };
  editor->OnCellDataChangeQuery = [this](TObject* sender, int iCol, int iRow, AnsiString sBefore,
                                         AnsiString& sAfter) {
    CellDataChangeQueryEvent(sender, iCol, iRow, sBefore, sAfter);
  };
  return editor;
}

void TZelGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
  const TRect client = GetClientRect();
  // Cells wholly outside the client area are left before any text is measured or handler asked.
  if (ARect.Right < client.Left || ARect.Left > client.Right || ARect.Bottom < client.Top ||
      ARect.Top > client.Bottom)
    return;
  // The font's height plus two, as the cells were laid out for; a face whose
  // lines are taller than its height (the CJK faces here) gets room for them.
  const int h = std::max(std::abs(GetFont()->GetHeight()), GetCanvas()->TextHeight("あ")) + 2;
  // ARect was worked out for the old row height, so nothing is drawn into it once the height
  // changes. At the next call the heights agree and drawing goes on; were h to differ from call to
  // call, no cell would get drawn.
  if (h != GetDefaultRowHeight()) {
    SetDefaultRowHeight(h);
    return;
  }
  const ECellType type = GetCellType(ACol, ARow);
  // These kinds show their text as it is, and header rows do so whatever type their column has.
  // Looks makes the same exception for fixed rows; the two must agree.
  if (type == ctText || type == ctMemo || type == ctComboBoxInput || ARow < GetFixedRows()) {
    TStringGrid::DrawCell(ACol, ARow, ARect, AState);
    return;
  }
  TCanvas* canvas = GetCanvas();
  switch (type) {
    case ctIcon: {
      const int index = IndexOrNone(ACol, ARow);
      // Without a picture to show, the case ends before FillRect and this method paints nothing in
      // the cell.
      if (!m_IconImageList || index < 0 || index >= m_IconImageList->GetCount()) break;
      canvas->FillRect(ARect);
      TBitmap bitmap;
      m_IconImageList->GetBitmap(index, &bitmap);
      // Centred by half of the room left over: a 16 pixel bitmap in a 40 pixel column starts 12
      // pixels in. A bitmap larger than the cell gets a negative offset and reaches over its
      // edges.
      canvas->Draw(ARect.Left + (GetColWidths(ACol) - bitmap.GetWidth()) / 2,
                   ARect.Top + (GetRowHeights(ARow) - bitmap.GetHeight()) / 2, &bitmap);
      break;
    }
    case ctComboBox:
      canvas->FillRect(ARect);
      if (IndexOrNone(ACol, ARow) >= 0)
        canvas->TextRect(ARect, ARect.Left + 2,
                         ARect.Top + (GetRowHeights(ARow) - std::abs(canvas->GetFont()->GetHeight())) / 2 + 1,
                         GetDisplayText(ACol, ARow));
      break;
    case ctColorComboBox:
      canvas->GetBrush()->SetColor(GetColorComboBox(ACol, ARow));
      canvas->FillRect(ARect);
      break;
    case ctCheckBox:
    case ctCheckBox3State: {
      canvas->FillRect(ARect);
      const ECheckBoxStatus status = GetCheckBoxStatus(ACol, ARow);
      TBitmap* bitmap = status == cbsUnchecked ? m_pUncheckedBitmap.get()
                        : status == cbsGrayed  ? m_pGrayedBitmap.get()
                                               : m_pCheckedBitmap.get();
      canvas->Draw(ARect.Left + (GetColWidths(ACol) - kCheckBoxSize) / 2,
                   ARect.Top + (GetRowHeights(ARow) - kCheckBoxSize) / 2, bitmap);
      break;
    }
    default:
      break;
  }
}

// m_bSelectable is false from MouseDown until MouseUp or DoExit, so moving the mouse with the
// button held does not select other cells.
bool TZelGrid::SelectCell(int ACol, int ARow) { return m_bSelectable && TStringGrid::SelectCell(ACol, ARow); }

void TZelGrid::Click() {
  try {
    // A refill moves the current cell as no user does: the focus stays where
    // the user has it (a diagram, a list) and no editor opens.
    const bool refilling = m_iUpdateCount > 0;
    if (!refilling && CanFocus()) SetFocus();
    TStringGrid::Click();
    TGridOptions options = GetOptions();
    // The grid's own text editor is allowed cell by cell: goEditing is set for text cells the
    // handler permits and taken away for the rest, which have their own editors or none.
    if (GetCellType(GetCol(), GetRow()) == ctText && CanEdit(GetCol(), GetRow()))
      options << Grids::goEditing;
    else
      options >> Grids::goEditing;
    SetOptions(options);
    // The editors of the cell just left are closed with their input committed before a new one
    // opens. They write to m_iEditCol and m_iEditRow, which opening the next editor overwrites.
    HideComboBox(true);
    HideColorComboBox(true);
    HideComboBoxInput(true);
    HideMemoWndButton();
    if (refilling) return;
    switch (GetCellType(GetCol(), GetRow())) {
      case ctComboBox: ShowComboBox(GetCol(), GetRow()); break;
      case ctColorComboBox: ShowColorComboBox(GetCol(), GetRow()); break;
      case ctComboBoxInput: ShowComboBoxInput(GetCol(), GetRow()); break;
      case ctMemo: ShowMemoWndButton(GetCol(), GetRow()); break;
      default: break;
    }
  } catch (std::exception& e) {
    ShowMessage(e.what());
  } catch (...) {
    ShowMessage("TZelGrid::Click 未知の例外発生");
  }
}

void TZelGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  int ACol = -1;
  int ARow = -1;
  MouseToCell(X, Y, ACol, ARow);
  // A press on a fixed cell or beside the cells leaves the current cell where it is. MouseToCell
  // reports places without a cell by numbers outside these ranges.
  if (ACol >= GetFixedCols() && ARow >= GetFixedRows() && ACol < GetColCount() && ARow < GetRowCount()) {
    SetCol(ACol);
    SetRow(ARow);
  }
  // Cleared after the move above, as SelectCell refuses any cell from here on.
  m_bSelectable = false;
  // Handlers run by the inherited MouseDown may destroy the grid. The token tells so without
  // touching the object, and no member may be used before it is checked.
  const auto life = LifeToken();
  TStringGrid::MouseDown(Button, Shift, X, Y);
  if (life.expired()) return;
  const ECellType type = GetCellType(ACol, ARow);
  if (type == ctCheckBox || type == ctCheckBox3State) ChangeCheckBoxStatus(GetCol(), GetRow());
}

void TZelGrid::PlaceEditors() {
  // An editor that is already visible on the same cell takes the early branch of its Show method:
  // it is moved to the cell's present place, with its contents kept and nothing committed.
  if (m_pComboBox->GetVisible()) ShowComboBox(m_iEditCol, m_iEditRow);
  if (m_pColorComboBox->GetVisible()) ShowColorComboBox(m_iEditCol, m_iEditRow);
  if (m_pComboBoxInput->GetVisible()) ShowComboBoxInput(m_iEditCol, m_iEditRow);
  if (m_pButton->GetVisible()) {
    ShowMemoWndButton(m_iButtonCol, m_iButtonRow);
    Invalidate();
  }
}

void TZelGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TStringGrid::MouseUp(Button, Shift, X, Y);
  m_bSelectable = true;
  PlaceEditors();
}

void TZelGrid::DoExit() {
  // A modal box that came up during a press keeps the release from the grid.
  m_bSelectable = true;
  TStringGrid::DoExit();
}

void TZelGrid::TopLeftChanged() {
  TStringGrid::TopLeftChanged();
  const bool any = m_pComboBox->GetVisible() || m_pColorComboBox->GetVisible() || m_pComboBoxInput->GetVisible() ||
                   m_pButton->GetVisible();
  PlaceEditors();
  if (any) Invalidate();
}

void TZelGrid::KeyUp(Word& Key, TShiftState Shift) {
  TStringGrid::KeyUp(Key, Shift);
  // Key was passed to the inherited KeyUp by reference, so a handler that sets it to 0 also keeps
  // the space bar from changing the check box.
  if (Key != VK_SPACE) return;
  const ECellType type = GetCellType(GetCol(), GetRow());
  if (type == ctCheckBox || type == ctCheckBox3State) ChangeCheckBoxStatus(GetCol(), GetRow());
}

void TZelGrid::ColWidthsChanged() {
  TStringGrid::ColWidthsChanged();
  if (OnColWidthChanged) OnColWidthChanged(this);
}

void TZelGrid::CMVisibleChanged(TMessage& Message) {
  if (OnCMVisibleChanged) OnCMVisibleChanged(this, Message);
  TStringGrid::CMVisibleChanged(Message);
}

// Key is a copy here: a handler that sets it to 0 does not change the caller's key.
void TZelGrid::HandKeyDown(Word Key, TShiftState Shift) { KeyDown(Key, Shift); }

void TZelGrid::HandKeyUp(Word Key, TShiftState Shift) { KeyUp(Key, Shift); }

void TZelGrid::ShowMemoWndButton(int iCol, int iRow) {
  TRect r = CellRect(iCol, iRow);
  // In a cell wider than high, the button becomes a square at the right end: a cell from 0 to 100
  // that is 20 high gets a button from 80 to 100, and the text stays visible beside it.
  if (r.Height() < r.Width()) r.Left = r.Right - r.Height();
  // Already shown on this cell: the button is moved without asking the handler again or taking the
  // focus.
  if (m_pButton->GetVisible() && m_iButtonCol == iCol && m_iButtonRow == iRow) {
    m_pButton->SetBounds(r.Left, r.Top, r.Width(), m_pButton->GetHeight());
    return;
  }
  bool bFlag = true;
  if (OnShowMemoWnd) OnShowMemoWnd(this, iCol, iRow, bFlag);
  if (!bFlag) return;
  m_pButton->SetParent(this);
  // The button keeps its cell apart from m_iEditCol and m_iEditRow; a later click on it opens the
  // memo window for this cell.
  m_iButtonCol = iCol;
  m_iButtonRow = iRow;
  m_pButton->SetVisible(true);
  m_pButton->SetBoundsRect(r);
  if (m_pButton->CanFocus()) m_pButton->SetFocus();
}

void TZelGrid::HideMemoWndButton() {
  if (m_pButton->GetVisible()) m_pButton->SetVisible(false);
}

void TZelGrid::ButtonClickEvent(TObject*) { ShowMemoWnd(m_iButtonCol, m_iButtonRow); }

void TZelGrid::ShowMemoWnd(int iCol, int iRow) {
  try {
    auto* wnd = new TfrmMemoWnd(this);
    wnd->memText->SetText(GetCells(iCol, iRow));
    // The grid may be destroyed while the modal window runs. The window has the grid as its owner
    // and goes with it, so after that neither may be touched, not even to release the window.
    const auto life = LifeToken();
    const TModalResult result = wnd->ShowModal();
    if (life.expired()) return;
    if (result == mrOk) {
      AnsiString sAfter = wnd->memText->GetText();
      DoCellDataChangeQuery(iCol, iRow, GetCells(iCol, iRow), sAfter);
      SetCells(iCol, iRow, sAfter);
      if (OnChangeCellText) OnChangeCellText(this, iCol, iRow);
    }
    // Release rather than delete: the form is freed once its pending events are done.
    wnd->Release();
  } catch (std::exception& e) {
    ShowMessage(e.what());
  } catch (...) {
    ShowMessage("TZelGrid::ShowMemoWnd で未知の例外発生");
  }
  if (CanFocus()) SetFocus();
}

void TZelGrid::EndInput() {
  HideComboBox(true);
  HideColorComboBox(true);
  HideComboBoxInput(true);
  HideMemoWndButton();
  // The text editor commits as it hides: through the focus moving to the
  // grid, or, without the focus, as it is hidden.
  SetEditorMode(false);
}

TWinControl* TZelGrid::CurrentInputControl() {
  // The colour box and the memo button are not reported: with one of them open and no text editor,
  // the result is null.
  if (GetEditorMode()) return GetInplaceEditor();
  if (m_pComboBox->GetVisible()) return m_pComboBox;
  if (m_pComboBoxInput->GetVisible()) return m_pComboBoxInput;
  return nullptr;
}

void TZelGrid::BeginUpdate() {
  // Calls may nest; the outermost one turns redrawing off. Click reads the same counter to leave
  // focus and editors alone during a refill.
  if (m_iUpdateCount == 0) SetRedraw(false);
  ++m_iUpdateCount;
}

// The grid is invalidated by comparison: the paint asked for here finds
// the cells that look different from its last paint and redraws those.
// The bars stay as they are.
void TZelGrid::EndUpdate() {
  // The count does not go below zero. In a nest, the calls before the last one return at the next
  // line, and redrawing starts again with the last.
  if (m_iUpdateCount > 0) --m_iUpdateCount;
  if (m_iUpdateCount > 0) return;
  SetRedraw(true);
  if (QWidget* widget = Widget()) widget->update(0, 0, GetClientWidth(), GetClientHeight());
}

bool TZelGrid::WidgetEvent(QWidget* widget, QEvent* event) {
  // While redrawing is off the grid shows as it was.
  if (event->type() == QEvent::Paint && GetRedraw()) {
    // Cells the program draws itself cannot be compared.
    if (OnDrawCell) m_Shown.Forget();
    const TRect whole(0, 0, GetWidth(), GetHeight());
    // The changed cells are added to the area to be painted before the inherited handler deals
    // with this same event, so they appear in this paint and not a later one.
    for (const TRect& r : m_Shown.Take(Frame(), whole, Looks())) InvalidateForPaint(r);
  }
  return TStringGrid::WidgetEvent(widget, event);
}

std::string TZelGrid::Frame() const {
  const TFont* font = GetFont();
  const TGridOptions options = GetOptions();
  // Gathers what affects the look of the whole grid, not of one cell: client size, colours, font
  // and grid lines. A new setting of that sort belongs in here, since the entries made by Looks do
  // not hold it.
  std::string frame = std::to_string(GetClientWidth()) + ' ' + std::to_string(GetClientHeight()) + ' ' +
                      std::to_string(static_cast<int>(GetColor())) + ' ' + font->GetName().c_str() + ' ' +
                      std::to_string(font->GetHeight()) + ' ' + std::to_string(static_cast<int>(font->GetColor()));
  // Eight characters of 0 or 1 close the text, four for the font style and four for the lines.
  // Font colour 0 in plain style with all lines shown ends in "000001111".
  for (TFontStyle style : {fsBold, fsItalic, fsUnderline, fsStrikeOut})
    frame += font->GetStyle().Contains(style) ? '1' : '0';
  for (Grids::TGridOption line :
       {Grids::goFixedVertLine, Grids::goFixedHorzLine, Grids::goVertLine, Grids::goHorzLine})
    frame += options.Contains(line) ? '1' : '0';
  return frame;
}

TZelGridShown::TLooks TZelGrid::Looks() {
  TZelGridShown::TLooks looks;
  const TRect client = GetClientRect();
  const TGridRect selection = GetSelection();
  const int line = GetGridLineWidth();
  for (int row = 0; row < GetRowCount(); ++row) {
    // Rows scrolled off between the fixed rows and the top row are skipped; the fixed ones are
    // always looked at.
    if (row >= GetFixedRows() && row < GetTopRow()) continue;
    for (int col = 0; col < GetColCount(); ++col) {
      const TRect r = CellRect(col, row);
      if (r.Width() <= 0 || r.Height() <= 0) continue;
      const bool fixed = col < GetFixedCols() || row < GetFixedRows();
      const bool current = col == GetCol() && row == GetRow();
      TZelGridShown::TLook& look = looks.emplace_back();
      look.row = row;
      look.col = col;
      // The rectangle takes in the grid line to the right and below, so redrawing the cell also
      // renews its lines.
      look.rect = TRect(r.Left, r.Top, r.Right + line, r.Bottom + line);
      // Bit 1 marks a fixed cell, 2 a selected one that is neither fixed nor current, 4 the
      // current one. In a selection of three ordinary cells the current one has 4 and the other
      // two have 2, so moving the current cell within it changes the state of both cells
      // concerned.
      look.state = (fixed ? 1 : 0) | (!fixed && selection.Contains(col, row) && !current ? 2 : 0) | (current ? 4 : 0);
      const ECellType type = row < GetFixedRows() ? ctText : GetCellType(col, row);
      look.kind = type;
      // The content must hold whatever DrawCell makes visible for the type. If a cell kind starts
      // to draw something more, it has to be added here too, or its change goes unseen by the
      // comparison.
      switch (type) {
        case ctIcon: look.content = std::to_string(IndexOrNone(col, row)); break;
        case ctComboBox:
          // Without a valid index DrawCell writes no text, and the content stays empty to match.
          if (IndexOrNone(col, row) >= 0) look.content = GetDisplayText(col, row).c_str();
          break;
        case ctColorComboBox: look.content = std::to_string(static_cast<int>(GetColorComboBox(col, row))); break;
        case ctCheckBox:
        case ctCheckBox3State: look.content = std::to_string(static_cast<int>(GetCheckBoxStatus(col, row))); break;
        default: look.content = GetCells(col, row).c_str(); break;
      }
      // This cell reaches the right edge of the client area, so the columns after it are out of
      // sight.
      if (r.Right >= client.Right) break;
    }
  }
  return looks;
}

namespace {

// The combo frame: true when the editor is to be filled, false when it was
// only moved or stays closed.
template <class TEditor>
bool OpenFrame(TZelGrid& grid, TEditor* editor, int iCol, int iRow, int& editCol, int& editRow,
               const std::function<void(bool)>& hide, const TZelGridFlagEvent& query) {
  const TRect r = grid.CellRect(iCol, iRow);
  // Same cell and already open: the editor follows the cell and keeps its contents. PlaceEditors
  // relies on this branch after scrolling and mouse release.
  if (editor->GetVisible() && editCol == iCol && editRow == iRow) {
    editor->SetBounds(r.Left, r.Top, r.Width(), editor->GetHeight());
    return false;
  }
  // Commits what the editor still holds for its former cell. This has to come before editCol and
  // editRow are set, or the old input would be written into the new cell.
  hide(true);
  bool bFlag = true;
  // The handler can refuse the editor for this cell; by then the former input is already
  // committed.
  if (query) query(&grid, iCol, iRow, bFlag);
  if (!bFlag) return false;
  if (!editor->GetParent()) editor->SetParent(&grid);
  editCol = iCol;
  editRow = iRow;
  editor->Clear();
  editor->SetVisible(true);
  editor->SetBounds(r.Left, r.Top, r.Width(), 200);
  return true;
}

// The drop-down list as wide as the widest item, never narrower than the box.
void FitDroppedWidth(TZelGrid& grid, TComboBox* editor) {
  int widest = 0;
  TCanvas* canvas = grid.GetCanvas();
  // Widths are measured with the canvas font, so it is first set to the grid's own.
  canvas->GetFont()->Assign(grid.GetFont());
  for (int i = 0; i < editor->GetItems()->GetCount(); ++i)
    widest = std::max(widest, canvas->TextWidth(editor->GetItems()->GetStrings(i)));
  // With items 40 and 120 wide and a box of 80 the list gets 120; with no items it gets 80.
  editor->SetDroppedWidth(std::max(widest, editor->GetWidth()));
}

}  // namespace

void TZelGrid::ShowComboBox(int iCol, int iRow) {
  if (!OpenFrame(*this, m_pComboBox, iCol, iRow, m_iEditCol, m_iEditRow, [this](bool c) { HideComboBox(c); },
                 OnShowComboBox))
    return;
  // The items come before the index below, which refers to a place among them.
  m_pComboBox->GetItems()->Assign(GetCellComboBoxItemList(iCol, iRow, 0));
  FitDroppedWidth(*this, m_pComboBox);
  // A text that is no number selects nothing, as it shows nothing.
  m_pComboBox->SetItemIndex(IndexOrNone(iCol, iRow));
  if (m_pComboBox->CanFocus()) m_pComboBox->SetFocus();
}

void TZelGrid::HideComboBox(bool commit) {
  if (!m_pComboBox->GetVisible()) return;
  // Hidden before anything is written: a handler that leads back here finds the box closed and
  // returns at once, so the input is not committed twice.
  m_pComboBox->SetVisible(false);
  if (m_pComboBox->GetCancel()) return;
  // An unchanged choice is not written and raises no event, so merely clicking through the cells
  // reports no changes.
  if (!commit || m_pComboBox->GetItemIndex() == IndexOrNone(m_iEditCol, m_iEditRow)) return;
  AnsiString sAfter = IntToStr(m_pComboBox->GetItemIndex());
  DoCellDataChangeQuery(m_iEditCol, m_iEditRow, GetCells(m_iEditCol, m_iEditRow), sAfter);
  int index = -1;
  try {
    // The handler may have replaced the index by any text. One that is no number is stored as -1,
    // no selection.
    index = StrToInt(sAfter);
  } catch (const EConvertError&) {
    index = -1;
  }
  SetComboBoxIndex(m_iEditCol, m_iEditRow, index);
  if (OnChangeCellText) OnChangeCellText(this, m_iEditCol, m_iEditRow);
}

void TZelGrid::ShowColorComboBox(int iCol, int iRow) {
  // Shares the cell coordinates and the OnShowComboBox question with the other two combo editors.
  if (!OpenFrame(*this, m_pColorComboBox, iCol, iRow, m_iEditCol, m_iEditRow,
                 [this](bool c) { HideColorComboBox(c); }, OnShowComboBox))
    return;
  m_pColorComboBox->GetItems()->Assign(GetCellComboBoxItemList(iCol, iRow, 0));
  m_pColorComboBox->SetSelectedColor(GetColorComboBox(iCol, iRow));
  if (m_pColorComboBox->CanFocus()) m_pColorComboBox->SetFocus();
}

void TZelGrid::HideColorComboBox(bool commit) {
  if (!m_pColorComboBox->GetVisible()) return;
  m_pColorComboBox->SetVisible(false);
  // Nothing chosen (the cell's colour was no item): nothing to write, and
  // EndInput before the next command must not fail.
  if (m_pColorComboBox->GetCancel() || !commit || m_pColorComboBox->GetItemIndex() == -1) return;
  const TColor selected = m_pColorComboBox->GetSelectedColor();
  // Compared as colours, not as texts, so another spelling of the same colour in the cell does not
  // count as a change.
  if (selected == GetColorComboBox(m_iEditCol, m_iEditRow)) return;
  AnsiString sAfter = TZelColorComboBox::ConvertFrom(selected);
  DoCellDataChangeQuery(m_iEditCol, m_iEditRow, GetCells(m_iEditCol, m_iEditRow), sAfter);
  // The handler's text is read as a colour and written back from it, so the cell gets the spelling
  // that ConvertFrom produces.
  SetColorComboBox(m_iEditCol, m_iEditRow, TZelColorComboBox::ConvertFrom(sAfter));
  if (OnChangeCellText) OnChangeCellText(this, m_iEditCol, m_iEditRow);
}

void TZelGrid::ShowComboBoxInput(int iCol, int iRow) {
  if (!OpenFrame(*this, m_pComboBoxInput, iCol, iRow, m_iEditCol, m_iEditRow,
                 [this](bool c) { HideComboBoxInput(c); }, OnShowComboBox))
    return;
  TStringList* captions = GetCellComboBoxItemList(m_iEditCol, m_iEditRow, 0);
  TStringList* values = GetCellComboBoxItemList(m_iEditCol, m_iEditRow, 1);
  TStrings* items = m_pComboBoxInput->GetItems();
  // Captions and values belong together by position. Caption "Red" with value "1" becomes the item
  // "Red ( 1 )", and an empty caption leaves "1" alone. The items must keep the order of the
  // values, as ComboBoxInputClickEvent uses an item's position to find its value. Lists of
  // different lengths cannot be paired, and the values are shown by themselves.
  if (captions->GetCount() == values->GetCount()) {
    for (int i = 0; i < values->GetCount(); ++i)
      items->Add(captions->GetStrings(i).IsEmpty()
                     ? values->GetStrings(i)
                     : captions->GetStrings(i) + AnsiString(" ( ") + values->GetStrings(i) + AnsiString(" )"));
  } else {
    items->Assign(values);
  }
  FitDroppedWidth(*this, m_pComboBoxInput);
  if (m_pComboBoxInput->CanFocus()) m_pComboBoxInput->SetFocus();
  m_pComboBoxInput->SetText(GetCells(iCol, iRow));
  const int index = items->IndexOf(m_pComboBoxInput->GetText());
  if (index == -1)
    zel::PutLogEntry(__FILE__, __LINE__, "TZelGrid::ShowComboBoxInput",
                     "#### ERROR #### idx==-1 コンボボックスの中にTextがありません");
  m_pComboBoxInput->SetItemIndex(index);
  // Choosing an item can change the text in the box, so the cell's own text is put back before it
  // is selected for overtyping.
  m_pComboBoxInput->SetText(GetCells(iCol, iRow));
  m_pComboBoxInput->SelectAll();
}

void TZelGrid::HideComboBoxInput(bool commit) {
  if (!m_pComboBoxInput->GetVisible()) return;
  m_pComboBoxInput->SetVisible(false);
  if (m_pComboBoxInput->GetCancel() || !commit) return;
  // The text itself is compared and stored, so the user may also enter something that is not in
  // the list.
  if (m_pComboBoxInput->GetText() == GetCells(m_iEditCol, m_iEditRow)) return;
  AnsiString sAfter = m_pComboBoxInput->GetText();
  DoCellDataChangeQuery(m_iEditCol, m_iEditRow, GetCells(m_iEditCol, m_iEditRow), sAfter);
  SetCells(m_iEditCol, m_iEditRow, sAfter);
  if (OnChangeCellText) OnChangeCellText(this, m_iEditCol, m_iEditRow);
}

void TZelGrid::ComboBoxInputClickEvent(TObject* Sender) {
  auto* editor = dynamic_cast<TZelGridComboBoxInput*>(Sender);
  if (!editor) return;
  // Turns a chosen item into its plain value: "Red ( 1 )" is found by its text, and the value at
  // the same position, "1", takes its place in the box. A text that is not among the items is
  // logged and left as typed.
  const int idx = editor->GetItems()->IndexOf(editor->GetText());
  if (idx == -1) {
    zel::PutLogEntry(__FILE__, __LINE__, "TZelGrid::ComboBoxInputClickEvent",
                     "### ERROR ### リスト内にデータが存在しません(data=%s)(%d,%d)", editor->GetText().c_str(),
                     m_iEditCol, m_iEditRow);
    return;
  }
  TStringList* values = GetCellComboBoxItemList(m_iEditCol, m_iEditRow, 1);
  // The values were asked for again just now, and a handler may have given fewer than when the
  // items were made; the text then stays.
  if (idx < values->GetCount()) editor->SetText(values->GetStrings(idx));
}

void TZelGrid::OnComboBoxInputKeyDownEvent(TObject*, Word& Key, TShiftState Shift) {
  // With a modifier key held or the list dropped down, the keys are left to the combo box.
  if (Shift.Contains(ssShift) || Shift.Contains(ssAlt) || Shift.Contains(ssCtrl) ||
      m_pComboBoxInput->GetDroppedDown())
    return;
  switch (Key) {
    case VK_UP:
      // Up stops at row 1 and does not enter row 0: from row 2 it goes to 1, from row 1 nowhere.
      if (m_iEditRow - 1 > 0) {
        // The target row is taken before the focus moves, as handlers run by that may change
        // m_iEditRow.
        const int row = m_iEditRow - 1;
        if (CanFocus()) SetFocus();
        SetRow(row);
      }
      // The key is used up even at the first row, so the combo box does not step through its items
      // instead.
      Key = 0;
      break;
    case VK_DOWN:
      if (m_iEditRow < GetRowCount() - 1) {
        const int row = m_iEditRow + 1;
        if (CanFocus()) SetFocus();
        SetRow(row);
      }
      Key = 0;
      break;
    case VK_PRIOR:
    case VK_NEXT:
      // Paging is done by the grid, which gets a press and a release in one go, as the real
      // release goes to the combo box.
      HandKeyDown(Key, Shift);
      HandKeyUp(Key, Shift);
      break;
    case VK_RETURN:
      m_pComboBoxInput->EndInput();
      if (CanFocus()) SetFocus();
      break;
    case VK_ESCAPE:
      m_pComboBoxInput->CancelInput();
      if (CanFocus()) SetFocus();
      break;
    default:
      break;
  }
}

void TZelGrid::OnComboBoxInputKeyUpEvent(TObject*, Word& Key, TShiftState Shift) {
  if (Shift.Contains(ssShift) || Shift.Contains(ssAlt) || Shift.Contains(ssCtrl) ||
      m_pComboBoxInput->GetDroppedDown())
    return;
  // The press was used up in the key-down handler, so its release is kept from the combo box as
  // well.
  if (Key == VK_UP || Key == VK_DOWN) Key = 0;
}

void TZelGrid::OnComboBoxInputChangeEvent(TObject* Sender) {
  // A change of the text takes the same path as a click on an item. The box passes itself as the
  // sender, since the click handler does nothing for any other type.
  if (m_pComboBoxInput->OnClick) m_pComboBoxInput->OnClick(m_pComboBoxInput);
}

void TZelGrid::OnComboBoxDropDown(TObject*) {}
