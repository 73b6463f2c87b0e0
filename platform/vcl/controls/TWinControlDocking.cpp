/*
 * Makes a control a dock site: it keeps the program's list of sites, answers dock drags over the
 * control, and takes in or releases docked clients. A TDockTree exists just while both the site
 * and the manager flag are set, and then it places the clients; without one, a client keeps the
 * rectangle it was dropped with. A drop goes from DockDrop through the client's Dock, and Realign
 * lays out the result. The site must leave the list and its clients before it ends, which
 * ForgetDockClients does.
 */
#include <algorithm>

#include "bridge/EventGuard.h"
#include "classes/ClassesErrors.h"
#include "controls/TDragDockObject.h"
#include "controls/TWinControl.h"
#include "controls/WinDocking.h"

namespace Controls {
namespace {

std::vector<TWinControl*>& SiteList() {
  // Created on first use, so it is ready even for a site set up while the program's static objects
  // are still being built.
  static std::vector<TWinControl*> sites;
  return sites;
}

}  // namespace

const std::vector<TWinControl*>& DockSites() { return SiteList(); }

bool TWinControl::GetDockSite() const { return m_Docking->dockSite; }

void TWinControl::SetDockSite(bool dockSite) {
  // Without this test a second call with true would list the site twice.
  if (dockSite == m_Docking->dockSite) return;
  m_Docking->dockSite = dockSite;
  auto& sites = SiteList();
  if (dockSite)
    sites.push_back(this);
  else
    sites.erase(std::remove(sites.begin(), sites.end(), this), sites.end());
  // The flag itself stays; the call creates or drops the manager to suit the new site state.
  SetUseDockManager(m_Docking->useDockManager);
}

bool TWinControl::GetUseDockManager() const { return m_Docking->useDockManager; }

void TWinControl::SetUseDockManager(bool useDockManager) {
  m_Docking->useDockManager = useDockManager;
  const bool wanted = useDockManager && m_Docking->dockSite;
  if (wanted && !m_Docking->manager) {
    m_Docking->manager = std::make_unique<TDockTree>(this);
    // Clients that docked before there was a manager are brought into the new tree.
    for (TControl* client : m_Docking->clients) m_Docking->manager->InsertControl(client, alNone, nullptr);
  } else if (!wanted) {
    m_Docking->manager.reset();
  }
  Realign();
}

TDockTree* TWinControl::GetDockManager() const { return m_Docking ? m_Docking->manager.get() : nullptr; }

int TWinControl::GetDockClientCount() const { return static_cast<int>(m_Docking->clients.size()); }

TControl* TWinControl::GetDockClients(int index) const {
  if (index < 0 || index >= GetDockClientCount()) throw Classes::EListError(Classes::ListIndexErrorText(index));
  return m_Docking->clients[static_cast<std::size_t>(index)];
}

void TWinControl::GetSiteInfo(TControl* Client, TRect& InfluenceRect, TPoint MousePos, bool& CanDock) {
  const TPoint topLeft = ClientToScreen(TPoint(0, 0));
  InfluenceRect = TRect(topLeft.x, topLeft.y, topLeft.x + GetWidth(), topLeft.y + GetHeight());
  // A site of 200 by 50 at 100, 100 thus answers from 90, 90 to 310, 160.
  InfluenceRect.Inflate(10, 10);
  CanDock = true;
  if (OnGetSiteInfo) OnGetSiteInfo(this, Client, InfluenceRect, MousePos, CanDock);
}

void TWinControl::DockOver(TDragDockObject* Source, int X, int Y, TDragState State, bool& Accept) {
  if (TDockTree* manager = GetDockManager()) {
    manager->PositionDockRect(Source, TPoint(X, Y));
  } else {
    const TPoint topLeft = ClientToScreen(TPoint(0, 0));
    Source->SetDockRect(TRect(topLeft.x, topLeft.y, topLeft.x + GetClientWidth(), topLeft.y + GetClientHeight()));
  }
  // Set before the event, so a site without a handler accepts and a handler can still refuse.
  Accept = true;
  if (OnDockOver) OnDockOver(this, Source, X, Y, State, Accept);
}

void TWinControl::DockDrop(TDragDockObject* Source, int X, int Y) {
  TControl* client = Source->GetControl();
  const auto life = LifeToken();
  if (TDockTree* manager = GetDockManager()) {
    manager->InsertControl(client, Source->GetDropAlign(), Source->GetDropOnControl());
    // With an alignment of its own the client would be placed by AlignControls as well as by the
    // manager.
    client->SetAlign(alNone);
  }
  const TRect screen = Source->GetDockRect();
  // The drag object holds screen coordinates and Dock takes client ones: with the client area at
  // 100, 100, a rectangle at 150, 120 moves to 50, 20 and keeps its size.
  const TPoint topLeft = ScreenToClient(TPoint(screen.Left, screen.Top));
  client->Dock(this, TRect(topLeft.x, topLeft.y, topLeft.x + screen.Width(), topLeft.y + screen.Height()));
  // Docking can run handlers that end this site, after which no member may be touched.
  if (life.expired()) return;
  if (OnDockDrop) OnDockDrop(this, Source, X, Y);
  if (!life.expired()) Realign();
}

void TWinControl::DoAddDockClient(TControl* Client, const TRect& ARect) {
  Client->SetParent(this);
  if (!GetDockManager()) Client->SetBoundsRect(ARect);
}

bool TWinControl::DoUnDock(TWinControl* NewTarget, TControl* Client) {
  bool allow = true;
  if (OnUnDock) OnUnDock(this, Client, NewTarget, allow);
  // A refused client must stay in the tree, so it is removed only once the handler has agreed.
  if (allow)
    if (TDockTree* manager = GetDockManager()) manager->RemoveControl(Client);
  return allow;
}

void TWinControl::ReloadDockedControl(const AnsiString& AControlName, TControl*& AControl) {
  AControl = GetOwner() ? dynamic_cast<TControl*>(GetOwner()->FindComponent(AControlName)) : nullptr;
}

void TWinControl::DoRemoveDockClient(TControl*) {}

void TWinControl::DockClientChanged(TControl*) {
  if (GetDockManager()) Realign();
}

void TWinControl::ForgetDockClients() {
  auto& sites = SiteList();
  // Drags look through this list, so a site that is ending must not stay in it.
  sites.erase(std::remove(sites.begin(), sites.end(), this), sites.end());
  // The clients may outlive the site, and their pointer back to it would dangle.
  for (TControl* client : m_Docking->clients) client->m_HostDockSite = nullptr;
  m_Docking->clients.clear();
  m_Docking->manager.reset();
}

void TWinControl::DockStateChanged() {
  // Only a window of its own (a form standing alone) needs the strip.
  const bool wanted = GetDragKind() == dkDock && GetFloating() && Widget();
  // The strip is made when first needed and later only shown or hidden.
  if (wanted && !m_Docking->caption) m_Docking->caption = new TDockGrabber(Widget(), this, false);
  if (m_Docking->caption) m_Docking->caption->setVisible(wanted);
  Realign();
}

TRect TWinControl::ReserveDockCaption(const TRect& area) {
  TDockGrabber* caption = m_Docking->caption;
  // isHidden, unlike isVisible, does not depend on the form showing, so the room is reserved
  // before the form first appears.
  if (!caption || caption->isHidden()) return area;
  caption->setGeometry(0, 0, GetClientWidth(), TDockGrabber::kHeight);
  caption->raise();
  TRect rest = area;
  // An area that already starts below the strip is not pushed down further.
  rest.Top = std::max(rest.Top, TDockGrabber::kHeight);
  return rest;
}

}  // namespace Controls
