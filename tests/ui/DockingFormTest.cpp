// The dockable tool window and the floating page-control form, driven by
// real mouse drags on their caption strips and bars.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/ModalScript.h"
#include "tests/ui/DockingTestSupport.h"

namespace {

using dockingtest::At;
using dockingtest::DockHost;
using dockingtest::DragClientTo;
using dockingtest::ShownOutline;
using dockingtest::TToolWindow;

// The tests share the fixture's dock sites and its list of tool windows. Tool opens a window at
// the given bounds, a drag or ManualDock moves it, and the checks then read the process-wide lists
// of frames and docking windows. Those lists hold whatever is still alive, so exact counts need a
// start with no leftovers.
class DockingForm : public DockHost {};

// A drop this far inside a floating tool window's edge makes a page-control form.
struct InsetCase {
  const char* name;
  // With the target at 1000 to 1300, 20 gives x 1020 and -20 gives x 1280, both measured inwards
  // from the edge they test.
  int dx;  // from the target's left edge (negative: from its right edge)
  int dy;
  // When false, the dragged window must stay floating and no frame may appear.
  bool docks;
};

// Each edge is tried on both sides of the limit, 20 accepted and 19 refused, while the other
// coordinate stays far from its own edges so that only one distance decides.
TEST_F(DockingForm, DropsOnlyTwentyPixelsInside) {
  const InsetCase cases[] = {
      {"left 20", 20, 100, true},   {"left 19", 19, 100, false}, {"top 20", 150, 20, true},
      {"top 19", 150, 19, false},   {"right 20", -20, 100, true}, {"right 19", -19, 100, false},
  };
  // Every round opens its own pair of windows, since a successful dock changes the parents of both
  // and leaves a frame behind.
  for (const InsetCase& c : cases) {
    SCOPED_TRACE(c.name);
    TToolWindow* target = Tool("toolTarget", "ターゲット", TRect(1000, 100, 1300, 400));
    TToolWindow* dragged = Tool("toolDragged", "ドラッグ", TRect(1400, 100, 1600, 300));
    const TRect r = target->GetBoundsRect();
    // The sign of dx picks the edge: "right 19" has dx -19 and lands at 1300 - 19 = 1281, one
    // pixel too close to the right edge.
    const TPoint to(c.dx >= 0 ? r.Left + c.dx : r.Right + c.dx, r.Top + c.dy);
    DragClientTo(dragged, to);
    Application->ProcessMessages();
    const auto frames = TfrmZelPageControl::GetPageControlFormList();
    EXPECT_EQ(frames.size(), c.docks ? 1u : 0u);
    EXPECT_EQ(dragged->GetFloating(), !c.docks);
    // Without this, a frame from an accepted drop would still be counted in the next, refused
    // case.
    FreeWindows();
  }
}

// Two separate reasons for refusal: a window too narrow to have an inside, and a window that
// already sits on a page.
TEST_F(DockingForm, SmallWindowAndPageRefuseEveryDock) {
  // At 39 pixels wide no column is 20 from both sides: the left limit asks for x of at least 1020,
  // the right one for at most 1019. At 40 wide, x 1020 would satisfy both.
  TToolWindow* small = Tool("toolSmall", "小", TRect(1000, 100, 1039, 400));
  TRect influence;
  bool canDock = true;
  for (int x = 1000; x < 1039; ++x) {
    // The height 250 is midway between 100 and 400, so the top and bottom edges play no part in
    // the answer.
    small->GetSiteInfo(nullptr, influence, TPoint(x, 250), canDock);
    EXPECT_FALSE(canDock) << x;
  }
  TToolWindow* a = Tool("toolA", "A", TRect(1000, 450, 1300, 750));
  TToolWindow* b = Tool("toolB", "B", TRect(1400, 450, 1700, 750));
  DragClientTo(b, At(a, 150, 150));
  ASSERT_NE(dynamic_cast<TTabSheet*>(a->GetParent()), nullptr);
  // The middle is far from every edge, so the refusal here comes from the window being on a page
  // and not from the inset.
  a->GetSiteInfo(nullptr, influence, At(a, a->GetWidth() / 2, a->GetHeight() / 2), canDock);
  EXPECT_FALSE(canDock);
}

TEST_F(DockingForm, DropOnFloatingWindowMakesFrameAtItsBounds) {
  TToolWindow* target = Tool("toolProject", "プロジェクト", TRect(1000, 100, 1300, 400));
  TToolWindow* dragged = Tool("toolObject", "オブジェクト", TRect(1400, 100, 1600, 300));
  std::string trace;
  // Both handlers append to one string, so the final comparison checks the order of the events and
  // that each came exactly once.
  dragged->OnStartDock = [&](TObject*, TDragDockObject*&) { trace += "start "; };
  dragged->OnEndDock = [&](TObject*, TObject* site, int, int) { trace += site ? "end docked" : "end none"; };
  // Taken before the drag, because docking gives the target a new parent and its bounds then no
  // longer describe the floating place.
  const TRect former = target->GetBoundsRect();
  DragClientTo(dragged, At(target, 150, 150));
  const auto frames = TfrmZelPageControl::GetPageControlFormList();
  ASSERT_EQ(frames.size(), 1u);
  TfrmZelPageControl* frame = frames[0];
  EXPECT_EQ(frame->GetName(), AnsiString("frmZelPageControl"));
  EXPECT_EQ(frame->GetBoundsRect(), former);
  EXPECT_TRUE(frame->GetFloating());
  ASSERT_EQ(frame->pc->GetPageCount(), 2);
  // The window dropped on gets the first page and the dropped one the second; the caption checked
  // below is that of the newcomer.
  EXPECT_EQ(frame->pc->GetPages(0)->GetControls(0), target);
  EXPECT_EQ(frame->pc->GetPages(1)->GetControls(0), dragged);
  EXPECT_EQ(frame->GetCaption(), AnsiString("オブジェクト"));
  EXPECT_EQ(trace, "start end docked");
}

TEST_F(DockingForm, DropOnDockedWindowPutsFrameInItsPlace) {
  TToolWindow* first = Tool("toolFirst", "一", TRect(1000, 100, 1300, 400));
  TToolWindow* target = Tool("toolTarget", "二", TRect(1000, 450, 1300, 750));
  TToolWindow* dragged = Tool("toolDragged", "三", TRect(1400, 100, 1700, 400));
  first->ManualDock(panelLeft, nullptr, alClient);
  target->ManualDock(panelLeft, nullptr, alClient);
  Application->ProcessMessages();
  // Two zones before and two after the drop show that the frame replaces the target's zone and
  // does not add a third.
  ASSERT_EQ(panelLeft->GetDockManager()->GetZoneCount(), 2);
  // The middle is worked out from the current size, since docking into the panel has resized the
  // target from its 300 by 300.
  DragClientTo(dragged, At(target, target->GetWidth() / 2, target->GetHeight() / 2));
  const auto frames = TfrmZelPageControl::GetPageControlFormList();
  ASSERT_EQ(frames.size(), 1u);
  TDockTree* zones = panelLeft->GetDockManager();
  ASSERT_EQ(zones->GetZoneCount(), 2);
  EXPECT_EQ(zones->GetZoneControl(0), first);
  EXPECT_EQ(zones->GetZoneControl(1), frames[0]);
  EXPECT_EQ(target->GetHostDockSite(), frames[0]->pc);
  EXPECT_EQ(dragged->GetHostDockSite(), frames[0]->pc);
}

TEST_F(DockingForm, FindsByExactNameInCreationOrder) {
  TToolWindow* one = Tool("toolClassView", "一", TRect(1000, 100, 1200, 300));
  Tool("toolInfo", "二", TRect(1000, 400, 1200, 600));
  EXPECT_EQ(TZelDockingFormBase::FindDockingFormBase("toolClassView"), one);
  // Names are compared with case, so the lower-case spelling finds nothing.
  EXPECT_EQ(TZelDockingFormBase::FindDockingFormBase("toolclassview"), nullptr);
  auto list = TZelDockingFormBase::GetDockingFormList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], one);
  bool listedWhileEnding = true;
  one->OnDestroy = [&](TObject*) {};
  // The fixture's entry for the window goes first, so that its clean-up does not reach an object
  // freed on the next line.
  windows.erase(windows.begin());
  one->Free();
  listedWhileEnding = TZelDockingFormBase::FindDockingFormBase("toolClassView") != nullptr;
  EXPECT_FALSE(listedWhileEnding);
  EXPECT_EQ(TZelDockingFormBase::GetDockingFormList().size(), 1u);
}

