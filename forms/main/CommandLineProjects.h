#pragma once
// The files named on the command line, opened on the main window's first
// activation.
#include <vector>

#include "system/AnsiString.h"

namespace TUML {

// Each argument in order: a project file (extension "KWP" in any case)
// opens without an undo step, its path made absolute first (a failure is
// only logged); anything else is logged and shown as unsupported. A
// failing argument does not stop the next.
void OpenCommandLineProjects(const std::vector<AnsiString>& arguments);

}  // namespace TUML
