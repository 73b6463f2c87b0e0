#pragma once
// The VCL's ComCtrls unit.
#include "Controls.h"
#include "TTreeNode.h"
#include "TTreeNodes.h"
#include "TTreeView.h"
