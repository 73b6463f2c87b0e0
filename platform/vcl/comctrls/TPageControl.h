#pragma once
#include <map>
#include <memory>
#include <vector>

#include "controls/TWinControl.h"

class QTabBar;

namespace Imglist {
class TChangeLink;
class TCustomImageList;
}

namespace Comctrls {

class TTabSheet;

// Pages under a row of tabs; the active page fills the area below them.
// As a dock site each docked control gets a page of its own, titled with
// its caption, whose tab shows while the control is visible; dragging the
// tab undocks the control. OnChange tells of the user's choice of a tab.
class TPageControl : public Controls::TWinControl {
 public:
  explicit TPageControl(Classes::TComponent* AOwner);
  ~TPageControl() override;

  int GetPageCount() const { return static_cast<int>(m_Pages.size()); }
  TTabSheet* GetPages(int index) const;
  TTabSheet* GetActivePage() const { return m_ActivePage; }
  // A page of another control, or null, leaves no page active.
  void SetActivePage(TTabSheet* page);
  int GetActivePageIndex() const;
  void SetActivePageIndex(int index);
  // The number of tabs shown: the pages whose tabs are visible.
  int GetTabCount() const;
  Imglist::TCustomImageList* GetImages() const { return m_Images; }
  void SetImages(Imglist::TCustomImageList* images);
  bool GetHotTrack() const { return m_HotTrack; }
  void SetHotTrack(bool hotTrack);
  // The page after (or before) CurPage, round the end; with
  // CheckTabVisible only pages with visible tabs. Null when there is none.
  TTabSheet* FindNextPage(TTabSheet* CurPage, bool GoForward, bool CheckTabVisible) const;

  Classes::TNotifyEvent OnChange;

  QTabBar* TabBar() const;
  // The docked control's page; null when the control is not docked here.
  TTabSheet* DockSheetOf(const Controls::TControl* client) const;

 protected:
  virtual void Change();
  TRect GetAlignRect() const override;
  void AlignControls() override;
  void DoAddDockClient(Controls::TControl* Client, const TRect& ARect) override;
  void DoRemoveDockClient(Controls::TControl* Client) override;
  void DockClientChanged(Controls::TControl* Client) override;
  void Notification(Classes::TComponent* AComponent, Classes::TOperation Operation) override;

 private:
  friend class TTabSheet;
  class TTabBarWatch;
  void InsertPage(TTabSheet* page);
  void RemovePage(TTabSheet* page);
  // The tabs again from the pages; an active page whose tab went gives way.
  void UpdateTabs();
  // The user chose the tab.
  void TabChosen(int tab);
  // A left press on a tab: a docked control's drag may start from it.
  void TabPressed(int tab, const TPoint& screenPos);
  TTabSheet* PageOfTab(int tab) const;

  std::vector<TTabSheet*> m_Pages;
  TTabSheet* m_ActivePage = nullptr;
  std::map<const Controls::TControl*, TTabSheet*> m_DockSheets;
  Imglist::TCustomImageList* m_Images = nullptr;
  std::unique_ptr<Imglist::TChangeLink> m_ImageLink;
  std::unique_ptr<TTabBarWatch> m_Watch;
  bool m_HotTrack = false;
  bool m_UpdatingTabs = false;
};

}  // namespace Comctrls

using Comctrls::TPageControl;
