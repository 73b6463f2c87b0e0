#pragma once
// The VCL's CheckLst unit.
#include "stdctrls/TCheckListBox.h"
