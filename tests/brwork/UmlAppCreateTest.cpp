// New drawing objects: their default data, their names on the screen and in
// the document, and their place on the screen of an open diagram window.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AppWindowsTestSupport.h"
#include "FigureTestSupport.h"
#include "PropertyListText.h"
#include "RecordingUpdater.h"
#include "app/core/IObjectView.h"
#include "drawing/shapes/DrawMemo.h"
#include "model/UmlClassDgm.h"
#include "xml/dom/CXmlElement.h"

namespace {

using apptest::Bytes;
using apptest::CAppWithWindows;
using apptest::ScreenIDs;

// Checks how the application object names and adds drawing objects in a single class diagram. Each
// test builds a project around that diagram, opens its window when the case needs one, puts memos
// on the screen or in the document, and then asks the app for names or objects. Screen and
// document are checked separately, because an object can stand on the screen without being in the
// document. A recording updater collects the announcements, so a test can also tell what was made
// public and in which order.
const TUML::CPrjDataID kDiagram = apptest::ClassDiagram("D");
// Prefix of a recorded line about an object of this diagram: project, diagram type and diagram
// name, then a space before the object's ID. Adding X is recorded as "OnAddDgmData
// P/CUmlClassDgm/D X".
const std::string kRecorded = "P/CUmlClassDgm/D ";

// A project "P" with the class diagram "D" whose document holds memos of
// the given IDs; its window is closed until Show.
class CCreating : public CAppWithWindows {
 public:
  // The memos go into the diagram before the project is opened, so the first window made from it
  // already shows them. The updater is added after Open and hears nothing of the opening.
  explicit CCreating(const std::vector<const char*>& stored = {}) {
    apptest::CDiagramBuilder<TUML::CUmlClassDgm> builder("D");
    for (const char* id : stored) builder.Add(*apptest::Figure<TUML::CDrawMemo>(id));
    Open(apptest::MakeProject("P", {&builder.diagram}));
    app.AddScreenUpdater(&updater);
  }
  // The app belongs to the base class and outlives the updater, a member of this class. Without
  // the removal the app would keep a pointer to a destroyed object.
  ~CCreating() { app.RemoveScreenUpdater(&updater); }

  // ASSERT_TRUE needs a function returning void, so EXPECT_TRUE checks the opening here.
  TZelUmlScreen& Show() {
    EXPECT_TRUE(app.ShowChildWindow(kDiagram));
    return *Window(kDiagram)->GetScreen();
  }
  // The current count as index appends the memo behind the others, so repeated calls keep the
  // order of the list. release() gives the memo up to the screen.
  void Place(TZelUmlScreen& screen, const char* id) {
    screen.AddDrawObject(apptest::Figure<TUML::CDrawMemo>(id).release(), screen.GetDrawObjectCount());
  }
  // MakeUMLObjectName rewrites its argument, so the request goes in through a local string and the
  // result is read from the same one.
  std::string Name(const char* kind, const char* requested) {
    AnsiString name = requested;
    EXPECT_TRUE(app.MakeUMLObjectName(kDiagram, kind, name));
    return Bytes(name);
  }