TEST_F(DockingForm, ShowAllThroughHiddenPageFrameAndPanel) {
  TToolWindow* a = Tool("toolA", "A", TRect(1000, 100, 1300, 400));
  TToolWindow* b = Tool("toolB", "B", TRect(1400, 100, 1700, 400));
  DragClientTo(b, At(a, 150, 150));
  TfrmZelPageControl* frame = TfrmZelPageControl::GetPageControlFormList().at(0);
  // Docking the frame adds the panel as the outermost level, so ShowAll has to climb from the page
  // through the page control and the frame to the panel.
  frame->ManualDock(panelLeft, nullptr, alClient);
  a->Hide();
  frame->pc->Hide();
  frame->Hide();
  panelLeft->Hide();
  // Hiding the first window has made the other page active, so ShowAll must also switch pages and
  // not only make things visible.
  ASSERT_EQ(frame->pc->GetActivePage()->GetControls(0), b);
  a->ShowAll();
  EXPECT_TRUE(a->GetVisible());
  EXPECT_TRUE(frame->pc->GetVisible());
  EXPECT_TRUE(frame->GetVisible());
  EXPECT_TRUE(panelLeft->GetVisible());
  EXPECT_TRUE(a->GetParent()->GetVisible());
  EXPECT_EQ(frame->pc->GetActivePage(), a->GetParent());
}

