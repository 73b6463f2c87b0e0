/*
 * Turns a diagram screen's redraw off and on, and brackets other work with that pair. Run calls
 * SwitchOff, the work and SwitchOn, and m_SwitchedOff carries from the first to the last whether
 * there is anything to undo. The bracket's own failures go to the log and do not change the work's
 * result.
 */
#include "app/commands/AppCommandSetScreenRedraw.h"

#include "Dialogs.h"
#include "app/commands/AppCommandLog.h"
#include "app/core/IAppCommandTarget.h"
#include "model/PrjDataID.h"

namespace TUML {

CAppCommandSetScreenRedraw* CAppCommandSetScreenRedraw::Clone() const { return new CAppCommandSetScreenRedraw(*this); }

bool CAppCommandSetScreenRedraw::Execute() {
  if (App().SetScreenRedraw(MakePrjDataID(), m_bRedraw)) return true;
  Dialogs::ShowMessage("UMLスクリーンの再描画ON/OFFに失敗");
  return false;
}

// Nothing is switched yet; Run does that. function is kept as a pointer, so its text must outlive
// the bracket, as a string literal does.
CScreenRedrawBracket::CScreenRedrawBracket(const CPrjDataID& diagram, const char* function) : m_Function(function) {
  m_Redraw.m_sPrjName = diagram.GetProjectName();
  m_Redraw.m_sDgmName = diagram.GetDataName();
  m_Redraw.m_sDgmType = diagram.GetDataType();
}

void CScreenRedrawBracket::SwitchOff() {
  // Asked first because the command would show a message for a diagram without a window; that case
  // is only logged below.
  if (CAppCommandDgmBase::App().IsChildWindowOpen(m_Redraw.MakePrjDataID())) {
    m_Redraw.m_bRedraw = false;
    m_SwitchedOff = m_Redraw.Execute();
  }
  if (!m_SwitchedOff) zel::PutLogEntry(kAppCommandUnit, __LINE__, m_Function, "UMLスクリーンの再描画OFFに失敗");
}

void CScreenRedrawBracket::SwitchOn() {
  if (!m_SwitchedOff) return;
  // Cleared before the command runs, so a second call does nothing even when this one fails.
  m_SwitchedOff = false;
  m_Redraw.m_bRedraw = true;
  if (!m_Redraw.Execute()) zel::PutLogEntry(kAppCommandUnit, __LINE__, m_Function, "UMLスクリーンの再描画ONに失敗");
}

}  // namespace TUML
