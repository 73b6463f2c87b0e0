#pragma once
#include <memory>
#include <vector>

#include "classes/Types.h"
#include "controls/ControlTypes.h"
#include "controls/IDockManager.h"
#include "system/AnsiString.h"

namespace Controls {

class TControl;
class TWinControl;
class TDragDockObject;
class TDockGrabber;

// One docked control of a saved layout: its name, whether it showed, and
// its zone's extent along the stack.
struct TDockLayoutEntry {
  AnsiString Name;
  bool Visible = false;
  int Extent = 0;
};

// The layer's dock manager of a site with UseDockManager: the docked
// controls stand in zones stacked along the site's long side (top to
// bottom when it is at least as high as wide, else left to right), each
// under a caption bar. A drop lands before or after the zone under the
// mouse; a hidden control's zone gives its room to the others.
class TDockTree : public IDockManager {
 public:
  explicit TDockTree(TWinControl* site);
  ~TDockTree() override;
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

  // The layout: int32 count, then per zone in order the control's name as
  // a text (int32 byte count, bytes), its Visible as one byte and the
  // zone's extent as int32.
  void SaveToStream(Classes::TStream* Stream) override;
  // Reads a layout and applies it; EReadError when the stream does not
  // hold a whole one.
  void LoadFromStream(Classes::TStream* Stream) override;
  // One whole layout from the stream's position; false when the bytes left
  // do not hold one (the position is then anywhere).
  static bool ReadLayout(Classes::TStream* Stream, std::vector<TDockLayoutEntry>& Layout);
  // Docks the controls the site finds by name (ReloadDockedControl) again,
  // in the layout's order, with their visibility and extents; names it
  // does not find are passed over.
  void ApplyLayout(const std::vector<TDockLayoutEntry>& Layout);

 private:
  struct TZone;
  int IndexOf(const TControl* control) const;

  TWinControl* m_Site;
  std::vector<std::unique_ptr<TZone>> m_Zones;
  TControl* m_Replacing = nullptr;
};

}  // namespace Controls

using Controls::TDockLayoutEntry;
using Controls::TDockTree;
