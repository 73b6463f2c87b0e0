#pragma once
// The program from its start to its end: log, application object, windows,
// message loop, and the settings saved at the end.
#include <vector>

#include "system/AnsiString.h"

namespace TUML {
class IToolWindows;
}

namespace brwork {

// Runs the program over the settings and the log of programFolder (ending
// in "/"), with the windows of windows, opening the files named by
// arguments; the process's exit code: 1 when the application object did not
// initialise or an error reached the entry's guard (the settings not saved
// among them), else 0.
int RunProgram(const AnsiString& programFolder, const std::vector<AnsiString>& arguments,
               TUML::IToolWindows& windows);

}  // namespace brwork
