// How the package's controls end: the tool windows' trees, the tree list,
// the MDI tab bar and the dock panels' splitter, through their owner, their
// parent, Release, Qt deleting the window, or from inside their own events.
// Run under the sanitizers (scripts/sanitize.sh), a fault here reads freed
// memory.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QWidget>

#include <string>

#include "ExtCtrls.h"
#include "Forms.h"
#include "dialogs/ModalHook.h"
#include "tests/support/LifetimeTable.h"
#include "tests/support/MouseInput.h"
#include "ui/docking/ZelSplitter.h"
#include "ui/docking/ZelTagMdiController.h"
#include "ui/docking/ZelTreeListView.h"
#include "ui/docking/ZelTreeView.h"

namespace {

using Log = testsupport::LifetimeLog;
using testsupport::Lifetime;
using testsupport::LifetimeCase;
using testsupport::TLogged;

// A tree list with a node whose deletion the owner hears.
TZelTreeListView* FilledList(TWinControl* parent, Log& log) {
  auto* list = new TLogged<TZelTreeListView>(parent, log, "list");
  list->SetParent(parent);
  list->SetBounds(0, 0, 200, 120);
  // The address of the log merely serves as data for the node; the deletion handler leaves that
  // argument unnamed and does not read it.
  TTreeNode* node = list->AddObject(nullptr, "node", &log, "path");
  list->AddChild(node, "child", "path");
  // Holds the log by reference, so the log has to outlive the list: these calls still come while
  // the list is being destroyed.
  list->OnTVDeletion = [&log](TObject*, TTreeNode* deleted, void*&) {
    log.push_back("delete " + std::string(deleted->GetText().c_str()));
  };
  return list;
}

// A bar with one tab for a window of its own.
TZelTagMdiController* BarWithTab(TWinControl* parent, Log& log, TForm* window) {
  auto* bar = new TLogged<TZelTagMdiController>(parent, log, "bar");
  bar->SetParent(parent);
  bar->SetAlign(alTop);
  QImage pixels(16, 16, QImage::Format_ARGB32);
  pixels.fill(Qt::red);
  TIcon icon;
  icon.SetQtImage(pixels);
  window->SetIcon(&icon);
  window->SetCaption("window");
  // The bar gets a tab for the window but does not own it; the callers free the window themselves,
  // before or after the bar.
  bar->AddTab("", window);
  return bar;
}

// The order of the log entries is what counts. A list must report its nodes, the child before its
// parent, ahead of its own "~list", because a handler called later would be given nodes of a
// control that is already gone.
const LifetimeCase kCases[] = {
    {"TreeListEndedByItsOwnerTellsOfItsNodes",
     [](Log& log) {
       auto* form = new TForm(nullptr);
       FilledList(form, log);
       form->Free();
     },
     Log{"delete child", "delete node", "~list"}},
    {"TreeListEndedWithItsParent",
     [](Log& log) {
       TForm form(nullptr);
       // The panel has no owner, only a parent, and is freed while the form lives on, so the list
       // ends through the panel alone.
       auto* panel = new TPanel(nullptr);
       panel->SetParent(&form);
       FilledList(panel, log);
       panel->Free();
     },
     Log{"delete child", "delete node", "~list"}},
    {"TreeListReleased",
     [](Log& log) {
       TForm form(nullptr);
       TZelTreeListView* list = FilledList(&form, log);
       list->Release();
       log.push_back("released");
       // Release only asks for the end; "released" must come first in the log, and the list goes
       // when the events are processed.
       QCoreApplication::processEvents();
     },
     Log{"released", "delete child", "delete node", "~list"}},
    {"TreeListWhoseWindowQtDeletedIsAnEmptyShell",
     [](Log& log) {
       auto* form = new TForm(nullptr);
       TZelTreeListView* list = FilledList(form, log);
       // Takes away the Qt windows under the form while the form and list objects live on. The
       // calls after this must work on the list's own nodes without touching a widget.
       delete form->Widget();
       list->Add(nullptr, "more", "path");
       list->SetWidth(400);
       list->Redeploy();
       // The node, its child and the one added after the widget went make 3, and all three are
       // still reported when the form is freed.
       log.push_back(std::to_string(list->GetItems()->GetCount()) + " nodes");
       form->Free();
     },
     Log{"3 nodes", "delete more", "delete child", "delete node", "~list"}},
    {"TreeListFreedByItsChangeHandler",
     [](Log& log) {
       TForm form(nullptr);
       form.SetBounds(0, 0, 300, 200);
       TZelTreeListView* list = FilledList(&form, log);
       // Switched off so that the log holds just the change and the end of the list.
       list->OnTVDeletion = nullptr;
       list->OnTVChange = [&log](TObject* sender, TTreeNode*) {
         log.push_back("change");
         // The sender is the tree inside the list, so its parent is the list itself, which is
         // freed while the tree is still handling the click.
         static_cast<TControl*>(sender)->GetParent()->Free();
       };
       // The form is shown and its events processed first, so that the row has a place on the
       // screen to be clicked.
       form.Show();
       QCoreApplication::processEvents();
       QWidget* rows = list->TV->Tree()->viewport();
       testsupport::Click(rows, list->TV->Tree()->visualItemRect(list->GetItems()->GetFirstNode()->QtItem()).center());
       QCoreApplication::processEvents();
       // The list pointer is dead by now, so the form is asked for its number of controls.
       log.push_back(form.GetControlCount() == 0 ? "gone" : "still there");
     },
     Log{"change", "~list", "gone"}},
    {"ZelTreeViewTellsOfItsNodesWhileItsFormEnds",
     [](Log& log) {
       auto* form = new TForm(nullptr);
       auto* tree = new TLogged<TZelTreeView>(form, log, "tree");
       tree->SetParent(form);
       tree->GetItems()->Add(nullptr, "a");
       // Writes the bare text of the node, so "a" before "~tree" shows that the node could still
       // be read when it was reported.
       tree->OnDeletion = [&log](TObject*, TTreeNode* node) { log.push_back(node->GetText().c_str()); };
       form->Free();
     },
     Log{"a", "~tree"}},
    {"TabBarEndedByItsOwnerBeforeItsWindow",
     [](Log& log) {
       auto* window = new TForm(nullptr);
       auto* form = new TForm(nullptr);
       BarWithTab(form, log, window);
       // The bar ends with a tab still standing for the window. Freeing the window afterwards must
       // not reach back to the bar.
       form->Free();
       window->Free();
       log.push_back("window ended");
     },
     Log{"~bar", "window ended"}},
    {"TabBarWhoseWindowEndsFirstForgetsIt",
     [](Log& log) {
       auto* window = new TForm(nullptr);
       TForm form(nullptr);
       TZelTagMdiController* bar = BarWithTab(&form, log, window);
       // The other order: the window goes first, and the bar has to drop the tab by itself, which
       // leaves 0 tabs.
       window->Free();
       log.push_back(std::to_string(bar->TabCount()) + " tabs");
     },
     Log{"0 tabs", "~bar"}},
    {"TabBarReleased",
     [](Log& log) {
       // Declared before the form, so it is destroyed after it and outlives the bar in any case.
       TForm window(nullptr);
       TForm form(nullptr);
       TZelTagMdiController* bar = BarWithTab(&form, log, &window);
       bar->Release();
       log.push_back("released");
       QCoreApplication::processEvents();
     },
     Log{"released", "~bar"}},
    {"TabBarWhoseWindowQtDeletedIsAnEmptyShell",
     [](Log& log) {
       TForm window(nullptr);
       auto* form = new TForm(nullptr);
       TZelTagMdiController* bar = BarWithTab(form, log, &window);
       delete form->Widget();
       // The tab is taken out and put back with no widget left, so the count goes from 1 to 0 and
       // back to 1.
       bar->DeleteTab(&window);
       bar->AddTab("", &window);
       log.push_back(std::to_string(bar->TabCount()) + " tabs");
       form->Free();
     },
     Log{"1 tabs", "~bar"}},
    {"TabBarFreedByTheWindowItShows",
     [](Log& log) {
       TForm window(nullptr);
       TForm form(nullptr);
       form.SetBounds(0, 0, 300, 100);
       TZelTagMdiController* bar = BarWithTab(&form, log, &window);
       TForm second(nullptr);
       QImage pixels(16, 16, QImage::Format_ARGB32);
       pixels.fill(Qt::blue);
       TIcon icon;
       icon.SetQtImage(pixels);
       second.SetIcon(&icon);
       second.SetCaption("second");
       bar->AddTab("", &second);
       // Runs in the middle of the click on the tab, so the bar is freed by the very window it is
       // about to show and must not touch itself when the handler returns.
       second.OnShow = [&log, bar](TObject*) {
         log.push_back("shown");
         bar->Free();
       };
       form.Show();
       QCoreApplication::processEvents();
       QTabBar* strip = bar->Tab->TabBar();
       // The first tab is made current, so that the click on the second one is a change and shows
       // its window.
       bar->Tab->SetTabIndex(0);
       testsupport::Click(strip, strip->tabRect(1).center());
       QCoreApplication::processEvents();
       log.push_back(form.GetControlCount() == 0 ? "gone" : "still there");
     },
     Log{"shown", "~bar", "gone"}},
    {"SplitterEndsWithItsOwner",
     [](Log& log) {
       // A plain component has no window, so here ownership alone ends the splitter, which was
       // never given a parent.
       auto* owner = new TComponent(nullptr);
       new TLogged<TZelSplitter>(owner, log, "splitter");
       delete owner;
     },
     Log{"~splitter"}},
    {"SplitterEndsWithItsParentMidDrag",
     [](Log& log) {
       auto* form = new TForm(nullptr);
       // Without an owner it can only be ended by its parent.
       auto* splitter = new TLogged<TZelSplitter>(nullptr, log, "splitter");
       splitter->SetParent(form);
       // Pressed and not let go, so the drag is still going on when the form is freed.
       testsupport::Press(splitter->Widget(), QPoint(4, 10));
       form->Free();
     },
     Log{"~splitter"}},
    {"ReleasedSplitterEndsAfterTheEvent",
     [](Log& log) {
       // Neither owner nor parent would free it, so the end seen in the log comes from Release.
       auto* splitter = new TLogged<TZelSplitter>(nullptr, log, "splitter");
       splitter->Release();
       log.push_back("released");
       QCoreApplication::processEvents();
     },
     Log{"released", "~splitter"}},
    {"SplitterWhoseOwnMouseMoveFreesItEndsTheMove",
     [](Log& log) {
       TForm form(nullptr);
       auto* panel = new TPanel(&form);
       panel->SetParent(&form);
       panel->SetAlign(alLeft);
       (new TPanel(&form))->SetParent(panel);
       auto* splitter = new TLogged<TZelSplitter>(&form, log, "splitter");
       splitter->SetBounds(200, 0, 8, 100);
       splitter->SetParent(&form);
       // With a panel associated the move goes ahead without a message; the last case leaves this
       // out and gets one.
       splitter->SetAssociate(panel);
       splitter->OnMouseMove = [&log](TObject* sender, TShiftState, int, int) {
         log.push_back("move");
         // Destroys the splitter from within its own mouse move. The rest of the move has to
         // notice this and stop, or it would go on using freed members.
         delete static_cast<TZelSplitter*>(sender);
       };
       QWidget* w = splitter->Widget();
       testsupport::Press(w, QPoint(4, 10));
       testsupport::Move(w, QPoint(14, 10), Qt::LeftButton);
       // The outer panel is the one control left; the inner panel counts as a child of the outer
       // one, not of the form.
       log.push_back(form.GetControlCount() == 1 ? "gone" : "still there");
     },
     Log{"move", "~splitter", "gone"}},
    {"WindowEndedWhileTheSplittersMessageShowsEndsTheMove",
     [](Log& log) {
       auto* form = new TForm(nullptr);
       auto* splitter = new TLogged<TZelSplitter>(form, log, "splitter");
       splitter->SetParent(form);
       // Stands in for the message box and frees the form while the message is open, taking the
       // splitter with it. After mrOk comes back, the move finds its own control gone and must end
       // there.
       const auto hook = Vcl::SetModalHook([&log, form](Vcl::TModalRequest&) {
         log.push_back("message");
         form->Free();
         return mrOk;
       });
       QWidget* w = splitter->Widget();
       testsupport::Press(w, QPoint(4, 10));
       testsupport::Move(w, QPoint(14, 10), Qt::LeftButton);
       // Puts the former hook back, since this one refers to the freed form and to the log of this
       // case.
       Vcl::SetModalHook(hook);
     },
     Log{"message", "~splitter"}},
};

TEST_P(Lifetime, EndsAsTheVclDoes) { testsupport::RunLifetimeCase(GetParam()); }

// Makes one test out of each row, so a new case needs only an entry in the table.
INSTANTIATE_TEST_SUITE_P(DockingControls, Lifetime, testing::ValuesIn(kCases), testsupport::LifetimeCaseName);

}  // namespace
