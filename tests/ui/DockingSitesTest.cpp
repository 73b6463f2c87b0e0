// The dock page control, the dock-site panels and the dock tab sets, with
// the serialize-only stream byte for byte and pictures of a docked host.
#include <gtest/gtest.h>

#include <QtGui/QScreen>

#include <algorithm>
#include <functional>
#include <string>

#include "controls/TDragSession.h"
#include "tests/support/ModalScript.h"
#include "tests/support/MouseInput.h"
#include "tests/support/Pictures.h"
#include "tests/ui/DockingTestSupport.h"

namespace {

using dockingtest::At;
using dockingtest::DockHost;
using dockingtest::DragClientTo;
using dockingtest::ShownOutline;
using dockingtest::TToolWindow;

// The derived class exists to give these tests a suite name of their own. The host with its strips
// and panels comes from DockHost, whose SetUp runs anew for each test.
class DockSites : public DockHost {};

// The length comes from the stream's size, so zero bytes inside the data survive and the read
// position does not matter.
std::string DockStreamBytes(TMemoryStream& stream) {
  return std::string(static_cast<const char*>(stream.GetMemory()), static_cast<std::size_t>(stream.GetSize()));
}

TEST_F(DockSites, PageControlAutoHideEventsAndStream) {
  auto* pc = new TZelPageControl(host);
  pc->SetParent(host);
  pc->SetBounds(300, 100, 400, 300);
  pc->SetDockSite(true);
  std::string log;
  // One message covers both directions: WParam is non-zero when the control appears and zero when
  // it goes. Any other message would leave a "? " in the log and fail the comparisons below.
  pc->OnCMVisibleChanged = [&](TObject*, TMessage& m) {
    log += m.Msg == 0xB00B ? (m.WParam ? "shown " : "hidden ") : "? ";
  };
  // The page count and visibility are read inside the handler, so the log also proves the order:
  // the page is already gone, but an emptied control is not hidden yet.
  pc->OnRemoveDockClient = [&](TObject*, TControl*) {
    log += "removed pages=" + std::to_string(pc->GetPageCount()) + (pc->GetVisible() ? " visible " : " hidden ");
  };
  // With no pages, switching auto-hide on hides the control at once, which gives the first "hidden
  // " in the log.
  pc->SetAutoHide(true);
  EXPECT_FALSE(pc->GetVisible());
  TToolWindow* a = Tool("toolA", "A", TRect(1500, 100, 1700, 300));
  TToolWindow* b = Tool("toolB", "B", TRect(1500, 400, 1700, 600));
  a->ManualDock(pc, a, alClient);
  EXPECT_TRUE(pc->GetVisible());
  b->ManualDock(pc, b, alClient);

  // A hidden window with an empty name: length 0, no bytes, visible 0.
  b->SetName("");
  b->Hide();
  TMemoryStream stream;
  pc->SerializeOnlyDockManager()->SaveToStream(&stream);
  // The count 2 takes four bytes, low byte first. Each page then has a four-byte name length, the
  // name and one visibility byte: 4 + (4 + 5 + 1) + (4 + 0 + 1) = 19. The explicit length is
  // needed because the literal contains zeros.
  EXPECT_EQ(DockStreamBytes(stream), std::string("\x02\0\0\0\x05\0\0\0toolA\x01\0\0\0\0\0", 19));
  b->Show();

  a->ManualFloat(TRect(1500, 100, 1700, 300));
  EXPECT_EQ(log, "hidden shown removed pages=1 visible ");
  b->ManualFloat(TRect(1500, 400, 1700, 600));
  EXPECT_FALSE(pc->GetVisible());
  // Docking b added no second "shown", since the control was already visible. Taking out the last
  // page logs "pages=0 visible" first and "hidden" after it.
  EXPECT_EQ(log, "hidden shown removed pages=1 visible removed pages=0 visible hidden ");
  // Turning auto-hide off does not bring back a control that it has hidden.
  pc->SetAutoHide(false);
  EXPECT_FALSE(pc->GetVisible());

  // Re-docking floats every window out, then docks the form's components
  // by name; an unknown name is passed over and a short stream stops it.
  pc->SetAutoHide(true);
  a->ManualDock(pc, a, alClient);
  b->ManualDock(pc, b, alClient);
  TMemoryStream names;
  // The count promises three entries, but the third announces five name bytes and supplies two: 4
  // + 10 + 9 + 6 = 29. Loading must therefore keep toolA, skip "nope" and end quietly at the cut.
  const std::string bytes("\x03\0\0\0\x05\0\0\0toolA\x01\x04\0\0\0nope\x01\x05\0\0\0to", 29);
  names.WriteBuffer(bytes.data(), static_cast<int>(bytes.size()));
  // Writing leaves the position at the end, so without this step the load would find nothing to
  // read.
  names.SetPosition(0);
  pc->SerializeOnlyDockManager()->LoadFromStream(&names);
  EXPECT_EQ(pc->GetPageCount(), 1);
  EXPECT_EQ(a->GetHostDockSite(), pc);
  // b lost its name above, so no entry can bring it back. It stays as the load left it, floated
  // out and hidden.
  EXPECT_TRUE(b->GetFloating());
  EXPECT_FALSE(b->GetVisible());

  // Without a form above it the page control cannot re-dock by name.
  TZelPageControl loose(nullptr);
  TMemoryStream empty;
  EXPECT_THROW(loose.SerializeOnlyDockManager()->LoadFromStream(&empty), std::runtime_error);
  // Both handlers hold a reference to the local log. The teardown frees a while it is still docked
  // here, after log has gone, so the handlers must be detached first.
  pc->OnRemoveDockClient = nullptr;
  pc->OnCMVisibleChanged = nullptr;
}

TEST_F(DockSites, PanelOpensToTheDroppedWindowAndCollapses) {
  TToolWindow* wide = Tool("toolWide", "広い", TRect(1000, 100, 1240, 400));
  std::string log;
  panelLeft->OnEndDockDrop = [&](TObject*, TDragDockObject*, int, int) {
    // The width is logged during the event: 1 shows that the handler runs while the panel is still
    // collapsed, before it opens to the window.
    log += "end width=" + std::to_string(panelLeft->GetWidth());
  };
  DragClientTo(wide, At(panelLeft, 0, 100));
  ASSERT_EQ(wide->GetHostDockSite(), panelLeft);
  EXPECT_EQ(log, "end width=1");
  // A dropped window sets the panel's width: 1240 - 1000 = 240.
  EXPECT_EQ(panelLeft->GetWidth(), 240);
  EXPECT_TRUE(panelLeft->GetAssociatedSplitter()->GetVisible());
  // A visible left tab strip takes the outer 24 pixels and pushes the panel inwards; a hidden one
  // leaves it at the edge.
  EXPECT_EQ(panelLeft->GetLeft(), tabsLeft->GetVisible() ? 24 : 0);
  wide->Hide();
  EXPECT_EQ(panelLeft->GetWidth(), 1);
  EXPECT_FALSE(panelLeft->GetAssociatedSplitter()->GetVisible());
  wide->Show();
  // Collapsing does not remember the 240 of the drop. The panel reopens at 150 and the window is
  // fitted to its client width.
  EXPECT_EQ(panelLeft->GetWidth(), 150);
  EXPECT_EQ(wide->GetWidth(), panelLeft->GetClientWidth());
  panelLeft->OnEndDockDrop = nullptr;

  // This window is only 20 wide, yet the panel opens to 150, so a narrow window does not dictate
  // the panel's size.
  TToolWindow* narrow = Tool("toolNarrow", "狭い", TRect(1000, 450, 1020, 700));
  narrow->ManualDock(panelRight, nullptr, alClient);
  EXPECT_EQ(panelRight->GetWidth(), 150);
  narrow->ManualFloat(TRect(1000, 450, 1020, 700));
  EXPECT_EQ(panelRight->GetWidth(), 1);
}

// With auto-hide off the panel keeps the height set here whether its client is hidden, shown or
// floated out. The splitter is still expected to be hidden once the panel is empty.
TEST_F(DockSites, PanelWithoutAutoHideKeepsItsSize) {
  panelBottom->SetAutoHide(false);
  panelBottom->SetHeight(120);
  TToolWindow* w = Tool("toolW", "W", TRect(1000, 100, 1300, 400));
  w->ManualDock(panelBottom, nullptr, alClient);
  w->Hide();
  EXPECT_EQ(panelBottom->GetHeight(), 120);
  w->Show();
  w->ManualFloat(TRect(1000, 100, 1300, 400));
  EXPECT_EQ(panelBottom->GetHeight(), 120);
  EXPECT_FALSE(panelBottom->GetAssociatedSplitter()->GetVisible());
}

// The outline over a collapsed panel grows into the form.
TEST_F(DockSites, OutlineOverCollapsedPanels) {
  TToolWindow* w = Tool("toolW", "W", TRect(1000, 100, 1300, 400));
  // DockHost has no panel at the top, so this test adds one to cover all four sides.
  TZelPanel* panelTop = Panel("ZelPanelTop", alTop, nullptr);
  struct Case {
    const char* name;
    TZelPanel* panel;
    TPoint at;
    TRect expected;
  };
  const TPoint left = At(panelLeft, 0, 0);
  const TPoint right = At(panelRight, 0, 0);
  const TPoint bottom = At(panelBottom, 0, 0);
  const TPoint top = At(panelTop, 0, 0);
  // A collapsed panel is one pixel thick, so its corner marks the form's edge on that side. Left
  // and top outlines reach 150 forward from the corner, right and bottom ones 150 back, for
  // instance from right.x - 150 to right.x.
  const Case cases[] = {
      {"left", panelLeft, At(panelLeft, 0, 200), TRect(left.x, left.y, left.x + 150, left.y + panelLeft->GetHeight())},
      {"right", panelRight, At(panelRight, 0, 200),
       TRect(right.x - 150, right.y, right.x, right.y + panelRight->GetHeight())},
      {"bottom", panelBottom, At(panelBottom, 300, 0),
       TRect(bottom.x, bottom.y - 150, bottom.x + panelBottom->GetWidth(), bottom.y)},
      {"top", panelTop, At(panelTop, 300, 0), TRect(top.x, top.y, top.x + panelTop->GetWidth(), top.y + 150)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The button stays down, because a release would dock the window and there would be no outline
    // left to measure.
    DragClientTo(w, c.at, false);
    EXPECT_EQ(ShownOutline(), c.expected);
    if (std::string(c.name) == "left") {
      Application->ProcessMessages();
      QScreen* screen = QGuiApplication::primaryScreen();
      testsupport::KeepPicture(screen->grabWindow(0, 0, 0, 900, 600).toImage(), "zelmo-docking-pictures",
                               "outline-collapsed-panel.png");
    }
    // Escape ends the drag still held from DragClientTo. The window stays floating, so each case
    // starts from the same state with no drag under way.
    Controls::TDragSession::EscapePressed();
    EXPECT_TRUE(w->GetFloating());
  }
}

TEST_F(DockSites, TabSetsRecordTheirWindowsAndHide) {
  TToolWindow* a = Tool("toolA", "プロパティ", TRect(1000, 100, 1300, 400));
  TToolWindow* b = Tool("toolB", "クラス情報", TRect(1000, 450, 1300, 750));
  EXPECT_FALSE(tabsRight->GetVisible());
  // Parking in a strip swaps what is seen: the strip appears with the new tab while the window
  // itself is hidden.
  a->ManualDock(tabsRight, a, alClient);
  EXPECT_TRUE(tabsRight->GetVisible());
  EXPECT_EQ(tabsRight->GetLeft(), host->GetClientWidth() - tabsRight->GetWidth());
  EXPECT_FALSE(a->GetVisible());
  b->ManualDock(tabsLeft, b, alClient);
  EXPECT_EQ(TZelDockTabSet::FindDockSite(a), tabsRight);
  EXPECT_EQ(TZelDockTabSet::FindDockSite(b), tabsLeft);

  TMemoryStream saved;
  a->SetUndockWidth(222);
  a->SetUndockHeight(333);
  tabsRight->SaveTo(&saved);
  // After the count comes one entry: a byte 1, the name with its length, then the undock width and
  // height. 222 is 0xde and 333 is 0x14d, stored as 4d 01. Together 4 + 1 + 4 + 5 + 4 + 4 = 22
  // bytes.
  EXPECT_EQ(DockStreamBytes(saved), std::string("\x01\0\0\0\x01\x05\0\0\0toolA\xde\0\0\0\x4d\x01\0\0", 22));

  // Choosing the tab shows the window in the panel; the tab goes.
  QTabBar* bar = tabsRight->TabBar();
  // The click goes to the Qt tab bar itself, so the same path runs as for a user. The window lands
  // in the strip's destination panel, and the strip, having lost its only tab, hides.
  testsupport::Click(bar, bar->tabRect(0).center());
  EXPECT_EQ(a->GetHostDockSite(), panelRight);
  EXPECT_TRUE(a->GetVisible());
  EXPECT_EQ(TZelDockTabSet::FindDockSite(a), nullptr);
  EXPECT_FALSE(tabsRight->GetVisible());

  // Restoring parks the window again, hidden, at the stored size; an
  // unknown name is told once and passed over.
  std::string told;
  // The script answers the message box, so the load can run on unattended. Texts are appended, so
  // a second message would make the comparison with told fail.
  testsupport::TModalScript answer([&](Vcl::TModalRequest& r) {
    told += r.Text.c_str();
    return mrOk;
  });
  TMemoryStream stream;
  // The first entry names a window that does not exist, at 16 by 16; the second is the toolA entry
  // saved above. That is 4 + 17 + 18 = 39 bytes.
  const std::string bytes("\x02\0\0\0\x01\x04\0\0\0nope\x10\0\0\0\x10\0\0\0\x01\x05\0\0\0toolA\xde\0\0\0\x4d\x01\0\0",
                          39);
  stream.WriteBuffer(bytes.data(), static_cast<int>(bytes.size()));
  stream.SetPosition(0);
  tabsRight->LoadFrom(&stream);
  EXPECT_EQ(told, "NG TWinControl");
  EXPECT_EQ(a->GetHostDockSite(), tabsRight);
  EXPECT_FALSE(a->GetVisible());
  EXPECT_EQ(a->GetUndockWidth(), 222);
  EXPECT_TRUE(tabsRight->GetVisible());
  EXPECT_THROW(tabsRight->SaveTo(nullptr), std::invalid_argument);

  // Without windows: the count 0 alone; restoring it docks nothing and
  // hides the auto-hide strip.
  b->ManualFloat(TRect(1000, 450, 1300, 750));
  TMemoryStream empty;
  tabsLeft->SaveTo(&empty);
  EXPECT_EQ(DockStreamBytes(empty), std::string("\0\0\0\0", 4));
  // The strip is forced visible so that the load has something to hide; otherwise the check after
  // it would prove nothing.
  tabsLeft->SetVisible(true);
  empty.SetPosition(0);
  tabsLeft->LoadFrom(&empty);
  EXPECT_FALSE(tabsLeft->GetVisible());
  EXPECT_EQ(tabsLeft->GetDockClientCount(), 0);

  // A tab set that ends is found no more.
  auto* extra = new TZelDockTabSet(host);
  extra->SetParent(host);
  TToolWindow* c = Tool("toolC", "C", TRect(1400, 100, 1600, 300));
  c->ManualDock(extra, c, alClient);
  ASSERT_EQ(TZelDockTabSet::FindDockSite(c), extra);
  c->ManualFloat(TRect(1400, 100, 1600, 300));
  c->ManualDock(extra, c, alClient);
  // c leaves the list first, so FreeWindows will not free it after extra, its host, has gone.
  windows.erase(std::find(windows.begin(), windows.end(), c));
  extra->Free();
  EXPECT_EQ(TZelDockTabSet::FindDockSite(c), nullptr);
}

// A parked window shown from code (ShowAll, Show) goes where choosing its
// tab puts it: the strip keeps its width and only its tabs, the panel opens.
TEST_F(DockSites, ParkedWindowShownFromCodeOpensInTheDestination) {
  TToolWindow* a = Tool("toolA", "プロパティ", TRect(1000, 100, 1300, 400));
  TToolWindow* b = Tool("toolB", "クラス情報", TRect(1000, 450, 1300, 750));
  // Choosing the tab lays the host out the same way.
  const std::function<void(TToolWindow*)> shows[] = {
      [](TToolWindow* w) { w->ShowAll(); }, [](TToolWindow* w) { w->Show(); },
      [&](TToolWindow*) { testsupport::Click(tabsRight->TabBar(), tabsRight->TabBar()->tabRect(0).center()); }};
  for (const auto& show : shows) {
    // a must be docked first: the click in shows always hits tab 0, whatever window it is handed.
    a->ManualDock(tabsRight, a, alClient);
    b->ManualDock(tabsRight, b, alClient);
    ASSERT_EQ(tabsRight->GetTabs()->GetCount(), 2);
    show(a);
    EXPECT_EQ(a->GetHostDockSite(), panelRight);
    EXPECT_EQ(a->GetParent(), panelRight);
    EXPECT_TRUE(a->GetVisible());
    EXPECT_EQ(TZelDockTabSet::FindDockSite(a), nullptr);
    EXPECT_EQ(tabsRight->GetTabs()->GetCount(), 1);
    EXPECT_TRUE(tabsRight->GetVisible());
    // b's tab remains, so the strip keeps its 24 pixels at the form's edge and the panel opens
    // just inside it.
    EXPECT_EQ(tabsRight->GetWidth(), 24);
    EXPECT_EQ(tabsRight->GetLeft(), host->GetClientWidth() - 24);
    EXPECT_EQ(panelRight->GetWidth(), 150);
    EXPECT_EQ(panelRight->GetLeft() + panelRight->GetWidth(), tabsRight->GetLeft());
    EXPECT_EQ(a->GetWidth(), panelRight->GetClientWidth());
    EXPECT_FALSE(b->GetVisible());
    // Floating both windows empties strip and panel again, so the next way of showing starts from
    // the same collapsed layout.
    a->ManualFloat(TRect(1000, 100, 1300, 400));
    b->ManualFloat(TRect(1000, 450, 1300, 750));
    EXPECT_FALSE(tabsRight->GetVisible());
    EXPECT_EQ(panelRight->GetWidth(), 1);
  }
  // Without a destination the window floats, at its undocked size.
  tabsLeft->SetDestinationDockSite(nullptr);
  a->ManualDock(tabsLeft, a, alClient);
  a->Show();
  EXPECT_TRUE(a->GetFloating());
  EXPECT_TRUE(a->GetVisible());
  EXPECT_EQ(a->GetWidth(), 300);
  EXPECT_FALSE(tabsLeft->GetVisible());
}

// The host with its tool windows docked left, in a page-control frame, in
// the right tab strip and floating.
TEST_F(DockSites, PictureOfDockedHost) {
  TToolWindow* project = Tool("toolProject", "プロジェクト", TRect(1000, 100, 1240, 400));
  TToolWindow* objects = Tool("toolObjects", "オブジェクト", TRect(1000, 450, 1240, 700));
  TToolWindow* classes = Tool("toolClasses", "クラス", TRect(1300, 100, 1600, 400));
  TToolWindow* props = Tool("toolProps", "プロパティ", TRect(1300, 450, 1600, 700));
  TToolWindow* info = Tool("toolInfo", "クラス情報", TRect(1650, 100, 1900, 400));
  DragClientTo(project, At(panelLeft, 0, 100));
  // Dropping five pixels above the lower edge of the docked window splits the panel, which gives
  // the two zones counted at the end.
  DragClientTo(objects, At(project, 5, project->GetHeight() - 5));
  // A drop in the middle of a 300 by 300 floating window puts both windows into a new page-control
  // frame, the one fetched from the list below.
  DragClientTo(props, At(classes, 150, 150));
  info->ManualDock(tabsRight, info, alClient);
  ASSERT_EQ(TfrmZelPageControl::GetPageControlFormList().size(), 1u);
  TfrmZelPageControl* frame = TfrmZelPageControl::GetPageControlFormList()[0];
  // The frame is moved inside the 900 by 600 area that is grabbed. The events are then processed
  // so that it is painted before the picture is taken.
  frame->ManualFloat(TRect(420, 120, 720, 420));
  Application->ProcessMessages();
  TToolWindow* floating = Tool("toolFloat", "浮動ウィンドウ", TRect(600, 380, 860, 560));
  Application->ProcessMessages();
  QScreen* screen = QGuiApplication::primaryScreen();
  const QImage shot = screen->grabWindow(0, 0, 0, 900, 600).toImage();
  testsupport::KeepPicture(shot, "zelmo-docking-pictures", "docked-host.png");
  EXPECT_EQ(panelLeft->GetDockManager()->GetZoneCount(), 2);
  EXPECT_TRUE(floating->GetFloating());
}

}  // namespace
