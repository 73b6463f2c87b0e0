// Finding, opening and closing document windows, and a diagram's objects
// moving between its document and its window's screen.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "UnsavableFigure.h"
#include "AppWindowsTestSupport.h"
#include "Forms.h"
#include "model/UmlActivityDgm.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "model/classes/UmlClassDictionary.h"
#include "UnsavableFigure.h"

using namespace apptest;
using TUML::CPrjDataID;

namespace {

// Project "P": class diagrams "Class" (start S1, class shapes A "Alpha" and
// B "Beta", line L from A to B), "Class2" (class shape C "Gamma") and
// "Nested" (E0, the box P1 holding N1 listed after it, E1), use case diagram
// "UseCase" (start S, end E) and type list "Types".
TUML::CUmlProject ProjectOfFourDiagrams() {
  // The order of the Add calls is the document order that the loading and storing tests expect
  // back: S1, A, B, L.
  CDiagramBuilder<TUML::CUmlClassDgm> first("Class");
  first.Add(*Figure<TUML::CDrawStart>("S1"))
      .Add(*ClassShape("A", "Alpha"))
      .Add(*ClassShape("B", "Beta", 20000))
      .Add(*Line("L", "A", "B"));
  CDiagramBuilder<TUML::CUmlClassDgm> second("Class2");
  second.Add(*ClassShape("C", "Gamma"));
  auto inner = Figure<TUML::CDrawStart>("N1");
  // The parent link makes N1 part of P1, while the document still lists it as an entry of its own.
  // E1 follows so that a change of order would show.
  inner->hierarchyParentID_ = "P1";
  CDiagramBuilder<TUML::CUmlClassDgm> nested("Nested");
  nested.Add(*Figure<TUML::CDrawEnd>("E0")).Add(*Figure<TUML::CDrawRoundRect>("P1")).Add(*inner);
  nested.Add(*Figure<TUML::CDrawEnd>("E1"));
  CDiagramBuilder<TUML::CUmlUseCaseDgm> useCase("UseCase");
  useCase.Add(*Figure<TUML::CDrawStart>("S")).Add(*Figure<TUML::CDrawEnd>("E", 5000));
  // The type list is a document without a diagram. Tests use it to tell lookups for documents in
  // general from lookups for diagrams.
  TUML::CUmlAttTypeList types;
  types.SetName("Types");
  return MakeProject("P", {&first.diagram, &second.diagram, &nested.diagram, &useCase.diagram, &types});
}

class AppWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override { w.Open(ProjectOfFourDiagrams()); }

  logtest::LogToTempFile log;
  CAppWithWindows w;
};

}  // namespace

