#pragma once
// The VCL's CSpin unit.
#include "Controls.h"
#include "cspin/TCSpinEdit.h"
