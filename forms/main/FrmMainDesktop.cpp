// The main window's three fixed layouts of its five tool windows, their
// show actions, and the desktop saved and restored as "Default".
#include <stdexcept>

#include "Forms.h"
#include "app/core/UmlApp.h"
#include "base/log/ZelGuard.h"
#include "dialogs/MessageBoxFlags.h"
#include "forms/main/FrameHandlers.h"
#include "ui/docking/ZelDockArea.h"
#include "ui/docking/ZelDockTabSet.h"
#include "ui/docking/ZelDockingFormBase.h"
#include "ui/docking/ZelPanel.h"
#include "ui/docking/ZelSplitter.h"

namespace {

// Indexes of TfrmMain::ToolWindow, also the order every layout docks in.
enum TToolWindowIndex { kProjectView, kObjectView, kPropertyEditor, kClassInfo, kClassView, kToolWindowCount };

// Where one tool window goes: a dock site of the frame by name, or (site
// null) onto another tool window, which makes a tabbed container of both.
struct DockStep {
  const char* site;
  int onWindow;
  Controls::TAlign side;
};
using DesktopLayout = DockStep[kToolWindowCount];

const DesktopLayout kLeftRight = {{"ZelPanelLeft", -1, Controls::alClient},
                           {nullptr, kProjectView, Controls::alClient},
                           {"ZelPanelRight", -1, Controls::alClient},
                           {nullptr, kPropertyEditor, Controls::alBottom},
                           {"ZelPanelLeft", -1, Controls::alBottom}};
const DesktopLayout kLeftOnly = {{"ZelDockTabSetLeft", -1, Controls::alClient},
                          {"ZelDockTabSetLeft", -1, Controls::alClient},
                          {"ZelPanelLeft", -1, Controls::alClient},
                          {"ZelPanelLeft", -1, Controls::alBottom},
                          {nullptr, kClassInfo, Controls::alBottom}};
const DesktopLayout kBottomOnly = {{"ZelDockTabSetLeft", -1, Controls::alClient},
                            {"ZelDockTabSetLeft", -1, Controls::alClient},
                            {"ZelPanelBottom", -1, Controls::alClient},
                            {"ZelPanelBottom", -1, Controls::alRight},
                            {"ZelDockTabSetLeft", -1, Controls::alBottom}};

// Each window is parked right before it is docked, so that no window
// manager gets the time to pull it back onto a screen. A window the
// program does not have is passed over.
void DockLayout(TfrmMain& frame, const DesktopLayout& layout) {
  for (int i = 0; i < kToolWindowCount; ++i) {
    Forms::TForm* window = frame.ToolWindow(i);
    if (!window) continue;
    const DockStep& step = layout[i];
    auto* site = step.site ? dynamic_cast<Controls::TWinControl*>(frame.FindComponent(step.site))
                           : frame.ToolWindow(step.onWindow);
    if (!site) continue;
    frame.FloatingWindow(window);
    window->ManualDock(site, window, step.side);
  }
}

void ShowToolWindow(TfrmMain& frame, int index) {
  if (auto* window = dynamic_cast<TZelDockingFormBase*>(frame.ToolWindow(index))) window->ShowAll();
}

const char* const kDesktopName = "Default";

// The show actions in the order of the tool windows.
const char* const kShowActions[kToolWindowCount] = {"actShowProjectView", "actShowObjectView", "actShowPropEdit",
                                                    "actShowClassInfo", "actShowClassView"};

}  // namespace

void TfrmMain::FloatingWindow(Forms::TForm* window) {
  ZEL_GUARD_BEGIN("TfrmMain::FloatingWindow")
  if (window->GetFloating()) {
    window->SetLeft(zel::dock::kParked);
    window->SetTop(zel::dock::kParked);
  } else {
    window->ManualFloat(zel::dock::ParkingRect(window->GetUndockWidth(), window->GetUndockHeight()));
  }
  window->Show();
  ZEL_RETHROW_GUARD_END()
}

