/*
 * Runs the standard dialogs and, when the user confirms, has the shared printer object reread its
 * printer; settings changed there but not yet applied are dropped. Cancelling leaves them as they
 * are.
 */
#include "ui/docking/VqPrintDialogs.h"

#include "ui/docking/VqPrinter.h"

TVqPrintDialog::TVqPrintDialog(Classes::TComponent* AOwner) : TPrintDialog(AOwner) {}

bool TVqPrintDialog::Execute(void* ParentWnd) {
  const bool confirmed = TPrintDialog::Execute(ParentWnd);
  if (confirmed) VqPrinter()->ForceUpdate();
  return confirmed;
}

TVqPrinterSetupDialog::TVqPrinterSetupDialog(Classes::TComponent* AOwner) : TPrinterSetupDialog(AOwner) {}

bool TVqPrinterSetupDialog::Execute(void* ParentWnd) {
  const bool confirmed = TPrinterSetupDialog::Execute(ParentWnd);
  if (confirmed) VqPrinter()->ForceUpdate();
  return confirmed;
}
