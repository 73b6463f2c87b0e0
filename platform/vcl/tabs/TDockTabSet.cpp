/*
 * Parks docked controls behind tabs, each tab holding its control as its object, so TabOf can find
 * one from the other. Docking hides the control and adds the tab. A left press, a mouse pass with
 * AutoSelect, or a parked control becoming visible leads to ShowDockClient, which moves the
 * control out and shows it. DoRemoveDockClient deletes the tab of a control that leaves.
 */
#include "tabs/TDockTabSet.h"

#include <QtGui/QMouseEvent>

#include "bridge/EventGuard.h"
#include "classes/TStrings.h"

namespace Tabs {

TDockTabSet::TDockTabSet(Classes::TComponent* AOwner) : TTabSet(AOwner) { SetDockSite(true); }

void TDockTabSet::SetDestinationDockSite(Controls::TWinControl* site) {
  // Setting the same site again returns before its notification is touched.
  if (site == m_DestinationDockSite) return;
  if (m_DestinationDockSite) m_DestinationDockSite->RemoveFreeNotification(this);
  m_DestinationDockSite = site;
  // Asks the site to report its end, so that Notification can clear the pointer.
  if (site) site->FreeNotification(this);
}

int TDockTabSet::TabOf(const Controls::TControl* client) const {
  for (int i = 0; i < GetTabs()->GetCount(); ++i)
    if (GetTabs()->GetObject(i) == client) return i;
  return -1;
}

void TDockTabSet::DoAddDockClient(Controls::TControl* Client, const TRect& ARect) {
  Client->SetVisible(false);
  TTabSet::DoAddDockClient(Client, ARect);
  // A control that already has a tab does not get a second one.
  if (TabOf(Client) < 0) GetTabs()->AddObject(Client->GetCaption(), Client);
  // No tab stays chosen, as a parked control is hidden.
  SetTabIndex(-1);
}

void TDockTabSet::DoRemoveDockClient(Controls::TControl* Client) {
  TTabSet::DoRemoveDockClient(Client);
  // Looked up after the inherited call, and there may be no tab, so the index is checked before
  // deleting.
  const int tab = TabOf(Client);
  if (tab >= 0) GetTabs()->Delete(tab);
}

void TDockTabSet::DockClientChanged(Controls::TControl* Client) {
  TTabSet::DockClientChanged(Client);
  const int tab = TabOf(Client);
  // Without a tab the control isn't parked here, and neither its place nor a caption needs care.
  if (tab < 0) return;
  // Shown from code, a parked control goes where choosing its tab puts it,
  // never into the strip itself.
  if (Client->GetVisible())
    ShowDockClient(tab);
  else
    GetTabs()->SetStrings(tab, Client->GetCaption());
}

bool TDockTabSet::WidgetEvent(QWidget* widget, QEvent* event) {
  // A press chooses a tab, the chosen one too; with AutoSelect so does passing over it.
  const bool press = event->type() == QEvent::MouseButtonPress &&
                     static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
  const bool pass = GetAutoSelect() && event->type() == QEvent::MouseMove;
  if (press || pass) {
    // The cast is valid because both cases above are mouse events.
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    const int tab = IndexOfTabAt(at.x(), at.y());
    if (tab >= 0) {
      ShowDockClient(tab);
      // The event ends here, so the inherited handling doesn't choose the tab as well.
      return true;
    }
  }
  return TTabSet::WidgetEvent(widget, event);
}

void TDockTabSet::ShowDockClient(int tab) {
  auto* client = dynamic_cast<Controls::TControl*>(GetTabs()->GetObject(tab));
  // A tab whose object is missing or no control does nothing.
  if (!client) return;
  // Docking can run code that frees the control, so the token is taken beforehand and checked
  // before Show.
  const auto clientLife = client->LifeToken();
  Vcl::CallGuarded([&] {
    bool placed;
    if (m_DestinationDockSite) {
      placed = client->ManualDock(m_DestinationDockSite, nullptr, alClient);
    } else {
      // With nowhere to dock it floats where the strip is, at its own size.
      const TPoint at = ClientToScreen(TPoint(0, 0));
      placed = client->ManualFloat(
          TRect(at.x, at.y, at.x + client->GetUndockWidth(), at.y + client->GetUndockHeight()));
    }
    // If docking or floating was refused, the control stays hidden.
    if (placed && !clientLife.expired()) client->Show();
  });
}

void TDockTabSet::Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) {
  TTabSet::Notification(AComponent, Operation);
  // Forgets a destination that is being freed, so that no later docking uses it.
  if (Operation == Classes::opRemove && AComponent == m_DestinationDockSite) m_DestinationDockSite = nullptr;
}

}  // namespace Tabs
