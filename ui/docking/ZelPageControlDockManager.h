#pragma once
#include <map>

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Messages.h"

class TZelPageControl;

namespace TUML {

// Dock-site panel to its container panel.
using DockSiteContainerMapType = std::map<TObject*, TPanel*>;

// For a host form that keeps tabbed tool windows in panels at its edges: a
// dock-site panel holds a container panel holding a page control whose
// pages are the tool windows. Once the host has registered containers and
// tab captions and wired the handlers, page controls and containers show
// and hide with their tabs and a dock-site panel collapses to 1 pixel while
// nothing in it shows, getting its size back when something does. It owns
// none of the controls and must outlive their events.
class CZelPageControlDockManager {
 public:
  class CControlInfo {
   public:
    AnsiString Caption;
    int ImageIndex = -1;
  };

  virtual ~CZelPageControlDockManager();

  // A dock site keeps the first container recorded for it.
  void addControl(TObject* dockSite, TPanel* container);
  // The later caption and image win.
  void addControlInfo(TObject* control, AnsiString caption, int imageIndex);
  TTabSheet* getParentTabSheet(TControl* control);
  TPageControl* getParentPageControl(TControl* control);
  // The container's first child that is a TZelPageControl.
  TZelPageControl* getPageControl(TObject* container);
  TZelPageControl* getPageControlByDockSitePanel(TObject* dockSite);
  // A page of it has a visible tab.
  bool PageControlVisible(TPageControl* pageControl);
  // Page control, container and dock site in step with the tabs.
  void autoVisible(TPageControl* pageControl);
  void ShowDockControl(TWinControl* control);
  void HideDockControl(TWinControl* control);
  // The size a collapsed dock site gets back: 150 unless one was remembered.
  int getSize(TObject* dockSite) const;
  // 1 is the collapsed size, never remembered.
  void setSize(TObject* dockSite, int size);
  // The drop zone under the mouse (client coordinates of the control):
  // the outer quarters along each side, tested along the long side first;
  // dockRect (screen) becomes that zone.
  TAlign ComputeDockingRect(TControl* control, TRect& dockRect, TPoint mousePos);

  void ZelPageControlGetSiteInfo(TObject* Sender, TControl* DockClient, TRect& InfluenceRect, TPoint MousePos,
                                 bool& CanDock);
  void ZelPageControlDockOver(TObject* Sender, TDragDockObject* Source, int X, int Y, TDragState State,
                              bool& Accept);
  void ZelPageControlDockDrop(TObject* Sender, TDragDockObject* Source, int X, int Y);
  void DockSitePageControlRemoveDockClient(TObject* Sender, TControl* Client);
  void DockSitePanelMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void DockSitePanelGetSiteInfo(TObject* Sender, TControl* DockClient, TRect& InfluenceRect, TPoint MousePos,
                                bool& CanDock);
  void DockSitePanelUnDock(TObject* Sender, TControl* Client, TWinControl* NewTarget, bool& Allow);
  void DockSitePanelDockDrop(TObject* Sender, TDragDockObject* Source, int X, int Y);
  void DockClientPanelEndDock(TObject* Sender, TObject* Target, int X, int Y);
  void DockClientPanelCMVisibleChange(TObject* Sender, TMessage& Message);

 private:
  DockSiteContainerMapType m_DockSiteContainers;
  std::map<TObject*, int> m_Sizes;
  std::map<TObject*, CControlInfo> m_ControlInfo;
};

}  // namespace TUML
