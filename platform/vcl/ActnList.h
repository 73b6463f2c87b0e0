#pragma once
// The VCL's ActnList unit.
#include "actnlist/TActionLink.h"
#include "actnlist/TBasicAction.h"
#include "actnlist/TCustomAction.h"
#include "actnlist/TCustomActionList.h"
