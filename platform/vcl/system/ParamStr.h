#pragma once
#include "system/AnsiString.h"

namespace System {

// The program's arguments after Qt has taken out its own (-platform, ...),
// in Shift-JIS. ParamStr(0) is the program's path; an index past the last
// gives an empty text.
int ParamCount();
AnsiString ParamStr(int Index);

}  // namespace System

using System::ParamCount;
using System::ParamStr;
