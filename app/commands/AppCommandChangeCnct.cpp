/*
 * Reattaches one end of a connection line once the position step has succeeded. The change runs
 * inside a redraw bracket, and its failure is reported with the details of the wanted attachment.
 */
#include "app/commands/AppCommandChangeCnct.h"

#include "SysUtils.h"
#include "app/commands/ObjectCommandRun.h"
#include "app/core/IAppCommandTarget.h"
#include "model/PrjDataID.h"

namespace TUML {

CAppCommandChangeCnct* CAppCommandChangeCnct::Clone() const { return new CAppCommandChangeCnct(*this); }

bool CAppCommandChangeCnct::Execute() {
  // A failed position step returns without the report below.
  if (!CAppCommandDgmPosBase::Execute()) return false;
  const char* const function = "CAppCommandChangeCnct::Execute";
  const bool result = CScreenRedrawBracket(MakePrjDataID(), function).Run([this] {
    return App().SetConnectorPoint(MakePrjDataID(), m_sUMLObj, m_iPntID, m_CnctInfo);
  });
  if (result) return true;
  // A free end has a position, not a connection point, to name.
  const AnsiString end = m_CnctInfo.IsPosition()
                             ? Format("CnnPntPos=(%d,%d)", m_CnctInfo.Position().x, m_CnctInfo.Position().y)
                             : Format("CnnPntIdx=%d", m_CnctInfo.CnctPnt());
  // For the end point, an object ID of A and connection point 2, the detail reads "PntID=1,
  // ObjName=A, CnnPntIdx=2".
  ReportObjectCommandFailure(*this, function, "コネクタの接続先の変更に失敗",
                             Format("PntID=%d, ObjName=%s, %s", m_iPntID, m_CnctInfo.ObjID(), end));
  return false;
}

}  // namespace TUML
