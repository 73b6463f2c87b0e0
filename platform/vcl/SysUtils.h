#pragma once
// The VCL's SysUtils unit.
#include "sysutils/ERangeError.h"
#include "sysutils/Exception.h"
#include "sysutils/SysUtilsFormat.h"
#include "sysutils/SysUtilsIntegers.h"
#include "sysutils/SysUtilsNumbers.h"
#include "sysutils/SysUtilsText.h"
