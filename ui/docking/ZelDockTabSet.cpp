#include "ui/docking/ZelDockTabSet.h"

#include <stdexcept>

#include "Dialogs.h"
#include "base/log/LogEntry.h"
#include "ui/docking/DockStreamIO.h"
#include "ui/docking/FrmZelPageControl.h"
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
    case alRight: SetLeft(5000); break;
    case alBottom: SetTop(5000); break;
    default: SetTop(0); break;
  }
}

void TZelDockTabSet::DockDrop(TDragDockObject* Source, int X, int Y) {
  DockClients().emplace(Source->GetControl(), this);
  const auto life = LifeToken();
  TDockTabSet::DockDrop(Source, X, Y);
  if (!life.expired()) UpdateAutoHideStatus();
}

void TZelDockTabSet::DoRemoveDockClient(TControl* Client) {
  const auto life = LifeToken();
  TDockTabSet::DoRemoveDockClient(Client);
  if (life.expired()) return;
  DockClients().erase(Client);
  UpdateAutoHideStatus();
}

void TZelDockTabSet::SaveTo(TStream* ms) {
  if (!ms) NoStream(__LINE__, "TZelDockTabSet::SaveTo");
  std::vector<TForm*> forms;
  for (int i = 0; i < GetDockClientCount(); ++i)
    if (auto* form = dynamic_cast<TForm*>(GetDockClients(i))) forms.push_back(form);
  zel::dock::WriteInt32(ms, static_cast<std::int32_t>(forms.size()));
  for (TForm* form : forms) {
    zel::dock::WriteFlag(ms, true);
    zel::dock::WriteText(ms, form->GetName());
    zel::dock::WriteInt32(ms, form->GetUndockWidth());
    zel::dock::WriteInt32(ms, form->GetUndockHeight());
  }
}

void TZelDockTabSet::LoadFrom(TStream* ms) {
  if (!ms) NoStream(__LINE__, "TZelDockTabSet::LoadFrom");
  try {
    const std::int32_t count = zel::dock::ReadInt32(ms);
    for (std::int32_t i = 0; i < count; ++i) {
      const bool shown = zel::dock::ReadFlag(ms);
      const AnsiString name = zel::dock::ReadText(ms);
      const std::int32_t undockWidth = zel::dock::ReadInt32(ms);
      const std::int32_t undockHeight = zel::dock::ReadInt32(ms);
      TForm* window = TZelDockingFormBase::FindDockingFormBase(name);
      if (!window) window = TfrmZelPageControl::FindForm(name);
      if (!window) {
        ShowMessage("NG TWinControl");
        continue;
      }
      window->SetUndockHeight(undockHeight);
      window->SetUndockWidth(undockWidth);
      window->ManualFloat(TRect(-32000, -32000, -32000 + undockWidth, -32000 + undockHeight));
      window->SetVisible(shown);
      window->ManualDock(this, window, alClient);
      window->SetVisible(false);
    }
  } catch (...) {
    UpdateAutoHideStatus();
    throw;
  }
  UpdateAutoHideStatus();
}
