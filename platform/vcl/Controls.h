#pragma once
// The VCL's Controls unit.
#include "Classes.h"
#include "Graphics.h"
#include "controls/ControlTypes.h"
#include "controls/TControl.h"
#include "controls/TControlCanvas.h"
#include "controls/TCustomControl.h"
#include "controls/TDockTree.h"
#include "controls/TDragDockObject.h"
#include "controls/TGraphicControl.h"
#include "controls/TMouse.h"
#include "controls/TWinControl.h"
#include "controls/VirtualKeys.h"
