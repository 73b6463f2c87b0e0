/*
 * Passes arrow and page keys pressed on a grid's button to the grid, once open editors have
 * committed.
 */
#include "ui/property/ZelGridButton.h"

#include "ui/property/ZelGrid.h"

void TZelGridButton::KeyDown(Word& Key, TShiftState Shift) {
  auto* grid = dynamic_cast<TZelGrid*>(GetParent());
  if (grid && (Key == VK_LEFT || Key == VK_RIGHT || Key == VK_UP || Key == VK_DOWN || Key == VK_PRIOR || Key == VK_NEXT)) {
    // Copied first, because zeroing the Key reference marks it handled.
    const Word key = Key;
    Key = 0;
    grid->EndInput();
    grid->HandKeyDown(key, Shift);
    return;
  }
  TButton::KeyDown(Key, Shift);
}
