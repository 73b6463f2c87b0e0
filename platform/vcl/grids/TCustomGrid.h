#pragma once
#include <memory>

#include "controls/TCustomControl.h"
#include "grids/GridAxis.h"
#include "grids/GridTypes.h"
#include "stdctrls/StdCtrlsTypes.h"

namespace Grids {

class TGridScrollBars;
class TInplaceEdit;

using TGridEditorEvent = std::function<void(System::TObject* Sender)>;

// A table of cells that paints itself: DrawCell draws each visible cell on
// Canvas, and the in-place editor is a child control over CellRect. Fixed
// rows and columns stay in view; the rest scroll by LeftCol and TopRow so
// that the current cell (Col, Row) is always shown. Every move of the
// current cell, by keys, by Col and Row or by the mouse, calls Click.
// Scroll bars, where ScrollBars allows them and there is more to see, move
// TopRow and LeftCol; so does the wheel, three rows a notch. Both leave the
// current cell where it is.
class TCustomGrid : public Controls::TCustomControl {
 public:
  explicit TCustomGrid(Classes::TComponent* AOwner);
  ~TCustomGrid() override;

  int GetColCount() const { return m_Cols.Count(); }
  void SetColCount(int count);
  int GetRowCount() const { return m_Rows.Count(); }
  void SetRowCount(int count);
  int GetFixedCols() const { return m_FixedCols; }
  void SetFixedCols(int count);
  int GetFixedRows() const { return m_FixedRows; }
  void SetFixedRows(int count);
  // -1 hides a column or row.
  int GetColWidths(int ACol) const;
  void SetColWidths(int ACol, int width);
  int GetRowHeights(int ARow) const;
  void SetRowHeights(int ARow, int height);
  int GetDefaultColWidth() const { return m_DefaultColWidth; }
  // Gives every column the width.
  void SetDefaultColWidth(int width);
  int GetDefaultRowHeight() const { return m_DefaultRowHeight; }
  // Gives every row the height.
  void SetDefaultRowHeight(int height);
  int GetGridLineWidth() const { return m_GridLineWidth; }

  int GetCol() const { return m_Col; }
  void SetCol(int ACol) { MoveCurrent(ACol, m_Row); }
  int GetRow() const { return m_Row; }
  void SetRow(int ARow) { MoveCurrent(m_Col, ARow); }
  int GetLeftCol() const { return m_LeftCol; }
  void SetLeftCol(int ACol);
  int GetTopRow() const { return m_TopRow; }
  void SetTopRow(int ARow);
  TGridRect GetSelection() const { return m_Selection; }
  void SetSelection(const TGridRect& selection);
  TGridOptions GetOptions() const { return m_Options; }
  void SetOptions(TGridOptions options);
  Stdctrls::TScrollStyle GetScrollBars() const { return m_ScrollBars; }
  void SetScrollBars(Stdctrls::TScrollStyle scrollBars);
  // Without the scroll bars shown.
  int GetClientWidth() const override;
  int GetClientHeight() const override;

  // The editor over the current cell; only with goEditing.
  bool GetEditorMode() const;
  void SetEditorMode(bool on);
  TInplaceEdit* GetInplaceEditor() const { return m_Editor; }

  // The cell's rectangle in client coordinates; empty when it is out of view.
  TRect CellRect(int ACol, int ARow) const;
  TGridCoord MouseCoord(int X, int Y) const;
  void MouseToCell(int X, int Y, int& ACol, int& ARow) const;

  // Redrawing off (false) and on again (true), for a run of changes, as
  // the window's WM_SETREDRAW: while off, changes mark nothing out of date
  // and the grid shows as it was; turned on it repaints nothing by itself.
  // Qt's own switch is not used: turned on, it repaints every child.
  void SetRedraw(bool on) { m_Redraw = on; }
  bool GetRedraw() const { return m_Redraw; }
  void Invalidate() override;
  void InvalidateRect(const TRect& rect) override;

