#pragma once
#include "system/AnsiString.h"

namespace TUML::re {

class UseDoxygen;

// One line of our log, through the run object.
void Log(UseDoxygen& re, const AnsiString& text);
// A line of our log, only while the application's debug flag is on.
void DebugLog(UseDoxygen& re, const AnsiString& text);
bool IsDebugRun();

}  // namespace TUML::re
