#pragma once
#include "classes/TComponent.h"
#include "system/SysSet.h"

namespace Dialogs {

// poPageNums offers a range of pages from MinPage to MaxPage; poWarning
// warns, instead of opening, when no printer is installed.
enum TPrintDialogOption { poPageNums, poWarning };
using TPrintDialogOptions = Set<TPrintDialogOption, poPageNums, poWarning>;

// The print dialog on the program's printer (Printers::Printer()): the
// user chooses the printer, its settings, copies and collation. Execute is
// answered by the modal hook when one is set.
class TPrintDialog : public Classes::TComponent {
 public:
  explicit TPrintDialog(Classes::TComponent* AOwner);

  // True when the user confirmed; the printer holds the choice.
  bool Execute() { return Execute(nullptr); }
  virtual bool Execute(void* ParentWnd);

  int GetMinPage() const { return m_MinPage; }
  void SetMinPage(int page) { m_MinPage = page; }
  int GetMaxPage() const { return m_MaxPage; }
  void SetMaxPage(int page) { m_MaxPage = page; }
  TPrintDialogOptions GetOptions() const { return m_Options; }
  void SetOptions(TPrintDialogOptions options) { m_Options = options; }

 private:
  int m_MinPage = 0;
  int m_MaxPage = 0;
  TPrintDialogOptions m_Options;
};

}  // namespace Dialogs

using Dialogs::poPageNums;
using Dialogs::poWarning;
using Dialogs::TPrintDialog;
using Dialogs::TPrintDialogOption;
using Dialogs::TPrintDialogOptions;
