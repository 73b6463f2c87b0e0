#pragma once
#include <map>

#include "DockTabSet.h"
#include "ui/docking/DockingLayoutRecords.h"

// The strip of tabs at a side of the main window where tool windows are
// parked. With AutoHide it shows only while it has tabs, outermost at its
// edge. Which tab set holds a window is kept for all tab sets together.
class TZelDockTabSet : public TDockTabSet {
 public:
  explicit TZelDockTabSet(TComponent* AOwner);
  ~TZelDockTabSet() override;

  bool GetAutoHide() const { return m_AutoHide; }
  void SetAutoHide(bool autoHide);
  void UpdateAutoHideStatus();
  // The tab set holding the window; null when none.
  static TZelDockTabSet* FindDockSite(TControl* control);

  // The parked forms: int32 count, then per form a shown byte (1), its
  // name, undock width and height. A null stream throws std::invalid_argument.
  void SaveTo(TStream* ms);
  // Parks the named windows again, hidden; a name no window has shows "NG
  // TWinControl". A stream that holds no whole record throws EReadError
  // before anything moves.
  void LoadFrom(TStream* ms);
  void LoadRecord(const TUML::CTabSetRecord& record);

  void DockDrop(TDragDockObject* Source, int X, int Y) override;
  void DoRemoveDockClient(TControl* Client) override;

 private:
  bool m_AutoHide = false;
};
