#pragma once
// What the shape tests share: a figure's box as one value.
#include "classes/Types.h"
#include "ui/canvas/DrawObject.h"

namespace shapetest {

// Left, Top, Width and Height, in this order.
inline TRect Box(const TUML::CDrawObject& object) {
  return TRect(object.Left(), object.Top(), object.Width(), object.Height());
}

}  // namespace shapetest
