#pragma once
#include <cstdint>
#include <vector>

#include "classes/Types.h"

namespace TUML {

// The points of one arrow head in virtual units, built at its end T with the
// other end O: offsets from T rotated by the direction O to T, each
// coordinate truncated toward zero. Polygon heads (1, 3, 6, 7) give their
// corners, stroke heads (4, 5) T then the two barb ends, circle heads (2, 8)
// the two unrotated corners of the circle's box; type 8 adds its cross as
// two strokes. Other types give nothing.
struct CArrowHead {
  std::vector<TPoint> outline;
  std::vector<TPoint> cross;

  static CArrowHead Build(std::uint8_t type, const TPoint& tip, const TPoint& other, bool atStart);
};

}  // namespace TUML
