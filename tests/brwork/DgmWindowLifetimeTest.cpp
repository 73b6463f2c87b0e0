// How a diagram window ends: by its owner, by the release its close asks
// for, by its parent, after Qt deleted its widget, and from inside a
// handler of its own; each time its objects go
// front-most first while it is whole, and the other updaters hear of its
// end after.
#include <gtest/gtest.h>

#include <QtWidgets/QToolButton>

#include "DgmWindowTestSupport.h"
#include "ExtCtrls.h"
#include "tests/support/LifetimeTable.h"
#include "tests/support/MouseInput.h"

namespace {

using testsupport::LifetimeCase;
using testsupport::LifetimeLog;

class CEndNotedStart : public TUML::CDrawStart {
 public:
  CEndNotedStart(const char* id, LifetimeLog& log) : m_Log(log) { SetID(id); }
  ~CEndNotedStart() override { m_Log.push_back("~" + modeltest::Bytes(ID())); }

 private:
  LifetimeLog& m_Log;
};

// A world with one empty class diagram open in a window of that owner,
// holding two noted figures; the recorder's end notices go to the log.
struct CEndingWindow {
  explicit CEndingWindow(LifetimeLog& log, Classes::TComponent* owner = Forms::Application) : log(log) {
    const TUML::CUmlClassDgm empty = dgmtest::SmallDiagram<TUML::CUmlClassDgm>("Empty", {});
    w.Open(apptest::MakeProject("P", {&empty}));
    window = static_cast<TfrmChildDgm*>(::CreateChildDgm(owner, id));
    for (const char* name : {"back", "front"}) window->umsScreen->AddDrawObject(new CEndNotedStart(name, log), 0);
  }
  void NoteEnd() {
    for (const std::string& line : w.recorder.Lines)
      if (line.rfind("OnDeactiveDgmWnd", 0) == 0) log.push_back("deactive");
    if (!w.Window(id)) log.push_back("gone");
  }
  LifetimeLog& log;
  const TUML::CPrjDataID id = dgmtest::Dgm("Empty", "CUmlClassDgm");
  dgmtest::CDgmWindowWorld w;
  TfrmChildDgm* window = nullptr;
};

const LifetimeCase kDgmWindowCases[] = {
    {"DiagramWindowEndsWithItsOwner",
     [](LifetimeLog& log) {
       auto* owner = new Classes::TComponent(nullptr);
       CEndingWindow ending(log, owner);
       delete owner;
       ending.NoteEnd();
     },
     LifetimeLog{"~front", "~back", "deactive", "gone"}},
    {"ClosedDiagramWindowEndsAfterTheEvent",
     [](LifetimeLog& log) {
       CEndingWindow ending(log);
       ending.window->Close();
       log.push_back("closed");
       Forms::Application->ProcessMessages();
       ending.NoteEnd();
     },
     LifetimeLog{"closed", "~front", "~back", "deactive", "gone"}},
    // As the program ends: the main window goes first, the document windows
    // with the application after it.
    {"DiagramWindowOutlivesTheMainWindow",
     [](LifetimeLog& log) {
       auto* owner = new Classes::TComponent(nullptr);
       CEndingWindow ending(log, owner);
       delete ending.w.frame;
       ending.w.frame = nullptr;
       log.push_back("frame gone");
       delete owner;
       ending.NoteEnd();
     },
     LifetimeLog{"frame gone", "~front", "~back", "deactive", "gone"}},
    // Placed in a control of another form, it ends with that control.
    {"DiagramWindowEndsWithItsParent",
     [](LifetimeLog& log) {
       auto* host = new Forms::TForm(nullptr);
       auto* panel = new Extctrls::TPanel(host);
       panel->SetParent(host);
       CEndingWindow ending(log);
       ending.window->SetFormStyle(Forms::fsNormal);
       ending.window->SetParent(panel);
       delete panel;
       log.push_back("parent gone");
       ending.NoteEnd();
       delete host;
     },
     LifetimeLog{"~front", "~back", "parent gone", "deactive", "gone"}},
    {"DiagramWindowWhoseWidgetQtDeletedEndsWithItsOwner",
     [](LifetimeLog& log) {
       auto* owner = new Classes::TComponent(nullptr);
       CEndingWindow ending(log, owner);
       delete ending.window->Widget();
       log.push_back("widget gone");
       delete owner;
       ending.NoteEnd();
     },
     LifetimeLog{"widget gone", "~front", "~back", "deactive", "gone"}},
    {"DiagramWindowFreedByItsOwnToolButton",
     [](LifetimeLog& log) {
       CEndingWindow ending(log);
       Comctrls::TToolButton* button = ending.window->tlbMain->GetButtons(0);
       TfrmChildDgm* window = ending.window;
       button->OnClick = [window](System::TObject*) { window->Free(); };
       auto* qbutton = static_cast<QToolButton*>(button->Widget());
       testsupport::Click(qbutton, qbutton->rect().center());
       ending.NoteEnd();
     },
     LifetimeLog{"~front", "~back", "deactive", "gone"}},
};

}  // namespace

using testsupport::Lifetime;
INSTANTIATE_TEST_SUITE_P(DiagramWindow, Lifetime, testing::ValuesIn(kDgmWindowCases), testsupport::LifetimeCaseName);
