#pragma once
#include <functional>

#include "AnsiString.h"
#include "MessageDlg.h"
#include "TOpenDialog.h"
#include "TSaveDialog.h"

namespace Dialogs {

// What a user sees of the simple message box: its text, answered with OK.
using TShowMessageHook = std::function<void(const AnsiString& message)>;

// A modal folder chooser: the owner window handle (may be null), the title,
// the folder to preselect (may be empty). True when the user confirmed a
// choice, with the chosen folder in `folder` (empty when the choice has no
// file-system path); false when the user cancelled.
using TSelectFolderHook = std::function<bool(void* owner, const AnsiString& title,
                                             const AnsiString& initialFolder, AnsiString& folder)>;

// The simple message box; modal, returns when the user has closed it.
void ShowMessage(const AnsiString& message);

// Runs the folder chooser; see TSelectFolderHook.
bool SelectFolder(void* owner, const AnsiString& title, const AnsiString& initialFolder,
                  AnsiString& folder);

// Each dialog goes through one replaceable hook, so the GUI can install its
// own and tests can answer them. Without its own hook a dialog goes to the
// layer's modal hook (Vcl::SetModalHook) when one is set, else to a real
// dialog in a program with windows, else to the console (text on standard
// error; a folder read as a line from standard input). Each setter returns
// the hook it replaced.
TShowMessageHook SetShowMessageHook(TShowMessageHook hook);
TSelectFolderHook SetSelectFolderHook(TSelectFolderHook hook);

}  // namespace Dialogs

using Dialogs::ShowMessage;
