#pragma once
#include "tabs/TTabSet.h"

namespace Tabs {

// A tab set that parks docked controls: a control docked here hides and
// gets a tab with its caption; choosing the tab, or showing the control
// from code, docks the control into DestinationDockSite (floats it when
// there is none) and shows it, and its tab goes.
class TDockTabSet : public TTabSet {
 public:
  explicit TDockTabSet(Classes::TComponent* AOwner);

  Controls::TWinControl* GetDestinationDockSite() const { return m_DestinationDockSite; }
  void SetDestinationDockSite(Controls::TWinControl* site);

  bool WidgetEvent(QWidget* widget, QEvent* event) override;

 protected:
  void DoAddDockClient(Controls::TControl* Client, const TRect& ARect) override;
  void DoRemoveDockClient(Controls::TControl* Client) override;
  void DockClientChanged(Controls::TControl* Client) override;
  void Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) override;

 private:
  int TabOf(const Controls::TControl* client) const;
  // The tab was chosen: its control docks into the destination and shows.
  void ShowDockClient(int tab);

  Controls::TWinControl* m_DestinationDockSite = nullptr;
};

}  // namespace Tabs

using Tabs::TDockTabSet;
