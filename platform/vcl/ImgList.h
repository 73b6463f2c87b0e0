#pragma once
// The VCL's ImgList unit (TImageList of the Controls unit with it).
#include "imglist/TCustomImageList.h"
