#pragma once
// The VCL's jpeg unit.
#include "graphics/TJPEGImage.h"
