// The documents of an open project through the application object: finding,
// naming, adding, replacing, renaming and deleting them with their windows
// in step, the diagram settings, and the property editor's target.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "AppWindowsTestSupport.h"
#include "DiagramTestSupport.h"
#include "RecordingUpdater.h"
#include "model/UmlAttTypeList.h"
#include "model/classes/UmlAssociationDictionary.h"
#include "model/classes/UmlClassDictionary.h"
#include "model/classes/UmlClassModel.h"
#include "ui/property/ZelPropertyDataList.h"
#include "ui/property/ZelPropertyEdit.h"

namespace apptest {
namespace {

using TUML::CPrjDataID;
using TUML::CPrjDataTypeID;

// The class name of a document is its kind in the IDs, and it appears again as the middle part of
// the notification lines.
const char kClassDgm[] = "CUmlClassDgm";

// Project "P": class diagrams "A" (objects a1, a2) and "B" (empty), a type
// list "TL", a class dictionary "CD" holding the class "::K" and an empty
// association dictionary "AD". The recorder hears what follows the opening.
class UmlAppProjectDataTest : public ::testing::Test, public CAppWithWindows {
 protected:
  UmlAppProjectDataTest() {
    CDiagramBuilder<TUML::CUmlClassDgm> a("A");
    a.Add(*ClassShape("a1", "K")).Add(*ClassShape("a2", "L", 12000));
    CDiagramBuilder<TUML::CUmlClassDgm> b("B");
    TUML::CUmlAttTypeList types;
    types.SetName("TL");
    TUML::CUmlClassDictionary classes;
    classes.SetName("CD");
    TUML::CUmlClassModel k;
    k.SetClassName("K");
    classes._items.Add(k);
    TUML::CUmlAssociationDictionary associations;
    associations.SetName("AD");
    // The documents are local to this constructor, yet the tests use them later, so the project
    // must have copies of its own. Their order counts: "A" is at position 0 and "B" at 1.
    Open(MakeProject("P", {&a.diagram, &b.diagram, &types, &classes, &associations}));
    app.AddScreenUpdater(&recorder);
  }
  // The recorder belongs to this class and is destroyed before the application in the base class,
  // so it has to be taken off the list here. Windows are closed first, while it can still be told.
  ~UmlAppProjectDataTest() override {
    CloseAllWindows();
    app.RemoveScreenUpdater(&recorder);
  }

  // The notifications heard, without the brackets around them.
  std::vector<std::string> Notifications() const {
    std::vector<std::string> out;
    for (const std::string& line : recorder.Lines)
      if (line != "BeginUpdate" && line != "EndUpdate") out.push_back(line);
    return out;
  }
  // Lists the names in the container's order, so the tests can check positions. The container is
  // dereferenced unchecked, so the kind must be one that "P" has.
  std::vector<std::string> Names(const char* type = kClassDgm) {
    std::deque<AnsiString> names;
    app.GetPrjDataContainer(CPrjDataTypeID("P", type))->GetNameList(names);
    std::vector<std::string> out;
    for (const AnsiString& name : names) out.push_back(Bytes(name));
    return out;
  }
  // Opens the window and then clears the recorder, so a test sees what follows the opening. It
  // throws when there is no window, because a reference cannot say so. The reference is good until
  // the window is closed.
  CDocumentWindowDouble& OpenWindow(const CPrjDataID& id) {
    EXPECT_TRUE(app.ShowChildWindow(id));
    CDocumentWindowDouble* window = Window(id);
    if (!window) throw std::runtime_error("no window " + Key(id));
    recorder.Lines.clear();
    return *window;
  }

