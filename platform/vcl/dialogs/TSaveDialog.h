#pragma once
#include "dialogs/TOpenDialog.h"

namespace Dialogs {

// The file chooser for saving; with ofOverwritePrompt it asks before a
// chosen file that exists is replaced.
class TSaveDialog : public TOpenDialog {
 public:
  explicit TSaveDialog(Classes::TComponent* AOwner) : TOpenDialog(AOwner, true) {}
};

}  // namespace Dialogs

using Dialogs::TSaveDialog;
