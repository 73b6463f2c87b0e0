#pragma once
// The VCL's Grids unit.
#include "Controls.h"
#include "grids/GridTypes.h"
#include "grids/TCustomGrid.h"
#include "grids/TDrawGrid.h"
#include "grids/TInplaceEdit.h"
#include "grids/TStringGrid.h"