  const CPrjDataID A = ClassDiagram("A");
  const CPrjDataID B = ClassDiagram("B");
  CRecordingUpdater recorder;
};

// A missing document in a container that exists still has a count, here 2, with position -1.
// Without the container or the project the count is -1 as well, and the log tells which of the two
// was missing. A type list is found but has no object container, as it is not a diagram.
TEST_F(UmlAppProjectDataTest, LookupsAnswerForMissingProjectsKindsAndNames) {
  struct {
    CPrjDataID id;
    bool found;
    int position, count;
    bool container, objects;
    const char* logged;
  } cases[] = {
      {B, true, 1, 2, true, true, ""},
      {CPrjDataID("P", "TL", "CUmlAttTypeList"), true, 0, 1, true, false, ""},
      {ClassDiagram("X"), false, -1, 2, true, false, ""},
      {CPrjDataID("P", "B", "CUmlNothing"), false, -1, -1, false, false,
       "コンテナの取得失敗(PrjName=P, PrjDataType=CUmlNothing)\n"},
      {ClassDiagram("B", "Q"), false, -1, -1, false, false, "プロジェクトの取得失敗(PrjName=Q)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Key(c.id));
    // A log for each row, so that a message from an earlier row cannot satisfy the search below.
    modeltest::LogToTempFile log;
    TUML::CUmlObject* document = app.ProjectData(c.id);
    EXPECT_EQ(c.found, document != nullptr);
    if (document) {
      EXPECT_EQ(Bytes(c.id.GetDataName()), Bytes(document->GetName()));
    }
    EXPECT_EQ(c.found, app.ExistsProjectData(c.id));
    EXPECT_EQ(c.position, app.ProjectDataPosition(c.id));
    EXPECT_EQ(c.count, app.ProjectDataCount(c.id));
    EXPECT_EQ(c.container, app.GetPrjDataContainer(c.id) != nullptr);
    EXPECT_EQ(c.objects, app.GetUMLObjectContainer(c.id) != nullptr);
    // An empty text means the row makes no claim about the log, not that the log must be empty.
    if (*c.logged) {
      EXPECT_NE(std::string::npos, log.Text().find(std::string("CUmlApp::ProjectData: ") + c.logged));
    }
  }
  // The container is the diagram's own list and not a copy of it.
  EXPECT_EQ(&Diagram(A).GetUmlObjList(), app.GetUMLObjectContainer(A));
}

// The name is trimmed first and replaced by the default if nothing is left, and then a number is
// added while it is taken. So the third step, all blanks, becomes "Class", finds "Class" and
// "Class 1" in use and ends as "Class 2". The steps build on each other and cannot be reordered.
TEST_F(UmlAppProjectDataTest, NewDocumentsAreTrimmedDefaultedAndNumbered) {
  struct {
    const char* asked;
    const char* named;
  } steps[] = {
      {"", "Class"}, {"", "Class 1"}, {" \t \r\n", "Class 2"}, {"  Net\t", "Net"}, {"Net", "Net 1"}, {"A", "A 1"},
  };
  std::vector<std::string> expected{"A", "B"};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.asked);
    recorder.Lines.clear();
    AnsiString name = step.asked;
    ASSERT_TRUE(app.AddProjectData(CPrjDataTypeID("P", kClassDgm), name, false));
    // The name goes in and out: the caller learns here what the document was really called.
    EXPECT_EQ(step.named, Bytes(name));
    expected.push_back(step.named);
    EXPECT_EQ((std::vector<std::string>{"BeginUpdate", "OnAddProjectData P/CUmlClassDgm/" + std::string(step.named),
                                        "EndUpdate"}),
              recorder.Lines);
  }
  // At the end, empty and without a window.
  EXPECT_EQ(expected, Names());
  EXPECT_TRUE(ObjectNames(Diagram(ClassDiagram("Class 2"))).empty());
  EXPECT_TRUE(main.Children.empty());
}

TEST_F(UmlAppProjectDataTest, EachKindGetsItsDefaultName) {
  struct {
    const char* type;
    const char* named;
  } kinds[] = {
      {"CUmlAssociationDictionary", "Association Dictionary"}, {"CUmlClassDictionary", "Class Dictionary"},
      {"CUmlAttTypeList", "Type List"},  {"CUmlUseCaseDgm", "Use Case"},
      {"CUmlClassDgm", "Class"},         {"CUmlActivityDgm", "Activity"},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.type);
    // An empty name asks for the default. The fixture's own documents have other names, so no
    // number is added, and the name proposed by the first call is accepted unchanged by the
    // second.
    AnsiString name;
    ASSERT_TRUE(app.TestMakingProjectDataName(CPrjDataTypeID("P", kind.type), name));
    EXPECT_EQ(kind.named, Bytes(name));
    ASSERT_TRUE(app.AddProjectData(CPrjDataTypeID("P", kind.type), name, false));
    // Checks that an object of the right class was made, beyond its being stored under the right
    // kind.
    EXPECT_EQ(kind.type, Bytes(app.ProjectData(CPrjDataID("P", kind.named, kind.type))->GetClassName()));
  }
}

