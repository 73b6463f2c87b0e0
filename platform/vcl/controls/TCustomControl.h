#pragma once
#include "controls/PaintingControl.h"
#include "controls/TWinControl.h"

namespace Controls {

// A windowed control that paints itself: override Paint and draw on Canvas.
class TCustomControl : public Vcl::TPaintingControl<TWinControl> {
 public:
  explicit TCustomControl(Classes::TComponent* AOwner) : TPaintingControl(AOwner) {}
};

}  // namespace Controls

using Controls::TCustomControl;
