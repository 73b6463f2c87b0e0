#pragma once
// The setup dialogs of the project and of its documents, made for the
// frame's option commands.
#include "forms/main/FrameCommands.h"

namespace TUML {

bool IsSetupDialog(TFrameDialog kind);

// Owned by owner, not yet shown; document is the document the dialog sets
// up (none for the project's, which takes the active project). Null for a
// kind that is no setup dialog.
Forms::TForm* CreateSetupDialog(TFrameDialog kind, Classes::TComponent* owner, const CPrjDataID& document);

}  // namespace TUML
