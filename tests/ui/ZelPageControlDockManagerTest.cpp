// The page-control dock manager: a dock-site panel holding a container
// panel with a page control, and tool windows as its pages.
#include <gtest/gtest.h>

#include <string>

#include "Forms.h"
#include "ui/docking/ZelPageControlDockManager.h"
#include "ui/docking/ZelPanel.h"

namespace {

using TUML::CZelPageControlDockManager;

// Sets up a host form with a left-aligned dock site 200 wide, a container docked in it and a page
// control filling the container. addControl ties the site to the container, and the container's
// visibility messages are passed to the manager, which opens or collapses the site in response.
// Tests then dock tool windows as pages and either call the manager's handlers directly or let the
// messages drive them.
class PageControlDockManager : public ::testing::Test {
 protected:
  void SetUp() override {
    host = new TForm(nullptr);
    host->SetBounds(0, 0, 800, 600);
    site = new TPanel(host);
    site->SetName("site");
    site->SetParent(host);
    site->SetAlign(alLeft);
    site->SetWidth(200);
    site->SetDockSite(true);
    container = new TZelPanel(host);
    container->SetName("container");
    container->SetParent(host);
    container->ManualDock(site, nullptr, alNone);
    container->SetAlign(alClient);
    pc = new TZelPageControl(host);
    pc->SetParent(container);
    pc->SetAlign(alClient);
    pc->SetDockSite(true);
    manager.addControl(site, container);
    container->OnCMVisibleChanged = [this](TObject* sender, TMessage& message) {
      manager.DockClientPanelCMVisibleChange(sender, message);
    };
    host->Show();
  }
  void TearDown() override {
    // The hook is taken off first, so that visibility changes during the teardown no longer reach
    // the manager.
    container->OnCMVisibleChanged = nullptr;
    // The windows have no owner and are freed by hand, before the host they may be docked in goes
    // away.
    for (TForm* window : windows) window->Free();
    host->Free();
  }
  TForm* Window(const char* name) {
    auto* window = new TForm(nullptr);
    window->SetName(name);
    window->SetCaption(name);
    window->SetDragKind(dkDock);
    // Opens to the right of the 800 wide host, as a floating window.
    window->SetBounds(1000, 100, 200, 300);
    window->Show();
    windows.push_back(window);
    return window;
  }
  TForm* Page(const char* name) {
    TForm* window = Window(name);
    // Docking by code is followed by autoVisible, which brings the page control's visibility in
    // line with its pages.
    window->ManualDock(pc, window, alClient);
    manager.autoVisible(pc);
    return window;
  }

