/*
 * Declares modifier keys, mouse buttons and a double-click mark as one set type.
 */
#pragma once
#include "system/SysSet.h"

namespace Classes {

// The set's bounds name the first and last values here.
enum TShiftStateEnum { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = Set<TShiftStateEnum, ssShift, ssDouble>;

}  // namespace Classes

using Classes::ssAlt;
using Classes::ssCtrl;
using Classes::ssDouble;
using Classes::ssLeft;
using Classes::ssMiddle;
using Classes::ssRight;
using Classes::ssShift;
using Classes::TShiftState;
using Classes::TShiftStateEnum;
