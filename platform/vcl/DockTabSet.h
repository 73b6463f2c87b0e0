#pragma once
// The VCL's DockTabSet unit.
#include "Tabs.h"
#include "tabs/TDockTabSet.h"
