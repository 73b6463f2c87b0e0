#pragma once
// The VCL's Controls unit.
#include "Classes.h"
#include "ControlTypes.h"
#include "Graphics.h"
#include "TControl.h"
#include "TControlCanvas.h"
#include "TCustomControl.h"
#include "TGraphicControl.h"
#include "TMouse.h"
#include "TWinControl.h"
#include "VirtualKeys.h"
