#pragma once
// The VCL's ExtCtrls unit.
#include "Controls.h"
#include "Frame3D.h"
#include "TImage.h"
#include "TPanel.h"
#include "TTimer.h"
