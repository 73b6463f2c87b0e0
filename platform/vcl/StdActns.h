#pragma once
// The VCL's StdActns unit: the standard actions of an MDI frame's Window menu.
#include "ActnList.h"
#include "stdactns/TWindowAction.h"
