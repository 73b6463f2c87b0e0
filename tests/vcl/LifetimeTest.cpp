// How components and controls end: the ways a component dies, a widget that
// Qt deletes, a handler that frees its own control, and Release. Run under
// the sanitizers (scripts/sanitize.sh), a fault here reads freed memory.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QWidget>

#include <string>

#include "ActnList.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "dialogs/ModalHook.h"
#include "tests/support/LifetimeTable.h"

namespace {

using Log = testsupport::LifetimeLog;
using testsupport::Lifetime;
using testsupport::LifetimeCase;

// A component that logs its end.
class TLoggedComponent : public TComponent {
 public:
  TLoggedComponent(TComponent* owner, Log& log, std::string name) : TComponent(owner), m_Log(log), m_Name(name) {}
  ~TLoggedComponent() override { m_Log.push_back("~" + m_Name); }

 private:
  Log& m_Log;
  std::string m_Name;
};

// A panel that logs its end.
class TLoggedPanel : public TPanel {
 public:
  TLoggedPanel(TComponent* owner, Log& log) : TPanel(owner), m_Log(log) {}
  ~TLoggedPanel() override { m_Log.push_back("~panel"); }

 private:
  Log& m_Log;
};

// A menu item that logs its end.
class TLoggedMenuItem : public TMenuItem {
 public:
  TLoggedMenuItem(TComponent* owner, Log& log, std::string name) : TMenuItem(owner), m_Log(log), m_Name(name) {}
  ~TLoggedMenuItem() override { m_Log.push_back("~" + m_Name); }

 private:
  Log& m_Log;
  std::string m_Name;
};

// A form with a main menu of one top item and one entry, each logging its end.
class TMenuForm : public TForm {
 public:
  TMenuForm(TComponent* owner, Log& log) : TForm(owner) {
    auto* menu = new TMainMenu(this);
    auto* top = new TLoggedMenuItem(this, log, "top");
    top->SetCaption("ファイル(&F)");
    menu->GetItems()->Add(top);
    top->Add(new TLoggedMenuItem(this, log, "entry"));
    SetMenu(menu);
    auto* panel = new TLoggedPanel(this, log);
    panel->SetParent(this);
    panel->SetAlign(alClient);
    Show();
  }
};

// A form of the program: its OnDestroy, its child panel and its owned
// component use its own member, so all three must come before its end.
class TMemberForm : public TForm {
 public:
  TMemberForm(TComponent* owner, Log& log) : TForm(owner), m_Log(log) {
    auto* panel = new TLoggedPanel(this, log);
    panel->SetParent(this);
    new TLoggedComponent(this, log, "component");
    OnDestroy = [this](TObject*) { m_Log.push_back("OnDestroy " + m_Member); };
    AfterConstruction();
  }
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
  ~TSelfEndingForm() override { BeforeDestruction(); }
};

void Click(QWidget* widget) {
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
  }
}

// A form of the program ends whole, whichever way it goes.
const Log kWholeEnd{"OnDestroy whole", "~panel", "~component", "~form"};

