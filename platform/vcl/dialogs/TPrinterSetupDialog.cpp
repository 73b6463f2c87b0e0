/*
 * Hands the setup request straight to the program's printer, passing itself along, and returns the
 * printer's answer.
 */
#include "dialogs/TPrinterSetupDialog.h"

#include "printers/TPrinter.h"

namespace Dialogs {

TPrinterSetupDialog::TPrinterSetupDialog(Classes::TComponent* AOwner) : TComponent(AOwner) {}

bool TPrinterSetupDialog::Execute(void* ParentWnd) {
  return Printers::Printer()->ExecuteDialog(Printers::pdPrinterSetup, ParentWnd, this);
}

}  // namespace Dialogs
