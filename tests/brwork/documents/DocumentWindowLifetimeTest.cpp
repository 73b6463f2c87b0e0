// How the type list and association dictionary windows end: by their
// owner, by the release their close asks for, after the main window, and
// from inside a handler of their own list. The rows' keys go with the rows
// (the sanitizers' run checks that none is lost or freed twice).
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../dialogs/ClassListsDouble.h"
#include "DocumentWindowWorld.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "tests/support/LifetimeTable.h"

namespace {

using testsupport::LifetimeCase;
using testsupport::LifetimeLog;

const TUML::CPrjDataID kEndingTypes("P", "Types", "CUmlAttTypeList");
const TUML::CPrjDataID kEndingRelations("P", "関連", "CUmlAssociationDictionary");

// A window of each kind, of that owner, over a document of two rows, the
// second selected.
struct CEndingWindow {
  CEndingWindow(LifetimeLog& log, bool types) : log(log), id(types ? kEndingTypes : kEndingRelations) {
    const TUML::CPrjDataNameID name(id.GetProjectName(), id.GetDataName());
    Classes::TComponent* owner = this->owner.get();
    if (types) {
      w.OpenTypeList(prjtext::Type("a", "", "") + prjtext::Type("b", "", ""));
      auto* window = CreateChildTypeList(owner, name);
      form = window;
      list = window->lsvTypeList;
    } else {
      TUML::CUmlAssociationDictionary dictionary;
      dictionary.SetName(id.GetDataName());
      dictionary._items.Add(choicetest::Association("a::A", 0, "b::B"));
      dictionary._items.Add(choicetest::Association("c::C", 1, "d::D"));
      w.OpenDocuments({&dictionary});
      auto* window = CreateChildAssociationDictionary(owner, name);
      form = window;
      list = window->lsvMain;
    }
    list->GetItems()->GetItem(1)->SetSelected(true);
  }
  void NoteEnd() {
    Forms::TForm* found = nullptr;
    log.push_back(w.app.FindMDIChild(id, found) ? "open" : "gone");
  }
  LifetimeLog& log;
  TUML::CPrjDataID id;
  dicwindowtest::CDocumentWindowWorld w;
  // Ends before the world: the windows it still owns need the application object.
  std::unique_ptr<Classes::TComponent> owner = std::make_unique<Classes::TComponent>(nullptr);
  Forms::TForm* form = nullptr;
  Comctrls::TListView* list = nullptr;
};

// Each case for both kinds of window.
LifetimeCase BothKinds(const char* name, std::function<void(CEndingWindow&)> run, LifetimeLog expected) {
  return {name,
          [run](LifetimeLog& log) {
            for (bool types : {true, false}) {
              CEndingWindow ending(log, types);
              run(ending);
            }
          },
          expected};
}

const LifetimeCase kDocumentWindowCases[] = {
    BothKinds(
        "DocumentWindowEndsWithItsOwner",
        [](CEndingWindow& e) {
          e.owner.reset();
          e.NoteEnd();
        },
        LifetimeLog{"gone", "gone"}),
    BothKinds(
        "ClosedDocumentWindowEndsAfterTheEvent",
        [](CEndingWindow& e) {
          e.form->Close();
          e.NoteEnd();
          Forms::Application->ProcessMessages();
          e.NoteEnd();
        },
        LifetimeLog{"open", "gone", "open", "gone"}),
    BothKinds(
        "DocumentWindowOutlivesTheMainWindow",
        [](CEndingWindow& e) {
          delete e.w.frame;
          e.w.frame = nullptr;
          e.log.push_back("frame gone");
        },
        LifetimeLog{"frame gone", "frame gone"}),
    BothKinds(
        "DocumentWindowFreedByItsListsDoubleClick",
        [](CEndingWindow& e) {
          Forms::TForm* form = e.form;
          e.list->OnDblClick = [form](System::TObject*) { form->Free(); };
          QTreeView* view = e.list->View();
          dicwindowtest::CDocumentWindowWorld::DoubleClickRow(view, 0);
          e.NoteEnd();
        },
        LifetimeLog{"gone", "gone"}),
};

}  // namespace

using testsupport::Lifetime;
INSTANTIATE_TEST_SUITE_P(DocumentWindows, Lifetime, testing::ValuesIn(kDocumentWindowCases),
                         testsupport::LifetimeCaseName);
