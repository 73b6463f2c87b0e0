// How components and controls end: the ways a component dies, a widget that
// Qt deletes, a handler that frees its own control, and Release. Run under
// the sanitizers (scripts/sanitize.sh), a fault here reads freed memory.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QWidget>

#include <string>

#include "ActnList.h"
#include "CSpin.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Grids.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "dialogs/ModalHook.h"
#include "tests/support/KeyInput.h"
#include "tests/support/LifetimeTable.h"
#include "tests/support/MouseInput.h"

namespace {

using Log = testsupport::LifetimeLog;
using testsupport::Lifetime;
using testsupport::LifetimeCase;
using testsupport::TLogged;

// A form with a main menu of one top item and one entry, each logging its end.
class TMenuForm : public TForm {
 public:
  // The three logged parts write "~top", "~entry" and "~panel" when they end. Menu, items and
  // panel all have the form as their owner, but the items also hang in the menu's tree, so they go
  // with whichever of the two ends first.
  TMenuForm(TComponent* owner, Log& log) : TForm(owner) {
    auto* menu = new TMainMenu(this);
    auto* top = new TLogged<TMenuItem>(this, log, "top");
    top->SetCaption("ファイル(&F)");
    menu->GetItems()->Add(top);
    top->Add(new TLogged<TMenuItem>(this, log, "entry"));
    SetMenu(menu);
    auto* panel = new TLogged<TPanel>(this, log, "panel");
    panel->SetParent(this);
    // The panel takes the whole client area, the part of the window that a menu bar makes smaller.
    panel->SetAlign(alClient);
    // Shown from the constructor, so each case starts with a window that is already up, its menu
    // set.
    Show();
  }
};

// A form of the program: its OnDestroy, its child panel and its owned
// component use its own member, so all three must come before its end.
class TMemberForm : public TForm {
 public:
  // The log is held by reference and is written to until the last destructor, so it must outlive
  // the form. A case that uses Release has to process events before it returns, or the form would
  // still be waiting when the log is gone.
  TMemberForm(TComponent* owner, Log& log) : TForm(owner), m_Log(log) {
    auto* panel = new TLogged<TPanel>(this, log, "panel");
    panel->SetParent(this);
    new TLogged<TComponent>(this, log, "component");
    // The handler reads m_Member through this, so the entry comes out as "OnDestroy whole" only if
    // the string is still alive when the handler runs. Run from a base destructor, it would read a
    // string already destroyed.
    OnDestroy = [this](TObject*) { m_Log.push_back("OnDestroy " + m_Member); };
    // Called last, when the panel, the component and OnDestroy are all in place.
    AfterConstruction();
  }
  // The body runs before m_Member is destroyed and before the base destructor starts. With "~form"
  // as the last entry, the handler, the panel and the component have all gone while the member was
  // alive.
  ~TMemberForm() override { m_Log.push_back("~form"); }

