#pragma once
// The VCL's Printers unit.
#include "printers/TDeviceMode.h"
#include "printers/TPrinter.h"
#include "printers/TPrinterSource.h"
