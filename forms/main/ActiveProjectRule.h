#pragma once

namespace System {
class TObject;
}

// The rule of the actions that need an active project (new documents,
// closing, saving and the options of the project, inserting a file): a
// sender that is an action is enabled exactly while a project is active.
// It reads nothing of any window, so the main window and the project view
// share it, also while the project view does not exist.
void EnableWhileProjectActive(System::TObject* Sender);
