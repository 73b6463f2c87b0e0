#pragma once
#include "comctrls/TTabControl.h"

namespace Tabs {

enum TTabPosition { tpTop, tpBottom, tpLeft, tpRight };

// A strip of tabs at any side of its parent (tabs on the left and right
// run downwards). With AutoSelect the tab under the mouse is chosen as the
// mouse passes over it, as a click would.
class TTabSet : public Comctrls::TTabControl {
 public:
  explicit TTabSet(Classes::TComponent* AOwner);

  TTabPosition GetTabPosition() const { return m_TabPosition; }
  void SetTabPosition(TTabPosition position);
  bool GetAutoSelect() const { return m_AutoSelect; }
  void SetAutoSelect(bool autoSelect) { m_AutoSelect = autoSelect; }

  bool WidgetEvent(QWidget* widget, QEvent* event) override;

 private:
  TTabPosition m_TabPosition = tpTop;
  bool m_AutoSelect = false;
};

}  // namespace Tabs

using Tabs::tpBottom;
using Tabs::tpLeft;
using Tabs::tpRight;
using Tabs::tpTop;
using Tabs::TTabPosition;
using Tabs::TTabSet;
