/*
 * Keeps cell texts in a sparse map keyed by column and row: setting an empty text erases the
 * entry, and a missing entry reads back as an empty text.
 */
#include "grids/TStringGrid.h"

namespace Grids {

AnsiString TStringGrid::GetCells(int ACol, int ARow) const {
  const auto it = m_Cells.find({ACol, ARow});
  return it == m_Cells.end() ? AnsiString() : it->second;
}

void TStringGrid::SetCells(int ACol, int ARow, const AnsiString& text) {
  if (text.IsEmpty())
    m_Cells.erase({ACol, ARow});
  else
    m_Cells[{ACol, ARow}] = text;
  // With redrawing off nothing is marked: a refill writes every cell.
  if (GetRedraw()) InvalidateRect(CellRect(ACol, ARow));
}

void TStringGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
  GetCanvas()->TextRect(ARect, ARect.Left + 2, ARect.Top + 2, GetCells(ACol, ARow));
  // OnDrawCell runs after the text is drawn, so a handler paints over it.
  TDrawGrid::DrawCell(ACol, ARow, ARect, AState);
}

}  // namespace Grids
