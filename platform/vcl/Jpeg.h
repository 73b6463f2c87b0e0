#pragma once
// The VCL's jpeg unit.
#include "TJPEGImage.h"