 private:
  Log& m_Log;
  std::string m_Member = "whole";
};

// The same form ended by a plain delete: as the layer asks of such a
// class, its destructor starts with BeforeDestruction.
class TSelfEndingForm : public TMemberForm {
 public:
  using TMemberForm::TMemberForm;
  // The destructor of the most derived class runs first, so here the TMemberForm part is still
  // complete. BeforeDestruction logs the handler and the children, then the base destructor adds
  // "~form", which gives the same order as Free.
  ~TSelfEndingForm() override { BeforeDestruction(); }
};

// A control on a shown form, bounds set, with its handler that frees it.
template <class TControlClass>
TControlClass* OnShownForm(TForm& form, TControlClass* control) {
  // Returns the control it was given, so that creation and placing fit in one expression. The
  // control keeps clear of the form's edges: 200 by 100 inside 300 by 200.
  control->SetParent(&form);
  control->SetBounds(0, 0, 200, 100);
  form.SetBounds(0, 0, 300, 200);
  form.Show();
  // Lets Qt finish showing and laying out, since the callers go on to ask for the rectangles of
  // rows, tabs and scroll bars and click at them.
  Application->ProcessMessages();
  return control;
}

// A tree of two rows whose change handler frees it.
TTreeView* SelfFreeingTree(TForm& form, Log& log) {
  auto* tree = OnShownForm(form, new TLogged<TTreeView>(&form, log, "tree"));
  tree->GetItems()->Add(nullptr, "a");
  tree->GetItems()->Add(nullptr, "b");
  // Selected before OnChange is set, so this step is not logged. With "a" already current, a click
  // on the second row or one Down key is a real change and logs "change b".
  tree->SetSelected(tree->GetItems()->GetFirstNode());
  tree->OnChange = [&log](TObject* sender, TTreeNode* node) {
    // The text goes into the log before the delete, because the node ends together with its tree.
    // After the delete the handler touches nothing more.
    log.push_back("change " + std::string(node->GetText().c_str()));
    delete static_cast<TTreeView*>(sender);
  };
  return tree;
}

// A list of one column and one row "a" whose deletion handler logs.
TListView* SelfFreeingList(TForm& form, Log& log) {
  // Nothing here frees the list. The handler set below only logs, and each caller adds the one
  // that deletes the list.
  auto* list = new TLogged<TListView>(&form, log, "list");
  list->SetParent(&form);
  list->GetColumns()->Add()->SetCaption("c");
  list->GetItems()->Add()->SetCaption("a");
  // Also heard while the list itself is being destroyed: TLogged writes "~list" first, then the
  // end of the base class tells of the row. That is why a plain delete logs "~list" before "a".
  list->OnDeletion = [&log](TObject*, TListItem* item) { log.push_back(item->GetCaption().c_str()); };
  return list;
}

// The main form as a shown MDI frame, and a child of it that logs its end.
TForm* ShownMdiFrame() {
  // CreateForm fills in the pointer through its reference parameter. The caller ends the frame
  // with delete.
  TForm* frame = nullptr;
  Application->CreateForm(frame);
  frame->SetFormStyle(fsMDIForm);
  frame->Show();
  return frame;
}

// The child has no owner, so the end of the frame does not free it and each case has to end it
// itself. It comes back not yet shown, which leaves room to set a handler before Show.
TForm* MdiChild(Log& log) {
  auto* child = new TLogged<TForm>(nullptr, log, "child");
  child->SetFormStyle(fsMDIChild);
  return child;
}

// A form of the program ends whole, whichever way it goes.
// A spin edit holding 7 on a shown form, whose change handler frees it,
// gets the key.
void FreeSpinEditOnChange(Log& log, int key, const QString& text) {
  // The form lives on the stack and owns the spin edit. The handler's delete must take the control
  // off the form's lists, otherwise the form's destructor would end it a second time.
  TForm form(nullptr);
  form.Show();
  auto* spin = new TLogged<TCSpinEdit>(&form, log, "spin");
  spin->SetParent(&form);
  spin->SetText("7");
  spin->SetFocus();
  // With the 7 selected, a typed 5 replaces it and the handler sees "5"; without the selection the
  // two digits would stand side by side. The Up key steps the value instead, from 7 to 8.
  spin->SelectAll();
  spin->OnChange = [&log](TObject* sender) {
    // The text is read before the delete, while the sender is still there.
    log.push_back("change " + std::string(static_cast<TCSpinEdit*>(sender)->GetText().c_str()));
    delete static_cast<TCSpinEdit*>(sender);
  };
  testsupport::SendKey(spin->Widget(), key, Qt::NoModifier, text);
  // Events left behind by the key are handled now, so one that still led to the freed control
  // would show up inside this test.
  QCoreApplication::processEvents();
  log.push_back(form.GetControlCount() == 0 ? "gone" : "still there");
}

// The order shared by Free, by the end of an owner and by a plain delete: the handler first, then
// the child control, then the owned component, and the form's own destructor last.
const Log kWholeEnd{"OnDestroy whole", "~panel", "~component", "~form"};

// Each row has a test name, the steps to run with a log, and the entries expected in order. The
// table reads kWholeEnd while it is initialized, and objects of one file are initialized from top
// to bottom, so it must stay below it.
const LifetimeCase kCases[] = {
    {"FreedFormEndsWhole", [](Log& log) { (new TMemberForm(nullptr, log))->Free(); }, kWholeEnd},
    {"OwnedFormEndsWholeWithItsOwner",
     [](Log& log) {
       // No variable holds the form: the owner alone ends it, and must do so as completely as Free
       // does.
       auto* owner = new TComponent(nullptr);
       new TMemberForm(owner, log);
       delete owner;
     },
     kWholeEnd},
    {"ReleasedFormEndsWholeAfterTheEvent",
     [](Log& log) {
       auto* form = new TMemberForm(nullptr, log);
       form->Release();
       // Expected as the first entry, which shows that Release returned with the form still alive.
       // The form ends only when events are processed.
       log.push_back("released");
       QCoreApplication::processEvents();
     },
     Log{"released", "OnDestroy whole", "~panel", "~component", "~form"}},
    {"DeletedFormEndsWholeThroughItsDestructor", [](Log& log) { delete new TSelfEndingForm(nullptr, log); },
     kWholeEnd},
    {"ReleaseOfAComponentFreedMeanwhileDoesNothing",
     [](Log& log) {
       auto* component = new TLogged<TComponent>(nullptr, log, "component");
       // The release is still pending when Free ends the component. Processing events must then
       // find nothing to do, so "~component" appears once and not twice.
       component->Release();
       component->Free();
       QCoreApplication::processEvents();
     },
     Log{"~component"}},
    {"ControlWhoseWidgetQtDeletedIsAnEmptyShell",
     [](Log& log) {
       auto* form = new TForm(nullptr);
       auto* edit = new TEdit(form);
       edit->SetParent(form);
       edit->SetText("text");
       auto* memo = new TMemo(form);
       memo->SetParent(form);
       memo->GetLines()->Add("line");
       // A host window that ends takes the widgets inside it along.
       delete form->Widget();
       // One remaining widget would be enough for "widgets left". The controls inside the form
       // must notice the loss too, although only the form's own widget was deleted.
       log.push_back(edit->Widget() || memo->Widget() || form->Widget() ? "widgets left" : "no widgets");
       // Setters on a control without a widget must do nothing harmful, and nothing they are given
       // is kept: both texts read back empty and the memo counts 0 lines, hence "[][]0".
       edit->SetText("more");
       form->SetCaption("caption");
       memo->GetLines()->Add("another");
       log.push_back("[" + std::string(edit->GetText().c_str()) + "][" + form->GetCaption().c_str() + "]" +
                     std::to_string(memo->GetLines()->GetCount()));
       // Show still works on the shell as far as the Visible property goes, and the delete after
       // it must not free the lost widgets again.
       form->Show();
       log.push_back(form->GetVisible() ? "visible" : "hidden");
       delete form;
       log.push_back("ended");
     },
     Log{"no widgets", "[][]0", "visible", "ended"}},
    {"ClickHandlerThatFreesItsControlEndsTheEvent",
     [](Log& log) {
       TForm form(nullptr);
       auto* panel = new TLogged<TPanel>(&form, log, "panel");
       panel->SetParent(&form);
       panel->SetBounds(0, 0, 50, 50);
       panel->OnClick = [&log](TObject* sender) {
         log.push_back("click");
         // The handler is itself a member of the panel it deletes, so the delete has to be its
         // last step.
         delete static_cast<TPanel*>(sender);
       };
       // A click also brings a mouse-up, which would log "up" after "click". The panel is gone by
       // then, so the expected log has no such entry.
       panel->OnMouseUp = [&log](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("up"); };
       testsupport::Click(panel->Widget(), QPoint(5, 5));
       QCoreApplication::processEvents();
       log.push_back(form.GetControlCount() == 0 ? "gone" : "still there");
     },
     Log{"click", "~panel", "gone"}},
    // Menus: an item whose click frees it (a list of recent files that
    // rebuilds itself), the forms that show a main menu, popups and actions
    // that end inside their own events.
    {"MenuItemWhoseClickFreesItEndsTheEvent",
     [](Log& log) {
       TPopupMenu menu(nullptr);
       auto* item = new TLogged<TMenuItem>(&menu, log, "item");
       menu.GetItems()->Add(item);
       item->OnClick = [&log, &menu](TObject*) {
         log.push_back("click");
         // Clearing the items frees the very item whose click is running, together with this
         // handler. Nothing captured is used afterwards.
         menu.GetItems()->Clear();
       };
       // Goes through Qt's action and not through the item's Click, so the item ends in the middle
       // of a signal from its own action.
       item->QtAction()->trigger();
       QCoreApplication::processEvents();
       log.push_back(menu.GetItems()->GetCount() == 0 ? "gone" : "still there");
     },
     Log{"click", "~item", "gone"}},
    {"FormWithAMainMenuEndsWholeWithItsOwner",
     [](Log& log) {
       auto* owner = new TComponent(nullptr);
       // The form is reachable only through its owner. The panel ends first, then the menu from
       // the inside out, the entry before the top item that holds it.
       new TMenuForm(owner, log);
       delete owner;
     },
     Log{"~panel", "~entry", "~top"}},
    {"ReleasedFormWithAMainMenuEndsAfterTheEvent",
     [](Log& log) {
       (new TMenuForm(nullptr, log))->Release();
       // Logged while form and menu still stand; their three entries follow once events are
       // processed.
       log.push_back("released");
       QCoreApplication::processEvents();
     },
     Log{"released", "~panel", "~entry", "~top"}},
    {"FormWhoseWindowQtDeletedKeepsItsMenuAsAnEmptyShell",
     [](Log& log) {
       auto* form = new TMenuForm(nullptr, log);
       // The menu bar goes with the window it sits in, while the menu and its items live on as
       // objects of the form.
       delete form->Widget();
       // Without a bar nothing is taken off the client area, so client height and height are
       // equal.
       log.push_back(form->GetClientHeight() == form->GetHeight() ? "no bar" : "bar");
       // Changing a top item would normally update the bar, so this must cope with there being
       // none. Taking the menu off the form afterwards does not end the items: they are logged
       // only when the form is deleted.
       form->GetMenu()->GetItems()->GetItems(0)->SetCaption("編集(&E)");
       form->SetMenu(nullptr);
       delete form;
     },
     Log{"no bar", "~panel", "~entry", "~top"}},
    {"MainMenuEndedBeforeItsFormLeavesTheFormWithoutABar",
     [](Log& log) {
       TMenuForm form(nullptr, log);
       // The items have the form as owner but end here with the menu, so "~entry" and "~top" come
       // before "no menu". The form must forget the menu and give the bar's height back to its
       // client area.
       delete form.GetMenu();
       log.push_back(form.GetMenu() == nullptr && form.GetClientHeight() == form.GetHeight() ? "no menu" : "menu");
     },
     Log{"~entry", "~top", "no menu", "~panel"}},
    {"PopupMenuFreedByItsOwnOnPopupShowsNothing",
     [](Log& log) {
       auto* menu = new TPopupMenu(nullptr);
       menu->GetItems()->Add(new TLogged<TMenuItem>(menu, log, "item"));
       menu->OnPopup = [&log, menu](TObject*) {
         log.push_back("popup");
         // The pointer was captured by value and dies with the handler, so the delete comes last.
         // Popup itself is still running and must return without using the menu.
         delete menu;
       };
       // Would log "asked" if Popup went on to show the menu after its handler had freed it. The
       // expected log ends at "~item".
       const auto hook = Vcl::SetModalHook([&log](Vcl::TModalRequest&) {
         log.push_back("asked");
         return 0;
       });
       menu->Popup(0, 0);
       // Puts the earlier hook back, as the one set above refers to the log of this case.
       Vcl::SetModalHook(hook);
     },
     Log{"popup", "~item"}},
    {"ActionFreedByItsOwnExecuteEndsTheClick",
     [](Log& log) {
       TPopupMenu menu(nullptr);
       auto* item = new TLogged<TMenuItem>(&menu, log, "item");
       menu.GetItems()->Add(item);
       // The action has no owner, so the delete in its handler is the only thing that ends it.
       auto* action = new TAction(nullptr);
       action->OnExecute = [&log, action](TObject*) {
         log.push_back("execute");
         delete action;
       };
       item->SetAction(action);
       item->Click();
       // The item must have let go of the action, or it would keep a pointer to freed memory.
       // "~item" follows only when the menu on the stack ends, after this entry.
       log.push_back(item->GetAction() == nullptr ? "no action" : "action");
     },
     Log{"execute", "no action", "~item"}},
    {"TreeViewFreedByItsChangeHandlerFromAClick",
     [](Log& log) {
       TForm form(nullptr);
       TTreeView* tree = SelfFreeingTree(form, log);
       // The viewport is fetched first, since visualItemRect gives coordinates relative to it and
       // the click has to go there. Row 1 is "b", while "a" is already selected.
       QWidget* rows = tree->Tree()->viewport();
       testsupport::Click(rows, tree->Tree()->visualItemRect(tree->GetItems()->GetItem(1)->QtItem()).center());
       QCoreApplication::processEvents();
       log.push_back(form.GetControlCount() == 0 ? "gone" : "still there");
     },
     Log{"change b", "~tree", "gone"}},
    {"TreeViewFreedByItsChangeHandlerFromAKey",
     [](Log& log) {
       TForm form(nullptr);
       TTreeView* tree = SelfFreeingTree(form, log);
       QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
       // Sent straight to the tree widget, so the case does not depend on which window has the
       // keyboard focus.
       QCoreApplication::sendEvent(tree->Tree(), &down);
       QCoreApplication::processEvents();
       log.push_back(form.GetControlCount() == 0 ? "gone" : "still there");
     },
     Log{"change b", "~tree", "gone"}},
    {"TreeViewTellsOfItsNodesWhileItsFormEndsWhole",
     [](Log& log) {
       auto* form = new TMemberForm(nullptr, log);
       auto* tree = new TLogged<TTreeView>(form, log, "tree");
       tree->SetParent(form);
       // "b" is a child of "a", and the expected log has "b" first: a node is told of before its
       // parent, and both before "~tree", while the tree is still complete. The tree, placed on
       // the form after the panel, also ends before it.
       tree->GetItems()->AddChild(tree->GetItems()->Add(nullptr, "a"), "b");
       tree->OnDeletion = [&log](TObject*, TTreeNode* node) { log.push_back(node->GetText().c_str()); };
       form->Free();
     },
     Log{"OnDestroy whole", "b", "a", "~tree", "~panel", "~component", "~form"}},
    {"ListViewFreedByItsColumnClickHandler",
     [](Log& log) {
       TForm form(nullptr);
       auto* list = OnShownForm(form, SelfFreeingList(form, log));
       // Added next to the deletion handler, which stays in place and logs "a" after "~list".
       list->OnColumnClick = [&log, list](TObject*, TListColumn*) {
         log.push_back("column");
         delete list;
       };
       QHeaderView* header = list->View()->header();
       // Five pixels from the left edge lies in the only column, and the header's viewport is the
       // widget that takes its mouse events.
       testsupport::Click(header->viewport(), QPoint(5, header->height() / 2));
       QCoreApplication::processEvents();
       log.push_back(form.GetControlCount() == 0 ? "gone" : "still there");
     },
     Log{"column", "~list", "a", "gone"}},
    {"ListViewFreedByItsDblClickHandler",
     [](Log& log) {
       TForm form(nullptr);
       auto* list = OnShownForm(form, SelfFreeingList(form, log));
       list->OnDblClick = [&log, list](TObject*) {
         log.push_back("dblclick");
         delete list;
       };
       QTreeView* view = list->View();
       // The cell's rectangle is in viewport coordinates, so the double click goes to the viewport
       // as well.
       testsupport::DoubleClick(view->viewport(), view->visualRect(view->model()->index(0, 0)).center());
       QCoreApplication::processEvents();
       log.push_back(form.GetControlCount() == 0 ? "gone" : "still there");
     },
     Log{"dblclick", "~list", "a", "gone"}},
    {"ListViewFreedByItsDeletionHandler",
     [](Log& log) {
       TForm form(nullptr);
       auto* list = SelfFreeingList(form, log);
       list->GetItems()->Add()->SetCaption("b");
       list->OnDeletion = [&log, list](TObject*, TListItem* item) {
         log.push_back(item->GetCaption().c_str());
         // Only "a" triggers the delete. Ending the list calls this handler again from within
         // itself for the remaining row "b", which must not delete the list a second time. "a",
         // whose deletion is already under way, is not told of twice.
         if (item->GetCaption() == "a") delete list;
       };
       list->GetItems()->GetItem(0)->Delete();
       log.push_back(form.GetControlCount() == 0 ? "gone" : "still there");
     },
     Log{"a", "~list", "b", "gone"}},
    {"ListViewTellsOfItsRowsWhileItsFormEndsWhole",
     [](Log& log) {
       auto* form = new TMemberForm(nullptr, log);
       auto* list = new TLogged<TListView>(form, log, "list");
       list->SetParent(form);
       // Rows are told of from the last to the first, "b" then "a", and still before "~list". With
       // a plain delete of the list they come after it.
       list->GetItems()->Add()->SetCaption("a");
       list->GetItems()->Add()->SetCaption("b");
       list->OnDeletion = [&log](TObject*, TListItem* item) { log.push_back(item->GetCaption().c_str()); };
       form->Free();
     },
     Log{"OnDestroy whole", "b", "a", "~list", "~panel", "~component", "~form"}},
    {"TabControlFreedByItsChangeHandler",
     [](Log& log) {
       TForm form(nullptr);
       auto* tabs = OnShownForm(form, new TLogged<TTabControl>(&form, log, "tabs"));
       tabs->GetTabs()->Add("one");
       tabs->GetTabs()->Add("two");
       // Set after both tabs are in, so adding them cannot call it. The click on tab 1 then gives
       // the single "change".
       tabs->OnChange = [&log](TObject* sender) {
         log.push_back("change");
         delete static_cast<TTabControl*>(sender);
       };
       QTabBar* bar = tabs->TabBar();
       testsupport::Click(bar, bar->tabRect(1).center());
       QCoreApplication::processEvents();
       log.push_back(form.GetControlCount() == 0 ? "gone" : "still there");
     },
     Log{"change", "~tabs", "gone"}},
    {"HeaderControlFreedByItsSectionResizeHandler",
     [](Log& log) {
       TForm form(nullptr);
       auto* header = OnShownForm(form, new TLogged<THeaderControl>(&form, log, "header"));
       // The section covers x from 0 to 79, so the press at 79 lands on its right edge, where a
       // header starts a resize.
       header->GetSections()->Add()->SetWidth(80);
       header->OnSectionResize = [&log](THeaderControl* sender, THeaderSection*) {
         log.push_back("resize");
         delete sender;
       };
       QWidget* face = static_cast<QHeaderView*>(header->Widget())->viewport();
       testsupport::Press(face, QPoint(79, 5));
       // The held left button makes this a drag, and the header is freed in the middle of it. No
       // release follows, as there is no header left to get one.
       testsupport::Move(face, QPoint(100, 5), Qt::LeftButton);
       QCoreApplication::processEvents();
       log.push_back(form.GetControlCount() == 0 ? "gone" : "still there");
     },
     Log{"resize", "~header", "gone"}},
    {"GridFreedByItsHandlerWhileItsScrollBarMoves",
     [](Log& log) {
       TForm form(nullptr);
       auto* grid = OnShownForm(form, new TLogged<TStringGrid>(&form, log, "grid"));
       // Fifty rows do not fit into a height of 100, so the grid needs its vertical bar.
       grid->SetRowCount(50);
       grid->OnTopLeftChanged = [&log](TObject* sender) {
         log.push_back("top row " + std::to_string(static_cast<TStringGrid*>(sender)->GetTopRow()));
         delete static_cast<TStringGrid*>(sender);
       };
       // The grid may hold a horizontal bar as well, so the vertical one is picked by its
       // orientation.
       QScrollBar* bar = nullptr;
       for (QScrollBar* b : grid->Widget()->findChildren<QScrollBar*>())
         if (b->orientation() == Qt::Vertical) bar = b;
       // Three pixels above the lower end is the arrow that moves by one row. Row 0 is fixed, so
       // the top row goes from 1 to 2, and the grid ends while its bar is still handling the
       // click.
       const QPoint arrow(bar->width() / 2, bar->height() - 3);
       testsupport::Click(bar, arrow);
       QCoreApplication::processEvents();
       log.push_back(form.GetControlCount() == 0 ? "gone" : "still there");
     },
     Log{"top row 2", "~grid", "gone"}},
    {"MdiChildFreedByItsActivateHandler",
     [](Log& log) {
       TForm* frame = ShownMdiFrame();
       TForm* child = MdiChild(log);
       // Set before Show, because showing the child is what activates it. The handler frees the
       // form that is just being shown.
       child->OnActivate = [&log](TObject* sender) {
         log.push_back("activate");
         delete static_cast<TForm*>(sender);
       };
       child->Show();
       QCoreApplication::processEvents();
       // The frame's count must drop with the child, otherwise it would go on listing a form that
       // has ended.
       log.push_back(std::to_string(frame->GetMDIChildCount()) + " children");
       delete frame;
     },
     Log{"activate", "~child", "0 children"}},
    {"MdiChildrenOutliveTheirFrame",
     [](Log& log) {
       TForm* frame = ShownMdiFrame();
       TForm* child = MdiChild(log);
       child->Show();
       delete frame;
       // The child's widget must survive the window it was shown in, so that Free afterwards ends
       // a complete form.
       log.push_back(child->Widget() ? "widget kept" : "widget lost");
       child->Free();
     },
     Log{"widget kept", "~child"}},
    {"WindowMenuEntryOfAChildFreedMeanwhileDoesNothing",
     [](Log& log) {
       TForm* frame = ShownMdiFrame();
       auto* menu = new TMainMenu(frame);
       auto* window = new TMenuItem(menu);
       menu->GetItems()->Add(window);
       frame->SetMenu(menu);
       frame->SetWindowMenu(window);
       TForm* child = MdiChild(log);
       child->Show();
       QMenu* list = window->QtSubMenu();
       // Sent by hand, so the list of windows is filled without opening the menu. The child's
       // entry is the last one.
       emit list->aboutToShow();
       QAction* entry = list->actions().back();
       entry->trigger();
       // Deleted after the click on its entry but before events are processed, so whatever the
       // click left waiting finds the child gone.
       delete child;
       QCoreApplication::processEvents();
       log.push_back(std::to_string(frame->GetMDIChildCount()) + " children");
       delete frame;
     },
     Log{"~child", "0 children"}},
    // Tool bars: a button whose action frees it, a bar ending with its form,
    // a status bar that showed hints.
    {"ToolButtonFreedByItsActionEndsTheClick",
     [](Log& log) {
       TForm form(nullptr);
       auto* bar = new TToolBar(&form);
       bar->SetParent(&form);
       auto* button = new TLogged<TToolButton>(bar, log, "button");
       button->SetParent(bar);
       // Declared after the form and so destroyed before it. It outlives the button, which its
       // handler deletes.
       TAction action(nullptr);
       action.OnExecute = [&log, button](TObject*) {
         log.push_back("execute");
         delete button;
       };
       button->SetAction(&action);
       // The button's widget is deleted from inside its own click, which still has to return
       // properly.
       static_cast<QAbstractButton*>(button->Widget())->click();
       QCoreApplication::processEvents();
       log.push_back(bar->GetButtonCount() == 0 ? "gone" : "still there");
     },
     Log{"execute", "~button", "gone"}},
    {"ToolBarEndsWithItsFormAndItsButtons",
     [](Log& log) {
       auto* form = new TForm(nullptr);
       auto* bar = new TLogged<TToolBar>(form, log, "bar");
       bar->SetParent(form);
       // The form owns the buttons and the bar only holds them. They end before the bar, the last
       // one made first.
       for (const char* name : {"a", "b"}) (new TLogged<TToolButton>(form, log, name))->SetParent(bar);
       form->Show();
       form->Free();
     },
     Log{"~b", "~a", "~bar"}},
    {"StatusBarEndedHearsNoMoreHints",
     [](Log& log) {
       TForm form(nullptr);
       auto* status = new TLogged<TStatusBar>(&form, log, "status");
       status->SetParent(&form);
       status->SetAutoHint(true);
       Application->SetHint("一");
       // The first hint reached a living bar. The two set after this point must no longer be
       // passed to it.
       delete status;
       Application->SetHint("二");
       Application->SetHint(AnsiString());
       log.push_back("hint moved on");
     },
     Log{"~status", "hint moved on"}},
    // A labelled edit and the label it owns, which stands in its parent.
    {"LabeledEditTakesItsLabelAlong",
     [](Log& log) {
       TForm form(nullptr);
       auto* edit = new TLogged<TLabeledEdit>(&form, log, "edit");
       edit->SetParent(&form);
       // The edit's label counts as a control of the form too, so placing one edit gives 2, and
       // freeing it must bring the count to 0.
       log.push_back(std::to_string(form.GetControlCount()) + " controls");
       edit->Free();
       log.push_back(std::to_string(form.GetControlCount()) + " controls");
     },
     Log{"2 controls", "~edit", "0 controls"}},
    {"LabeledEditEndsWithItsParentBeforeItsOwner",
     [](Log& log) {
       auto* form = new TForm(nullptr);
       auto* panel = new TLogged<TPanel>(form, log, "panel");
       panel->SetParent(form);
       (new TLogged<TLabeledEdit>(form, log, "edit"))->SetParent(panel);
       // The edit is owned by the form but sits in the panel, so it ends with the panel. The form
       // must then own neither, which the count of 0 shows.
       panel->Free();
       log.push_back(std::to_string(form->GetComponentCount()) + " components");
       form->Free();
     },
     Log{"~edit", "~panel", "0 components"}},
    {"LabeledEditWhoseLabelEndedFirstGoesOn",
     [](Log& log) {
       TForm form(nullptr);
       auto* edit = new TLogged<TLabeledEdit>(&form, log, "edit");
       edit->SetParent(&form);
       delete edit->GetEditLabel();
       log.push_back(edit->GetEditLabel() ? "label kept" : "no label");
       // Each of these calls would pass something on to the label: place, visibility, enabled
       // state, parent. With the label gone they must act on the edit alone.
       edit->SetBounds(10, 10, 100, 21);
       edit->SetVisible(false);
       edit->SetEnabled(false);
       // Without a parent the edit is still owned by the form, and so "~edit" is logged when the
       // form ends.
       edit->SetParent(nullptr);
     },
     Log{"no label", "~edit"}},
    {"LabeledEditReleasedByItsOwnChange",
     [](Log& log) {
       TForm form(nullptr);
       auto* edit = new TLogged<TLabeledEdit>(&form, log, "edit");
       edit->SetParent(&form);
       edit->OnChange = [&log](TObject* sender) {
         log.push_back("change");
         // Release, unlike delete, leaves the edit alive until events are processed, so SetText
         // can finish on a living control.
         static_cast<TLabeledEdit*>(sender)->Release();
       };
       edit->SetText("x");
       QCoreApplication::processEvents();
       log.push_back(std::to_string(form.GetControlCount()) + " controls");
     },
     Log{"change", "~edit", "0 controls"}},
    // A spin edit whose change handler frees it, from a typed key and from
    // an arrow key that steps the value.
    {"SpinEditFreedByItsChangeHandlerFromAKey",
     [](Log& log) { FreeSpinEditOnChange(log, Qt::Key_5, QStringLiteral("5")); },
     Log{"change 5", "~spin", "gone"}},
    {"SpinEditFreedByItsChangeHandlerFromAnArrow",
     [](Log& log) { FreeSpinEditOnChange(log, Qt::Key_Up, QString()); },
     Log{"change 8", "~spin", "gone"}},
};

// Makes one test for each row of kCases, named by LifetimeCaseName from the row.
INSTANTIATE_TEST_SUITE_P(Components, Lifetime, testing::ValuesIn(kCases), testsupport::LifetimeCaseName);

}  // namespace

namespace testsupport {
// Placed in testsupport, the namespace that Lifetime comes from, and not in the unnamed one above.
ZEL_LIFETIME_TEST
}  // namespace testsupport
