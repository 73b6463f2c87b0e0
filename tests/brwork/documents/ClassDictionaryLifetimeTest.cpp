// How a class dictionary window ends: by its owner, by the release its
// close asks for, after the main window, and from inside a handler of its
// own; each time the other updaters hear of its end after it is gone from
// the frame, and the names its nodes own go with them (the sanitizers'
// run checks that no name is lost or freed twice).
#include <gtest/gtest.h>

#include <QtWidgets/QToolButton>

#include "ClassDictionaryWorld.h"
#include "tests/support/LifetimeTable.h"

namespace classdictest {
namespace {

using testsupport::LifetimeCase;
using testsupport::LifetimeLog;

// A window of that owner over a dictionary of a class with a class inside
// and a package, one of them selected.
struct CEndingClassDic {
  explicit CEndingClassDic(LifetimeLog& log, Classes::TComponent* owner = Forms::Application)
      : log(log), w({Model("P::X"), Model("P::X::Y"), Model("Q::Z")}) {
    window = static_cast<TfrmChildClassDictionary*>(::CreateChildClassDictionary(owner, w.NameId()));
    window->tlvMain->SetSelected(window->FindClassNode("P::X::Y"));
  }
  void NoteEnd() {
    for (const std::string& line : w.recorder.Lines)
      if (line.rfind("OnDeactiveDgmWnd", 0) == 0) log.push_back("deactive");
    if (!w.Window()) log.push_back("gone");
  }
  LifetimeLog& log;
  CClassDicWorld w;
  TfrmChildClassDictionary* window = nullptr;
};

const LifetimeCase kClassDicWindowCases[] = {
    {"ClassDictionaryWindowEndsWithItsOwner",
     [](LifetimeLog& log) {
       auto* owner = new Classes::TComponent(nullptr);
       CEndingClassDic ending(log, owner);
       delete owner;
       ending.NoteEnd();
     },
     LifetimeLog{"deactive", "gone"}},
    {"ClosedClassDictionaryWindowEndsAfterTheEvent",
     [](LifetimeLog& log) {
       CEndingClassDic ending(log);
       ending.window->Close();
       ending.NoteEnd();
       log.push_back("closed");
       Forms::Application->ProcessMessages();
       ending.NoteEnd();
     },
     LifetimeLog{"closed", "deactive", "gone"}},
    {"ClassDictionaryWindowOutlivesTheMainWindow",
     [](LifetimeLog& log) {
       auto* owner = new Classes::TComponent(nullptr);
       CEndingClassDic ending(log, owner);
       delete ending.w.frame;
       ending.w.frame = nullptr;
       log.push_back("frame gone");
       delete owner;
       ending.NoteEnd();
     },
     LifetimeLog{"frame gone", "deactive", "gone"}},
    {"ClassDictionaryWindowFreedByItsOwnToolButton",
     [](LifetimeLog& log) {
       CEndingClassDic ending(log);
       Comctrls::TToolButton* button = ending.window->tlbMain->GetButtons(0);
       TfrmChildClassDictionary* window = ending.window;
       button->SetAction(nullptr);
       button->OnClick = [window](System::TObject*) { window->Free(); };
       auto* qbutton = static_cast<QToolButton*>(button->Widget());
       testsupport::Click(qbutton, qbutton->rect().center());
       ending.NoteEnd();
     },
     LifetimeLog{"deactive", "gone"}},
};

}  // namespace
}  // namespace classdictest

using testsupport::Lifetime;
INSTANTIATE_TEST_SUITE_P(ClassDictionaryWindow, Lifetime, testing::ValuesIn(classdictest::kClassDicWindowCases),
                         testsupport::LifetimeCaseName);