void TfrmMain::actDesktopLeftRightExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actDesktopLeftRightExecute")
  DockLayout(*this, kLeftRight);
  ShowToolWindow(*this, kProjectView);
  ShowToolWindow(*this, kPropertyEditor);
  ZelPanelLeft->SetWidth(200);
  ZelPanelRight->SetWidth(200);
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::actDesktopLeftOnlyExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actDesktopLeftOnlyExecute")
  DockLayout(*this, kLeftOnly);
  ShowToolWindow(*this, kClassInfo);
  ZelPanelLeft->SetWidth(250);
  ZEL_HANDLER_GUARD_END()
}

// From the bottom edge up: the status bar, the panel, its splitter.
void TfrmMain::actDesktopBottomOnlyExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actDesktopBottomOnlyExecute")
  DockLayout(*this, kBottomOnly);
  ZelPanelBottom->SetHeight(200);
  ZelPanelBottom->SetTop(stbMain->GetTop() - ZelPanelBottom->GetHeight());
  splBottom->SetTop(ZelPanelBottom->GetTop() - splBottom->GetHeight());
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::ToolwindowShowExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::ToolwindowShowExecute")
  for (int i = 0; i < kToolWindowCount; ++i)
    if (Sender && Sender == FindAction(kShowActions[i])) ShowToolWindow(*this, i);
  ZEL_HANDLER_GUARD_END()
}

// Only into the settings object: the file gets it at the end of the run.
void TfrmMain::actDesktopSaveExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actDesktopSaveExecute")
  EndPropertyInput();
  if (Forms::Application->MessageBox("現在のウィンドウの配置を保存しますか？", "確認", MB_YESNO | MB_ICONQUESTION) !=
      IDYES)
    return;
  g_UmlApp->SaveDesktop(kDesktopName);
  ZEL_HANDLER_GUARD_END()
}

void TfrmMain::actDesktopRestoreExecute(System::TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmMain::actDesktopRestoreExecute")
  EndPropertyInput();
  if (!g_UmlApp->RestoreDesktop(kDesktopName)) throw std::runtime_error("デスクトップの復元に失敗しました");
  ZEL_HANDLER_GUARD_END()
}

// All of the view menu's own commands: these, the tool-bar groups and the
// tab bar's.
void TfrmMain::BindViewCommands() {
  BindAction(*this, "actDesktopLeftRight", &TfrmMain::actDesktopLeftRightExecute, nullptr);
  BindAction(*this, "actDesktopLeftOnly", &TfrmMain::actDesktopLeftOnlyExecute, nullptr);
  BindAction(*this, "actDesktopBottomOnly", &TfrmMain::actDesktopBottomOnlyExecute, nullptr);
  BindAction(*this, "actDesktopSave", &TfrmMain::actDesktopSaveExecute, nullptr);
  BindAction(*this, "actDesktopRestore", &TfrmMain::actDesktopRestoreExecute, nullptr);
  for (const char* action : kShowActions) BindAction(*this, action, &TfrmMain::ToolwindowShowExecute, nullptr);
  BindAction(*this, "actShowToolbarArranger", &TfrmMain::actShowToolbarArrangerExecute, nullptr);
  BindAction(*this, "actShowToolbarClassViewCtrl", &TfrmMain::actShowToolbarClassViewCtrlExecute, nullptr);
  for (const char* action : {"actClassViewCtrlPackage", "actClassViewCtrlAttArea", "actClassViewCtrlAttType",
                             "actClassViewCtrlMtdArea", "actClassViewCtrlMtdArg", "actClassViewCtrlMtdRet"})
    BindAction(*this, action, &TfrmMain::actClassViewCtrlExecute, nullptr);
  for (const char* action : {"actArranger", "actArrangerSelected"})
    BindAction(*this, action, &TfrmMain::actArrangerExecute, &TfrmMain::actArrangerUpdate);
  for (const char* action : {"actChangeTMCStyleTab", "actChangeTMCStyleFlatButton"})
    BindAction(*this, action, &TfrmMain::OnTMCExecute, &TfrmMain::OnTMCUpdate);
  BindAction(*this, "actChangeTMCVisible", &TfrmMain::actChangeTMCVisibleExecute, nullptr);
}
