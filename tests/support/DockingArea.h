#pragma once
// The main window's docking area for tests: a dock tab set at a side and a
// dock-site panel that collapses, with a plain panel standing in for its
// splitter.
#include "ExtCtrls.h"
#include "Forms.h"
#include "ui/docking/ZelDockTabSet.h"
#include "ui/docking/ZelPanel.h"

namespace testsupport {

inline TZelDockTabSet* MakeDockTabSet(TForm* host, const char* name, TAlign align) {
  auto* tabs = new TZelDockTabSet(host);
  tabs->SetName(name);
  tabs->SetParent(host);
  tabs->SetAlign(align);
  tabs->SetWidth(24);
  tabs->SetAutoHide(true);
  return tabs;
}

inline TZelPanel* MakeDockPanel(TForm* host, const char* name, TAlign align, TWinControl* stack) {
  auto* splitter = new TPanel(host);
  splitter->SetParent(host);
  splitter->SetAlign(align);
  splitter->SetBevelOuter(bvNone);
  splitter->SetColor(clGray);
  splitter->SetBounds(0, 0, 3, 3);
  splitter->Hide();
  auto* panel = new TZelPanel(host);
  panel->SetName(name);
  panel->SetParent(host);
  panel->SetAlign(align);
  panel->SetBevelOuter(bvNone);
  panel->SetBounds(0, 0, 1, 1);
  panel->SetDockSite(true);
  panel->SetUseDockManager(true);
  panel->SetStackControl(stack);
  panel->SetAssociatedSplitter(splitter);
  panel->SetAutoHide(true);
  return panel;
}

}  // namespace testsupport
