#pragma once
// The VCL's Clipbrd unit.
#include "clipbrd/TClipboard.h"
#include "clipbrd/WideTextBlock.h"
