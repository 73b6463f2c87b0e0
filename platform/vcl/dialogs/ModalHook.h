#pragma once
#include <functional>
#include <vector>

#include "system/AnsiString.h"

namespace System {
class TObject;
}

namespace Vcl {

// What a modal form or dialog would put before the user.
struct TModalRequest {
  enum TKind {
    mkForm,
    mkMessage,
    mkOpenFile,
    mkSaveFile,
    mkFolder,
    mkPrint,
    mkPrinterSetup,
    mkPageSetup,
    mkPopupMenu,
    mkPrintPreview
  };
  TKind Kind = mkForm;
  // The form, dialog or popup menu; null for plain message boxes.
  System::TObject* Source = nullptr;
  // The owner window a folder chooser or a message box was given (may be
  // null); for a message box, the control whose window owns it.
  void* Owner = nullptr;
  AnsiString Caption;
  // A message box's text; a file or folder dialog's starting file or folder;
  // a printer dialog's printer, which the answer may change to another.
  AnsiString Text;
  // A message box's icon (the MB_ICON flags); a file dialog's options.
  int Flags = 0;
  // A message box's buttons, as the answers they give (IDOK = mrOk, ...).
  std::vector<int> Buttons;
  // A file dialog's filter ("Text|*.txt|All|*.*").
  AnsiString Filter;
  // The user's choice for file and folder dialogs: the chosen names.
  std::vector<AnsiString> Files;
  // Where a popup menu opens, in screen coordinates.
  int X = 0;
  int Y = 0;
  // The user's choice in a popup menu: the item picked; null when none.
  System::TObject* Item = nullptr;
  // The number of pages a print preview shows.
  int Pages = 0;
};

// Answers a request as the user would: a modal result for a form (it may
// also act on the form, as a user clicking its buttons), one of Buttons for
// a message box, mrOk with Files filled or mrCancel for the file and folder
// dialogs; for a popup menu the answer is Item.
using TModalHook = std::function<int(TModalRequest& request)>;

// Every modal form and dialog goes through the one hook while it is set,
// instead of waiting for a user: tests answer them and see what a user
// would have seen. Returns the hook it replaced; an empty hook restores
// the real dialogs.
TModalHook SetModalHook(TModalHook hook);
bool HasModalHook();
// Asks the hook; only while HasModalHook().
int AskModalHook(TModalRequest& request);

}  // namespace Vcl