TEST_F(UmlAppProjectDataTest, AddingFailsWithoutTheProjectAndShowsTheWindowWhenAsked) {
  AnsiString name = "N";
  EXPECT_FALSE(app.AddProjectData(CPrjDataTypeID("Q", kClassDgm), name, true));
  EXPECT_TRUE(main.Children.empty());
  EXPECT_TRUE(Notifications().empty());

  // Set again because the argument can be changed by a call, and the second attempt should not
  // depend on what the failed one left.
  name = "N";
  ASSERT_TRUE(app.AddProjectData(CPrjDataTypeID("P", kClassDgm), name, true));
  ASSERT_NE(nullptr, Window(ClassDiagram("N")));
  EXPECT_TRUE(ScreenIDs(*Window(ClassDiagram("N"))->GetScreen()).empty());
}

// Position 1 puts the new diagram between "A" and "B". What is stored is a copy at another
// address. The object "n1" gets no notification of its own: a document that is added is announced
// as a whole.
TEST_F(UmlAppProjectDataTest, UpdatingWithANewNameInsertsACopyAtThePosition) {
  CDiagramBuilder<TUML::CUmlClassDgm> added("New");
  added.Add(*ClassShape("n1", "K"));
  ASSERT_TRUE(app.UpdateProjectData(ClassDiagram("New"), &added.diagram, 1, false));
  EXPECT_EQ((std::vector<std::string>{"A", "New", "B"}), Names());
  EXPECT_EQ((std::vector<std::string>{"BeginUpdate", "OnAddProjectData P/CUmlClassDgm/New", "EndUpdate"}),
            recorder.Lines);
  TUML::CUmlObject* stored = app.ProjectData(ClassDiagram("New"));
  EXPECT_NE(&added.diagram, stored);
  EXPECT_EQ(std::vector<std::string>{"n1"}, ObjectNames(Diagram(ClassDiagram("New"))));
}

TEST_F(UmlAppProjectDataTest, ReplacingTellsTheRemovalsTheAdditionsThenTheUpdateInOneBracket) {
  CDocumentWindowDouble& window = OpenWindow(A);
  CDiagramBuilder<TUML::CUmlClassDgm> replacement("A");
  replacement.Add(*ClassShape("r1", "K")).Add(*ClassShape("r2", "K", 12000));
  // The position counts for new documents alone. This one replaces "A" and stays first in spite of
  // the 99.
  ASSERT_TRUE(app.UpdateProjectData(A, &replacement.diagram, 99, false));

  ASSERT_FALSE(recorder.Lines.empty());
  // The begin and end lines must enclose all the others, so a listener can hold back its redrawing
  // until the whole replacement is done.
  EXPECT_EQ("BeginUpdate", recorder.Lines.front());
  EXPECT_EQ("EndUpdate", recorder.Lines.back());
  EXPECT_EQ((std::vector<std::string>{"OnDeleteDgmData P/CUmlClassDgm/A a1", "OnDeleteDgmData P/CUmlClassDgm/A a2",
                                      "OnAddDgmData P/CUmlClassDgm/A r1", "OnAddDgmData P/CUmlClassDgm/A r2",
                                      "OnUpdateProjectData P/CUmlClassDgm/A"}),
            Notifications());
  // In its old place, as a copy, and on the open window's screen.
  EXPECT_EQ((std::vector<std::string>{"A", "B"}), Names());
  EXPECT_NE(&replacement.diagram, app.ProjectData(A));
  EXPECT_EQ((std::vector<std::string>{"r1", "r2"}), ObjectNames(Diagram(A)));
  EXPECT_EQ((std::vector<std::string>{"r1", "r2"}), ScreenIDs(*window.GetScreen()));
  // Opening and replacing together leave exactly two loads on the window, the first with the flag
  // set and the second without.
  EXPECT_EQ((std::vector<bool>{true, false}), window.Loads);
}