  apptest::CRecordingUpdater updater;
};

// With a window open a number is added even when the plain name is free: N on an empty screen
// becomes "N 1". The lowest free number is taken, so クラス 1 and クラス 3 leave クラス 2. An empty request
// starts from the kind's own name.
TEST(UmlAppCreate, MakeUMLObjectNameAlwaysNumbersOnTheOpenScreen) {
  const struct {
    std::vector<const char*> onScreen;
    const char* kind;
    const char* requested;
    const char* expected;
  } cases[] = {
      {{}, "CDrawClass", "", "クラス 1"},
      {{"クラス 1", "クラス 3"}, "CDrawClass", "", "クラス 2"},
      {{}, "CDrawMemo", "", "メモ 1"},
      {{}, "CDrawBoxStr", "", "ボックス 1"},
      {{}, "CDrawClass", "N", "N 1"},
      {{"N", "N 1"}, "CDrawClass", "N", "N 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // A new fixture for each row keeps the objects of one case out of the next.
    CCreating f;
    TZelUmlScreen& screen = f.Show();
    for (const char* id : c.onScreen) f.Place(screen, id);
    EXPECT_EQ(c.expected, f.Name(c.kind, c.requested));
  }
}

TEST(UmlAppCreate, MakeUMLObjectNameOpensAClosedWindowAndNumbersOnItsObjects) {
  CCreating f({"クラス 1"});
  ASSERT_FALSE(f.app.IsChildWindowOpen(kDiagram));
  // Asking for a name opens the window as a side effect. The new screen shows the stored クラス 1, so
  // 2 is the next number; the name is only handed out and no object is added under it.
  EXPECT_EQ("クラス 2", f.Name("CDrawClass", ""));
  ASSERT_NE(nullptr, f.Window(kDiagram));
  EXPECT_EQ(std::vector<std::string>{"クラス 1"}, ScreenIDs(*f.Window(kDiagram)->GetScreen()));
}

TEST(UmlAppCreate, WithoutAWindowMakeUMLObjectNameTakesTheDocumentsCounterForATakenName) {
  CCreating f({"N"});
  f.main.OnCreateDgm = nullptr;  // no window can be opened
  // Judged by the document, a free name comes back as it was: M stays M, where an open screen
  // would give "M 1". Only the stored N needs a number.
  EXPECT_EQ("N 1", f.Name("CDrawClass", "N"));
  EXPECT_EQ("M", f.Name("CDrawClass", "M"));
  AnsiString unknown = "X";
  EXPECT_FALSE(f.app.MakeUMLObjectName(apptest::ClassDiagram("none"), "CDrawClass", unknown));
  // An empty request has to take its name from the kind, and CUmlClassModel has no default object
  // to take it from, as the last test also checks.
  AnsiString kindless;
  EXPECT_FALSE(f.app.MakeUMLObjectName(kDiagram, "CUmlClassModel", kindless));
}

// Unlike MakeUMLObjectName on an open screen, this call leaves a free name alone. With N, N 1 and
// N 3 placed, the lowest gap gives "N 2"; an empty request gives the bare kind name first and a
// number only when that is taken.
TEST(UmlAppCreate, TestMakingUMLObjectNameKeepsAFreeNameAndNumbersATakenOne) {
  const struct {
    std::vector<const char*> onScreen;
    const char* requested;
    const char* expected;
  } cases[] = {
      {{"A"}, "N", "N"},
      {{"N"}, "N", "N 1"},
      {{"N", "N 1", "N 3"}, "N", "N 2"},
      {{}, "", "クラス"},
      {{"クラス"}, "", "クラス 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    CCreating f;
    TZelUmlScreen& screen = f.Show();
    for (const char* id : c.onScreen) f.Place(screen, id);
    AnsiString name = c.requested;
    EXPECT_TRUE(f.app.TestMakingUMLObjectName(&screen, "CDrawClass", &name));
    EXPECT_EQ(c.expected, Bytes(name));
  }
  CCreating f;
  EXPECT_FALSE(f.app.TestMakingUMLObjectName(&f.Show(), "CDrawClass", nullptr));
}

TEST(UmlAppCreate, PastedNamesSkipTheDiagramsObjectsAndEachOthersValues) {
  CCreating f;
  TZelUmlScreen& screen = f.Show();
  // On the screen only: the names are made after the screen is stored.
  f.Place(screen, "N");
  // Keys are the pasted names, values the names they are to get. N is taken on the screen and "N
  // 1" is held by the second entry, so N moves on to "N 2" while the other two keep their values.
  std::map<AnsiString, AnsiString> names = {{"N", "N"}, {"N 1", "N 1"}, {"Q", "Q"}};
  ASSERT_TRUE(f.app.MakeUniqueUMLObjectNames(kDiagram, &names));
  EXPECT_EQ("N 2", Bytes(names["N"]));
  EXPECT_EQ("N 1", Bytes(names["N 1"]));
  EXPECT_EQ("Q", Bytes(names["Q"]));
  // The diagram was stored empty, so finding N here shows that the call wrote the screen back to
  // the document.
  EXPECT_EQ(std::vector<std::string>{"N"}, apptest::ObjectNames(f.Diagram(kDiagram)));
}

TEST(UmlAppCreate, PastedNamesAskTheScreenWithoutStoringIt) {
  CCreating f({"M"});
  // No window: the document's objects are taken.
  std::map<AnsiString, AnsiString> closed = {{"M", "M"}, {"M 1", "M 1"}, {"N", "N"}};
  // M is stored and "M 1" is claimed by another entry, which leaves "M 2".
  ASSERT_TRUE(f.app.MakeUniquePastedNames(kDiagram, &closed));
  EXPECT_EQ("M 2", Bytes(closed["M"]));
  EXPECT_EQ("M 1", Bytes(closed["M 1"]));
  EXPECT_EQ("N", Bytes(closed["N"]));

  TZelUmlScreen& screen = f.Show();
  f.Place(screen, "N");
  std::map<AnsiString, AnsiString> names = {{"M", "M"}, {"N", "N"}, {"N 1", "N 1"}, {"Q", "Q"}};
  ASSERT_TRUE(f.app.MakeUniquePastedNames(kDiagram, &names));
  // This map has no entry "M 1", so M may take it now. N stands on the screen and "N 1" is
  // claimed, so N becomes "N 2".
  EXPECT_EQ("M 1", Bytes(names["M"]));
  EXPECT_EQ("N 2", Bytes(names["N"]));
  EXPECT_EQ("N 1", Bytes(names["N 1"]));
  EXPECT_EQ("Q", Bytes(names["Q"]));
  // The object only on the screen counted, and the document is as it was.
  EXPECT_EQ(std::vector<std::string>{"M"}, apptest::ObjectNames(f.Diagram(kDiagram)));
}

TEST(UmlAppCreate, CreateUmlDataAddsInFrontUnderAFreeNameAndAnnouncesIt) {
  CCreating f;
  TZelUmlScreen& screen = f.Show();
  f.Place(screen, "M");
  // Drops what the setup recorded, so the comparison below sees the two creations alone.
  f.updater.Lines.clear();
  // The same request is made twice: the first finds X free, the second finds it taken by the first
  // and is renamed through the argument.
  for (const char* expected : {"X", "X 1"}) {
    AnsiString name = "X";
    ASSERT_TRUE(f.app.CreateUmlData(kDiagram, "CDrawClass", name));
    EXPECT_EQ(expected, Bytes(name));
  }
  EXPECT_EQ((std::vector<std::string>{"X 1", "X", "M"}), ScreenIDs(screen));
  EXPECT_EQ((std::vector<std::string>{"OnAddDgmData " + kRecorded + "X", "OnAddDgmData " + kRecorded + "X 1"}),
            f.updater.Lines);
  // The document learns of them only when the screen is stored.
  EXPECT_EQ(std::vector<std::string>{}, apptest::ObjectNames(f.Diagram(kDiagram)));
}

TEST(UmlAppCreate, CreateUmlDataRefusesAnUnknownKindAndADiagramWithoutWindow) {
  CCreating f({"M"});
  AnsiString name = "X";
  // The kind is valid, so the missing window is the reason for the refusal. CreateUmlData does not
  // open one, unlike MakeUMLObjectName.
  EXPECT_FALSE(f.app.CreateUmlData(kDiagram, "CDrawClass", name));
  EXPECT_FALSE(f.app.IsChildWindowOpen(kDiagram));
  EXPECT_EQ(std::vector<std::string>{"M"}, apptest::ObjectNames(f.Diagram(kDiagram)));

  TZelUmlScreen& screen = f.Show();
  f.updater.Lines.clear();
  // Kinds without a default drawing object, an unknown name and an empty one must fail before
  // anything reaches the screen or the updater.
  for (const char* kind : {"CUmlClassModel", "CUmlAssociation", "CDrawNothing", ""})
    EXPECT_FALSE(f.app.CreateUmlData(kDiagram, kind, name)) << kind;
  EXPECT_EQ(std::vector<std::string>{"M"}, ScreenIDs(screen));
  EXPECT_EQ(std::vector<std::string>{}, f.updater.Lines);
}

// Each default file gives its kind's object, named after the kind, which
// saves back to the file's list; the cached list stays as it was read.
TEST(UmlAppCreate, EveryDefaultFileBuildsItsObjectAndSavesBackTheSame) {
  const char* const kinds[] = {"CDrawActor",     "CDrawActorBox", "CDrawBoxStr",     "CDrawCnctLine",
                               "CDrawEllipse",   "CDrawMemo",     "CDrawPolygon",    "CDrawRoundRect",
                               "CDrawService",   "CDrawClass",    "CDrawPackage",    "CDrawActivity",
                               "CDrawDecision",  "CDrawRecvSig",  "CDrawSendSig",    "CDrawSyncBarH",
                               "CDrawSyncBarV",  "CDrawStart",    "CDrawEnd",        "CDrawClassObject",
                               "CDrawTextArea",  "CDrawSwimlane", "CDrawLine"};
  CCreating f;
  TZelUmlScreen& screen = f.Show();
  for (const char* kind : kinds) {
    SCOPED_TRACE(kind);
    zel::CZelRefCnt<zx::CXmlElement*> cached;
    ASSERT_TRUE(f.app.InitUMLObjectData(kind, cached));
    // The text of the cached default list is the reference for all later comparisons of this kind.
    const std::string file = modeltest::Source(*cached.Get());
    AnsiString name;
    ASSERT_TRUE(f.app.CreateUmlData(kDiagram, kind, name));
    auto* object = dynamic_cast<TUML::CDrawUMLBase*>(screen.FindDrawObject(name));
    ASSERT_NE(nullptr, object);
    // Only objects with IObjectView can tell their kind name, so the others skip this check.
    if (auto* view = dynamic_cast<TUML::IObjectView*>(object)) {
      EXPECT_EQ(Bytes(view->GetKindName()), Bytes(name));
    }
    const TUML::CDrawSerializeIF::TPropertyListHandle saved = object->SaveInstance();
    ASSERT_NE(nullptr, saved.Get());
    EXPECT_EQ(file, figuretest::Text(*saved.Get()));

    // A second one differs by its ID only.
    object->SetLeft(5000);
    AnsiString second;
    ASSERT_TRUE(f.app.CreateUmlData(kDiagram, kind, second));
    EXPECT_EQ(Bytes(name) + " 1", Bytes(second));
    auto* other = dynamic_cast<TUML::CDrawUMLBase*>(screen.FindDrawObject(second));
    ASSERT_NE(nullptr, other);
    // The ID is part of the saved text, so the second object borrows the first one's name for the
    // comparison. It gets its own back at once, or two objects on the screen would keep the same
    // ID.
    other->SetID(name);
    EXPECT_EQ(file, figuretest::Text(*other->SaveInstance().Get()));
    other->SetID(second);
    EXPECT_EQ(file, modeltest::Source(*cached.Get()));
  }
  zel::CZelRefCnt<zx::CXmlElement*> none;
  EXPECT_FALSE(f.app.InitUMLObjectData("CUmlClassModel", none));
}

}  // namespace
