#pragma once
// The VCL's Tabs unit.
#include "Controls.h"
#include "tabs/TTabSet.h"
