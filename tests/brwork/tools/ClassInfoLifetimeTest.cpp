// How the class info window ends: with the main window, by a release, and
// from inside its own popup pick; each time the global and the class edit
// dialog's pictures go with it, and later notifications find no window
// (the sanitizers' run checks the record in the tree's Tag is freed once).
#include <gtest/gtest.h>

#include "ClassInfoWorld.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "forms/dialogs/EditClassImages.h"
#include "tests/support/LifetimeTable.h"

namespace classinfotest {
namespace {

using testsupport::LifetimeCase;
using testsupport::LifetimeLog;

// The window showing a class, its record made.
struct CEndingClassInfo {
  explicit CEndingClassInfo(LifetimeLog& log) : log(log), w({Class("geo::Shape", {Method("A", "+")})}) {
    w.ChooseInDictionary("geo::Shape");
  }
  void NoteEnd() {
    if (!frmClassInfo) log.push_back("gone");
    if (!TUML::EditClassImages()) log.push_back("no pictures");
    w.app.GetUpdaters()->OnRefresh();
  }
  LifetimeLog& log;
  CClassInfoWorld w;
};

const LifetimeCase kClassInfoCases[] = {
    {"ClassInfoEndsWithTheMainWindow",
     [](LifetimeLog& log) {
       CEndingClassInfo ending(log);
       delete ending.w.frame;
       ending.w.frame = nullptr;
       ending.NoteEnd();
     },
     LifetimeLog{"gone", "no pictures"}},
    {"ReleasedClassInfoEndsAfterTheEvent",
     [](LifetimeLog& log) {
       CEndingClassInfo ending(log);
       frmClassInfo->Release();
       log.push_back("released");
       Forms::Application->ProcessMessages();
       ending.NoteEnd();
     },
     LifetimeLog{"released", "gone", "no pictures"}},
    {"ClassInfoFreedByItsOwnPopupPick",
     [](LifetimeLog& log) {
       CEndingClassInfo ending(log);
       TfrmClassInfo* window = frmClassInfo;
       window->actEditClassDelete->OnExecute = [window](System::TObject*) { window->Free(); };
       ending.w.Choose("A (  ) : ", "削除(&D)");
       ending.NoteEnd();
     },
     LifetimeLog{"gone", "no pictures"}},
};

}  // namespace
}  // namespace classinfotest

using testsupport::Lifetime;
INSTANTIATE_TEST_SUITE_P(ClassInfoWindow, Lifetime, testing::ValuesIn(classinfotest::kClassInfoCases),
                         testsupport::LifetimeCaseName);
