/*
 * Runs the position step, then asks the application object for the connection line and shows a
 * message if that fails.
 */
#include "app/commands/AppCommandAddCnct.h"

#include "Dialogs.h"
#include "app/core/IAppCommandTarget.h"
#include "model/PrjDataID.h"

namespace TUML {

CAppCommandAddCnct* CAppCommandAddCnct::Clone() const { return new CAppCommandAddCnct(*this); }

bool CAppCommandAddCnct::Execute() {
  if (!CAppCommandDgmPosBase::Execute()) return false;
  // A local copy, so a different ID handed back leaves m_sUMLObj as asked for the next run.
  AnsiString objectID = m_sUMLObj;
  if (App().CreateUmlDataConnector(MakePrjDataID(), "CDrawCnctLine", objectID, m_StartCnctInfo, m_EndCnctInfo,
                                   m_RerationshipKind, m_LineKind))
    return true;
  Dialogs::ShowMessage("コネクタの作成に失敗");
  return false;
}

}  // namespace TUML
