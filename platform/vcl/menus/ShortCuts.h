#pragma once
#include "classes/ShiftState.h"
#include "classes/TShortCut.h"
#include "system/AnsiString.h"

namespace Menus {

constexpr Classes::TShortCut scShift = 0x2000;
constexpr Classes::TShortCut scCtrl = 0x4000;
constexpr Classes::TShortCut scAlt = 0x8000;
constexpr Classes::TShortCut scNone = 0;

// The key (a virtual key code) with Shift, Ctrl and Alt of the state; the
// mouse buttons in it do not count.
Classes::TShortCut ShortCut(unsigned short Key, Classes::TShiftState Shift);
void ShortCutToKey(Classes::TShortCut ShortCut, unsigned short& Key, Classes::TShiftState& Shift);
// As menus show it: "Ctrl+N", "Shift+Ctrl+F10", "Del"; empty for none and
// for keys without a name.
AnsiString ShortCutToText(Classes::TShortCut ShortCut);
// The reverse, ignoring case; 0 when the text names no key.
Classes::TShortCut TextToShortCut(const AnsiString& Text);

}  // namespace Menus

using Menus::scAlt;
using Menus::scCtrl;
using Menus::scNone;
using Menus::scShift;
using Menus::ShortCut;
using Menus::ShortCutToKey;
using Menus::ShortCutToText;
using Menus::TextToShortCut;
