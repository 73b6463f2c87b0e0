#pragma once
#include <cstdlib>

namespace Vcl {

// The pixels of a one-pixel line from (x1, y1) up to, not including,
// (x2, y2), as Windows walks them: one pixel per step along the longer axis,
// the other coordinate rounded to the nearest pixel (halves towards the
// start). plot(x, y) hears each pixel in order; nothing for a line of no
// length. Canvas lines and the dashed lines of the base library share it.
template <class TPlot>
void LineDDA(int x1, int y1, int x2, int y2, TPlot plot) {
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int sx = x2 > x1 ? 1 : -1;
  const int sy = y2 > y1 ? 1 : -1;
  const bool xMajor = dx >= dy;
  const int steps = xMajor ? dx : dy;
  const int minor = xMajor ? dy : dx;
  int x = x1;
  int y = y1;
  int error = steps / 2;
  for (int i = 0; i < steps; ++i) {
    plot(x, y);
    error -= minor;
    if (error < 0) {
      error += steps;
      if (xMajor)
        y += sy;
      else
        x += sx;
    }
    if (xMajor)
      x += sx;
    else
      y += sy;
  }
}

}  // namespace Vcl
