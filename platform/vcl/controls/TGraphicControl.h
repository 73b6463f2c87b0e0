#pragma once
#include "controls/PaintingControl.h"
#include "controls/TControl.h"

namespace Controls {

// A control without keyboard focus that paints itself: override Paint and
// draw on Canvas.
class TGraphicControl : public Vcl::TPaintingControl<TControl> {
 public:
  explicit TGraphicControl(Classes::TComponent* AOwner) : TPaintingControl(AOwner) {}
};

}  // namespace Controls

using Controls::TGraphicControl;