TEST_F(UmlAppProjectDataTest, ReplacingAnnouncesWhatTheOpenScreenHoldsNotWhatTheDocumentLastStored) {
  CDocumentWindowDouble& window = OpenWindow(A);
  TZelUmlScreen* screen = window.GetScreen();
  // Takes "a2" off the screen and puts "a3" in front, while the document still holds "a1" and
  // "a2". The release hands the shape over to the screen.
  screen->RemoveDrawObject(1);
  screen->AddDrawObject(ClassShape("a3", "M", 24000).release(), 0);
  ASSERT_EQ((std::vector<std::string>{"a3", "a1"}), ScreenIDs(*screen));
  CDiagramBuilder<TUML::CUmlClassDgm> replacement("A");
  replacement.Add(*ClassShape("r1", "K"));

  ASSERT_TRUE(app.UpdateProjectData(A, &replacement.diagram, 0, false));
  // The deletions follow the screen: "a3" and then "a1", and no word of "a2", which listeners
  // could no longer match with anything shown. Going by the document would have missed "a3".
  EXPECT_EQ((std::vector<std::string>{"OnDeleteDgmData P/CUmlClassDgm/A a3", "OnDeleteDgmData P/CUmlClassDgm/A a1",
                                      "OnAddDgmData P/CUmlClassDgm/A r1", "OnUpdateProjectData P/CUmlClassDgm/A"}),
            Notifications());
  EXPECT_EQ(std::vector<std::string>{"r1"}, ObjectNames(Diagram(A)));
  EXPECT_EQ(std::vector<std::string>{"r1"}, ScreenIDs(*window.GetScreen()));
}

TEST_F(UmlAppProjectDataTest, ReplacingRefusesAnOpenScreenThatCouldNotBeStored) {
  CDiagramBuilder<TUML::CUmlClassDgm> replacement("A");
  replacement.Add(*ClassShape("r1", "K"));
  // One ID twice on the screen: storing it would throw, and so does the
  // replacement, before anything is announced.
  CDocumentWindowDouble& window = OpenWindow(A);
  window.GetScreen()->AddDrawObject(ClassShape("a1", "M", 24000).release(), 0);
  // The exception comes early enough that the document still has both its objects and no listener
  // has heard of a change.
  EXPECT_THROW(app.UpdateProjectData(A, &replacement.diagram, 0, false), std::runtime_error);
  EXPECT_EQ((std::vector<std::string>{"a1", "a2"}), ObjectNames(Diagram(A)));
  EXPECT_TRUE(Notifications().empty());

  // A screen that refused its diagram (an object of no kind) shows none of
  // it: the replacement takes the document alone, and the window shows the
  // new one.
  CDiagramBuilder<TUML::CUmlClassDgm> broken("Broken");
  broken.Add(*ClassShape("b1", "K"));
  // A plain data object in a class diagram is what the screen cannot turn into a shape. It spoils
  // the whole load, so "b1" is not shown either.
  TUML::CUmlData unknown;
  unknown.SetName("X");
  broken.diagram.GetUmlObjList().Add(unknown);
  const CPrjDataID id = ClassDiagram("Broken");
  ASSERT_TRUE(app.UpdateProjectData(id, &broken.diagram, 2, false));
  {
    // Lives just for this opening, so the single request counted is the one caused by the diagram
    // that could not be shown.
    cmdtest::CFileUser user("");
    app.ShowChildWindow(id);
    EXPECT_EQ(1u, user.Requests.size());
  }
  ASSERT_NE(nullptr, Window(id));
  // The window opens all the same, but with an empty screen. If that emptiness were stored on
  // replacement, it would pass for the content of the document.
  EXPECT_EQ(0, Window(id)->GetScreen()->GetDrawObjectCount());
  CDiagramBuilder<TUML::CUmlClassDgm> fixed("Broken");
  fixed.Add(*ClassShape("f1", "K"));
  EXPECT_TRUE(app.UpdateProjectData(id, &fixed.diagram, 0, false));
  EXPECT_EQ((std::vector<std::string>{"f1"}), ObjectNames(Diagram(id)));
  EXPECT_EQ((std::vector<std::string>{"f1"}), ScreenIDs(*Window(id)->GetScreen()));
}

