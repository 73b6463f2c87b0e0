#pragma once
#include "classes/Types.h"

namespace TUML {

// Where a connection line anchors its labels and end arrows: the route's
// ends, its middle and the directions of its first, last and middle
// segments.
class CDrawCnctLabelIF {
 public:
  CDrawCnctLabelIF() = default;
  CDrawCnctLabelIF(const CDrawCnctLabelIF&) = default;
  CDrawCnctLabelIF& operator=(const CDrawCnctLabelIF&) = default;
  virtual ~CDrawCnctLabelIF() = default;

  // 0 the start, 1 the end.
  virtual TPoint CnctPoint(int end) const = 0;
  // Half the route's length along it.
  virtual TPoint CenterPoint() const = 0;
  // Radians in [0, 2π) with y turned upward: 0 the first segment, 1 the
  // last one from the end backwards, 2 the one holding the centre.
  virtual double CnctAngle(int which) const = 0;
  // Where the drawn route meets the end's figure.
  virtual TPoint VisibleCnctPoint(int end) const { return CnctPoint(end); }
};

}  // namespace TUML
