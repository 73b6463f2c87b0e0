#pragma once
#include "Classes.h"

// A tool window and a page-control frame take a dock only this far inside
// their area, borders included: a window under 40 pixels takes none.
namespace zel::dock {

constexpr int kDockInset = 20;

inline TRect ShrunkDockArea(TRect area) {
  area.Inflate(-kDockInset, -kDockInset);
  return area;
}

inline bool InDockArea(const TRect& area, const TPoint& p) {
  return area.Left <= p.x && p.x <= area.Right && area.Top <= p.y && p.y <= area.Bottom;
}

}  // namespace zel::dock