  CZelPageControlDockManager manager;
  TForm* host = nullptr;
  TPanel* site = nullptr;
  TZelPanel* container = nullptr;
  TZelPageControl* pc = nullptr;
  std::vector<TForm*> windows;
};

TEST_F(PageControlDockManager, LastTabCollapsesTheSiteAndTheSizeComesBack) {
  TForm* a = Page("a");
  EXPECT_TRUE(pc->GetVisible());
  EXPECT_EQ(manager.getParentPageControl(a), pc);
  EXPECT_EQ(manager.getPageControlByDockSitePanel(site), pc);
  manager.HideDockControl(a);
  EXPECT_FALSE(pc->GetVisible());
  EXPECT_FALSE(container->GetVisible());
  // A collapsed site keeps a width of 1 and not 0, while the manager remembers the 200 for the
  // next opening.
  EXPECT_EQ(site->GetWidth(), 1);
  EXPECT_EQ(manager.getSize(site), 200);
  // The collapsed size of 1 is not accepted as a size to remember; otherwise the site would reopen
  // as a sliver.
  manager.setSize(site, 1);
  EXPECT_EQ(manager.getSize(site), 200);
  manager.ShowDockControl(a);
  EXPECT_TRUE(pc->GetVisible());
  EXPECT_TRUE(container->GetVisible());
  EXPECT_EQ(site->GetWidth(), 200);
}

TEST_F(PageControlDockManager, AnotherWindowInTheSiteKeepsItsSize) {
  TForm* a = Page("a");
  TForm* other = Window("other");
  other->ManualDock(site, nullptr, alNone);
  manager.HideDockControl(a);
  EXPECT_FALSE(pc->GetVisible());
  EXPECT_FALSE(container->GetVisible());
  // The other window is still visible in the site, so only the container disappears and the width
  // stays.
  EXPECT_EQ(site->GetWidth(), 200);
}

TEST_F(PageControlDockManager, NeverRememberedSiteOpensTo150AndBottomSitesUseHeight) {
  TForm* a = Page("a");
  // The fixture's manager collapses the site here, so the fresh one below never sees its width of
  // 200.
  manager.HideDockControl(a);
  // Only the fresh manager watches now.
  container->OnCMVisibleChanged = nullptr;
  CZelPageControlDockManager fresh;
  fresh.addControl(site, container);
  // With nothing remembered the size falls back to 150.
  EXPECT_EQ(fresh.getSize(site), 150);
  // The window is shown directly, past the manager, so that autoVisible finds a visible page and
  // opens the site.
  a->Show();
  fresh.autoVisible(pc);
  EXPECT_EQ(site->GetWidth(), 150);

  site->SetAlign(alBottom);
  // For a bottom site the height is what is remembered and collapsed: 120 goes to 1 and comes back
  // as 120.
  site->SetHeight(120);
  fresh.HideDockControl(a);
  EXPECT_EQ(site->GetHeight(), 1);
  fresh.ShowDockControl(a);
  EXPECT_EQ(site->GetHeight(), 120);
  // A site with no edge alignment keeps its size.
  site->SetAlign(alNone);
  site->SetBounds(0, 0, 90, 90);
  fresh.HideDockControl(a);
  EXPECT_EQ(site->GetWidth(), 90);
  EXPECT_EQ(site->GetHeight(), 90);
}

TEST_F(PageControlDockManager, RegistrationsAndDropCaptions) {
  auto* second = new TPanel(host);
  // A second registration for the same site does not replace the first: the lookup still ends at
  // the container's page control.
  manager.addControl(site, second);
  EXPECT_EQ(manager.getPageControlByDockSitePanel(site), pc);
  EXPECT_EQ(manager.getPageControlByDockSitePanel(second), nullptr);
  EXPECT_EQ(manager.getPageControl(nullptr), nullptr);
  EXPECT_EQ(manager.getParentTabSheet(nullptr), nullptr);
  EXPECT_EQ(manager.getParentPageControl(site), nullptr);

  TForm* a = Page("a");
  manager.addControlInfo(a, "最初", 1);
  // The later entry for the same window wins, so the tab gets this caption and image index 3.
  manager.addControlInfo(a, "プロパティ", 3);
  TDragDockObject drop(a);
  // The drop handler looks up the tab sheet that holds the dropped window, so the window must
  // already be docked.
  manager.ZelPageControlDockDrop(pc, &drop, 0, 0);
  TTabSheet* sheet = manager.getParentTabSheet(a);
  ASSERT_NE(sheet, nullptr);
  EXPECT_STREQ(sheet->GetCaption().c_str(), "プロパティ");
  EXPECT_EQ(sheet->GetImageIndex(), 3);
  // Not a page control: nothing.
  manager.addControlInfo(a, "別", 4);
  manager.ZelPageControlDockDrop(site, &drop, 0, 0);
  EXPECT_STREQ(sheet->GetCaption().c_str(), "プロパティ");
}

struct ZoneCase {
  const char* name;
  int width, height;
  // Relative to the control's corner, while ComputeDockingRect gives its rectangle in screen
  // coordinates.
  TPoint mouse;
  TAlign align;
  TRect rect;  // relative to the control's screen corner
};

TEST_F(PageControlDockManager, DropZones) {
  // Each edge zone is a quarter of the side: 25 and 10 for 100 x 40. The point (5, 5) lies in both
  // the left and the top zone; a wide control tries left and right first, a tall or square one top
  // and bottom. A point right on the limit, such as (25, 10), already belongs to the centre.
  const ZoneCase cases[] = {
      {"wide: left before top", 100, 40, TPoint(5, 5), alLeft, TRect(0, 0, 25, 40)},
      {"wide: right", 100, 40, TPoint(95, 5), alRight, TRect(75, 0, 100, 40)},
      {"wide: top", 100, 40, TPoint(50, 5), alTop, TRect(0, 0, 100, 10)},
      {"wide: bottom", 100, 40, TPoint(50, 35), alBottom, TRect(0, 30, 100, 40)},
      {"wide: centre", 100, 40, TPoint(50, 20), alClient, TRect(25, 10, 75, 30)},
      {"edges are inside", 100, 40, TPoint(25, 10), alClient, TRect(25, 10, 75, 30)},
      {"edges are inside, far corner", 100, 40, TPoint(75, 30), alClient, TRect(25, 10, 75, 30)},
      {"tall: top before left", 40, 100, TPoint(5, 5), alTop, TRect(0, 0, 40, 25)},
      {"tall: left", 40, 100, TPoint(5, 50), alLeft, TRect(0, 0, 10, 100)},
      {"square: top first", 40, 40, TPoint(2, 2), alTop, TRect(0, 0, 40, 10)},
  };
  auto* control = new TPanel(host);
  control->SetParent(host);
  for (const ZoneCase& c : cases) {
    SCOPED_TRACE(c.name);
    control->SetBounds(300, 200, c.width, c.height);
    const TPoint corner = control->ClientToScreen(TPoint(0, 0));
    TRect rect;
    EXPECT_EQ(manager.ComputeDockingRect(control, rect, c.mouse), c.align);
    EXPECT_EQ(rect, TRect(corner.x + c.rect.Left, corner.y + c.rect.Top, corner.x + c.rect.Right,
                          corner.y + c.rect.Bottom));
  }
}

TEST_F(PageControlDockManager, SiteInfoOutlineAndUndock) {
  TRect influence(0, 0, 200, 200);
  bool canDock = true;
  manager.ZelPageControlGetSiteInfo(pc, nullptr, influence, TPoint(), canDock);
  // The area of influence shrinks by 40 on each side, so 0..200 becomes 40..160.
  EXPECT_EQ(influence, TRect(40, 40, 160, 160));
  EXPECT_TRUE(canDock);
  // A sender that is not a page control is refused.
  TObject plain;
  manager.ZelPageControlGetSiteInfo(&plain, nullptr, influence, TPoint(), canDock);
  EXPECT_FALSE(canDock);

  TForm* a = Window("a");
  TDragDockObject over(a);
  bool accept = true;
  manager.ZelPageControlDockOver(pc, &over, 0, 0, dsDragMove, accept);
  TRect expected(pc->ClientToScreen(TPoint(0, 0)), pc->ClientToScreen(TPoint(pc->GetWidth(), pc->GetHeight())));
  // The outline is the page control's screen rectangle, drawn in by 30 on each side.
  expected.Inflate(-30, -30);
  EXPECT_EQ(over.GetDockRect(), expected);
  EXPECT_TRUE(accept);
  manager.ZelPageControlDockOver(&plain, &over, 0, 0, dsDragMove, accept);
  EXPECT_FALSE(accept);

  // The container may not leave its site; another last client collapses it.
  bool allow = true;
  manager.DockSitePanelUnDock(site, container, nullptr, allow);
  EXPECT_FALSE(allow);
  container->Hide();
  a->ManualDock(site, nullptr, alNone);
  // Set again, because the refusal for the container left it false.
  allow = true;
  // The window is still docked while the handler runs, so the manager must not count it as a
  // client that keeps the site open.
  manager.DockSitePanelUnDock(site, a, nullptr, allow);
  EXPECT_TRUE(allow);
  EXPECT_EQ(site->GetWidth(), 1);
}

TEST_F(PageControlDockManager, DropIntoAnEmptySiteGoesOnIntoThePageControl) {
  TForm* a = Page("a");
  manager.HideDockControl(a);
  ASSERT_FALSE(container->GetVisible());
  TForm* b = Window("b");
  b->ManualDock(site, nullptr, alNone);
  TDragDockObject drop(b);
  // With the container hidden the site has no page control to show, so the window is passed on
  // into it and the site reopens at its remembered 200.
  manager.DockSitePanelDockDrop(site, &drop, 0, 0);
  EXPECT_EQ(b->GetHostDockSite(), pc);
  EXPECT_TRUE(container->GetVisible());
  EXPECT_EQ(site->GetWidth(), 200);

  // Next to a visible container a drop stays in the site.
  TForm* c = Window("c");
  c->ManualDock(site, nullptr, alNone);
  TDragDockObject second(c);
  manager.DockSitePanelDockDrop(site, &second, 0, 0);
  EXPECT_EQ(c->GetHostDockSite(), site);

  // A click on the site with the container hidden hides its pages' windows.
  c->ManualFloat(TRect(1000, 100, 1200, 400));
  // Unhooked so that hiding the container does not reach the manager, and only the mouse handler
  // below can hide the pages.
  container->OnCMVisibleChanged = nullptr;
  container->Hide();
  // Hidden since the start of the test; it has to be visible for the check below to mean anything.
  a->Show();
  manager.DockSitePanelMouseUp(site, mbLeft, TShiftState(), 0, 0);
  EXPECT_FALSE(a->GetVisible());
  EXPECT_FALSE(b->GetVisible());
  EXPECT_FALSE(pc->GetVisible());
  // Removing a client while no page is visible must not bring the page control back.
  manager.DockSitePageControlRemoveDockClient(pc, a);
  EXPECT_FALSE(pc->GetVisible());
}

}  // namespace
