#pragma once
#include <vector>

#include "dialogs/MessageBoxFlags.h"
#include "system/AnsiString.h"

namespace Vcl {

// One button of a message box: the answer it gives and its caption.
struct TMessageButton {
  int answer;
  const char16_t* caption;
};

// A modal message box: text, caption, icon (the MB_ICON flags), buttons, the
// button Enter presses and the one Esc or closing the box presses (index;
// -1: none). The answer of the button chosen. Through the modal hook when
// one is set.
int AskMessage(const AnsiString& text, const AnsiString& caption, int iconFlags,
               const std::vector<TMessageButton>& buttons, int defaultIndex, int cancelIndex);
// The Windows message box: buttons, icon and default button from flags
// (MB_...); the button chosen (IDOK, IDYES, ...).
int MessageBox(const AnsiString& text, const AnsiString& caption, int flags);

}  // namespace Vcl
