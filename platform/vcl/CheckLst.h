#pragma once
// The VCL's CheckLst unit.
#include "TCheckListBox.h"
