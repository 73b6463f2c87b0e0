#pragma once
#include "classes/NotifyEvent.h"
#include "classes/TPersistent.h"

namespace Graphics {

// Base of the pen, brush and font: tells its owner (a canvas or a control)
// of every change through OnChange.
class TGraphicsObject : public Classes::TPersistent {
 public:
  Classes::TNotifyEvent OnChange;

 protected:
  void Changed();
};

}  // namespace Graphics

using Graphics::TGraphicsObject;
