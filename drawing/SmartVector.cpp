/*
 * Derives a segment's direction from its two ends; Length then measures along the axis that
 * direction gives.
 */
#include "drawing/SmartVector.h"

#include <cstdlib>
#include <stdexcept>

namespace TUML {

void CSmartVector::SetVector(const TPoint& start, const TPoint& end) {
  if (start.x == end.x) {
    direction_ = start.y < end.y ? Down : Up;
  } else if (start.y == end.y) {
    direction_ = start.x < end.x ? Right : Left;
  } else {
    // Thrown before either end is stored, so a slanted pair leaves the previous segment intact.
    throw std::invalid_argument("CSmartVector::SetVector");
  }
  start_ = start;
  end_ = end;
}

int CSmartVector::Length() const {
  return direction_ == Up || direction_ == Down ? std::abs(end_.y - start_.y) : std::abs(end_.x - start_.x);
}

}  // namespace TUML
