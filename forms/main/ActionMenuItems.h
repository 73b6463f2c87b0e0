#pragma once
// Popup items bound to a form's actions, in the order of a table of the
// form's action members; a null member stands for a separator.
#include <cstddef>

#include "ActnList.h"
#include "Menus.h"

namespace TUML {

// An item owned by the menu, bound to the action or, for none, a separator,
// added last to it.
void AddActionItem(Menus::TPopupMenu* menu, Actnlist::TAction* action);

template <class Form, std::size_t N>
void AddActionItems(Menus::TPopupMenu* menu, Form& form, Actnlist::TAction* Form::*const (&actions)[N]) {
  for (Actnlist::TAction* Form::*action : actions) AddActionItem(menu, action ? form.*action : nullptr);
}

}  // namespace TUML
