#pragma once
#include "classes/TComponent.h"

namespace Dialogs {

// The printer-setup dialog on the program's printer (Printers::Printer()):
// the user chooses the printer and its settings. Execute is answered by the
// modal hook when one is set.
class TPrinterSetupDialog : public Classes::TComponent {
 public:
  explicit TPrinterSetupDialog(Classes::TComponent* AOwner);

  // True when the user confirmed; the printer holds the choice.
  bool Execute() { return Execute(nullptr); }
  virtual bool Execute(void* ParentWnd);
};

}  // namespace Dialogs

using Dialogs::TPrinterSetupDialog;
