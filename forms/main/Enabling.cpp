/*
 * Switches menu entries and actions on or off, walking submenus by recursion.
 */
#include "forms/main/Enabling.h"

#include "actnlist/TCustomAction.h"
#include "menus/TMenuItem.h"

void EnableMenuItems(Menus::TMenuItem* item) {
  for (int i = 0; i < item->GetCount(); ++i) {
    Menus::TMenuItem* sub = item->GetItems(i);
    // An entry is enabled whether or not it has children; one without any ends the recursion.
    sub->SetEnabled(true);
    EnableMenuItems(sub);
  }
}

void SetActionEnabled(Actnlist::TCustomAction* action, bool enabled) {
  if (action && action->GetEnabled() != enabled) action->SetEnabled(enabled);
}
