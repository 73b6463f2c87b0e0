#pragma once
#include "classes/Types.h"
#include "system/SysSet.h"

namespace Grids {

enum TGridOption {
  goFixedVertLine,
  goFixedHorzLine,
  goVertLine,
  goHorzLine,
  goRangeSelect,
  goColSizing,
  goEditing,
  goAlwaysShowEditor,
};
using TGridOptions = Set<TGridOption, goFixedVertLine, goAlwaysShowEditor>;

enum TGridDrawStates { gdSelected, gdFocused, gdFixed };
using TGridDrawState = Set<TGridDrawStates, gdSelected, gdFixed>;

// A block of cells, inclusive on every side.
struct TGridRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool Contains(int ACol, int ARow) const { return ACol >= Left && ACol <= Right && ARow >= Top && ARow <= Bottom; }
  friend bool operator==(const TGridRect& a, const TGridRect& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
  }
};

// Where a point lies: the cell, or -1 for a column or row outside the cells.
struct TGridCoord {
  int X = -1;
  int Y = -1;
};

}  // namespace Grids

using Grids::TGridCoord;
using Grids::TGridDrawState;
using Grids::TGridOptions;
using Grids::TGridRect;
