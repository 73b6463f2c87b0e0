#pragma once
// The VCL's Forms unit.
#include "Controls.h"
#include "forms/TApplication.h"
#include "forms/TCustomForm.h"
#include "forms/TForm.h"
#include "forms/TScreen.h"
// The System unit's command line, which programs reach with Forms.
#include "system/ParamStr.h"
