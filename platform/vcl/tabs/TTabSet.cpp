/*
 * Extends the tab control with a choice of the side its tabs sit on and, with AutoSelect,
 * selection by moving the mouse over a tab. Selecting goes through the Qt bar.
 */
#include "tabs/TTabSet.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QTabBar>

#include "bridge/EventGuard.h"

namespace Tabs {

TTabSet::TTabSet(Classes::TComponent* AOwner) : TTabControl(AOwner) {}

void TTabSet::SetTabPosition(TTabPosition position) {
  // Stored before the bar is looked up, so the position is kept even when there is no bar.
  m_TabPosition = position;
  QTabBar* bar = TabBar();
  if (!bar) return;
  switch (position) {
    case tpTop: bar->setShape(QTabBar::RoundedNorth); break;
    case tpBottom: bar->setShape(QTabBar::RoundedSouth); break;
    case tpLeft: bar->setShape(QTabBar::RoundedWest); break;
    case tpRight: bar->setShape(QTabBar::RoundedEast); break;
  }
}

bool TTabSet::WidgetEvent(QWidget* widget, QEvent* event) {
  if (m_AutoSelect && event->type() == QEvent::MouseMove) {
    const int tab = IndexOfTabAt(static_cast<QMouseEvent*>(event)->position().toPoint().x(),
                                 static_cast<QMouseEvent*>(event)->position().toPoint().y());
    // As a click: the bar's change reaches Change, whose handler may end the set.
    if (tab >= 0 && tab != GetTabIndex()) {
      const auto life = LifeToken();
      TabBar()->setCurrentIndex(tab);
      // Once the set is gone, the inherited call would use a freed object, so the event is
      // reported as handled.
      if (life.expired()) return true;
    }
  }
  return TTabControl::WidgetEvent(widget, event);
}

}  // namespace Tabs
