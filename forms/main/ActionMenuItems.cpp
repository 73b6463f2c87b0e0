/*
 * Turns one action, or null, into a popup item appended to the menu.
 */
#include "forms/main/ActionMenuItems.h"

namespace TUML {

void AddActionItem(Menus::TPopupMenu* menu, Actnlist::TAction* action) {
  auto* item = new Menus::TMenuItem(menu);
  // The VCL draws an item whose caption is a single hyphen as a separator line.
  if (action)
    item->SetAction(action);
  else
    item->SetCaption("-");
  menu->GetItems()->Add(item);
}

}  // namespace TUML