// The application recognises its own object by the address. There is nothing to copy or replace,
// the position is ignored and no one is notified. The last argument alone decides whether a window
// appears.
TEST_F(UmlAppProjectDataTest, TheStoredDocumentItselfOnlyShowsItsWindow) {
  TUML::CUmlObject* stored = app.ProjectData(A);
  ASSERT_TRUE(app.UpdateProjectData(A, stored, 1, false));
  EXPECT_EQ(stored, app.ProjectData(A));
  EXPECT_EQ((std::vector<std::string>{"a1", "a2"}), ObjectNames(Diagram(A)));
  EXPECT_TRUE(Notifications().empty());
  EXPECT_TRUE(main.Children.empty());

  ASSERT_TRUE(app.UpdateProjectData(A, stored, 1, true));
  ASSERT_NE(nullptr, Window(A));
  EXPECT_EQ((std::vector<std::string>{"a1", "a2"}), ScreenIDs(*Window(A)->GetScreen()));
  EXPECT_TRUE(Notifications().empty());
}

// A replacement must carry the name it is stored under. Both a name in use and a free one are
// refused, so this call cannot be used to rename; ChangeProjectDataName does that. The null
// document is also logged.
TEST_F(UmlAppProjectDataTest, ReplacingUnderAnotherNameOrWithNothingIsRefused) {
  CDiagramBuilder<TUML::CUmlClassDgm> taken("B");
  CDiagramBuilder<TUML::CUmlClassDgm> free("Z");
  modeltest::LogToTempFile log;
  EXPECT_FALSE(app.UpdateProjectData(A, &taken.diagram, 0, false));
  EXPECT_FALSE(app.UpdateProjectData(A, &free.diagram, 0, false));
  EXPECT_FALSE(app.UpdateProjectData(A, nullptr, 0, false));
  EXPECT_NE(std::string::npos, log.Text().find("CUmlApp::UpdateProjectData: pData==NULL\n"));
  EXPECT_FALSE(app.UpdateProjectData(ClassDiagram("A", "Q"), &free.diagram, 0, false));
  EXPECT_EQ((std::vector<std::string>{"A", "B"}), Names());
  EXPECT_EQ((std::vector<std::string>{"a1", "a2"}), ObjectNames(Diagram(A)));
  EXPECT_TRUE(Notifications().empty());
}

TEST_F(UmlAppProjectDataTest, RenamingClosesTheWindowAndAnnouncesTheDocumentAnew) {
  CDocumentWindowDouble& window = OpenWindow(A);
  // Content placed on the screen only reaches the document as it closes.
  window.GetScreen()->AddDrawObject(ClassShape("a3", "M", 24000).release(), 2);

  // The present name counts as success and leaves the window open, with no notification.
  ASSERT_TRUE(app.ChangeProjectDataName(A, "A"));
  EXPECT_TRUE(app.IsChildWindowOpen(A));
  EXPECT_TRUE(Notifications().empty());

  ASSERT_TRUE(app.ChangeProjectDataName(A, "Z"));
  EXPECT_TRUE(main.Children.empty());
  EXPECT_EQ((std::vector<std::string>{"Z", "B"}), Names());
  // "a3" was on the screen alone and is in the renamed document, so closing the window must store
  // the screen before the name changes. The document keeps its place, and its objects are not
  // announced one by one.
  EXPECT_EQ((std::vector<std::string>{"a1", "a2", "a3"}), ObjectNames(Diagram(ClassDiagram("Z"))));
  EXPECT_EQ((std::vector<std::string>{"OnDeleteProjectData P/CUmlClassDgm/A", "OnAddProjectData P/CUmlClassDgm/Z"}),
            Notifications());
}

TEST_F(UmlAppProjectDataTest, RenamingStopsAtATakenNameAndAtAWindowThatStaysOpen) {
  CDocumentWindowDouble& window = OpenWindow(A);
  // The name is checked before the window is touched, so a rename that cannot succeed does not
  // close it.
  EXPECT_FALSE(app.ChangeProjectDataName(A, "B"));
  EXPECT_EQ(&window, Window(A));

  // The user cancelled the window's save: nothing is renamed.
  window.RefuseClose = true;
  EXPECT_FALSE(app.ChangeProjectDataName(A, "Z"));
  EXPECT_EQ(&window, Window(A));
  EXPECT_EQ((std::vector<std::string>{"A", "B"}), Names());
  EXPECT_TRUE(Notifications().empty());
  // Lets the window close again, as the fixture closes all windows when the test ends.
  window.RefuseClose = false;
}

