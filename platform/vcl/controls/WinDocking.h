#pragma once
#include <QtCore/QPointer>

#include <memory>
#include <vector>

#include "controls/DockGrabber.h"
#include "controls/TDockTree.h"

namespace Controls {

class TControl;

// A windowed control's docking state, kept apart from the control's other members.
struct TWinDocking {
  bool dockSite = false;
  bool useDockManager = false;
  std::vector<TControl*> clients;
  std::unique_ptr<TDockTree> manager;
  // A floating dock form's caption strip.
  QPointer<TDockGrabber> caption;

  ~TWinDocking() {
    if (caption) caption->deleteLater();
  }
};

// Every dock site, in the order it became one: the drag looks among them.
const std::vector<TWinControl*>& DockSites();

}  // namespace Controls
