/*
 * Passes the tab bar's style or visibility to the application object and answers true, since no
 * result is looked at. CAppCommandPrjBase is named just to reach App(), because these commands
 * derive straight from CAppCommand.
 */
#include "app/commands/AppCommandTabBar.h"

#include "app/commands/AppCommandBases.h"
#include "app/core/IAppCommandTarget.h"

namespace TUML {

CAppCommandChangeTMCStyle* CAppCommandChangeTMCStyle::Clone() const { return new CAppCommandChangeTMCStyle(*this); }

bool CAppCommandChangeTMCStyle::Execute() {
  CAppCommandPrjBase::App().SetTMCStyle(m_Style);
  return true;
}

CAppCommandChangeTMCVisible* CAppCommandChangeTMCVisible::Clone() const {
  return new CAppCommandChangeTMCVisible(*this);
}

bool CAppCommandChangeTMCVisible::Execute() {
  CAppCommandPrjBase::App().SetTMCVisible(m_bVisible);
  return true;
}

}  // namespace TUML
