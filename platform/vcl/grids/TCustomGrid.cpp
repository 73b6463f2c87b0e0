/*
 * Lays out, scrolls, paints and edits a table of cells. CellStart and CellAt turn the running
 * starts of the two axes into client pixels and back, leaving out what is scrolled away behind the
 * fixed cells; painting, hit-testing and placing the editor rest on them. Changes of size, count
 * or scroll position go through UpdateScrollBars, which keeps m_TopRow and m_LeftCol in range and
 * sets the bars. Keys, presses on a cell and the Col and Row setters meet in MoveCurrent, which
 * closes the editor while m_Col and m_Row still name the cell it belongs to.
 */
#include "grids/TCustomGrid.h"

#include <QtWidgets/QWidget>

#include <algorithm>

#include "controls/VirtualKeys.h"
#include "graphics/TBrush.h"
#include "grids/GridScrollBars.h"
#include "graphics/TFont.h"
#include "graphics/TPen.h"
#include "grids/TInplaceEdit.h"

namespace Grids {

namespace {

// Pixels either side of a column border where a press starts sizing.
constexpr int kSizingSlack = 3;
// Rows the wheel scrolls a notch, and a notch.
constexpr int kWheelRows = 3;
constexpr int kWheelNotch = 120;

// The room the fixed cells take, before the scrolled ones.
int FixedRoom(const TGridAxis& axis, int fixed) { return static_cast<int>(axis.Start(fixed)); }

}  // namespace

TCustomGrid::TCustomGrid(Classes::TComponent* AOwner)
    : TCustomControl(AOwner),
      m_Bars(std::make_unique<TGridScrollBars>(
          Widget(), [this](int row) { SetTopRow(row); }, [this](int col) { SetLeftCol(col); })) {
  m_Cols.Resize(5, m_DefaultColWidth);
  m_Rows.Resize(5, m_DefaultRowHeight);
  m_Options << goFixedVertLine << goFixedHorzLine << goVertLine << goHorzLine;
  SetColor(Graphics::clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 320, 120);
}

TCustomGrid::~TCustomGrid() = default;

// At least one column stays, and at least one that is not fixed: a count of 1 leaves no fixed
// column. The axis and m_FixedCols change before MoveCurrent, which checks its target against
// both. A m_LeftCol past the new end is pulled back by UpdateScrollBars.
void TCustomGrid::SetColCount(int count) {
  count = std::max(count, 1);
  m_Cols.Resize(count, m_DefaultColWidth);
  m_FixedCols = std::min(m_FixedCols, count - 1);
  if (m_Col >= count) MoveCurrent(count - 1, m_Row);
  UpdateScrollBars();
  Invalidate();
}

void TCustomGrid::SetRowCount(int count) {
  count = std::max(count, 1);
  m_Rows.Resize(count, m_DefaultRowHeight);
  m_FixedRows = std::min(m_FixedRows, count - 1);
  if (m_Row >= count) MoveCurrent(m_Col, count - 1);
  UpdateScrollBars();
  Invalidate();
}

// Scrolls back to the first column that is not fixed, so that m_LeftCol does not fall below
// m_FixedCols. The last column cannot be fixed.
void TCustomGrid::SetFixedCols(int count) {
  m_FixedCols = std::clamp(count, 0, GetColCount() - 1);
  m_LeftCol = m_FixedCols;
  if (m_Col < m_FixedCols) MoveCurrent(m_FixedCols, m_Row);
  UpdateScrollBars();
  Invalidate();
}

void TCustomGrid::SetFixedRows(int count) {
  m_FixedRows = std::clamp(count, 0, GetRowCount() - 1);
  m_TopRow = m_FixedRows;
  if (m_Row < m_FixedRows) MoveCurrent(m_Col, m_FixedRows);
  UpdateScrollBars();
  Invalidate();
}

int TCustomGrid::GetColWidths(int ACol) const { return m_Cols.Size(ACol); }

void TCustomGrid::SetColWidths(int ACol, int width) {
  if (ACol < 0 || ACol >= GetColCount() || m_Cols.Size(ACol) == width) return;
  m_Cols.SetSize(ACol, width);
  // The bars come first, since they may change m_LeftCol, from which PlaceEditor's rectangle is
  // worked out. The repaint comes with ColWidthsChanged, whose base version invalidates.
  UpdateScrollBars();
  PlaceEditor();
  ColWidthsChanged();
}

int TCustomGrid::GetRowHeights(int ARow) const { return m_Rows.Size(ARow); }

void TCustomGrid::SetRowHeights(int ARow, int height) {
  if (ARow < 0 || ARow >= GetRowCount() || m_Rows.Size(ARow) == height) return;
  m_Rows.SetSize(ARow, height);
  UpdateScrollBars();
  PlaceEditor();
  RowHeightsChanged();
}

void TCustomGrid::SetDefaultColWidth(int width) {
  m_DefaultColWidth = width;
  m_Cols.Fill(width);
  UpdateScrollBars();
  PlaceEditor();
  ColWidthsChanged();
}

void TCustomGrid::SetDefaultRowHeight(int height) {
  m_DefaultRowHeight = height;
  m_Rows.Fill(height);
  UpdateScrollBars();
  PlaceEditor();
  RowHeightsChanged();
}

void TCustomGrid::SetLeftCol(int ACol) {
  // The bounds are in order for the clamp: MaxLeftCol searches from m_FixedCols upwards and so
  // does not return less.
  ACol = std::clamp(ACol, m_FixedCols, MaxLeftCol());
  if (ACol == m_LeftCol) return;
  m_LeftCol = ACol;
  TopLeftChanged();
}

void TCustomGrid::SetTopRow(int ARow) {
  ARow = std::clamp(ARow, m_FixedRows, MaxTopRow());
  if (ARow == m_TopRow) return;
  m_TopRow = ARow;
  TopLeftChanged();
}

void TCustomGrid::PlaceEditor() {
  if (m_Editor && m_EditorShowing) m_Editor->SetBoundsRect(CellRect(m_Col, m_Row));
}

// UpdateScrollBars calls this again when it has to pull the position back; by then m_TopRow and
// m_LeftCol are within their limits. The editor is placed after that, at the final position.
void TCustomGrid::TopLeftChanged() {
  UpdateScrollBars();
  PlaceEditor();
  Invalidate();
  if (OnTopLeftChanged) OnTopLeftChanged(this);
}

void TCustomGrid::SetScrollBars(Stdctrls::TScrollStyle scrollBars) {
  if (scrollBars == m_ScrollBars) return;
  m_ScrollBars = scrollBars;
  UpdateScrollBars();
  Invalidate();
}

int TCustomGrid::GetClientWidth() const {
  return TCustomControl::GetClientWidth() - (m_VerticalBar ? m_Bars->Extent() : 0);
}

int TCustomGrid::GetClientHeight() const {
  return TCustomControl::GetClientHeight() - (m_HorizontalBar ? m_Bars->Extent() : 0);
}

// The first that still shows the last one whole.
int TCustomGrid::MaxTopRow() const {
  return FirstShowing(m_Rows, FixedRoom(m_Rows, m_FixedRows), m_FixedRows, GetRowCount() - 1, GetClientHeight());
}

int TCustomGrid::MaxLeftCol() const {
  return FirstShowing(m_Cols, FixedRoom(m_Cols, m_FixedCols), m_FixedCols, GetColCount() - 1, GetClientWidth());
}

void TCustomGrid::UpdateScrollBars() {
  const bool vertical = m_ScrollBars == Stdctrls::ssVertical || m_ScrollBars == Stdctrls::ssBoth;
  const bool horizontal = m_ScrollBars == Stdctrls::ssHorizontal || m_ScrollBars == Stdctrls::ssBoth;
  // A bar takes room from the other direction: look twice.
  for (int pass = 0; pass < 2; ++pass) {
    // MaxTopRow measures with the height left by m_HorizontalBar, and MaxLeftCol with the width
    // left by m_VerticalBar. Take both bars off, five columns of 65 with their lines in 320
    // pixels, and five rows of 25 in 130. The first pass finds that the rows fit and the columns
    // do not. With a bar of 17 pixels below, 113 remain for the rows, and the second pass turns
    // the vertical bar on too.
    m_VerticalBar = vertical && MaxTopRow() > m_FixedRows;
    m_HorizontalBar = horizontal && MaxLeftCol() > m_FixedCols;
  }
  // Fewer or smaller cells, or more room, leave none empty after the last
  // ones: the view comes back to fill it.
  const int maxTop = MaxTopRow();
  const int maxLeft = MaxLeftCol();
  const bool moved = m_TopRow > maxTop || m_LeftCol > maxLeft;
  m_TopRow = std::min(m_TopRow, maxTop);
  m_LeftCol = std::min(m_LeftCol, maxLeft);
  // The ranges count rows and columns, not pixels. VisibleRows counts from m_TopRow, so it is
  // asked only after that has been pulled back.
  TGridScrollBars::TRange rows{m_VerticalBar, m_FixedRows, maxTop, VisibleRows(), m_TopRow};
  TGridScrollBars::TRange cols{m_HorizontalBar, m_FixedCols, maxLeft, 1, m_LeftCol};
  // The bars are placed in the grid's whole size, because GetClientWidth and GetClientHeight
  // already leave their room out.
  m_Bars->Set(rows, cols, GetWidth(), GetHeight());
  if (moved) TopLeftChanged();
}

bool TCustomGrid::DoMouseWheel(Classes::TShiftState Shift, int WheelDelta, const TPoint& MousePos) {
  if (TCustomControl::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
  // A turn of less than one notch gives 0 and is reported as not handled. A delta of 240 is two
  // notches and moves the top row up by six; a negative delta moves it down.
  const int notches = WheelDelta / kWheelNotch;
  if (notches == 0) return false;
  SetTopRow(m_TopRow - notches * kWheelRows);
  return true;
}

void TCustomGrid::Resize() {
  UpdateScrollBars();
  TCustomControl::Resize();
}

// The current cell stays where it is; the next MoveCurrent that goes through sets the selection
// back to a single cell.
void TCustomGrid::SetSelection(const TGridRect& selection) {
  m_Selection = selection;
  Invalidate();
}

void TCustomGrid::SetOptions(TGridOptions options) {
  m_Options = options;
  if (!options.Contains(goEditing)) HideEditor();
  Invalidate();
}

void TCustomGrid::Invalidate() {
  if (m_Redraw) TCustomControl::Invalidate();
}

void TCustomGrid::InvalidateRect(const TRect& rect) {
  if (m_Redraw) TCustomControl::InvalidateRect(rect);
}

// With columns of 64 and a line of 1, one fixed column and first at 3, column 0 starts at 0 and
// columns 1 and 2 are out of view. Column 3 starts at 195 on the axis, less the 130 scrolled out,
// which puts it at 65, right behind the fixed one.
int TCustomGrid::CellStart(const TGridAxis& axis, int fixed, int first, int index) const {
  if (index < 0 || index >= axis.Count()) return -1;
  if (index >= fixed && index < first) return -1;
  std::int64_t at = axis.Start(index);
  // The cells scrolled out between the fixed ones and the first take no room.
  if (index >= first && first > fixed) at -= axis.Start(first) - axis.Start(fixed);
  return static_cast<int>(at);
}

// The way back from CellStart. In the same layout a point at 70 lies 5 pixels past the fixed
// column, so the axis is asked for 195 + 5 = 200, which falls on column 3.
int TCustomGrid::CellAt(const TGridAxis& axis, int fixed, int first, int at) const {
  const int count = axis.Count();
  const std::int64_t fixedEnd = axis.Start(std::min(fixed, count));
  if (at < fixedEnd) return axis.IndexAt(at);
  // Past the fixed cells the point lies as far into the cells from the first on.
  const int scrolled = std::clamp(std::max(first, fixed), 0, count);
  return axis.IndexAt(at - fixedEnd + axis.Start(scrolled));
}

// With a fixed room of 65, cells of 65, from 1, index 4 and a client of 320, the sum goes 130,
// 195, 260; one more would make 325, so the result is 2. Hidden cells have no room and are walked
// through.
int TCustomGrid::FirstShowing(const TGridAxis& axis, int fixedRoom, int from, int index, int client) const {
  int at = fixedRoom + axis.Room(index);
  if (at > client) return index;
  // From the cell back: only as many cells as fit are looked at.
  int first = index;
  while (first > from) {
    const int room = axis.Room(first - 1);
    if (at + room > client) break;
    at += room;
    --first;
  }
  return first;
}

TRect TCustomGrid::CellRect(int ACol, int ARow) const {
  const int x = CellStart(m_Cols, m_FixedCols, m_LeftCol, ACol);
  const int y = CellStart(m_Rows, m_FixedRows, m_TopRow, ARow);
  const int w = GetColWidths(ACol);
  const int h = GetRowHeights(ARow);
  // A size of -1, a hidden cell, gives an empty rectangle. A cell that starts inside the client
  // area but ends beyond it keeps its full size.
  if (x < 0 || y < 0 || w < 0 || h < 0 || x >= GetClientWidth() || y >= GetClientHeight()) return TRect();
  return TRect(x, y, x + w, y + h);
}

TGridCoord TCustomGrid::MouseCoord(int X, int Y) const {
  TGridCoord coord;
  if (X < 0 || Y < 0 || X >= GetClientWidth() || Y >= GetClientHeight()) return coord;
  coord.X = CellAt(m_Cols, m_FixedCols, m_LeftCol, X);
  coord.Y = CellAt(m_Rows, m_FixedRows, m_TopRow, Y);
  // A miss in one direction clears both, so that callers need not handle half a cell.
  if (coord.X < 0 || coord.Y < 0) coord = TGridCoord();
  return coord;
}

void TCustomGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
  const TGridCoord coord = MouseCoord(X, Y);
  ACol = coord.X;
  ARow = coord.Y;
}

void TCustomGrid::Paint() {
  Graphics::TCanvas* canvas = GetCanvas();
  const TRect client = GetClientRect();
  // Only the cells the paint redraws: a text drawn outside is shaped all the same.
  const TRect clip = canvas->GetClipRect();
  for (int row = 0; row < GetRowCount(); ++row) {
    // The rows scrolled out are passed over; below the client area no row shows.
    if (row >= m_FixedRows && row < m_TopRow) row = m_TopRow;
    if (row >= GetRowCount() || CellStart(m_Rows, m_FixedRows, m_TopRow, row) >= GetClientHeight()) break;
    for (int col = 0; col < GetColCount(); ++col) {
      const TRect r = CellRect(col, row);
      if (r.Width() <= 0 || r.Height() <= 0) continue;
      // The grid lines lie outside the cell's rectangle, so their width counts when deciding
      // whether the clip touches the cell.
      if (r.Right + m_GridLineWidth <= clip.Left || r.Left >= clip.Right || r.Bottom + m_GridLineWidth <= clip.Top ||
          r.Top >= clip.Bottom) {
        if (r.Right >= client.Right) break;
        continue;
      }
      TGridDrawState state;
      const bool fixed = col < m_FixedCols || row < m_FixedRows;
      const bool current = col == m_Col && row == m_Row;
      // Font and brush are set anew for each cell, because a selected cell changes the font's
      // colour and DrawCell may change either.
      canvas->GetFont()->Assign(GetFont());
      canvas->GetBrush()->SetStyle(Graphics::bsSolid);
      // Fixed goes before selected. The current cell is drawn in the grid's own colour even inside
      // the selection and is marked gdFocused instead of gdSelected.
      if (fixed) {
        state << gdFixed;
        canvas->GetBrush()->SetColor(Graphics::clBtnFace);
      } else if (m_Selection.Contains(col, row) && !current) {
        state << gdSelected;
        canvas->GetBrush()->SetColor(Graphics::clHighlight);
        canvas->GetFont()->SetColor(Graphics::clHighlightText);
      } else {
        canvas->GetBrush()->SetColor(GetColor());
      }
      if (current) state << gdFocused;
      DrawCell(col, row, r, state);
      // Grid lines right and below the cell.
      const bool lines = fixed ? m_Options.Contains(goFixedVertLine) : m_Options.Contains(goVertLine);
      const bool rowLines = fixed ? m_Options.Contains(goFixedHorzLine) : m_Options.Contains(goHorzLine);
      canvas->GetBrush()->SetStyle(Graphics::bsSolid);
      canvas->GetBrush()->SetColor(fixed ? Graphics::clBtnShadow : Graphics::clSilver);
      if (lines) canvas->FillRect(TRect(r.Right, r.Top, r.Right + m_GridLineWidth, r.Bottom + m_GridLineWidth));
      if (rowLines) canvas->FillRect(TRect(r.Left, r.Bottom, r.Right + m_GridLineWidth, r.Bottom + m_GridLineWidth));
      if (r.Right >= client.Right) break;
    }
  }
}

// Counts only rows that fit whole below the fixed ones: with rows of 25, one of them fixed, and a
// height of 120 that is 3. It gives at least 1, so that paging by keys moves even when no row
// fits.
int TCustomGrid::VisibleRows() const {
  int rows = 0;
  int at = FixedRoom(m_Rows, m_FixedRows);
  for (int i = m_TopRow; i < GetRowCount(); ++i) {
    at += m_Rows.Room(i);
    if (at > GetClientHeight()) break;
    ++rows;
  }
  return std::max(rows, 1);
}

// Scrolls no further than needed. A cell before the first shown one becomes the first; for a later
// one FirstShowing starts at the present position and returns it unchanged if the cell already
// fits. Fixed cells cause no scrolling in their direction. Both directions are settled before the
// single TopLeftChanged.
void TCustomGrid::ScrollIntoView(int ACol, int ARow) {
  int top = m_TopRow;
  int left = m_LeftCol;
  if (ARow >= m_FixedRows && ARow < top) top = ARow;
  if (ARow >= m_FixedRows && top < ARow)
    top = FirstShowing(m_Rows, FixedRoom(m_Rows, m_FixedRows), top, ARow, GetClientHeight());
  if (ACol >= m_FixedCols && ACol < left) left = ACol;
  if (ACol >= m_FixedCols && left < ACol)
    left = FirstShowing(m_Cols, FixedRoom(m_Cols, m_FixedCols), left, ACol, GetClientWidth());
  if (top == m_TopRow && left == m_LeftCol) return;
  m_TopRow = top;
  m_LeftCol = left;
  TopLeftChanged();
}

// A target among the fixed cells or outside the grid is ignored. A move to the cell that is
// already current is not: it closes the editor, resets the selection and calls Click like any
// other.
void TCustomGrid::MoveCurrent(int ACol, int ARow) {
  if (ACol < m_FixedCols || ARow < m_FixedRows || ACol >= GetColCount() || ARow >= GetRowCount()) return;
  if (!SelectCell(ACol, ARow)) return;
  const auto life = LifeToken();
  HideEditor();
  // Closing the editor writes to the cell and moves the focus, and what runs then may end the
  // grid; its members must not be touched after that.
  if (life.expired()) return;
  m_Col = ACol;
  m_Row = ARow;
  m_Selection = TGridRect{ACol, ARow, ACol, ARow};
  ScrollIntoView(ACol, ARow);
  Invalidate();
  Click();
  if (!life.expired() && m_Options.Contains(goAlwaysShowEditor)) ShowEditor(nullptr);
}

bool TCustomGrid::CanEditShow() const { return m_Options.Contains(goEditing); }

bool TCustomGrid::GetEditorMode() const { return m_Editor && m_EditorShowing; }

void TCustomGrid::SetEditorMode(bool on) {
  if (on)
    ShowEditor(nullptr);
  else
    HideEditor();
}

// The editor is made on first use and then kept, hidden between uses. Its text is loaded from the
// current cell each time, with m_Loading set only while the grid itself puts that text in.
void TCustomGrid::ShowEditor(const AnsiString* typed) {
  if (!CanEditShow()) return;
  if (!m_Editor) {
    m_Editor = CreateEditor();
    m_Editor->m_Grid = this;
    m_Editor->SetParent(this);
  }
  m_Editor->m_Original = GetEditText(m_Col, m_Row);
  m_Editor->m_Loading = true;
  m_Editor->SetText(m_Editor->m_Original);
  m_Editor->m_Loading = false;
  m_Editor->SetBoundsRect(CellRect(m_Col, m_Row));
  m_Editor->Show();
  m_EditorShowing = true;
  if (m_Editor->CanFocus()) m_Editor->SetFocus();
  // Typing replaces the text; F2 and Enter put the caret after it.
  if (typed) {
    m_Editor->SelectAll();
    m_Editor->SetSelText(*typed);
  } else {
    m_Editor->SetSelStart(m_Editor->GetText().Length());
  }
}

void TCustomGrid::HideEditor() {
  if (!m_Editor || !m_EditorShowing) return;
  // What the editor shows goes to its cell first, also when code wrote the
  // cell meanwhile; then the focus moves to the grid: the editor's focus-out
  // sees the cell as the user left it. The editor is on its way out from
  // here: a hide asked for while it commits (a refill) gives nothing back.
  const auto life = LifeToken();
  const AnsiString text = m_Editor->GetText();
  // Written only when it differs, so opening and closing the editor without a change does not call
  // SetEditText here.
  if (text != GetEditText(m_Col, m_Row)) SetEditText(m_Col, m_Row, text);
  // Cleared before the focus moves, so that a HideEditor reached from the focus change returns at
  // its first test.
  m_EditorShowing = false;
  if (m_Editor->Focused() && CanFocus()) SetFocus();
  if (life.expired() || !m_Editor) return;
  m_Editor->Hide();
}

void TCustomGrid::EditorTextChanged(const AnsiString& text) {
  SetEditText(m_Col, m_Row, text);
  InvalidateRect(CellRect(m_Col, m_Row));
}

// When the editor is removed from elsewhere the pointer is dropped, and the next ShowEditor makes
// a new one.
void TCustomGrid::Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation == Classes::opRemove && AComponent == m_Editor) {
    m_Editor = nullptr;
    m_EditorShowing = false;
  }
}