// The objects are announced one by one before their document, so a listener can still place them
// in "A" when it hears of them. A rename leaves out these lines.
TEST_F(UmlAppProjectDataTest, DeletingClosesTheWindowAndTellsTheItemsThenTheDocument) {
  OpenWindow(A);
  ASSERT_TRUE(app.DeleteProjectData(A));
  EXPECT_TRUE(main.Children.empty());
  EXPECT_EQ(std::vector<std::string>{"B"}, Names());
  EXPECT_EQ((std::vector<std::string>{"OnDeleteDgmData P/CUmlClassDgm/A a1", "OnDeleteDgmData P/CUmlClassDgm/A a2",
                                      "OnDeleteProjectData P/CUmlClassDgm/A"}),
            Notifications());
}

TEST_F(UmlAppProjectDataTest, DeletingAMissingNameClosesNothingAndAWindowThatStaysOpenKeepsTheDocument) {
  CDocumentWindowDouble& window = OpenWindow(A);
  // Deleting a name that is not there succeeds, because the wanted state already holds, while a
  // missing project gives false. Neither affects the open window of "A".
  EXPECT_TRUE(app.DeleteProjectData(ClassDiagram("X")));
  EXPECT_FALSE(app.DeleteProjectData(ClassDiagram("A", "Q")));
  EXPECT_EQ(&window, Window(A));

  // A window that will not close stops the deletion before anything is removed or announced. The
  // flag is taken back at the end for the fixture's clean-up.
  window.RefuseClose = true;
  EXPECT_FALSE(app.DeleteProjectData(A));
  EXPECT_EQ(&window, Window(A));
  EXPECT_EQ((std::vector<std::string>{"A", "B"}), Names());
  EXPECT_EQ((std::vector<std::string>{"a1", "a2"}), ObjectNames(Diagram(A)));
  EXPECT_TRUE(Notifications().empty());
  window.RefuseClose = false;
}

TEST_F(UmlAppProjectDataTest, DiagramSettingsReachTheOpenScreenWithoutNoticeOrModifiedMark) {
  TZelUmlScreen& screen = *OpenWindow(A).GetScreen();
  TUML::CUmlDgmBase& diagram = Diagram(A);
  // Cleared at the start, so the check at the end covers all the settings in between.
  diagram.SetModified(false);

  // The present size still sets the screen's.
  screen.SetVirtualRect(TRect(0, 0, 10, 10));
  ASSERT_TRUE(app.SetDiagramSize(A, diagram.GetDiagramWidth(), diagram.GetDiagramHeight()));
  EXPECT_EQ(TRect(0, 0, diagram.GetDiagramWidth(), diagram.GetDiagramHeight()), screen.GetVirtualRect());
  ASSERT_TRUE(app.SetDiagramSize(A, 3000, 2000));
  EXPECT_EQ(3000, diagram.GetDiagramWidth());
  EXPECT_EQ(2000, diagram.GetDiagramHeight());
  EXPECT_EQ(TRect(0, 0, 3000, 2000), screen.GetVirtualRect());

  ASSERT_TRUE(app.SetDiagramPackageName(A, "geo"));
  EXPECT_EQ("geo", Bytes(diagram.GetPackageName()));
  EXPECT_EQ("geo", Bytes(screen.GetPackageName()));
  // Adding to the present value makes sure that it is a change, whatever the default is.
  ASSERT_TRUE(app.SetDiagramDPI(A, diagram.GetDPI() + 24));
  EXPECT_EQ(diagram.GetDPI(), screen.GetDPI());

  // An equal package name or DPI is left alone, on the screen too.
  screen.SetPackageName("other");
  screen.SetDPI(1);
  ASSERT_TRUE(app.SetDiagramPackageName(A, "geo"));
  ASSERT_TRUE(app.SetDiagramDPI(A, diagram.GetDPI()));
  EXPECT_EQ("other", Bytes(screen.GetPackageName()));
  EXPECT_EQ(1, screen.GetDPI());

  EXPECT_FALSE(diagram.IsModified());
  EXPECT_TRUE(Notifications().empty());
}

TEST_F(UmlAppProjectDataTest, DiagramSettingsNeedADiagram) {
  // Three ways of having no diagram: a document of another kind, a missing name and a missing
  // project. All three settings answer false for each of them.
  for (const CPrjDataID& id : {CPrjDataID("P", "TL", "CUmlAttTypeList"), ClassDiagram("X"), ClassDiagram("A", "Q")}) {
    SCOPED_TRACE(Key(id));
    EXPECT_FALSE(app.SetDiagramSize(id, 100, 100));
    EXPECT_FALSE(app.SetDiagramPackageName(id, "geo"));
    EXPECT_FALSE(app.SetDiagramDPI(id, 50));
  }
  // Without a window the document alone changes.
  ASSERT_TRUE(app.SetDiagramPackageName(B, "geo"));
  EXPECT_EQ("geo", Bytes(Diagram(B).GetPackageName()));
  EXPECT_TRUE(main.Children.empty());
}

