#pragma once
// The VCL's Buttons unit.
#include "StdCtrls.h"
#include "buttons/TBitBtn.h"
