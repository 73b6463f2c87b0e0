#pragma once
// The VCL's ComCtrls unit.
#include "Controls.h"
#include "comctrls/THeaderControl.h"
#include "comctrls/TPageControl.h"
#include "comctrls/TTabSheet.h"
#include "comctrls/TTabControl.h"
#include "comctrls/TabStyle.h"
#include "comctrls/TTreeNode.h"
#include "comctrls/TTreeNodes.h"
#include "comctrls/TTreeView.h"
#include "comctrls/TreeTypes.h"
