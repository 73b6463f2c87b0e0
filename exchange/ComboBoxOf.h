#pragma once
// The combo boxes the clipboard commands hand text to.
#include "StdCtrls.h"

namespace TUML {

// The control as a combo box with a text field of its own kind; null for
// any other control. An owner-drawn combo box (the colour box) derives from
// the combo box in our layer but is no text control: it is left out, as it
// stands beside the combo box in the class tree the commands were made for.
inline Stdctrls::TComboBox* ComboBoxOf(Controls::TWinControl* control) {
  return dynamic_cast<Stdctrls::TCustomComboBox*>(control) ? nullptr : dynamic_cast<Stdctrls::TComboBox*>(control);
}

}  // namespace TUML
