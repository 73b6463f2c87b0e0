// Run modes: the tools put the screen into its run modes and the check
// marks follow the screen's run mode. The window keeps no run mode of its
// own, and none of this is an edit: nothing is recorded for undo.
#include "forms/diagram/FrmChildDgm.h"

#include "Dialogs.h"
#include "app/commands/AppCommandChild.h"
#include "app/commands/AppCommandSetRunMode.h"
#include "app/core/IMainWindowServices.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "forms/main/MouseCursor.h"
#include "ui/canvas/ZelUmlScreen.h"

void TfrmChildDgm::BindRunModes() {
  actNormalArrow->OnExecute = [this](System::TObject* sender) { actNormalArrowExecute(sender); };
  actSelectRectObj->OnExecute = [this](System::TObject* sender) { actSelectRectObjExecute(sender); };
  for (Actnlist::TAction* action :
       {actNewAssociation, actNewAssociationArrow, actNewAssociationDash, actNewDependency, actNewGeneralization,
        actNewAggregation, actNewAggregationComposition, actNewRealization, actNewInnerClass})
    action->OnExecute = [this](System::TObject* sender) { actNewAssociationExecute(sender); };
  for (Actnlist::TAction* action :
       {actNewActor, actNewActorBox, actNewService, actNewMemo, actNewClass, actNewPackage, actNewClassObject,
        actNewActivity, actNewDecision, actNewStart, actNewEnd, actNewSyncBarV, actNewSyncBarH, actNewSendSig,
        actNewRecvSig, actNewTextArea, actNewSwimlane, actNewLine})
    action->OnExecute = [this](System::TObject* sender) { AddNewObject(sender); };
  umsScreen->OnChangeRunMode = [this](System::TObject* sender) { umsScreenChangeRunMode(sender); };
  umsScreen->OnSelectedLocationAbort = [this](System::TObject* sender) { umsScreenSelectedLocationAbort(sender); };
  umsScreen->OnSelectedRectObjAbort = [this](System::TObject* sender) { umsScreenSelectedLocationAbort(sender); };
  umsScreen->OnChangeSelected = [this](System::TObject* sender, const TUML::CDrawObjectList& selected) {
    umsScreenChangeSelected(sender, selected);
  };
  umsScreen->OnMouseDown = [this](System::TObject* sender, Controls::TMouseButton button, Classes::TShiftState shift,
                                  int x, int y) { umsScreenMouseDown(sender, button, shift, x, y); };
}

void TfrmChildDgm::CommitPropertyInput() {
  if (g_MainWindowServices) g_MainWindowServices->EndPropertyInput();
}

void TfrmChildDgm::actNormalArrowExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actNormalArrowExecute")
  CommitPropertyInput();
  ChangeRunMode(TUML::CUmlScreenModel::rmNormal);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildDgm::actSelectRectObjExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actSelectRectObjExecute")
  CommitPropertyInput();
  ChangeRunMode(TUML::CUmlScreenModel::rmSelectRectObj);
  ZEL_HANDLER_GUARD_END()
}

// The application object changes the screen only when the mode differs;
// the screen's own event then moves the check marks.
void TfrmChildDgm::ChangeRunMode(TUML::CUmlScreenModel::RunModeType mode) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::ChangeRunMode")
  TUML::CAppCommandSetRunMode command;
  TUML::AimAt(command, _prjDataID);
  command.m_RunMode = mode;
  if (!command.Execute()) Dialogs::ShowMessage("コマンドの実行に失敗しました");
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildDgm::UncheckRunModeTools() {
  for (Comctrls::TToolButton* button : _runModeButtons)
    if (auto* action = dynamic_cast<Actnlist::TAction*>(button->GetAction())) action->SetChecked(false);
}

void TfrmChildDgm::actNewAssociationExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::actNewAssociationExecute")
  CommitPropertyInput();
  UncheckRunModeTools();
  if (auto* action = dynamic_cast<Actnlist::TAction*>(Sender)) action->SetChecked(true);
  ChangeRunMode(actLineTypeAbout->GetChecked() ? TUML::CUmlScreenModel::rmFreeCnct : TUML::CUmlScreenModel::rmCnct);
  // A failed change leaves the screen selecting: the check goes back.
  umsScreenChangeRunMode(umsScreen);
  ZEL_HANDLER_GUARD_END()
}

// Picking starts afresh even in the same mode.
void TfrmChildDgm::AddNewObject(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::AddNewObject")
  CommitPropertyInput();
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  UncheckRunModeTools();
  if (auto* action = dynamic_cast<Actnlist::TAction*>(Sender)) action->SetChecked(true);
  umsScreen->SetSelectLocationKind(Sender == actNewLine ? TUML::CUmlScreenModel::slkLine
                                                        : TUML::CUmlScreenModel::slkRect);
  umsScreen->SetRunMode(TUML::CUmlScreenModel::rmRectPos);
  ZEL_HANDLER_GUARD_END()
}

// The screen's own switches (a rubber band, an aborted pick, a placed
// object) land here: only selecting and band selecting move the check.
void TfrmChildDgm::umsScreenChangeRunMode(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::umsScreenChangeRunMode")
  const TUML::CUmlScreenModel::RunModeType mode = umsScreen->GetRunMode();
  if (mode != TUML::CUmlScreenModel::rmNormal && mode != TUML::CUmlScreenModel::rmSelectRectObj) return;
  for (Comctrls::TToolButton* button : _runModeButtons) {
    if (auto* action = dynamic_cast<Actnlist::TAction*>(button->GetAction())) action->SetChecked(false);
    button->SetDown(false);
  }
  Comctrls::TToolButton* tool =
      ToolButton(mode == TUML::CUmlScreenModel::rmNormal ? "tbtSelectObject" : "tbtSelectRectObj");
  if (auto* action = dynamic_cast<Actnlist::TAction*>(tool->GetAction())) action->SetChecked(true);
  ZEL_HANDLER_GUARD_END()
}

void TfrmChildDgm::umsScreenSelectedLocationAbort(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::umsScreenSelectedLocationAbort")
  umsScreen->SetRunMode(TUML::CUmlScreenModel::rmNormal);
  ZEL_HANDLER_GUARD_END()
}

// The receivers read the selection themselves.
void TfrmChildDgm::umsScreenChangeSelected(System::TObject* Sender, const TUML::CDrawObjectList& selected) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::umsScreenChangeSelected")
  zel::bcb::CMouseCursor cursor(Controls::crHourGlass);
  g_UmlApp->GetUpdaters()->OnSelectedDgmData(_prjDataID, AnsiString());
  ZEL_HANDLER_GUARD_END()
}

// Before the press selects, moves, connects or places anything.
void TfrmChildDgm::umsScreenMouseDown(System::TObject* Sender, Controls::TMouseButton Button,
                                      Classes::TShiftState Shift, int X, int Y) {
  ZEL_GUARD_BEGIN("TfrmChildDgm::umsScreenMouseDown")
  CommitPropertyInput();
  ZEL_HANDLER_GUARD_END()
}

bool TfrmChildDgm::CanAddDrawObject(TUML::CDrawObject* object) const { return object != nullptr; }
