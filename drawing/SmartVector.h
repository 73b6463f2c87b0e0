#pragma once
#include <cstdint>

#include "classes/Types.h"

namespace TUML {

// One axis-parallel segment of a Smart route search, with the direction it
// points in: 0 up (y decreasing), 1 right, 2 down, 3 left.
class CSmartVector {
 public:
  enum : std::uint8_t { Up = 0, Right = 1, Down = 2, Left = 3 };

  // Direction n quarter turns clockwise from direction (n < 0 turns back).
  static std::uint8_t Turned(std::uint8_t direction, int n) {
    return static_cast<std::uint8_t>(((direction + n) % 4 + 4) % 4);
  }

  // The points must share a coordinate; a zero-length segment points up.
  void SetVector(const TPoint& start, const TPoint& end);

  std::uint8_t Direction() const { return direction_; }
  const TPoint& Start() const { return start_; }
  const TPoint& End() const { return end_; }
  // Along its own axis.
  int Length() const;

 private:
  std::uint8_t direction_ = Up;
  TPoint start_;
  TPoint end_;
};

}  // namespace TUML