TEST_F(UmlAppProjectDataTest, ModifiedFlagAndFileName) {
  const CPrjDataID types("P", "TL", "CUmlAttTypeList");
  // The flag can be set on any kind of document, here a type list, and changing it is not
  // announced.
  ASSERT_TRUE(app.SetProjectDataModified(types, false));
  EXPECT_FALSE(app.ProjectData(types)->IsModified());
  ASSERT_TRUE(app.SetProjectDataModified(types, true));
  EXPECT_TRUE(app.ProjectData(types)->IsModified());
  EXPECT_TRUE(Notifications().empty());

  // Cleared so that the mark can be traced to the file name. Setting that counts as a change: it
  // marks the document and is announced, unlike the flag itself and the diagram settings.
  Diagram(A).SetModified(false);
  ASSERT_TRUE(app.SetProjectDataFileName(A, "/work/a.kwd"));
  EXPECT_EQ("/work/a.kwd", Bytes(Diagram(A).GetFileName()));
  EXPECT_TRUE(Diagram(A).IsModified());
  EXPECT_EQ(std::vector<std::string>{"OnUpdateProjectData P/CUmlClassDgm/A"}, Notifications());

  recorder.Lines.clear();
  // With no such document both calls answer false and nothing is announced.
  EXPECT_FALSE(app.SetProjectDataModified(ClassDiagram("X"), true));
  EXPECT_FALSE(app.SetProjectDataFileName(ClassDiagram("X"), "/work/x.kwd"));
  EXPECT_TRUE(Notifications().empty());
}

// A property list of a schema with the given definitions and data.
TZelPropertyDataList PropertyList(const std::string& schema, const std::string& data) {
  TZelPropertyDataList list;
  // The data comes first here and the schema second, the reverse of this helper's own parameters.
  // A failure is reported, but the list is still returned and the test goes on with it.
  EXPECT_TRUE(list.RestoreInstance(dgmtest::Element("<GeneralPropertyData>" + data + "</GeneralPropertyData>"),
                                   dgmtest::Element("<GeneralPropertySchema>" + schema + "</GeneralPropertySchema>")));
  return list;
}

// Two properties are marked with ext_ObjID, and their order matters: "ObjectID" is the first and
// "Other" the second. "Kind" has no mark and serves to tell whether the editor has been filled.
const char kMarkedSchema[] =
    "<gpsDataType Name=\"Kind\" Type=\"string\"/>"
    "<gpsDataType Name=\"ObjectID\" Type=\"string\" ext_ObjID=\"true\"/>"
    "<gpsDataType Name=\"Other\" Type=\"string\" ext_ObjID=\"true\"/>";

// The name and data are put into the XML as they are, without escaping, so they must not contain
// characters that have a meaning there.
std::string Property(const char* name, const char* data) {
  return std::string("<gpdProperty Name=\"") + name + "\"><dpdData Data=\"" + data + "\"/></gpdProperty>";
}

class UmlAppPropertyEditorTest : public UmlAppProjectDataTest {
 protected:
  UmlAppPropertyEditorTest() : editor(nullptr) { main.Editor = &editor; }
  // The editor is destroyed before the base fixture closes the windows, so the main window must
  // lose its pointer to it here.
  ~UmlAppPropertyEditorTest() override { main.Editor = nullptr; }
  // The lists in these tests start with "Kind", so finding that name in row 1 means that the
  // editor shows one of them.
  bool Bound() { return Bytes(editor.PropertyName(1)) == "Kind"; }

  TZelPropertyEdit editor;
};

