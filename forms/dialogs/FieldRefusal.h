#pragma once
#include "system/AnsiString.h"

namespace TUML {

// What a dialog's check refused: the field (the dialog's own number, -1
// before the first field), the item named to the user and the reason.
struct CFieldRefusal {
  int Field = -1;
  AnsiString Item;
  AnsiString Reason;
};

}  // namespace TUML
