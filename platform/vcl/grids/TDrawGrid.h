/*
 * Turns the grid's per-cell drawing into an event: the DrawCell override passes each cell's
 * position, rectangle and state to OnDrawCell, and paints nothing itself when no handler is set.
 */
#pragma once
#include "grids/TCustomGrid.h"

namespace Grids {

using TDrawCellEvent =
    std::function<void(System::TObject* Sender, int ACol, int ARow, const TRect& Rect, TGridDrawState State)>;

// A grid whose cells the program draws in OnDrawCell.
class TDrawGrid : public TCustomGrid {
 public:
  explicit TDrawGrid(Classes::TComponent* AOwner) : TCustomGrid(AOwner) {}

  TDrawCellEvent OnDrawCell;

 protected:
  void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override {
    if (OnDrawCell) OnDrawCell(this, ACol, ARow, ARect, AState);
  }
};

}  // namespace Grids

using Grids::TDrawGrid;
