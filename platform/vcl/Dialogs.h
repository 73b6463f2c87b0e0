#pragma once
#include "dialogs/MessageDlg.h"
#include "dialogs/TOpenDialog.h"
#include "dialogs/TPrintDialog.h"
#include "dialogs/TPrinterSetupDialog.h"
#include "dialogs/TSaveDialog.h"
#include "system/AnsiString.h"

namespace Dialogs {

// Both dialogs go to the layer's modal hook (Vcl::SetModalHook) when one is
// set, else to a real dialog in a program with windows, else to the console
// (text on standard error; a folder read as a line from standard input).

// The simple message box; modal, returns when the user has closed it.
void ShowMessage(const AnsiString& message);

// A modal folder chooser: the owner window handle (may be null), the title,
// the folder to preselect (may be empty). True when the user confirmed a
// choice, with the chosen folder in `folder` (empty when the choice has no
// file-system path); false when the user cancelled. Through the modal hook
// the answer is mrOk with the folder as the one entry of Files.
bool SelectFolder(void* owner, const AnsiString& title, const AnsiString& initialFolder,
                  AnsiString& folder);

}  // namespace Dialogs

using Dialogs::ShowMessage;
