// How the package's controls end: through their owner, their parent,
// Release, Qt deleting the window, or from inside their own events. Run
// under the sanitizers (scripts/sanitize.sh), a fault here reads freed memory.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QWidget>

#include <string>

#include "ExtCtrls.h"
#include "Forms.h"
#include "dialogs/ModalHook.h"
#include "tests/support/LifetimeTable.h"
#include "ui/docking/ZelSplitter.h"

namespace {

using Log = testsupport::LifetimeLog;
using testsupport::Lifetime;
using testsupport::LifetimeCase;

// A splitter that logs its end.
class TLoggedSplitter : public TZelSplitter {
 public:
  TLoggedSplitter(TComponent* owner, Log& log) : TZelSplitter(owner), m_Log(log) {}
  ~TLoggedSplitter() override { m_Log.push_back("~splitter"); }

 private:
  Log& m_Log;
};

void Send(QWidget* w, QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(x, 10), w->mapToGlobal(QPointF(x, 10)), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &event);
}

const LifetimeCase kCases[] = {
    {"SplitterEndsWithItsOwner",
     [](Log& log) {
       auto* owner = new TComponent(nullptr);
       new TLoggedSplitter(owner, log);
       delete owner;
     },
     Log{"~splitter"}},
    {"SplitterEndsWithItsParentMidDrag",
     [](Log& log) {
       auto* form = new TForm(nullptr);
       auto* splitter = new TLoggedSplitter(nullptr, log);
       splitter->SetParent(form);
       Send(splitter->Widget(), QEvent::MouseButtonPress, 4, Qt::LeftButton, Qt::LeftButton);
       form->Free();
     },
     Log{"~splitter"}},
    {"ReleasedSplitterEndsAfterTheEvent",
     [](Log& log) {
       auto* splitter = new TLoggedSplitter(nullptr, log);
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
       auto* splitter = new TLoggedSplitter(&form, log);
       splitter->SetBounds(200, 0, 8, 100);
       splitter->SetParent(&form);
       splitter->SetAssociate(panel);
       splitter->OnMouseMove = [&log](TObject* sender, TShiftState, int, int) {
         log.push_back("move");
         delete static_cast<TZelSplitter*>(sender);
       };
       QWidget* w = splitter->Widget();
       Send(w, QEvent::MouseButtonPress, 4, Qt::LeftButton, Qt::LeftButton);
       Send(w, QEvent::MouseMove, 14, Qt::NoButton, Qt::LeftButton);
       log.push_back(form.GetControlCount() == 1 ? "gone" : "still there");
     },
     Log{"move", "~splitter", "gone"}},
    {"WindowEndedWhileTheSplittersMessageShowsEndsTheMove",
     [](Log& log) {
       auto* form = new TForm(nullptr);
       auto* splitter = new TLoggedSplitter(form, log);
       splitter->SetParent(form);
       const auto hook = Vcl::SetModalHook([&log, form](Vcl::TModalRequest&) {
         log.push_back("message");
         form->Free();
         return mrOk;
       });
       QWidget* w = splitter->Widget();
       Send(w, QEvent::MouseButtonPress, 4, Qt::LeftButton, Qt::LeftButton);
       Send(w, QEvent::MouseMove, 14, Qt::NoButton, Qt::LeftButton);
       Vcl::SetModalHook(hook);
     },
     Log{"message", "~splitter"}},
};

INSTANTIATE_TEST_SUITE_P(DockingControls, Lifetime, testing::ValuesIn(kCases), testsupport::LifetimeCaseName);

}  // namespace
