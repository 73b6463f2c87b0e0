#pragma once
#include "system/AnsiString.h"

namespace TUML {

// Opens the project file as one undoable step: the open is recorded, with
// the close of the name it opened under as its undo, only when it
// succeeded. False when the file did not open (the application object has
// shown why).
bool OpenProjectAsStep(const AnsiString& fileName);

}  // namespace TUML
