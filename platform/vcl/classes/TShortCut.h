#pragma once

namespace Classes {

// A key combination: the virtual key code in the low byte, the modifiers as
// the bits scShift, scCtrl and scAlt (the Menus unit builds and reads them);
// 0 is none.
using TShortCut = unsigned short;

}  // namespace Classes

using Classes::TShortCut;
