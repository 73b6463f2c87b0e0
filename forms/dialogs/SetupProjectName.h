#pragma once
#include "system/AnsiString.h"

namespace TUML {

class CUmlApp;

// What OK of the project setup dialog does with the typed name: an empty
// name, or the name of another open project, is shown and refused;
// otherwise the active project is renamed, with its reverse, as one step
// of history. True when that step was recorded.
bool RenameActiveProject(CUmlApp& app, const AnsiString& typed);

}  // namespace TUML