const LifetimeCase kCases[] = {
    {"FreedFormEndsWhole", [](Log& log) { (new TMemberForm(nullptr, log))->Free(); }, kWholeEnd},
    {"OwnedFormEndsWholeWithItsOwner",
     [](Log& log) {
       auto* owner = new TComponent(nullptr);
       new TMemberForm(owner, log);
       delete owner;
     },
     kWholeEnd},
    {"ReleasedFormEndsWholeAfterTheEvent",
     [](Log& log) {
       auto* form = new TMemberForm(nullptr, log);
       form->Release();
       log.push_back("released");
       QCoreApplication::processEvents();
     },
     Log{"released", "OnDestroy whole", "~panel", "~component", "~form"}},
    {"DeletedFormEndsWholeThroughItsDestructor", [](Log& log) { delete new TSelfEndingForm(nullptr, log); },
     kWholeEnd},
    {"ReleaseOfAComponentFreedMeanwhileDoesNothing",
     [](Log& log) {
       auto* component = new TLoggedComponent(nullptr, log, "component");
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
       log.push_back(edit->Widget() || memo->Widget() || form->Widget() ? "widgets left" : "no widgets");
       edit->SetText("more");
       form->SetCaption("caption");
       memo->GetLines()->Add("another");
       log.push_back("[" + std::string(edit->GetText().c_str()) + "][" + form->GetCaption().c_str() + "]" +
                     std::to_string(memo->GetLines()->GetCount()));
       form->Show();
       log.push_back(form->GetVisible() ? "visible" : "hidden");
       delete form;
       log.push_back("ended");
     },
     Log{"no widgets", "[][]0", "visible", "ended"}},
    {"ClickHandlerThatFreesItsControlEndsTheEvent",
     [](Log& log) {
       TForm form(nullptr);
       auto* panel = new TLoggedPanel(&form, log);
       panel->SetParent(&form);
       panel->SetBounds(0, 0, 50, 50);
       panel->OnClick = [&log](TObject* sender) {
         log.push_back("click");
         delete static_cast<TPanel*>(sender);
       };
       panel->OnMouseUp = [&log](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("up"); };
       Click(panel->Widget());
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
       auto* item = new TLoggedMenuItem(&menu, log, "item");
       menu.GetItems()->Add(item);
       item->OnClick = [&log, &menu](TObject*) {
         log.push_back("click");
         menu.GetItems()->Clear();
       };
       item->QtAction()->trigger();
       QCoreApplication::processEvents();
       log.push_back(menu.GetItems()->GetCount() == 0 ? "gone" : "still there");
     },
     Log{"click", "~item", "gone"}},
    {"FormWithAMainMenuEndsWholeWithItsOwner",
     [](Log& log) {
       auto* owner = new TComponent(nullptr);
       new TMenuForm(owner, log);
       delete owner;
     },
     Log{"~panel", "~entry", "~top"}},
    {"ReleasedFormWithAMainMenuEndsAfterTheEvent",
     [](Log& log) {
       (new TMenuForm(nullptr, log))->Release();
       log.push_back("released");
       QCoreApplication::processEvents();
     },
     Log{"released", "~panel", "~entry", "~top"}},
    {"FormWhoseWindowQtDeletedKeepsItsMenuAsAnEmptyShell",
     [](Log& log) {
       auto* form = new TMenuForm(nullptr, log);
       delete form->Widget();
       log.push_back(form->GetClientHeight() == form->GetHeight() ? "no bar" : "bar");
       form->GetMenu()->GetItems()->GetItems(0)->SetCaption("編集(&E)");
       form->SetMenu(nullptr);
       delete form;
     },
     Log{"no bar", "~panel", "~entry", "~top"}},
    {"MainMenuEndedBeforeItsFormLeavesTheFormWithoutABar",
     [](Log& log) {
       TMenuForm form(nullptr, log);
       delete form.GetMenu();
       log.push_back(form.GetMenu() == nullptr && form.GetClientHeight() == form.GetHeight() ? "no menu" : "menu");
     },
     Log{"~entry", "~top", "no menu", "~panel"}},
    {"PopupMenuFreedByItsOwnOnPopupShowsNothing",
     [](Log& log) {
       auto* menu = new TPopupMenu(nullptr);
       menu->GetItems()->Add(new TLoggedMenuItem(menu, log, "item"));
       menu->OnPopup = [&log, menu](TObject*) {
         log.push_back("popup");
         delete menu;
       };
       const auto hook = Vcl::SetModalHook([&log](Vcl::TModalRequest&) {
         log.push_back("asked");
         return 0;
       });
       menu->Popup(0, 0);
       Vcl::SetModalHook(hook);
     },
     Log{"popup", "~item"}},
    {"ActionFreedByItsOwnExecuteEndsTheClick",
     [](Log& log) {
       TPopupMenu menu(nullptr);
       auto* item = new TLoggedMenuItem(&menu, log, "item");
       menu.GetItems()->Add(item);
       auto* action = new TAction(nullptr);
       action->OnExecute = [&log, action](TObject*) {
         log.push_back("execute");
         delete action;
       };
       item->SetAction(action);
       item->Click();
       log.push_back(item->GetAction() == nullptr ? "no action" : "action");
     },
     Log{"execute", "no action", "~item"}},
};

INSTANTIATE_TEST_SUITE_P(Components, Lifetime, testing::ValuesIn(kCases), testsupport::LifetimeCaseName);

}  // namespace