TEST_F(AppWindowsTest, LookupsMatchAllThreeTextsExactlyAndSkipOtherForms) {
  TForm plain(nullptr);
  // Added first, so it takes Children[0] and the two document windows follow at 1 and 2.
  w.main.AddChild(&plain);
  ASSERT_TRUE(w.app.ShowChildWindow(TUML::CPrjDataID("P", "Types", "CUmlAttTypeList")));
  ASSERT_TRUE(w.app.ShowChildWindow(ClassDiagram()));
  Forms::TForm* typeList = w.main.Children[1];
  Forms::TForm* diagram = w.main.Children[2];

  struct TCase {
    CPrjDataID id;
    Forms::TForm* mdiChild;
    Forms::TForm* diagramWindow;
  };
  // Apart from the two exact identities, each case is a near miss in one part: the case of the
  // document name, the case of the project name, the type, or a trailing space.
  const std::vector<TCase> cases = {
      {ClassDiagram(), diagram, diagram},
      {CPrjDataID("P", "Types", "CUmlAttTypeList"), typeList, nullptr},
      {CPrjDataID("P", "class", "CUmlClassDgm"), nullptr, nullptr},
      {CPrjDataID("p", "Class", "CUmlClassDgm"), nullptr, nullptr},
      {CPrjDataID("P", "Class", "CUmlUseCaseDgm"), nullptr, nullptr},
      {CPrjDataID("P", "Class ", "CUmlClassDgm"), nullptr, nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(Key(c.id));
    // Preset to a known form so that a failed lookup can be seen to leave the argument alone; the
    // next check expects &plain in that case.
    Forms::TForm* form = &plain;
    EXPECT_EQ(c.mdiChild != nullptr, w.app.FindMDIChild(c.id, form));
    EXPECT_EQ(c.mdiChild ? c.mdiChild : &plain, form);
    EXPECT_EQ(c.mdiChild != nullptr, w.app.IsChildWindowOpen(c.id));
    TUML::IDocumentWindow* window = nullptr;
    // This lookup accepts diagram windows only. The type list window is open and found above, but
    // here it counts as missing.
    EXPECT_EQ(c.diagramWindow != nullptr, w.app.FindChildDgm(c.id, window));
    // Casting a null pointer gives null, so this one line also checks that window stays null when
    // nothing is found.
    EXPECT_EQ(dynamic_cast<TUML::IDocumentWindow*>(c.diagramWindow), window);
  }
  // The form is a local while w belongs to the fixture and lives on, so it must be taken out of
  // the list before it is destroyed.
  w.main.RemoveChild(&plain);
}

TEST_F(AppWindowsTest, ShowChildWindowOpensTheWindowOfTheDocumentsKind) {
  struct TCall {
    // For a diagram the creator reads "Dgm" and the identity includes the type; for other
    // documents the creator is the type itself. So "Dgm P/CUmlClassDgm/Class" stands beside
    // "CUmlAttTypeList P/Types".
    std::string creator;
    Classes::TComponent* owner;
    std::string id;
  };
  std::vector<TCall> calls;
  w.main.OnCreateDgm = [&](Classes::TComponent* owner, const CPrjDataID& id) {
    calls.push_back({"Dgm", owner, Key(id)});
    // Returning null records the request without opening anything.
    return nullptr;
  };
  w.main.OnCreateDocument = [&](Classes::TComponent* owner, AnsiString type, AnsiString project, AnsiString name) {
    calls.push_back({Bytes(type), owner, Bytes(project) + "/" + Bytes(name)});
    return nullptr;
  };
  // Project "Q" holds a document of each other kind.
  TUML::CUmlAssociationDictionary assoc;
  assoc.SetName("Assoc");
  TUML::CUmlClassDictionary dic;
  dic.SetName("Dic");
  TUML::CUmlActivityDgm flow;
  flow.SetName("Flow");
  // Opening Q leaves P open; the cases below take documents from both.
  w.Open(MakeProject("Q", {&assoc, &dic, &flow}));
  const std::vector<std::pair<CPrjDataID, std::string>> cases = {
      {CPrjDataID("P", "Types", "CUmlAttTypeList"), "CUmlAttTypeList P/Types"},
      {CPrjDataID("Q", "Assoc", "CUmlAssociationDictionary"), "CUmlAssociationDictionary Q/Assoc"},
      {CPrjDataID("Q", "Dic", "CUmlClassDictionary"), "CUmlClassDictionary Q/Dic"},
      {CPrjDataID("P", "Class", "CUmlClassDgm"), "Dgm P/CUmlClassDgm/Class"},
      {CPrjDataID("Q", "Flow", "CUmlActivityDgm"), "Dgm Q/CUmlActivityDgm/Flow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second);
    calls.clear();
    // The answer is true although the creator returned no window. It says that the request was
    // passed on, not that a window now exists.
    EXPECT_TRUE(w.app.ShowChildWindow(c.first));
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(c.second, calls[0].creator + " " + calls[0].id);
    // The windows are owned by the application object, not by the main window.
    EXPECT_EQ(Forms::Application, calls[0].owner);
  }
  // Nothing was opened, so nothing is found either.
  Forms::TForm* form = nullptr;
  // The creator is called but yields no window, so the search afterwards fails and form stays
  // null. UMLScreen fails for the same reason.
  EXPECT_FALSE(w.app.FindOrShowMDIChild(ClassDiagram(), form));
  EXPECT_EQ(nullptr, w.app.UMLScreen(ClassDiagram()));
  EXPECT_NE(std::string::npos,
            log.Text().find("CUmlApp::UMLScreen: ウィンドウが発見できなかった(PrjName=P , DgmName=Class , DgmType=CUmlClassDgm)"));
}

// No window is opened for what no open project holds.
TEST_F(AppWindowsTest, ShowChildWindowOpensNothingForADocumentTheProjectLacks) {
  int created = 0;
  // The comma expression counts the request and then returns null.
  w.main.OnCreateDgm = [&](Classes::TComponent*, const CPrjDataID&) { return ++created, nullptr; };
  w.main.OnCreateDocument = [&](Classes::TComponent*, AnsiString, AnsiString, AnsiString) {
    return ++created, nullptr;
  };
  const CPrjDataID cases[] = {
      CPrjDataID("", "Class", "CUmlClassDgm"),         // no project named
      CPrjDataID("P", "Missing", "CUmlClassDgm"),      // no such document
      CPrjDataID("P", "class", "CUmlClassDgm"),        // names compare exactly
      CPrjDataID("P", "Class", "CUmlUseCaseDgm"),      // a document of another kind
      CPrjDataID("P", "Dic", "CUmlClassDictionary"),   // no such dictionary
      CPrjDataID("P", "Types2", "CUmlAttTypeList"),    // no such type list
      CPrjDataID("P", "X", "Unknown"),                 // no such kind of document
      CPrjDataID("R", "Class", "CUmlClassDgm"),        // no such project
  };
  for (const CPrjDataID& id : cases) {
    SCOPED_TRACE(Key(id));
    EXPECT_FALSE(w.app.ShowChildWindow(id));
    // The refusal has to come before the main window is asked, so neither creator may have run.
    EXPECT_EQ(0, created);
    // The log grows over all cases, but each message carries its own project, name and type, so an
    // earlier case cannot satisfy a later one.
    EXPECT_NE(std::string::npos, log.Text().find("CUmlApp::ShowChildWindow: ウィンドウの表示に失敗(PrjName=" +
                                                 Bytes(id.GetProjectName()) + ", DgmName=" + Bytes(id.GetDataName()) +
                                                 ", DgmType=" + Bytes(id.GetDataType()) + ")"));
    // What opens a window on demand fails alike.
    EXPECT_EQ(nullptr, w.app.UMLScreen(id));
  }
  EXPECT_TRUE(w.main.Children.empty());
}

TEST_F(AppWindowsTest, AnOpenWindowIsOnlyShownAgain) {
  ASSERT_TRUE(w.app.ShowChildWindow(ClassDiagram()));
  CDocumentWindowDouble* window = w.Window(ClassDiagram());
  ASSERT_NE(nullptr, window);
  int created = 0;
  // Installed only after the window is open, so the counter would catch a second creation.
  w.main.OnCreateDgm = [&](Classes::TComponent*, const CPrjDataID&) { return ++created, nullptr; };
  EXPECT_TRUE(w.app.ShowChildWindow(ClassDiagram()));
  TUML::IDocumentWindow* found = nullptr;
  EXPECT_TRUE(w.app.FindOrShowChildDgm(ClassDiagram(), found));
  EXPECT_EQ(window, found);
  EXPECT_EQ(0, created);
  EXPECT_EQ(1u, w.main.Children.size());
  // Still a single load. Loading builds the screen's objects anew from the document, so a reload
  // here would discard changes not yet stored.
  EXPECT_EQ(std::vector<bool>{true}, window->Loads);
}

TEST_F(AppWindowsTest, UMLScreenOpensTheWindowWhichLoadsTheDiagramInDocumentOrder) {
  TZelUmlScreen* screen = w.app.UMLScreen(ClassDiagram());
  ASSERT_NE(nullptr, screen);
  CDocumentWindowDouble* window = w.Window(ClassDiagram());
  ASSERT_NE(nullptr, window);
  EXPECT_EQ(screen, window->GetScreen());
  EXPECT_EQ(std::vector<bool>{true}, window->Loads);
  EXPECT_EQ(0, window->LoadErrors);
  // The screen order must equal the document order; L comes after A and B, the shapes it connects.
  EXPECT_EQ((std::vector<std::string>{"S1", "A", "B", "L"}), ScreenIDs(*screen));
  EXPECT_EQ("P", Bytes(screen->ProjectName));
  // Redrawing must be on once loading has finished, or later changes would not be painted.
  EXPECT_TRUE(screen->GetRedraw());
  const TUML::CUmlDgmBase& diagram = w.Diagram(ClassDiagram());
  // The size and resolution of the screen come from the diagram, not from the window.
  EXPECT_EQ(TRect(0, 0, diagram.GetDiagramWidth(), diagram.GetDiagramHeight()), screen->GetVirtualRect());
  EXPECT_EQ(diagram.GetDPI(), screen->GetDPI());
}

TEST_F(AppWindowsTest, LoadingKeepsDocumentOrderAlsoForAnObjectListedBehindItsContainer) {
  TZelUmlScreen* screen = w.app.UMLScreen(ClassDiagram("Nested"));
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ((std::vector<std::string>{"E0", "P1", "N1", "E1"}), ScreenIDs(*screen));
  // Storing straight after loading must give back the same sequence, so opening and saving a
  // diagram does not reorder it.
  ASSERT_TRUE(w.app.SaveUmlDgm(ClassDiagram("Nested")));
  EXPECT_EQ((std::vector<std::string>{"E0", "P1", "N1", "E1"}), ObjectNames(w.Diagram(ClassDiagram("Nested"))));
}

TEST_F(AppWindowsTest, ClearingTheSelectionOnLoadIsTheCallersChoice) {
  // S1 is stored as selected.
  TUML::CUmlDgmBase& diagram = w.Diagram(ClassDiagram());
  TZelUmlScreen* screen = w.app.UMLScreen(ClassDiagram());
  ASSERT_NE(nullptr, screen);
  screen->SetSelected(screen->FindDrawObject("S1"));
  // Storing puts the selection into the document; both loads below start from this state.
  ASSERT_TRUE(w.app.SaveUmlDgm(ClassDiagram()));

  // Clearing affects only the screen. The document still has S1 selected, which is why the second
  // load, with false, brings the selection back.
  ASSERT_TRUE(w.app.LoadUmlDgm(ClassDiagram(), true));
  EXPECT_EQ(0, screen->GetSelectedCount());
  // Every object is built anew from the document.
  screen->FindDrawObject("S1")->SetLeft(777);
  ASSERT_TRUE(w.app.LoadUmlDgm(ClassDiagram(), false));
  // Loading replaces the figures, so S1 must be looked up again; a pointer taken before the load
  // would no longer be valid.
  ASSERT_NE(nullptr, screen->FindDrawObject("S1"));
  EXPECT_TRUE(screen->FindDrawObject("S1")->selected_);
  EXPECT_EQ(1, screen->GetSelectedCount());
  EXPECT_EQ(0, screen->FindDrawObject("S1")->Left());
  // Loading replaces the content and does not add to it; otherwise four objects would have become
  // eight.
  EXPECT_EQ(4, screen->GetDrawObjectCount());
  EXPECT_EQ(4, diagram.GetUmlObjList().Count());
}

TEST_F(AppWindowsTest, LoadUmlDgmNeedsTheDocumentAndItsOpenWindow) {
  // The document exists but no window shows it. The call refuses and, as the empty child list
  // shows, does not open one.
  EXPECT_FALSE(w.app.LoadUmlDgm(ClassDiagram(), true));
  EXPECT_NE(std::string::npos,
            log.Text().find("CUmlApp::LoadUmlDgm: ウィンドウが存在しない(PrjName=P , DgmName=Class , DgmType=CUmlClassDgm)"));
  EXPECT_TRUE(w.main.Children.empty());
  EXPECT_FALSE(w.app.LoadUmlDgm(ClassDiagram("Gone"), true));
  EXPECT_NE(std::string::npos,
            log.Text().find("UMLダイアグラムの取得に失敗(PrjName=P , DgmName=Gone , DgmType=CUmlClassDgm)"));
}

TEST_F(AppWindowsTest, SaveUmlDgmWithoutAWindowLeavesTheDocumentAlone) {
  TUML::CUmlDgmBase& diagram = w.Diagram(ClassDiagram());
  diagram.SetModified(false);
  // The address is kept because names alone could not show whether the list was rebuilt with equal
  // objects.
  const TUML::CUmlObject* first = diagram.GetUmlObjList().Find("S1");
  // Having no window is no failure: the document already is the current state, so the answer is
  // true.
  EXPECT_TRUE(w.app.SaveUmlDgm(ClassDiagram()));
  EXPECT_EQ(first, diagram.GetUmlObjList().Find("S1"));
  EXPECT_FALSE(diagram.IsModified());
  EXPECT_TRUE(w.main.Children.empty());
}

TEST_F(AppWindowsTest, SaveUmlDgmStoresTheScreenAndKeepsTheModifiedFlag) {
  TUML::CUmlDgmBase& diagram = w.Diagram(ClassDiagram());
  TZelUmlScreen* screen = w.app.UMLScreen(ClassDiagram());
  ASSERT_NE(nullptr, screen);
  // Both values are tried because storing must restore the flag as it found it, neither setting
  // nor clearing it.
  for (bool modified : {false, true}) {
    SCOPED_TRACE(modified);
    diagram.SetModified(modified);
    ASSERT_TRUE(w.app.SaveUmlDgm(ClassDiagram()));
    EXPECT_EQ((std::vector<std::string>{"S1", "A", "B", "L"}), ObjectNames(diagram));
    EXPECT_EQ(modified, diagram.IsModified());
  }
  // The screen is the diagram's content now.
  screen->FindDrawObject("B")->SetLeft(31000);
  // Index 0 is S1, the first object on the screen, so A, B and L remain.
  screen->RemoveDrawObject(0);
  diagram.SetModified(false);
  ASSERT_TRUE(w.app.SaveUmlDgm(ClassDiagram()));
  EXPECT_EQ((std::vector<std::string>{"A", "B", "L"}), ObjectNames(diagram));
  EXPECT_FALSE(diagram.IsModified());
  // The object list hands out the base type; the cast gives access to the properties.
  auto* b = dynamic_cast<TUML::CUmlData*>(diagram.GetUmlObjList().Find("B"));
  ASSERT_NE(nullptr, b);
  // The position is stored as text in the Data attribute of property "x", so the moved B must read
  // "31000".
  EXPECT_EQ(L"31000", b->GetPropertyDataList().FindPropDataElement("x")->GetAttValue(L"Data"));
}

namespace {

using apptest::CUnsavable;

using apptest::CBareObject;

}  // namespace

TEST_F(AppWindowsTest, AFailedStoreLeavesTheDocumentAsItWas) {
  TUML::CUmlDgmBase& diagram = w.Diagram(ClassDiagram());
  TZelUmlScreen* screen = w.app.UMLScreen(ClassDiagram());
  ASSERT_NE(nullptr, screen);
  // Removing S1 gives the screen a change that must not reach the document when storing fails.
  screen->RemoveDrawObject(0);
  auto unsavable = std::make_unique<CUnsavable>();
  unsavable->SetID("U");
  // release() hands the figure over to the screen. Inserted at 1, it makes the order A, U, B, L: A
  // can be stored, then U fails, which is the (1) in the log.
  screen->AddDrawObject(unsavable.release(), 1);
  diagram.SetModified(false);
  const TUML::CUmlObject* first = diagram.GetUmlObjList().Find("S1");

  EXPECT_FALSE(w.app.SaveUmlDgm(ClassDiagram()));
  EXPECT_EQ((std::vector<std::string>{"S1", "A", "B", "L"}), ObjectNames(diagram));
  // The same address shows that the old objects were never replaced, not merely that equal ones
  // were put back.
  EXPECT_EQ(first, diagram.GetUmlObjList().Find("S1"));
  EXPECT_FALSE(diagram.IsModified());
  EXPECT_NE(std::string::npos, log.Text().find("CUmlApp::SaveUmlDgm: オブジェクトの保存失敗(1)"));
}

TEST_F(AppWindowsTest, AnObjectThatIsNoFigureIsSkippedWhenStoring) {
  TZelUmlScreen* screen = w.app.UMLScreen(ClassDiagram());
  ASSERT_NE(nullptr, screen);
  auto bare = std::make_unique<CBareObject>();
  bare->SetID("Bare");
  // Placed at index 0, the number the log reports. Unlike a figure that fails to store, it is
  // passed over and the other four are still written.
  screen->AddDrawObject(bare.release(), 0);
  ASSERT_TRUE(w.app.SaveUmlDgm(ClassDiagram()));
  EXPECT_EQ((std::vector<std::string>{"S1", "A", "B", "L"}), ObjectNames(w.Diagram(ClassDiagram())));
  EXPECT_NE(std::string::npos, log.Text().find("CUmlApp::SaveUmlDgm: CDrawUMLBase* の取得失敗(0)"));
}

// A diagram that cannot all go on the screen is shown not at all: the
// screen stays empty, the user is told which diagram and object, and the
// document stands for the diagram, as if no window showed it: storing
// changes nothing, saving writes the document as it is, and the other
// windows, the project and the undo history stay as they were.
TEST(AppWindowsLoadFailure, ADiagramThatCannotAllBeShownIsNotShownAtAll) {
  logtest::LogToTempFile log;
  CAppWithWindows w;
  // The object in the middle names no kind: no figure can be built for it.
  CDiagramBuilder<TUML::CUmlClassDgm> broken("Broken");
  broken.Add(*Figure<TUML::CDrawStart>("S1"));
  TUML::CUmlData unknown;
  unknown.SetName("X");
  // Added straight to the object list because there is no figure to take it from; it has a name
  // but no object type. The order becomes S1, X, E1.
  broken.diagram.GetUmlObjList().Add(unknown);
  broken.Add(*Figure<TUML::CDrawEnd>("E1"));
  CDiagramBuilder<TUML::CUmlClassDgm> sound("Class");
  sound.Add(*Figure<TUML::CDrawStart>("S2"));
  w.Open(MakeProject("P", {&broken.diagram, &sound.diagram}));
  const CPrjDataID id = ClassDiagram("Broken");
  TZelUmlScreen* other = w.app.UMLScreen(ClassDiagram());
  ASSERT_NE(nullptr, other);
  // The step count and the modified flag are noted before the failure so that the end of the test
  // can show both unchanged.
  ASSERT_EQ(0, w.app.UndoRedoList().GetStepCount());
  const bool projectModified = w.app.Project("P")->IsModified();

  // Set up before the diagram is opened, because the message to the user arrives while it loads.
  cmdtest::CFileUser user("");
  TZelUmlScreen* screen = w.app.UMLScreen(id);
  // The window itself does open and has a screen; only its content is missing.
  ASSERT_NE(nullptr, screen);
  CDocumentWindowDouble* window = w.Window(id);
  EXPECT_EQ(1, window->LoadErrors);
  // S1 precedes the failing object and could have been shown, yet it must be gone as well: the
  // count is 0, not 1.
  EXPECT_EQ(0, screen->GetDrawObjectCount());
  EXPECT_TRUE(screen->GetRedraw());
  ASSERT_EQ(1u, user.Requests.size());
  EXPECT_EQ("ダイアグラムを表示できません(DgmName=Broken , ObjID=X)\n描画オブジェクトを作成できません(ObjectType=)",
            Bytes(user.Requests[0].Text));
  EXPECT_NE(std::string::npos,
            log.Text().find("オブジェクトの登録中にエラー発生(PrjName=P , DgmName=Broken , DgmType=CUmlClassDgm)"));

  // The answer is true, but the empty screen must not be taken for the diagram's content.
  EXPECT_TRUE(w.app.SaveUmlDgm(id));
  // Closing a window normally stores its screen. Here that would wipe the document, so the list of
  // names is checked afterwards.
  window->Close();
  EXPECT_EQ(0, window->SaveErrors);
  EXPECT_EQ((std::vector<std::string>{"S1", "X", "E1"}), ObjectNames(w.Diagram(id)));
  EXPECT_EQ((std::vector<std::string>{"S2"}), ScreenIDs(*other));
  EXPECT_EQ(projectModified, w.app.Project("P")->IsModified());
  EXPECT_EQ(0, w.app.UndoRedoList().GetStepCount());
}

TEST_F(AppWindowsTest, SaveAllUmlDgmStoresEveryDiagramWindowOfTheProject) {
  CDiagramBuilder<TUML::CUmlClassDgm> other("Class");
  other.Add(*Figure<TUML::CDrawStart>("Q1"));
  // Q has a diagram of the same name and type as one in P, so only the project name keeps it out
  // of the save.
  w.Open(MakeProject("Q", {&other.diagram}));
  for (const CPrjDataID& id : {ClassDiagram(), CPrjDataID("P", "UseCase", "CUmlUseCaseDgm"), ClassDiagram("Class", "Q"),
                               CPrjDataID("P", "Types", "CUmlAttTypeList")}) {
    ASSERT_TRUE(w.app.ShowChildWindow(id));
    // The type list window has no screen, hence the test. In the other windows the first object
    // goes: S1, S and Q1.
    if (TZelUmlScreen* screen = w.Window(id)->GetScreen()) screen->RemoveDrawObject(0);
  }
  EXPECT_TRUE(w.app.SaveAllUmlDgm("P"));
  EXPECT_EQ((std::vector<std::string>{"A", "B", "L"}), ObjectNames(w.Diagram(ClassDiagram())));
  EXPECT_EQ((std::vector<std::string>{"E"}), ObjectNames(w.Diagram(CPrjDataID("P", "UseCase", "CUmlUseCaseDgm"))));
  // Q1 is gone from its screen but still in its document, because only P was saved.
  EXPECT_EQ((std::vector<std::string>{"Q1"}), ObjectNames(w.Diagram(ClassDiagram("Class", "Q"))));

  auto unsavable = std::make_unique<CUnsavable>();
  unsavable->SetID("U");
  // The use case diagram now contains a figure that cannot be stored, which makes the answer for
  // the whole project false.
  w.Window(CPrjDataID("P", "UseCase", "CUmlUseCaseDgm"))->GetScreen()->AddDrawObject(unsavable.release(), 0);
  EXPECT_FALSE(w.app.SaveAllUmlDgm("P"));
  EXPECT_NE(std::string::npos,
            log.Text().find("CUmlApp::SaveAllUmlDgm: ダイアグラムの保存に失敗(PrjName=P, DgmType=CUmlUseCaseDgm, DgmName=UseCase)"));
}

TEST_F(AppWindowsTest, CloseDgmWindowClosesTheWindowAfterItStoredItsScreen) {
  // A second window is opened so that a tab remains to become active when the first one closes.
  ASSERT_TRUE(w.app.ShowChildWindow(CPrjDataID("P", "UseCase", "CUmlUseCaseDgm")));
  TZelUmlScreen* screen = w.app.UMLScreen(ClassDiagram());
  ASSERT_NE(nullptr, screen);
  // The change is not saved explicitly, so S1 missing from the document later shows that closing
  // stored the screen.
  screen->RemoveDrawObject(0);

  EXPECT_TRUE(w.app.CloseDgmWindow(ClassDiagram()));
  EXPECT_EQ(nullptr, w.Window(ClassDiagram()));
  ASSERT_EQ(1u, w.main.Children.size());
  EXPECT_EQ(w.main.Children[0], w.main.ActiveTab);
  EXPECT_TRUE(w.main.Enabled);
  EXPECT_EQ((std::vector<std::string>{"A", "B", "L"}), ObjectNames(w.Diagram(ClassDiagram())));
  // No window: nothing to close.
  EXPECT_TRUE(w.app.CloseDgmWindow(ClassDiagram()));
}

TEST_F(AppWindowsTest, CloseDgmWindowAnswersFalseWhenTheWindowStaysOpen) {
  ASSERT_TRUE(w.app.ShowChildWindow(ClassDiagram()));
  CDocumentWindowDouble* window = w.Window(ClassDiagram());
  window->RefuseClose = true;
  EXPECT_FALSE(w.app.CloseDgmWindow(ClassDiagram()));
  EXPECT_EQ(window, w.Window(ClassDiagram()));
  // The main window must be usable again even though the close was refused.
  EXPECT_TRUE(w.main.Enabled);
  window->RefuseClose = false;
  EXPECT_TRUE(w.app.CloseDgmWindow(ClassDiagram()));
}

TEST_F(AppWindowsTest, CloseDgmWindowRefusesWhatIsNotOpen) {
  // An unknown project or diagram is an error and gives false, whereas a known diagram without a
  // window gives true.
  EXPECT_FALSE(w.app.CloseDgmWindow(ClassDiagram("Class", "Z")));
  EXPECT_NE(std::string::npos, log.Text().find("CUmlApp::CloseDgmWindow: プロジェクト名が異常(PrjName=Z)"));
  EXPECT_FALSE(w.app.CloseDgmWindow(ClassDiagram("Nope")));
  EXPECT_NE(std::string::npos,
            log.Text().find("CUmlApp::CloseDgmWindow: ダイアグラムが不正(PrjName=P , DgmName=Nope , DgmType=CUmlClassDgm)"));
}

TEST_F(AppWindowsTest, RunModeRedrawAndRelationsWorkOnTheScreen) {
  TZelUmlScreen* screen = w.app.UMLScreen(ClassDiagram());
  ASSERT_NE(nullptr, screen);
  int events = 0;
  screen->OnChangeRunMode = [&](System::TObject*) { ++events; };
  EXPECT_TRUE(w.app.SetRunMode(ClassDiagram(), TUML::CUmlScreenModel::rmNormal));
  // The screen is already in this mode, so setting it again must not raise the event.
  EXPECT_EQ(0, events);
  EXPECT_TRUE(w.app.SetRunMode(ClassDiagram(), TUML::CUmlScreenModel::rmCnct));
  EXPECT_EQ(1, events);
  EXPECT_EQ(TUML::CUmlScreenModel::rmCnct, screen->GetRunMode());

  EXPECT_TRUE(w.app.SetScreenRedraw(ClassDiagram(), false));
  EXPECT_FALSE(screen->GetRedraw());
  EXPECT_TRUE(w.app.SetScreenRedraw(ClassDiagram(), true));
  EXPECT_TRUE(screen->GetRedraw());

  // The line follows both its ends.
  auto* line = dynamic_cast<TUML::CDrawColleague*>(screen->FindDrawObject("L"));
  TUML::CDrawMediator::ColleagueList sources;
  screen->Mediator->RelationList(nullptr, line, &sources, nullptr);
  // The two sources are the ends of the line, A and B.
  EXPECT_EQ(2u, sources.size());
  // Dropping the relations first means that those found afterwards can only come from the rebuild
  // by ID.
  screen->Mediator->ClearRelationship();
  EXPECT_TRUE(w.app.AddRerationshipToMediatorByID(ClassDiagram()));
  TUML::CDrawMediator::ColleagueList after;
  screen->Mediator->RelationList(nullptr, line, &after, nullptr);
  // Compares the same figures in the same order, so the rebuild must match what loading had set
  // up.
  EXPECT_EQ(sources, after);
}

TEST_F(AppWindowsTest, ClassCountAndClassNameWalkTheClassDiagramsOpeningTheirWindows) {
  // "Class" contributes A and B, "Class2" contributes C, and "Nested" nothing: 2 + 1 + 0 = 3.
  // Starts, ends and lines are not counted.
  EXPECT_EQ(3, w.app.ClassCount("P"));
  EXPECT_NE(nullptr, w.Window(ClassDiagram("Class")));
  EXPECT_NE(nullptr, w.Window(ClassDiagram("Class2")));
  // The use case diagram is not visited, so its window stays closed.
  EXPECT_EQ(nullptr, w.Window(CPrjDataID("P", "UseCase", "CUmlUseCaseDgm")));
  std::vector<std::string> names;
  for (int i = 0; i < 3; ++i) {
    AnsiString name;
    // The index runs on across diagrams: 0 and 1 fall in "Class", 2 is the first class shape of
    // "Class2".
    w.app.ClassName(name, "P", i);
    names.push_back(Bytes(name));
  }
  EXPECT_EQ((std::vector<std::string>{"Alpha", "Beta", "Gamma"}), names);
  // An open screen is what counts.
  TZelUmlScreen* screen = w.Window(ClassDiagram("Class"))->GetScreen();
  // A is removed from the screen only and nothing is stored, so a count taken from the document
  // would still be 3.
  screen->RemoveDrawObject(screen->GetDrawObjectZOrder("A"));
  EXPECT_EQ(2, w.app.ClassCount("P"));
}

TEST_F(AppWindowsTest, ClassNamesComeFromTheDocumentsWhenNoWindowOpens) {
  // Without a creator no screen is available, and the count and names must be read from the stored
  // objects.
  w.main.OnCreateDgm = nullptr;
  EXPECT_EQ(3, w.app.ClassCount("P"));
  AnsiString name;
  w.app.ClassName(name, "P", 2);
  EXPECT_EQ("Gamma", Bytes(name));
}

TEST_F(AppWindowsTest, ClassCountAndClassNameRefuseABadProjectOrIndex) {
  // Holds a known text so that the failed call can be seen to leave it alone.
  AnsiString name = "kept";
  try {
    // Three classes give the valid indexes 0 to 2, so 3 is the first one out of range.
    w.app.ClassName(name, "P", 3);
    ADD_FAILURE() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ("インデックスが不正", std::string(e.what()));
  }
  EXPECT_EQ("kept", Bytes(name));
  EXPECT_NE(std::string::npos, log.Text().find("CUmlApp::ClassName: ##### インデックスの不正(idx=3) #####"));
  try {
    // An unknown project throws here, unlike the window calls above, which answer false.
    w.app.ClassCount("Z");
    ADD_FAILURE() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ("プロジェクト名が不正", std::string(e.what()));
  }
  EXPECT_NE(std::string::npos,
            log.Text().find("CUmlApp::ClassCount: ##### プロジェクト名が不正(projectName=Z) #####"));
}