// A page of a frame parked in a tab set: the frame leaves the strip for the
// strip's panel and the window's page is the active one.
TEST_F(DockingForm, ShowAllThroughAFrameParkedInATabSet) {
  TToolWindow* a = Tool("toolA", "A", TRect(1000, 100, 1300, 400));
  TToolWindow* b = Tool("toolB", "B", TRect(1400, 100, 1700, 400));
  DragClientTo(b, At(a, 150, 150));
  TfrmZelPageControl* frame = TfrmZelPageControl::GetPageControlFormList().at(0);
  // Page 1 belongs to the second window, which makes the later check of the active page depend on
  // ShowAll changing it.
  frame->pc->SetActivePageIndex(1);
  frame->ManualDock(tabsLeft, frame, alClient);
  ASSERT_FALSE(frame->GetVisible());
  a->ShowAll();
  EXPECT_EQ(frame->GetHostDockSite(), panelLeft);
  EXPECT_TRUE(frame->GetVisible());
  EXPECT_TRUE(a->GetVisible());
  EXPECT_EQ(frame->pc->GetActivePage(), a->GetParent());
  EXPECT_EQ(TZelDockTabSet::FindDockSite(frame), nullptr);
  // The frame was the strip's only entry, so the strip hides once it has left, and the panel then
  // starts at the left edge, at 0.
  EXPECT_FALSE(tabsLeft->GetVisible());
  EXPECT_EQ(panelLeft->GetWidth(), 150);
  EXPECT_EQ(panelLeft->GetLeft(), 0);
}

TEST_F(DockingForm, SecondFrameMadeByDropIsNumbered) {
  TToolWindow* a = Tool("toolA", "A", TRect(1000, 100, 1300, 400));
  TToolWindow* b = Tool("toolB", "B", TRect(1400, 100, 1700, 400));
  TToolWindow* c = Tool("toolC", "C", TRect(1000, 450, 1300, 750));
  TToolWindow* d = Tool("toolD", "D", TRect(1400, 450, 1700, 750));
  DragClientTo(b, At(a, 150, 150));
  DragClientTo(d, At(c, 150, 150));
  const auto frames = TfrmZelPageControl::GetPageControlFormList();
  ASSERT_EQ(frames.size(), 2u);
  // The first frame takes the plain name and the next one gets the suffix "_1"; the list gives
  // them in the order they were made.
  EXPECT_EQ(frames[0]->GetName(), AnsiString("frmZelPageControl"));
  EXPECT_EQ(frames[1]->GetName(), AnsiString("frmZelPageControl_1"));
  EXPECT_EQ(TfrmZelPageControl::FindForm("frmZelPageControl_1"), frames[1]);
  EXPECT_EQ(TfrmZelPageControl::FindForm("FRMZELPAGECONTROL_1"), nullptr);
}

