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

// Where the layout reader parks a form it has not placed yet: far off every
// screen. A form still at this left or top is not placed.
constexpr int kParked = -32000;

inline TRect ParkingRect(int width, int height) { return TRect(kParked, kParked, kParked + width, kParked + height); }

}  // namespace zel::dock
