#pragma once
// The VCL's Buttons unit.
#include "Controls.h"
#include "buttons/TBitBtn.h"
