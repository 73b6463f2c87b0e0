#pragma once
#include <vector>

namespace Vcl {

// A row's run of pixels [left, right) at dy, relative to a point.
struct TSpan {
  int dy;
  int left;
  int right;
};

// The pixels Qt's painter covers stroking a segment from a point to that
// point plus (dx, dy) with a solid two-pixel pen, round caps and no
// antialiasing, relative to the start: the same wherever the segment
// starts, as the painter works in whole pixels from the coordinates it is
// given. Kept per shape and thread: a screen strokes the same few shapes of
// its selected lines at every painting, and the painter's stroke costs far
// more than the runs.
class TStrokeSpans {
 public:
  // Shapes beyond this many pixels across are left to the painter.
  static constexpr int kReach = 512;
  // Null when the shape is beyond the reach.
  static const std::vector<TSpan>* Of(int dx, int dy);
};

}  // namespace Vcl
