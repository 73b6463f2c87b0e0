#pragma once
// The VCL's PngImage unit.
#include "graphics/TPngImage.h"
