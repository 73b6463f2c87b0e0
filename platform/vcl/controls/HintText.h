#pragma once
#include "system/AnsiString.h"

namespace Controls {

// A hint "short|long": the part before the first "|" (the tool tip) and the
// part after it (the status text); a hint without "|" is both.
AnsiString GetShortHint(const AnsiString& Hint);
AnsiString GetLongHint(const AnsiString& Hint);

}  // namespace Controls

using Controls::GetLongHint;
using Controls::GetShortHint;
