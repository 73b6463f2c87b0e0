/*
 * Runs two commands on a diagram through the application object. The move goes through
 * ExecuteObjectCommand, which is given the call, the failure message and the details; the
 * recalculation calls directly and shows its own message.
 */
#include "app/commands/AppCommandMoveInnerObject.h"

#include "Dialogs.h"
#include "SysUtils.h"
#include "app/commands/ObjectCommandRun.h"
#include "app/core/IAppCommandTarget.h"
#include "model/PrjDataID.h"

namespace TUML {

CAppCommandMoveInnerObject* CAppCommandMoveInnerObject::Clone() const { return new CAppCommandMoveInnerObject(*this); }

bool CAppCommandMoveInnerObject::Execute() {
  return ExecuteObjectCommand(
      *this, "CAppCommandMoveInnerObject::Execute", "内部オブジェクトの移動に失敗",
      [this](const CPrjDataID& id) {
        return App().MoveInnerObject(id, m_sUMLObj, m_iInnerObjID, m_iZoom, m_iMx, m_iMy);
      },
      [this] { return Format("innerObjID=%d, zoom=%d, (mx,my)=(%d,%d)", m_iInnerObjID, m_iZoom, m_iMx, m_iMy); });
}

CAppCommandAddRerationshipToMediator* CAppCommandAddRerationshipToMediator::Clone() const {
  return new CAppCommandAddRerationshipToMediator(*this);
}

bool CAppCommandAddRerationshipToMediator::Execute() {
  // An empty list selects the full recomputation and a filled one the call for just those objects,
  // so an empty list cannot stand for nothing to do.
  const bool done = m_UMLObjList.empty() ? App().AddRerationshipToMediatorByID(MakePrjDataID())
                                         : App().AddRerationshipsOfToMediator(MakePrjDataID(), m_UMLObjList);
  if (done) return true;
  Dialogs::ShowMessage("関連付けの再計算に失敗");
  return false;
}

}  // namespace TUML
