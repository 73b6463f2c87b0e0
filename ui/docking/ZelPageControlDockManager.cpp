/*
 * Shows, hides, collapses and reopens dock-site panels as the tool windows in their page controls
 * come and go. Most handlers find their way through the map from site to container and then to the
 * container's page control, and autoVisible brings all three levels into step. Sizes of collapsed
 * sites are remembered by site, and captions by tool window, to be put on the tab after a drop.
 * Containers and captions must be registered first; handlers that find no entry leave things
 * alone.
 */
#include "ui/docking/ZelPageControlDockManager.h"

#include <cstdlib>

#include "ui/docking/ZelPageControl.h"

namespace TUML {
namespace {

constexpr int kDefaultSiteSize = 150;
// Taken off each side of the influence rectangle, so the mouse must come well inside before the
// page control attracts a dock.
constexpr int kSiteInset = 40;
constexpr int kOutlineInset = 30;

// Sites at the left or right collapse in width, those at the top or bottom in height; a site with
// another alignment does not collapse.
bool Sideways(const TControl* site) { return site->GetAlign() == alLeft || site->GetAlign() == alRight; }
bool Lengthways(const TControl* site) { return site->GetAlign() == alTop || site->GetAlign() == alBottom; }

// Hidden windows stay docked but are not counted, so they do not hold a site open.
int VisibleDockClients(const TWinControl* site) {
  int count = 0;
  for (int i = 0; i < site->GetDockClientCount(); ++i) count += site->GetDockClients(i)->GetVisible() ? 1 : 0;
  return count;
}

// The control's whole area on screen.
TRect ScreenRect(const TControl* control) {
  const TPoint topLeft = control->ClientToScreen(TPoint(0, 0));
  const TPoint bottomRight = control->ClientToScreen(TPoint(control->GetWidth(), control->GetHeight()));
  return TRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

}  // namespace

CZelPageControlDockManager::~CZelPageControlDockManager() = default;

void CZelPageControlDockManager::addControl(TObject* dockSite, TPanel* container) {
  m_DockSiteContainers.emplace(dockSite, container);
}

void CZelPageControlDockManager::addControlInfo(TObject* control, AnsiString caption, int imageIndex) {
  m_ControlInfo[control] = CControlInfo{caption, imageIndex};
}

TTabSheet* CZelPageControlDockManager::getParentTabSheet(TControl* control) {
  // The control must sit directly on the sheet; one nested deeper gives null.
  return control ? dynamic_cast<TTabSheet*>(control->GetParent()) : nullptr;
}

TPageControl* CZelPageControlDockManager::getParentPageControl(TControl* control) {
  TTabSheet* sheet = getParentTabSheet(control);
  return sheet ? sheet->GetPageControl() : nullptr;
}

TZelPageControl* CZelPageControlDockManager::getPageControl(TObject* container) {
  auto* parent = dynamic_cast<TWinControl*>(container);
  if (!parent) return nullptr;
  for (int i = 0; i < parent->GetControlCount(); ++i)
    if (auto* pageControl = dynamic_cast<TZelPageControl*>(parent->GetControls(i))) return pageControl;
  return nullptr;
}

TZelPageControl* CZelPageControlDockManager::getPageControlByDockSitePanel(TObject* dockSite) {
  if (!dynamic_cast<TPanel*>(dockSite)) return nullptr;
  const auto it = m_DockSiteContainers.find(dockSite);
  return it == m_DockSiteContainers.end() ? nullptr : getPageControl(it->second);
}

bool CZelPageControlDockManager::PageControlVisible(TPageControl* pageControl) {
  // Searches forward from the start and considers pages with a visible tab, so null means that no
  // tab shows.
  return pageControl->FindNextPage(nullptr, true, true) != nullptr;
}

// Expects the page control in a container panel in a dock-site panel, and does nothing when that
// chain is broken.
void CZelPageControlDockManager::autoVisible(TPageControl* pageControl) {
  if (!pageControl) return;
  auto* container = dynamic_cast<TPanel*>(pageControl->GetParent());
  if (!container) return;
  auto* site = dynamic_cast<TPanel*>(container->GetParent());
  if (!site) return;
  bool show = PageControlVisible(pageControl);
  pageControl->SetVisible(show);
  container->SetVisible(show);
  // With no tab left, another visible window docked in the site still keeps it open. The container
  // was hidden just above, so it does not count itself.
  if (!show) show = VisibleDockClients(site) > 0;
  const int size = Sideways(site) ? site->GetWidth() : site->GetHeight();
  if (!Sideways(site) && !Lengthways(site)) return;
  // A site 220 wide that loses its last tab has 220 stored and shrinks to 1; when a tab shows
  // again, 1 passes this test and the width goes back to 220. A site already open keeps its size.
  if (show && size <= 1) {
    const int restored = getSize(site);
    if (Sideways(site))
      site->SetWidth(restored);
    else
      site->SetHeight(restored);
  } else if (!show && size != 1) {
    // Must come before the shrinking, while the real size is still known.
    setSize(site, size);
    if (Sideways(site))
      site->SetWidth(1);
    else
      site->SetHeight(1);
  }
}

void CZelPageControlDockManager::ShowDockControl(TWinControl* control) {
  control->SetVisible(true);
  autoVisible(getParentPageControl(control));
}

void CZelPageControlDockManager::HideDockControl(TWinControl* control) {
  control->SetVisible(false);
  // The visibility is set first, since autoVisible judges by what shows at that moment.
  autoVisible(getParentPageControl(control));
}

int CZelPageControlDockManager::getSize(TObject* dockSite) const {
  const auto it = m_Sizes.find(dockSite);
  return it == m_Sizes.end() ? kDefaultSiteSize : it->second;
}

void CZelPageControlDockManager::setSize(TObject* dockSite, int size) {
  if (size != 1) m_Sizes[dockSite] = size;
}

TAlign CZelPageControlDockManager::ComputeDockingRect(TControl* control, TRect& dockRect, TPoint mousePos) {
  const TPoint mouse = control->ClientToScreen(mousePos);
  dockRect = ScreenRect(control);
  // For a 400 by 200 control at screen (0, 0), qx is 401 / 4 = 100 and qy is 201 / 4 = 50, so
  // inner is (100, 50, 300, 150).
  const int qx = (std::abs(dockRect.Right - dockRect.Left) + 1) / 4;
  const int qy = (std::abs(dockRect.Bottom - dockRect.Top) + 1) / 4;
  const TRect inner(dockRect.Left + qx, dockRect.Top + qy, dockRect.Right - qx, dockRect.Bottom - qy);
  // Each of these four tests cuts dockRect down to its zone on a hit and leaves it whole on a
  // miss, so the next test starts from the full area.
  const auto left = [&] {
    if (mouse.x >= inner.Left) return false;
    dockRect.Right = inner.Left;
    return true;
  };
  const auto right = [&] {
    if (mouse.x <= inner.Right) return false;
    dockRect.Left = inner.Right;
    return true;
  };
  const auto top = [&] {
    if (mouse.y >= inner.Top) return false;
    dockRect.Bottom = inner.Top;
    return true;
  };
  const auto bottom = [&] {
    if (mouse.y <= inner.Bottom) return false;
    dockRect.Top = inner.Bottom;
    return true;
  };
  // A corner lies in two zones and the order decides. In the 400 by 200 example the mouse at (20,
  // 10) gives alLeft with (0, 0, 100, 200). A square control tests top and bottom first.
  if (qx > qy) {
    if (left()) return alLeft;
    if (right()) return alRight;
    if (top()) return alTop;
    if (bottom()) return alBottom;
  } else {
    if (top()) return alTop;
    if (bottom()) return alBottom;
    if (left()) return alLeft;
    if (right()) return alRight;
  }
  // Missing all four zones means the middle, which docks as a full client.
  dockRect = inner;
  return alClient;
}

void CZelPageControlDockManager::ZelPageControlGetSiteInfo(TObject* Sender, TControl*, TRect& InfluenceRect, TPoint,
                                                           bool& CanDock) {
  if (!dynamic_cast<TWinControl*>(Sender)) {
    CanDock = false;
    return;
  }
  // CanDock is left as the caller set it.
  InfluenceRect.Inflate(-kSiteInset, -kSiteInset);
}

void CZelPageControlDockManager::ZelPageControlDockOver(TObject* Sender, TDragDockObject* Source, int, int,
                                                        TDragState, bool& Accept) {
  auto* control = dynamic_cast<TControl*>(Sender);
  if (!control) {
    Accept = false;
    return;
  }
  TRect outline = ScreenRect(control);
  outline.Inflate(-kOutlineInset, -kOutlineInset);
  // Replaces the drag outline with one 30 pixels inside the page control.
  Source->SetDockRect(outline);
}

void CZelPageControlDockManager::ZelPageControlDockDrop(TObject* Sender, TDragDockObject* Source, int, int) {
  auto* pageControl = dynamic_cast<TZelPageControl*>(Sender);
  if (!pageControl || !Source) return;
  autoVisible(pageControl);
  TControl* dropped = Source->GetControl();
  const auto it = m_ControlInfo.find(dropped);
  // The tab is found through the dropped control's parent, so this works once the control has been
  // placed on its sheet. A control without registered information keeps the tab's present caption
  // and image.
  TTabSheet* sheet = getParentTabSheet(dropped);
  if (it == m_ControlInfo.end() || !sheet) return;
  sheet->SetCaption(it->second.Caption);
  sheet->SetImageIndex(it->second.ImageIndex);
}

void CZelPageControlDockManager::DockSitePageControlRemoveDockClient(TObject* Sender, TControl*) {
  auto* pageControl = dynamic_cast<TZelPageControl*>(Sender);
  // Hides the page control alone; the container and the site are not touched here.
  if (pageControl && VisibleDockClients(pageControl) == 0) pageControl->Hide();
}

void CZelPageControlDockManager::DockSitePanelMouseUp(TObject* Sender, TMouseButton, TShiftState, int, int) {
  const auto it = m_DockSiteContainers.find(Sender);
  // Goes on only for a registered site whose container is hidden.
  if (it == m_DockSiteContainers.end() || !it->second || it->second->GetVisible()) return;
  TZelPageControl* pageControl = getPageControl(it->second);
  if (!pageControl) return;
  for (int i = 0; i < pageControl->GetPageCount(); ++i) {
    TTabSheet* page = pageControl->GetPages(i);
    // Hides the first control on each page, the docked tool window, not the page itself.
    if (page->GetControlCount() > 0) page->GetControls(0)->Hide();
  }
  pageControl->Hide();
}

void CZelPageControlDockManager::DockSitePanelGetSiteInfo(TObject*, TControl*, TRect&, TPoint, bool&) {}

void CZelPageControlDockManager::DockSitePanelUnDock(TObject* Sender, TControl* Client, TWinControl*, bool& Allow) {
  const auto it = m_DockSiteContainers.find(Sender);
  // The container is part of the site's structure and may not be dragged out of it.
  if (it != m_DockSiteContainers.end() && Client == it->second) {
    Allow = false;
    return;
  }
  auto* site = dynamic_cast<TPanel*>(Sender);
  // The leaving window is still docked while permission is being asked, so a count of one means
  // that nothing visible will remain.
  if (!site || VisibleDockClients(site) > 1) return;
  if (Sideways(site))
    site->SetWidth(1);
  else if (Lengthways(site))
    site->SetHeight(1);
}

void CZelPageControlDockManager::DockSitePanelDockDrop(TObject* Sender, TDragDockObject* Source, int, int) {
  auto* site = dynamic_cast<TPanel*>(Sender);
  // Goes on when exactly one visible window is docked directly in the site, and then hands the
  // dropped one to the page control.
  if (!site || !Source || VisibleDockClients(site) != 1) return;
  TZelPageControl* pageControl = getPageControlByDockSitePanel(site);
  if (!pageControl) return;
  Source->GetControl()->ManualDock(pageControl, nullptr, alNone);
  // Brings the page control and container into view now that there may be a tab to show.
  autoVisible(pageControl);
}

void CZelPageControlDockManager::DockClientPanelEndDock(TObject*, TObject*, int, int) {}

void CZelPageControlDockManager::DockClientPanelCMVisibleChange(TObject* Sender, TMessage&) {
  auto* container = dynamic_cast<TPanel*>(Sender);
  if (!container) return;
  // Goes through the site's registered container, which need not be the sender.
  if (auto* site = dynamic_cast<TPanel*>(container->GetParent())) autoVisible(getPageControlByDockSitePanel(site));
}

}  // namespace TUML
