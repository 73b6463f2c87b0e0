#include "forms/TCustomForm.h"

namespace Forms {

void TCustomForm::SetParent(Controls::TWinControl* parent) {
  if (parent == GetParent()) return;
  TWinControl::SetParent(parent);
  // Leaving a parent strips the window's flags: give them back.
  if (!parent) ApplyWindowFlags();
  DockStateChanged();
}

}  // namespace Forms
