// The two tool-bar groups a user may hide, the six switches of how new
// class shapes show themselves, and the automatic layout buttons that
// relay to the active diagram window. Nothing here is recorded, marks a
// document modified or reaches the settings.
#include "ComCtrls.h"
#include "app/core/IDocumentWindow.h"
#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "forms/main/Enabling.h"
#include "forms/main/FrmMain.h"

namespace {

struct ClassDisplaySwitch {
  const char* action;
  bool TUML::CUmlApp::*flag;
};

const ClassDisplaySwitch kClassDisplaySwitches[] = {
    {"actClassViewCtrlPackage", &TUML::CUmlApp::_viewCtrlPackage},
    {"actClassViewCtrlAttArea", &TUML::CUmlApp::_viewCtrlAttArea},
    {"actClassViewCtrlAttType", &TUML::CUmlApp::_viewCtrlAttType},
    {"actClassViewCtrlMtdArea", &TUML::CUmlApp::_viewCtrlMtdArea},
    {"actClassViewCtrlMtdArg", &TUML::CUmlApp::_viewCtrlMtdArg},
    {"actClassViewCtrlMtdRet", &TUML::CUmlApp::_viewCtrlMtdRet},
};

void InvertChecked(Actnlist::TAction* action) { action->SetChecked(!action->GetChecked()); }

void ShowControl(TfrmMain& frame, const char* name, bool visible) {
  static_cast<Controls::TControl*>(frame.tlbMain->FindComponent(name))->SetVisible(visible);
}

// The active child's action of the same name as the sender; null without
// an active diagram window.
Actnlist::TAction* RelayTarget(TfrmMain& frame, Actnlist::TAction& action) {
  auto* window = dynamic_cast<TUML::IDocumentWindow*>(frame.ActiveMDIChild());
  return window ? window->DiagramAction(action.GetName()) : nullptr;
}

}  // namespace

void TfrmMain::actShowToolbarArrangerExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actShowToolbarArrangerExecute")
  InvertChecked(FindAction("actShowToolbarArranger"));
  UpdateToolbarVisible();
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::actShowToolbarClassViewCtrlExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actShowToolbarClassViewCtrlExecute")
  InvertChecked(FindAction("actShowToolbarClassViewCtrl"));
  UpdateToolbarVisible();
  ZEL_HANDLER_GUARD_END()
}

// Visible states only: the tool buttons follow their actions, and the
// tool bar closes the gap they leave.
void TfrmMain::UpdateToolbarVisible() {
  const bool classDisplay = ToolbarClassViewCtrlChecked();
  for (const ClassDisplaySwitch& row : kClassDisplaySwitches) FindAction(row.action)->SetVisible(classDisplay);
  ShowControl(*this, "tlbClassViewCtrlSeparator", classDisplay);
  const bool arranger = ToolbarArrangerChecked();
  FindAction("actArranger")->SetVisible(arranger);
  FindAction("actArrangerSelected")->SetVisible(arranger);
  ShowControl(*this, "tlbArrangerSeparator", arranger);
}

// The switch that was pressed, and the application's flag after it.
void TfrmMain::actClassViewCtrlExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actClassViewCtrlExecute")
  for (const ClassDisplaySwitch& row : kClassDisplaySwitches) {
    Actnlist::TAction* action = FindAction(row.action);
    if (Sender != action) continue;
    InvertChecked(action);
    g_UmlApp->*row.flag = action->GetChecked();
  }
  ZEL_HANDLER_GUARD_END()
}

// Enabled exactly when the active diagram window's action is, after that
// action's own rule has run.
void TfrmMain::actArrangerUpdate(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actArrangerUpdate")
  auto* action = dynamic_cast<Actnlist::TAction*>(Sender);
  if (!action) return;
  bool enabled = false;
  if (Actnlist::TAction* target = RelayTarget(*this, *action)) {
    target->Update();
    enabled = target->GetEnabled();
  }
  SetActionEnabled(action, enabled);
  ZEL_HANDLER_GUARD_END()
}

// The rule runs first, so the selection of this moment decides.
void TfrmMain::actArrangerExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actArrangerExecute")
  auto* action = dynamic_cast<Actnlist::TAction*>(Sender);
  if (!action) return;
  action->Update();
  if (!action->GetEnabled()) return;
  if (Actnlist::TAction* target = RelayTarget(*this, *action)) target->Execute();
  ZEL_HANDLER_GUARD_END()
}
