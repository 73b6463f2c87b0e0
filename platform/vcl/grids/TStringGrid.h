#pragma once
#include <map>
#include <utility>

#include "grids/TDrawGrid.h"

namespace Grids {

// A grid that holds a text per cell and shows it; fixed cells on the button
// face. Its in-place editor edits Cells.
class TStringGrid : public TDrawGrid {
 public:
  explicit TStringGrid(Classes::TComponent* AOwner) : TDrawGrid(AOwner) {}

  AnsiString GetCells(int ACol, int ARow) const;
  void SetCells(int ACol, int ARow, const AnsiString& text);

 protected:
  void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
  AnsiString GetEditText(int ACol, int ARow) override { return GetCells(ACol, ARow); }
  void SetEditText(int ACol, int ARow, const AnsiString& Value) override { SetCells(ACol, ARow, Value); }

 private:
  std::map<std::pair<int, int>, AnsiString> m_Cells;
};

}  // namespace Grids

using Grids::TStringGrid;
