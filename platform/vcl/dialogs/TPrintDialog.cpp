/*
 * Passes the dialog's page limits and options to the program's printer, which runs the print
 * dialog and says whether it was confirmed.
 */
#include "dialogs/TPrintDialog.h"

#include "classes/TStrings.h"
#include "dialogs/MessageBox.h"
#include "printers/TPrinter.h"

namespace Dialogs {

TPrintDialog::TPrintDialog(Classes::TComponent* AOwner) : TComponent(AOwner) {}

bool TPrintDialog::Execute(void* ParentWnd) {
  Printers::TPrinter* printer = Printers::Printer();
  // Without poWarning an empty printer list is not caught here and the call goes on to
  // ExecuteDialog.
  if (m_Options.Contains(poWarning) && printer->GetPrinters()->GetCount() == 0) {
    Vcl::MessageBox(AnsiString("プリンタがインストールされていません。"), AnsiString("印刷"), MB_OK | MB_ICONWARNING);
    return false;
  }
  return printer->ExecuteDialog(Printers::pdPrint, ParentWnd, this, m_MinPage, m_MaxPage,
                                m_Options.Contains(poPageNums));
}

}  // namespace Dialogs
