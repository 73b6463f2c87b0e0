#pragma once
#include "Dialogs.h"

// The print and printer-setup dialogs, which after a confirmed choice make
// the process's printer object (VqPrinter()) forget what it had read: the
// user may have chosen another printer or changed its settings.
class TVqPrintDialog : public Dialogs::TPrintDialog {
 public:
  explicit TVqPrintDialog(Classes::TComponent* AOwner);
  using TPrintDialog::Execute;
  bool Execute(void* ParentWnd) override;
};

class TVqPrinterSetupDialog : public Dialogs::TPrinterSetupDialog {
 public:
  explicit TVqPrinterSetupDialog(Classes::TComponent* AOwner);
  using TPrinterSetupDialog::Execute;
  bool Execute(void* ParentWnd) override;
};