  Classes::TNotifyEvent OnTopLeftChanged;

 protected:
  // The editor the grid shows for editing; it owns it from then on.
  virtual TInplaceEdit* CreateEditor();
  virtual void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) = 0;
  // Whether the current cell may move to the cell.
  virtual bool SelectCell(int ACol, int ARow) { return true; }
  virtual bool CanEditShow() const;
  virtual AnsiString GetEditText(int ACol, int ARow) { return AnsiString(); }
  virtual void SetEditText(int ACol, int ARow, const AnsiString& Value) {}
  virtual void TopLeftChanged();
  virtual void ColWidthsChanged() { Invalidate(); }
  virtual void RowHeightsChanged() { Invalidate(); }
  void Paint() override;
  void MouseDown(Controls::TMouseButton Button, Classes::TShiftState Shift, int X, int Y) override;
  void MouseMove(Classes::TShiftState Shift, int X, int Y) override;
  void MouseUp(Controls::TMouseButton Button, Classes::TShiftState Shift, int X, int Y) override;
  void KeyDown(Controls::Word& Key, Classes::TShiftState Shift) override;
  void KeyPress(char& Key) override;
  bool DoMouseWheel(Classes::TShiftState Shift, int WheelDelta, const TPoint& MousePos) override;
  void Resize() override;
  void Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) override;
  // Moves the current cell when SelectCell agrees, brings it into view and
  // calls Click.
  void MoveCurrent(int ACol, int ARow);

 private:
  friend class TInplaceEdit;
  void ShowEditor(const AnsiString* typed);
  void HideEditor();
  // The editor changed its text, or gives back the text it opened with.
  void EditorTextChanged(const AnsiString& text);
  void ScrollIntoView(int ACol, int ARow);
  // Where the cell starts, along one axis: its edge, or -1 when out of view.
  int CellStart(const TGridAxis& axis, int fixed, int first, int index) const;
  // The cell that a point at (from the client edge) falls on, along one axis; -1 when none.
  int CellAt(const TGridAxis& axis, int fixed, int first, int at) const;
  // The first cell, from `from` on, that still shows index whole after
  // the fixed cells' room: index itself when none does.
  int FirstShowing(const TGridAxis& axis, int fixedRoom, int from, int index, int client) const;
  // The column whose right border in the fixed rows lies under X; -1 when none.
  int SizingColumnAt(int X, int Y) const;
  int VisibleRows() const;
  // The last TopRow and LeftCol that still fill the client area; neither goes past them.
  int MaxTopRow() const;
  int MaxLeftCol() const;
  // Shows or hides the scroll bars for what there is to see and sets them.
  void UpdateScrollBars();
  // The open editor over the current cell, where the sizes and the scrolling put it.
  void PlaceEditor();

  int m_GridLineWidth = 1;
  TGridAxis m_Cols{m_GridLineWidth};
  TGridAxis m_Rows{m_GridLineWidth};
  int m_FixedCols = 1;
  int m_FixedRows = 1;
  int m_DefaultColWidth = 64;
  int m_DefaultRowHeight = 24;
  int m_Col = 1;
  int m_Row = 1;
  int m_LeftCol = 1;
  int m_TopRow = 1;
  TGridRect m_Selection{1, 1, 1, 1};
  TGridOptions m_Options;
  TInplaceEdit* m_Editor = nullptr;
  bool m_EditorShowing = false;
  bool m_Redraw = true;
  // The column being sized by a drag, and where the drag started.
  int m_SizingCol = -1;
  int m_SizingStartX = 0;
  int m_SizingStartWidth = 0;
  bool m_Selecting = false;
  Stdctrls::TScrollStyle m_ScrollBars = Stdctrls::ssBoth;
  std::unique_ptr<TGridScrollBars> m_Bars;
  bool m_VerticalBar = false;
  bool m_HorizontalBar = false;
};

}  // namespace Grids

using Grids::TCustomGrid;
