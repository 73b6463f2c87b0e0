#pragma once
#include "graphics/TColor.h"

class QAbstractItemView;

namespace Comctrls {

// The rows on color, the selection in the system's colours as the program
// draws it too; with hide, no selection shows while the view has no focus.
void ApplySelectionPalette(QAbstractItemView* view, Graphics::TColor color, bool hide);

}  // namespace Comctrls
