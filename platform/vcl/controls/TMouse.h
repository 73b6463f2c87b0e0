#pragma once
#include "classes/Types.h"

namespace Controls {

// The mouse pointer.
class TMouse {
 public:
  // In screen coordinates.
  TPoint GetCursorPos() const;
  void SetCursorPos(const TPoint& pos);
};

// The one mouse object of the program.
extern TMouse* Mouse;

}  // namespace Controls

using Controls::Mouse;
using Controls::TMouse;