// The mark in the schema decides which property names the object, and without a value for it the
// editor is not bound. The target goes along with the binding: after a refused list even "::K",
// which the dictionary does hold, is no longer found.
TEST_F(UmlAppPropertyEditorTest, TheFirstMarkedPropertyNamesTheObject) {
  const CPrjDataID dictionary("P", "CD", "CUmlClassDictionary");
  app.SetPropertyEditorData(dictionary, PropertyList(kMarkedSchema, Property("Kind", "c") + Property("ObjectID", "::K")));
  EXPECT_TRUE(Bound());
  EXPECT_TRUE(app.ExistsObjectName("::K"));
  EXPECT_FALSE(app.ExistsObjectName("::L"));

  // The first marked property is missing: the second does not stand in.
  app.SetPropertyEditorData(dictionary, PropertyList(kMarkedSchema, Property("Kind", "c") + Property("Other", "::K")));
  EXPECT_FALSE(Bound());
  EXPECT_FALSE(app.ExistsObjectName("::K"));

  // A schema that marks nothing unbinds the editor as well.
  app.SetPropertyEditorData(dictionary, PropertyList(kMarkedSchema, Property("Kind", "c") + Property("ObjectID", "::K")));
  ASSERT_TRUE(Bound());
  app.SetPropertyEditorData(dictionary, PropertyList("<gpsDataType Name=\"Kind\" Type=\"string\"/>"
                                                     "<gpsDataType Name=\"ObjectID\" Type=\"string\"/>",
                                                     Property("Kind", "c") + Property("ObjectID", "::K")));
  EXPECT_FALSE(Bound());
  EXPECT_FALSE(app.ExistsObjectName("::K"));
}

TEST_F(UmlAppPropertyEditorTest, UnsettingForgetsTheTargetOnce) {
  // "B" is empty, so there is no object "b1", and the editor is bound all the same: the name is
  // not checked against the diagram.
  app.SetPropertyEditorData(B, PropertyList(kMarkedSchema, Property("Kind", "c") + Property("ObjectID", "b1")));
  ASSERT_TRUE(Bound());
  app.UnsetPropertyEditorData();
  EXPECT_FALSE(Bound());
  // With no target the editor is left as it is.
  editor.SetPropertyDataList(PropertyList(kMarkedSchema, Property("Kind", "c")));
  app.UnsetPropertyEditorData();
  EXPECT_TRUE(Bound());
}

TEST_F(UmlAppPropertyEditorTest, ExistsObjectNameAsksTheTargetsDictionaryOrStoredScreen) {
  // The object "x" exists nowhere. The questions below are put to the document that is the target,
  // and the object named in the list plays no part in the answer.
  const std::string list = Property("Kind", "c") + Property("ObjectID", "x");
  // A diagram: what its open screen holds counts, stored first.
  CDocumentWindowDouble& window = OpenWindow(A);
  window.GetScreen()->AddDrawObject(ClassShape("a3", "M", 24000).release(), 2);
  app.SetPropertyEditorData(A, PropertyList(kMarkedSchema, list));
  // "a3" has just been put on the screen and was not in the document. By the end of these calls
  // the document holds it too. "K" is the class that "a1" shows and not an ID, so it is not found.
  EXPECT_TRUE(app.ExistsObjectName("a3"));
  EXPECT_TRUE(app.ExistsObjectName("a1"));
  EXPECT_FALSE(app.ExistsObjectName("K"));
  EXPECT_EQ((std::vector<std::string>{"a1", "a2", "a3"}), ObjectNames(Diagram(A)));

  // "a1" belongs to "A" and does not count for "B". An empty or missing dictionary answers false,
  // and so does the type list, even when asked for its own name.
  struct {
    CPrjDataID target;
    const char* name;
    bool exists;
  } cases[] = {
      {B, "a1", false},
      {CPrjDataID("P", "CD", "CUmlClassDictionary"), "::K", true},
      {CPrjDataID("P", "AD", "CUmlAssociationDictionary"), "::K", false},
      {CPrjDataID("P", "XD", "CUmlClassDictionary"), "::K", false},
      // Neither a dictionary nor a diagram.
      {CPrjDataID("P", "TL", "CUmlAttTypeList"), "TL", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Key(c.target));
    app.SetPropertyEditorData(c.target, PropertyList(kMarkedSchema, list));
    EXPECT_EQ(c.exists, app.ExistsObjectName(c.name));
  }
  // Without a target there is nothing to ask, so the answer is false even for an object that "A"
  // still holds.
  app.UnsetPropertyEditorData();
  EXPECT_FALSE(app.ExistsObjectName("a1"));
}

}  // namespace
}  // namespace apptest
