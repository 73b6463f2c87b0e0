#pragma once
// The combo boxes the clipboard commands hand text to.
#include "StdCtrls.h"

namespace TUML {

// The control as a combo box whose text the clipboard commands work on;
// null for any other control. The owner-drawn combo box (the colour box)
// derives from the combo box in our layer but offers no text to edit: the
// commands treat it as any other control.
inline Stdctrls::TComboBox* ComboBoxOf(Controls::TWinControl* control) {
  return dynamic_cast<Stdctrls::TCustomComboBox*>(control) ? nullptr : dynamic_cast<Stdctrls::TComboBox*>(control);
}

}  // namespace TUML
