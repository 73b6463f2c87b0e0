/*
 * Parks tool windows as tabs, records in one shared map which tab set holds each control, and
 * saves and restores the parked forms. Inherited dock and undock code may end this tab set, so the
 * methods take a life token first and touch members afterwards only while it is alive. Changes of
 * clients finish in UpdateAutoHideStatus. LoadRecord docks through ManualDock, which comes back
 * through DockDrop.
 */
#include "ui/docking/ZelDockTabSet.h"

#include <stdexcept>

#include "Dialogs.h"
#include "base/log/LogEntry.h"
#include "ui/docking/FrmZelPageControl.h"
#include "ui/docking/ZelDockArea.h"
#include "ui/docking/ZelDockingFormBase.h"

namespace {

std::map<TControl*, TZelDockTabSet*>& DockClients() {
  static std::map<TControl*, TZelDockTabSet*> clients;
  return clients;
}

[[noreturn]] void NoStream(int line, const char* function) {
  zel::PutLogEntry(__FILE__, line, function, "ms==NULL");
  throw std::invalid_argument("ms==NULL");
}

}  // namespace

TZelDockTabSet::TZelDockTabSet(TComponent* AOwner) : TDockTabSet(AOwner) {}

TZelDockTabSet::~TZelDockTabSet() {
  // A tab set that ends is found no more.
  auto& clients = DockClients();
  // The map is keyed by control, so all entries are walked; erase returns the next iterator
  // because the erased one is no longer valid.
  for (auto it = clients.begin(); it != clients.end();) it = it->second == this ? clients.erase(it) : std::next(it);
  BeforeDestruction();
}

TZelDockTabSet* TZelDockTabSet::FindDockSite(TControl* control) {
  const auto it = DockClients().find(control);
  return it == DockClients().end() ? nullptr : it->second;
}

void TZelDockTabSet::SetAutoHide(bool autoHide) {
  m_AutoHide = autoHide;
  UpdateAutoHideStatus();
}

void TZelDockTabSet::UpdateAutoHideStatus() {
  if (!m_AutoHide) return;
  SetVisible(GetTabs()->GetCount() > 0);
  if (!GetVisible()) return;
  switch (GetAlign()) {
    case alLeft: SetLeft(0); break;
    // Aligned siblings are ordered by position, so a large left puts the strip outermost at the
    // right edge.
    case alRight: SetLeft(5000); break;
    case alBottom: SetTop(5000); break;
    default: SetTop(0); break;
  }
}

void TZelDockTabSet::DockDrop(TDragDockObject* Source, int X, int Y) {
  // Entered before the inherited drop, so code that runs during it already finds the dock site.
  DockClients().emplace(Source->GetControl(), this);
  const auto life = LifeToken();
  TDockTabSet::DockDrop(Source, X, Y);
  if (!life.expired()) UpdateAutoHideStatus();
}

void TZelDockTabSet::DoRemoveDockClient(TControl* Client) {
  const auto life = LifeToken();
  TDockTabSet::DoRemoveDockClient(Client);
  // If the tab set has ended, its destructor has already removed its entries, this client's
  // included.
  if (life.expired()) return;
  DockClients().erase(Client);
  UpdateAutoHideStatus();
}

void TZelDockTabSet::SaveTo(TStream* ms) {
  if (!ms) NoStream(__LINE__, "TZelDockTabSet::SaveTo");
  TUML::CTabSetRecord record;
  for (int i = 0; i < GetDockClientCount(); ++i)
    if (auto* form = dynamic_cast<TForm*>(GetDockClients(i)))
      record.Clients.push_back({true, form->GetName(), form->GetUndockWidth(), form->GetUndockHeight()});
  TUML::WriteRecord(ms, record);
}

void TZelDockTabSet::LoadFrom(TStream* ms) {
  if (!ms) NoStream(__LINE__, "TZelDockTabSet::LoadFrom");
  LoadRecord(TUML::ReadWholeRecord<TUML::CTabSetRecord>(ms));
}

void TZelDockTabSet::LoadRecord(const TUML::CTabSetRecord& record) {
  const auto life = LifeToken();
  try {
    for (const TUML::CDockClientRecord& entry : record.Clients) {
      TForm* window = TZelDockingFormBase::FindDockingFormBase(entry.Name);
      if (!window) window = TfrmZelPageControl::FindForm(entry.Name);
      if (!window) {
        ShowMessage("NG TWinControl");
        continue;
      }
      window->SetUndockHeight(entry.UndockHeight);
      window->SetUndockWidth(entry.UndockWidth);
      // The undock size is set first because the rectangle is built from it. Floating far off
      // screen keeps the window out of sight while it is shown for docking.
      window->ManualFloat(zel::dock::ParkingRect(window->GetUndockWidth(), window->GetUndockHeight()));
      window->SetVisible(entry.Visible);
      window->ManualDock(this, window, alClient);
      window->SetVisible(false);
      if (life.expired()) return;
    }
  } catch (...) {
    // Windows docked before the failure stay parked, so the strip is updated for them before the
    // exception goes on.
    if (!life.expired()) UpdateAutoHideStatus();
    throw;
  }
  UpdateAutoHideStatus();
}
