/*
 * Opens a project and records the step. The order matters: m_sOpenedPrjName is read after a
 * successful Execute, and AddCommand clones both commands, so the locals may end here.
 */
#include "app/commands/ProjectOpenStep.h"

#include "app/commands/AppCommandProject.h"
#include "app/commands/uUndoRedo.h"
#include "app/core/IAppCommandTarget.h"

namespace TUML {

bool OpenProjectAsStep(const AnsiString& fileName) {
  CAppCommandOpenProject open;
  open.m_sFileName = fileName;
  if (!open.Execute()) return false;
  CAppCommandCloseProject close;
  close.m_sPrjName = open.m_sOpenedPrjName;
  close.m_bQuery = false;
  CAppCommandPrjBase::App().UndoRedoList().AddCommand(close, open);
  return true;
}

}  // namespace TUML
