// How components and controls end: the ways a component dies, a widget that
// Qt deletes, a handler that frees its own control, and Release. Run under
// the sanitizers (scripts/sanitize.sh), a fault here reads freed memory.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QWidget>

#include <functional>
#include <string>
#include <vector>

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Grids.h"
#include "StdCtrls.h"
#include "tests/support/LoggedComponent.h"
#include "tests/support/MouseInput.h"

namespace {

using testsupport::Log;
using testsupport::TLogged;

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

// A control on a shown form, bounds set, with its handler that frees it.
template <class TControlClass>
TControlClass* OnShownForm(TForm& form, TControlClass* control) {
  control->SetParent(&form);
  control->SetBounds(0, 0, 200, 100);
  form.SetBounds(0, 0, 300, 200);
  form.Show();
  Application->ProcessMessages();
  return control;
}

// A tree of two rows whose change handler frees it.
TTreeView* SelfFreeingTree(TForm& form, Log& log) {
  auto* tree = OnShownForm(form, new TLogged<TTreeView>(&form, log, "tree"));
  tree->GetItems()->Add(nullptr, "a");
  tree->GetItems()->Add(nullptr, "b");
  tree->SetSelected(tree->GetItems()->GetFirstNode());
  tree->OnChange = [&log](TObject* sender, TTreeNode* node) {
    log.push_back("change " + std::string(node->GetText().c_str()));
    delete static_cast<TTreeView*>(sender);
  };
  return tree;
}

// The main form as a shown MDI frame, and a child of it that logs its end.
TForm* ShownMdiFrame() {
  TForm* frame = nullptr;
  Application->CreateForm(frame);
  frame->SetFormStyle(fsMDIForm);
  frame->Show();
  return frame;
}

TForm* MdiChild(Log& log) {
  auto* child = new TLogged<TForm>(nullptr, log, "child");
  child->SetFormStyle(fsMDIChild);
  return child;
}

struct LifetimeCase {
  const char* name;
  std::function<void(Log& log)> run;
  Log expected;
};

void PrintTo(const LifetimeCase& c, std::ostream* os) { *os << c.name; }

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
    {"TreeViewFreedByItsChangeHandlerFromAClick",
     [](Log& log) {
       TForm form(nullptr);
       TTreeView* tree = SelfFreeingTree(form, log);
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
       tree->GetItems()->AddChild(tree->GetItems()->Add(nullptr, "a"), "b");
       tree->OnDeletion = [&log](TObject*, TTreeNode* node) { log.push_back(node->GetText().c_str()); };
       form->Free();
     },
     Log{"OnDestroy whole", "b", "a", "~tree", "~panel", "~component", "~form"}},
    {"TabControlFreedByItsChangeHandler",
     [](Log& log) {
       TForm form(nullptr);
       auto* tabs = OnShownForm(form, new TLogged<TTabControl>(&form, log, "tabs"));
       tabs->GetTabs()->Add("one");
       tabs->GetTabs()->Add("two");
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
       header->GetSections()->Add()->SetWidth(80);
       header->OnSectionResize = [&log](THeaderControl* sender, THeaderSection*) {
         log.push_back("resize");
         delete sender;
       };
       QWidget* face = static_cast<QHeaderView*>(header->Widget())->viewport();
       testsupport::Press(face, QPoint(79, 5));
       testsupport::Move(face, QPoint(100, 5), Qt::LeftButton);
       QCoreApplication::processEvents();
       log.push_back(form.GetControlCount() == 0 ? "gone" : "still there");
     },
     Log{"resize", "~header", "gone"}},
    {"GridFreedByItsHandlerWhileItsScrollBarMoves",
     [](Log& log) {
       TForm form(nullptr);
       auto* grid = OnShownForm(form, new TLogged<TStringGrid>(&form, log, "grid"));
       grid->SetRowCount(50);
       grid->OnTopLeftChanged = [&log](TObject* sender) {
         log.push_back("top row " + std::to_string(static_cast<TStringGrid*>(sender)->GetTopRow()));
         delete static_cast<TStringGrid*>(sender);
       };
       QScrollBar* bar = nullptr;
       for (QScrollBar* b : grid->Widget()->findChildren<QScrollBar*>())
         if (b->orientation() == Qt::Vertical) bar = b;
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
       child->OnActivate = [&log](TObject* sender) {
         log.push_back("activate");
         delete static_cast<TForm*>(sender);
       };
       child->Show();
       QCoreApplication::processEvents();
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
       log.push_back(child->Widget() ? "widget kept" : "widget lost");
       child->Free();
     },
     Log{"widget kept", "~child"}},
};

class Lifetime : public testing::TestWithParam<LifetimeCase> {};

TEST_P(Lifetime, EndsAsTheVclDoes) {
  Application->Initialize();
  Log log;
  GetParam().run(log);
  EXPECT_EQ(log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Components, Lifetime, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LifetimeCase>& info) { return std::string(info.param.name); });

}  // namespace
