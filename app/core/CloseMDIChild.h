#pragma once

namespace Forms {
class TForm;
}

namespace TUML {

class IMainWindowServices;

// Closes one document window and lets the closing run to its end (pending
// messages) with the main window disabled, so that no user input reaches
// it meanwhile. The main window is enabled again also when the closing
// throws; the exception passes on.
void CloseMDIChild(IMainWindowServices& mainWindow, Forms::TForm* child);

}  // namespace TUML
