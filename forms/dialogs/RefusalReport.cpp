/*
 * Brings a refused entry into view before its message, since a control on a hidden page cannot
 * take the focus.
 */
#include "forms/dialogs/RefusalReport.h"

#include "ComCtrls.h"
#include "Dialogs.h"

namespace TUML {

void ReportRefusal(Comctrls::TTabSheet* page, Controls::TWinControl* control, const AnsiString& message) {
  if (page && page->GetPageControl()) page->GetPageControl()->SetActivePage(page);
  if (control && control->CanFocus()) control->SetFocus();
  Dialogs::ShowMessage(message);
}

}  // namespace TUML
