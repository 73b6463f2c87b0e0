// How components and controls end: the ways a component dies, a widget that
// Qt deletes, a handler that frees its own control, and Release. Run under
// the sanitizers (scripts/sanitize.sh), a fault here reads freed memory.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QWidget>

#include <functional>
#include <string>
#include <vector>

#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

namespace {

using Log = std::vector<std::string>;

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
