/*
 * Holds the parts of the command runs that need no template: the failure report and the run of a
 * composite.
 */
#include "app/commands/ObjectCommandRun.h"

#include "Dialogs.h"
#include "app/commands/AppCommandLog.h"

namespace TUML {

void ReportObjectCommandFailure(const CAppCommandUMLObjBase& command, const char* function, const char* message,
                                const AnsiString& values) {
  // The separator appears only with values: "idx=2" gives "UMLObj=A, idx=2", an empty text just
  // "UMLObj=A". __LINE__ is this place, so function is what identifies the command.
  zel::PutLogEntry(kAppCommandUnit, __LINE__, function, "PrjName=%s, DgmType=%s, DgmName=%s, UMLObj=%s%s%s",
                   command.m_sPrjName.c_str(), command.m_sDgmType.c_str(), command.m_sDgmName.c_str(),
                   command.m_sUMLObj.c_str(), values.IsEmpty() ? "" : ", ", values.c_str());
  Dialogs::ShowMessage(message);
}

bool ExecuteDiagramComposite(CAppCommandDgmPosBase& composite, const char* function) {
  return CScreenRedrawBracket(composite.MakePrjDataID(), function).Run([&composite] {
    // The qualified call avoids the composite's own Execute, which would recurse when it is the
    // caller.
    return composite.CAppCommandDgmPosBase::Execute() && composite.ExecuteCollection();
  });
}

}  // namespace TUML