TInplaceEdit* TCustomGrid::CreateEditor() { return new TInplaceEdit(this); }

// Only the fixed rows take a sizing press; without fixed rows their room is 0 and no Y qualifies.
// A column 64 wide at the left edge is caught from X 61 to 67, and where two borders are in reach
// the lower column wins.
int TCustomGrid::SizingColumnAt(int X, int Y) const {
  if (!m_Options.Contains(goColSizing)) return -1;
  if (Y >= FixedRoom(m_Rows, m_FixedRows)) return -1;
  for (int col = 0; col < GetColCount(); ++col) {
    const TRect r = CellRect(col, 0);
    // Columns that are hidden or out of view have an empty rectangle and no border to catch. A
    // width of 0 is let through, since a drag can shrink a column to that.
    if (r.Width() <= 0 && GetColWidths(col) != 0) continue;
    if (std::abs(X - r.Right) <= kSizingSlack) return col;
  }
  return -1;
}

void TCustomGrid::MouseDown(Controls::TMouseButton Button, Classes::TShiftState Shift, int X, int Y) {
  if (CanFocus() && !Focused()) SetFocus();
  const auto life = LifeToken();
  if (Button == Controls::mbLeft) {
    m_SizingCol = SizingColumnAt(X, Y);
    if (m_SizingCol >= 0) {
      m_SizingStartX = X;
      m_SizingStartWidth = GetColWidths(m_SizingCol);
    } else {
      const TGridCoord cell = MouseCoord(X, Y);
      if (cell.X >= m_FixedCols && cell.Y >= m_FixedRows) {
        m_Selecting = true;
        MoveCurrent(cell.X, cell.Y);
        // The move calls Click, whose handler may end the grid; the inherited MouseDown must not
        // run then.
        if (life.expired()) return;
      }
    }
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCustomGrid::MouseMove(Classes::TShiftState Shift, int X, int Y) {
  if (m_SizingCol >= 0) {
    // Measured from where the drag began, so rounding or skipped moves do not add up: a width of
    // 64 pressed at 130 is 84 at 150. It stops at 0, because -1 would hide the column.
    SetColWidths(m_SizingCol, std::max(m_SizingStartWidth + X - m_SizingStartX, 0));
  } else if (m_Selecting && m_Options.Contains(goRangeSelect)) {
    // The block runs from the current cell to the one under the pointer, whichever way the drag
    // goes: from column 3, row 2 to column 1, row 4 it is columns 1 to 3 and rows 2 to 4.
    const TGridCoord cell = MouseCoord(X, Y);
    if (cell.X >= m_FixedCols && cell.Y >= m_FixedRows && SelectCell(cell.X, cell.Y))
      SetSelection(TGridRect{std::min(cell.X, m_Col), std::min(cell.Y, m_Row), std::max(cell.X, m_Col),
                             std::max(cell.Y, m_Row)});
  }
  TCustomControl::MouseMove(Shift, X, Y);
}

void TCustomGrid::MouseUp(Controls::TMouseButton Button, Classes::TShiftState Shift, int X, int Y) {
  m_SizingCol = -1;
  m_Selecting = false;
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

// The inherited handling comes first and may change Key, and the switch acts on what it leaves.
// Keys used here are set to 0 at the end; others go on unchanged.
void TCustomGrid::KeyDown(Controls::Word& Key, Classes::TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  const int page = VisibleRows();
  switch (Key) {
    case VK_LEFT: MoveCurrent(std::max(m_Col - 1, m_FixedCols), m_Row); break;
    case VK_RIGHT: MoveCurrent(std::min(m_Col + 1, GetColCount() - 1), m_Row); break;
    case VK_UP: MoveCurrent(m_Col, std::max(m_Row - 1, m_FixedRows)); break;
    case VK_DOWN: MoveCurrent(m_Col, std::min(m_Row + 1, GetRowCount() - 1)); break;
    case VK_PRIOR: MoveCurrent(m_Col, std::max(m_Row - page, m_FixedRows)); break;
    case VK_NEXT: MoveCurrent(m_Col, std::min(m_Row + page, GetRowCount() - 1)); break;
    case VK_F1 + 1:  // F2
    case VK_RETURN:
      if (!GetEditorMode()) ShowEditor(nullptr);
      break;
    default: return;
  }
  Key = 0;
}

void TCustomGrid::KeyPress(char& Key) {
  TCustomControl::KeyPress(Key);
  // The cast matters where char is signed: a byte from 0x80 up would be negative and be taken for
  // a control character.
  if (static_cast<unsigned char>(Key) < 0x20 || GetEditorMode() || !CanEditShow()) return;
  const char typed[2] = {Key, 0};
  const AnsiString text(typed);
  ShowEditor(&text);
  // The character is already in the editor as its new text, so it is taken from the caller.
  Key = 0;
}

}  // namespace Grids
