#pragma once
#include "system/AnsiString.h"

namespace Dialogs {
class TSaveDialog;
}

namespace TUML {

// Asks for a project's file with the main window's save dialog, proposing
// the project's name in the folder chosen last; false when the user
// cancels.
bool AskProjectFileName(Dialogs::TSaveDialog& dialog, const AnsiString& projectName, AnsiString& fileName);

}  // namespace TUML
