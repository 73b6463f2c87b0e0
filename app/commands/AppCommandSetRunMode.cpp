/*
 * Sets a diagram screen's run mode through the application object; a refusal shows the message and
 * comes back as false.
 */
#include "app/commands/AppCommandSetRunMode.h"

#include "Dialogs.h"
#include "app/core/IAppCommandTarget.h"
#include "model/PrjDataID.h"

namespace TUML {

CAppCommandSetRunMode* CAppCommandSetRunMode::Clone() const { return new CAppCommandSetRunMode(*this); }

bool CAppCommandSetRunMode::Execute() {
  if (App().SetRunMode(MakePrjDataID(), m_RunMode)) return true;
  Dialogs::ShowMessage("UMLスクリーンの実行モードの設定に失敗");
  return false;
}

}  // namespace TUML
