#pragma once
// The VCL's ExtCtrls unit.
#include "Controls.h"
#include "extctrls/Frame3D.h"
#include "extctrls/TCustomPanel.h"
#include "extctrls/TImage.h"
#include "extctrls/TLabeledEdit.h"
#include "extctrls/TPanel.h"
#include "extctrls/TTimer.h"
