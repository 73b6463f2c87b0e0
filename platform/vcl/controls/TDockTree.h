#pragma once
#include <memory>
#include <vector>

#include "classes/Types.h"
#include "controls/ControlTypes.h"

namespace Controls {

class TControl;
class TWinControl;
class TDragDockObject;
class TDockGrabber;

// The layer's dock manager of a site with UseDockManager: the docked
// controls stand in zones stacked along the site's long side (top to
// bottom when it is at least as high as wide, else left to right), each
// under a caption bar. A drop lands before or after the zone under the
// mouse; a hidden control's zone gives its room to the others.
class TDockTree {
 public:
  explicit TDockTree(TWinControl* site);
  ~TDockTree();
  TDockTree(const TDockTree&) = delete;
  TDockTree& operator=(const TDockTree&) = delete;

  // Before DropOnControl for alTop and alLeft, after it otherwise; at the
  // end without it. A control being replaced gives its zone instead.
  void InsertControl(TControl* Control, TAlign InsertAt, TControl* DropOnControl);
  void RemoveControl(TControl* Control);
  // The next insertion takes this control's zone (null: none).
  void SetReplacingControl(TControl* Control) { m_Replacing = Control; }
  // Sets the drop's zone, side and outline for the point (client coordinates).
  void PositionDockRect(TDragDockObject* Source, const TPoint& At) const;
  // Lays the zones out in the area (client coordinates).
  void ResetBounds(const TRect& Area);

  int GetZoneCount() const { return static_cast<int>(m_Zones.size()); }
  TControl* GetZoneControl(int index) const;
  // The whole zone of a control (caption bar and control), client coordinates.
  TRect GetZoneRect(const TControl* Control) const;
  bool IsVertical() const;

 private:
  struct TZone;
  int IndexOf(const TControl* control) const;

  TWinControl* m_Site;
  std::vector<std::unique_ptr<TZone>> m_Zones;
  TControl* m_Replacing = nullptr;
};

}  // namespace Controls

using Controls::TDockTree;
