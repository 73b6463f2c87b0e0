#pragma once
#include <vector>

#include "dialogs/MessageBoxFlags.h"
#include "system/AnsiString.h"

namespace Controls {
class TWinControl;
}

namespace Vcl {

// One button of a message box: the answer it gives and its caption.
struct TMessageButton {
  int answer;
  const char16_t* caption;
};

// A modal message box: text, caption, icon (the MB_ICON flags), buttons, the
// button Enter presses and the one Esc or closing the box presses (index;
// -1: none). The answer of the button chosen. Through the modal hook when
// one is set. An owner (may be null) is the window the box belongs to: the
// box stands over it, and the hook gets it as the request's Owner.
int AskMessage(const AnsiString& text, const AnsiString& caption, int iconFlags,
               const std::vector<TMessageButton>& buttons, int defaultIndex, int cancelIndex,
               Controls::TWinControl* owner = nullptr);
// The Windows message box: buttons, icon and default button from flags
// (MB_...); the button chosen (IDOK, IDYES, ...).
int MessageBox(const AnsiString& text, const AnsiString& caption, int flags);
// The same box owned by the window of owner (may be null).
int MessageBox(Controls::TWinControl* owner, const AnsiString& text, const AnsiString& caption, int flags);

}  // namespace Vcl
