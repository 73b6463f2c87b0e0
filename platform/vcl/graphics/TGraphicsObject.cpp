/*
 * Passes a change on to OnChange, when a handler is set.
 */
#include "graphics/TGraphicsObject.h"

namespace Graphics {

void TGraphicsObject::Changed() {
  if (OnChange) OnChange(this);
}

}  // namespace Graphics