TEST_F(DockingForm, FrameCaptionClosingAndLastPage) {
  auto* fresh = new TfrmZelPageControl(host);
  EXPECT_EQ(fresh->GetCaption(), AnsiString("frmZelPageControl"));
  EXPECT_EQ(fresh->GetClientWidth(), 526);
  EXPECT_EQ(fresh->GetClientHeight(), 387);
  // With no pages there is no window to take a caption or icon from, so both become empty and the
  // initial caption, equal to the form's name, is lost.
  fresh->ResetTabIcons();
  EXPECT_EQ(fresh->GetCaption(), AnsiString(""));
  EXPECT_TRUE(fresh->GetIcon()->GetEmpty());
  // Freed before the drag, since the lookup with at(0) below would otherwise return this empty
  // frame.
  fresh->Free();

  TToolWindow* a = Tool("toolA", "A", TRect(1000, 100, 1300, 400));
  TToolWindow* b = Tool("toolB", "B", TRect(1400, 100, 1700, 400));
  DragClientTo(b, At(a, 150, 150));
  TfrmZelPageControl* frame = TfrmZelPageControl::GetPageControlFormList().at(0);
  frame->pc->SetActivePageIndex(0);
  // Called directly, so the caption check does not depend on a change of index made in code
  // raising the event.
  frame->pcChange(frame->pc);
  EXPECT_EQ(frame->GetCaption(), AnsiString("A"));
  // Closing only hides the frame: it stays in the list and can be shown again with its pages.
  frame->Close();
  EXPECT_FALSE(frame->GetVisible());
  ASSERT_EQ(TfrmZelPageControl::GetPageControlFormList().size(), 1u);
  frame->Show();
  // Kept while the frame still stands, as the window left alone in it must float at exactly these
  // bounds.
  const TRect bounds = frame->GetBoundsRect();
  // Dragging a page's tab out floats it; the other window takes the frame's place.
  QTabBar* bar = frame->pc->TabBar();
  const QPoint tab = bar->tabRect(1).center();
  const QPoint global = bar->mapToGlobal(tab);
  dockingtest::Drag(bar, TPoint(global.x(), global.y()), {TPoint(1500, 700)});
  EXPECT_TRUE(b->GetFloating());
  EXPECT_TRUE(a->GetFloating());
  EXPECT_EQ(a->GetBoundsRect(), bounds);
  // The emptied frame is looked for only after pending messages have run, as its removal need not
  // be finished when the drag returns.
  Application->ProcessMessages();
  EXPECT_TRUE(TfrmZelPageControl::GetPageControlFormList().empty());
}

TEST_F(DockingForm, FrameInTabSetHandsItsLastWindowToTheTabSet) {
  TToolWindow* a = Tool("toolA", "A", TRect(1000, 100, 1300, 400));
  TToolWindow* b = Tool("toolB", "B", TRect(1400, 100, 1700, 400));
  DragClientTo(b, At(a, 150, 150));
  TfrmZelPageControl* frame = TfrmZelPageControl::GetPageControlFormList().at(0);
  frame->ManualDock(tabsRight, frame, alClient);
  ASSERT_EQ(TZelDockTabSet::FindDockSite(frame), tabsRight);
  // Taking one of two windows out leaves a frame with a single page, which gives its place to that
  // window, here a tab in the strip.
  b->ManualFloat(TRect(1400, 100, 1700, 400));
  EXPECT_EQ(a->GetHostDockSite(), tabsRight);
  EXPECT_EQ(TZelDockTabSet::FindDockSite(a), tabsRight);
  Application->ProcessMessages();
  EXPECT_TRUE(TfrmZelPageControl::GetPageControlFormList().empty());
  // One tab means that the window's tab took the place of the frame's and was not added beside it.
  EXPECT_EQ(tabsRight->GetTabs()->GetCount(), 1);
}

