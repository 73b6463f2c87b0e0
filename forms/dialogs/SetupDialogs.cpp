/*
 * Maps the frame's dialog kinds to the setup forms. The two switches list the same five kinds and
 * must be kept in step: a kind that IsSetupDialog accepts but CreateSetupDialog lacks would yield
 * a null form.
 */
#include "forms/dialogs/SetupDialogs.h"

#include "forms/dialogs/ufmSetupAssociationDictionary.h"
#include "forms/dialogs/ufmSetupAttTypeList.h"
#include "forms/dialogs/ufmSetupClassDictionary.h"
#include "forms/dialogs/ufmSetupDiagram.h"
#include "forms/dialogs/ufmSetupProject.h"

namespace TUML {

bool IsSetupDialog(TFrameDialog kind) {
  switch (kind) {
    case TFrameDialog::SetupProject:
    case TFrameDialog::SetupDiagram:
    case TFrameDialog::SetupAttTypeList:
    case TFrameDialog::SetupClassDictionary:
    case TFrameDialog::SetupAssociationDictionary:
      return true;
    default:
      return false;
  }
}

// The caller shows the form; the owner frees it at the latest when it is itself destroyed.
Forms::TForm* CreateSetupDialog(TFrameDialog kind, Classes::TComponent* owner, const CPrjDataID& document) {
  switch (kind) {
    case TFrameDialog::SetupProject:
      // The project form takes no document, so the argument is ignored for this kind.
      return new TfrmSetupProject(owner);
    case TFrameDialog::SetupDiagram:
      return new TfrmSetupDiagram(owner, document);
    case TFrameDialog::SetupAttTypeList:
      return new TfrmSetupAttTypeList(owner, document);
    case TFrameDialog::SetupClassDictionary:
      return new TfrmSetupClassDictionary(owner, document);
    case TFrameDialog::SetupAssociationDictionary:
      return new TfrmSetupAssociationDictionary(owner, document);
    default:
      return nullptr;
  }
}

}  // namespace TUML
