// The look of the tab bar of document windows (tabs or flat buttons) and
// whether it shows. The commands run once and are never recorded, so undo
// leaves the bar as it is.
#include "Dialogs.h"
#include "app/commands/AppCommandTabBar.h"
#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "forms/main/FrmMain.h"

namespace {

const char* const kTabBarCommandFailed = "コマンドの実行に失敗しました";

}  // namespace

// Only the style not in use is offered.
void TfrmMain::OnTMCUpdate(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::OnTMCUpdate")
  auto* action = dynamic_cast<Actnlist::TAction*>(Sender);
  if (!action) return;
  const TTabStyle style = TabBarStyle();
  const bool inUse = (action == FindAction("actChangeTMCStyleFlatButton") && style == tsFlatButtons) ||
                     (action == FindAction("actChangeTMCStyleTab") && style == tsTabs);
  action->SetVisible(!inUse);
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::OnTMCExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::OnTMCExecute")
  auto* action = dynamic_cast<Actnlist::TAction*>(Sender);
  if (!action) return;
  action->Update();
  if (!action->GetVisible()) return;
  TUML::CAppCommandChangeTMCStyle command;
  if (action == FindAction("actChangeTMCStyleFlatButton"))
    command.m_Style = tsFlatButtons;
  else if (action == FindAction("actChangeTMCStyleTab"))
    command.m_Style = tsTabs;
  else
    return;
  if (!command.Execute()) Dialogs::ShowMessage(kTabBarCommandFailed);
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::actChangeTMCVisibleExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actChangeTMCVisibleExecute")
  TUML::CAppCommandChangeTMCVisible command;
  command.m_bVisible = !g_UmlApp->IsTMCVisible();
  if (!command.Execute()) Dialogs::ShowMessage(kTabBarCommandFailed);
  ZEL_HANDLER_GUARD_END()
}
