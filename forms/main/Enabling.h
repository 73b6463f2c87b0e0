#pragma once

namespace Actnlist {
class TCustomAction;
}
namespace Menus {
class TMenuItem;
}

// Enables every entry below the item, at all depths; the item itself keeps
// its state.
void EnableMenuItems(Menus::TMenuItem* item);

// Sets the action's Enabled only when the action exists and the value
// differs, so that its clients hear of real changes only (the enable rules
// run at every idle moment).
void SetActionEnabled(Actnlist::TCustomAction* action, bool enabled);