TEST_F(DockingForm, LoadingMovesNothing) {
  TToolWindow* a = Tool("toolA", "A", TRect(1000, 100, 1300, 400));
  TToolWindow* b = Tool("toolB", "B", TRect(1400, 100, 1700, 400));
  DragClientTo(b, At(a, 150, 150));
  TfrmZelPageControl* frame = TfrmZelPageControl::GetPageControlFormList().at(0);
  // While loading is set, the frame neither hands over its last window nor goes away when empty,
  // unlike in the tests above, so both windows can leave and the frame remains.
  frame->SetLoading(true);
  b->ManualFloat(TRect(1400, 100, 1700, 400));
  a->ManualFloat(TRect(1000, 100, 1300, 400));
  Application->ProcessMessages();
  ASSERT_EQ(TfrmZelPageControl::GetPageControlFormList().size(), 1u);
  EXPECT_TRUE(frame->GetVisible());
  frame->SetLoading(false);
}

TEST_F(DockingForm, FrameDroppedOnFrameMovesAllItsWindows) {
  TToolWindow* a = Tool("toolA", "A", TRect(1000, 100, 1300, 400));
  TToolWindow* b = Tool("toolB", "B", TRect(1400, 100, 1700, 400));
  TToolWindow* c = Tool("toolC", "C", TRect(1000, 450, 1300, 750));
  TToolWindow* d = Tool("toolD", "D", TRect(1400, 450, 1700, 750));
  DragClientTo(b, At(a, 150, 150));
  DragClientTo(d, At(c, 150, 150));
  auto frames = TfrmZelPageControl::GetPageControlFormList();
  ASSERT_EQ(frames.size(), 2u);
  TfrmZelPageControl* target = frames[0];
  TfrmZelPageControl* moved = frames[1];
  // Hidden first, so that its visibility afterwards can only come from the docking.
  target->Hide();
  // The target's page control is the site, and the frame passed in is taken apart: its two windows
  // join the two already there, 2 + 2 = 4 pages, and it leaves the list.
  moved->ManualDock(target->pc, moved, alClient);
  Application->ProcessMessages();
  ASSERT_EQ(TfrmZelPageControl::GetPageControlFormList().size(), 1u);
  EXPECT_TRUE(target->GetVisible());
  ASSERT_EQ(target->pc->GetPageCount(), 4);
  EXPECT_EQ(c->GetHostDockSite(), target->pc);
  EXPECT_EQ(d->GetHostDockSite(), target->pc);
}

// The trees keep their nodes and what hangs on them through every move.
TEST_F(DockingForm, TreesKeepTheirNodesAcrossDocking) {
  TToolWindow* a = Tool("toolA", "プロジェクト", TRect(1000, 100, 1300, 400));
  TToolWindow* b = Tool("toolB", "クラス", TRect(1400, 100, 1700, 400));
  // Writes each node as text@data; with the data pointer as a number, so a lost node, a changed
  // order or a dropped pointer alters the string. A node "x" with data 16 gives "x@16;".
  const auto nodes = [](TToolWindow* w) {
    std::string text;
    TTreeNodes* items = w->Tree->GetItems();
    for (int i = 0; i < items->GetCount(); ++i)
      text += std::string(items->GetItem(i)->GetText().c_str()) + "@" +
              std::to_string(reinterpret_cast<std::uintptr_t>(items->GetItem(i)->GetData())) + ";";
    return text;
  };
  // Selected before the first move, so that the check at the end covers docking in a panel, going
  // onto a page and floating again.
  a->Tree->GetItems()->GetItem(1)->SetSelected(true);
  const std::string before = nodes(a);
  DragClientTo(a, At(panelLeft, 0, 100));
  ASSERT_EQ(a->GetHostDockSite(), panelLeft);
  EXPECT_EQ(nodes(a), before);
  DragClientTo(b, At(a, a->GetWidth() / 2, a->GetHeight() / 2));
  ASSERT_NE(dynamic_cast<TTabSheet*>(a->GetParent()), nullptr);
  EXPECT_EQ(nodes(a), before);
  // The last move is out of a page, after which text, data, selection and expansion must all have
  // survived three changes of parent.
  a->ManualFloat(TRect(1000, 100, 1300, 400));
  EXPECT_TRUE(a->GetFloating());
  EXPECT_EQ(nodes(a), before);
  EXPECT_TRUE(a->Tree->GetItems()->GetItem(1)->GetSelected());
  EXPECT_TRUE(a->Tree->GetItems()->GetItem(0)->GetExpanded());
}

}  // namespace
