// Update brackets, the active document window, documents by identity, the
// diagram view settings and the tab bar settings.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "AppWindowsTestSupport.h"
#include "Forms.h"
#include "RecordingUpdater.h"
#include "model/UmlDgmBase.h"

using namespace apptest;
using TUML::CPrjDataID;

namespace {

// Project "P": class diagram "Class" (start S1, end E1 whose container
// "Gone" is not in the diagram) and type list "Types".
TUML::CUmlProject ProjectWithOrphan() {
  // The container name is written straight into the figure, so the stored E1 refers to something
  // no object answers to. AnObjectWhoseContainerIsGoneGetsNoRelation depends on that dangling
  // reference.
  auto orphan = Figure<TUML::CDrawEnd>("E1", 4000);
  orphan->hierarchyParentID_ = "Gone";
  CDiagramBuilder<TUML::CUmlClassDgm> diagram("Class");
  diagram.Add(*Figure<TUML::CDrawStart>("S1")).Add(*orphan);
  TUML::CUmlAttTypeList types;
  types.SetName("Types");
  return MakeProject("P", {&diagram.diagram, &types});
}

// A document window double shown without loading anything.
CDocumentWindowDouble* ShowWindow(CAppWithWindows& w, const CPrjDataID& id) {
  // The window is built directly instead of through ShowChildWindow, so callers need no open
  // project behind the identity. The tests of the brackets and of the active window open none.
  auto* window = new CDocumentWindowDouble(nullptr, id, w.main);
  window->Show();
  return window;
}

// Turns the outcome into text so that one comparison covers both the throw and its message. A call
// that returns normally yields "no exception", which then shows up as a readable mismatch.
// Exceptions not derived from std::exception pass through.
std::string ErrorText(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no exception";
}

class AppUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override { w.Open(ProjectWithOrphan()); }

  // Declared before w, so it is constructed first and destroyed last and is in place for the whole
  // life of w.
  logtest::LogToTempFile log;
  CAppWithWindows w;
};

}  // namespace

TEST(AppUpdateBrackets, ReachEveryDocumentWindowInOrderThenEveryUpdater) {
  CAppWithWindows w;
  CRecordingUpdater updater;
  w.app.AddScreenUpdater(&updater);
  // With no window open the updaters still hear the bracket.
  g_Application->BeginUpdate();
  // The updater was registered through w.app but is reached here through g_Application, so the
  // expected lines also show that both lead to the same registrations.
  g_Application->EndUpdate();
  EXPECT_EQ((std::vector<std::string>{"BeginUpdate", "EndUpdate"}), updater.Lines);

  updater.Lines.clear();
  TForm plain(nullptr);
  // The windows and the updater write into one vector. Separate journals would show the order
  // within each of them, but not that the windows come before the updater.
  ShowWindow(w, ClassDiagram("A"))->Journal = &updater.Lines;
  // The plain form sits between two document windows and must leave no line in the journal.
  w.main.AddChild(&plain);
  ShowWindow(w, CPrjDataID("P", "Types", "CUmlAttTypeList"))->Journal = &updater.Lines;
  ShowWindow(w, ClassDiagram("B"))->Journal = &updater.Lines;
  w.app.BeginUpdate();
  w.app.EndUpdate();
  EXPECT_EQ((std::vector<std::string>{"BeginUpdate A", "BeginUpdate Types", "BeginUpdate B", "BeginUpdate",
                                      "EndUpdate A", "EndUpdate Types", "EndUpdate B", "EndUpdate"}),
            updater.Lines);
  EXPECT_NE(nullptr, w.app.GetUpdaters());
  // The form lives on the stack and is destroyed before w, so it has to leave the main window's
  // list first.
  w.main.RemoveChild(&plain);
  // The updater is declared after w and therefore destroyed before it; unregistering keeps w.app
  // from holding a pointer to a dead object.
  w.app.RemoveScreenUpdater(&updater);
}

TEST(AppActiveWindow, TheActiveDocumentWindowsIdentity) {
  CAppWithWindows w;
  EXPECT_EQ("id==NULL", ErrorText([&] { w.app.GetActiveMDIChildPrjDataID(nullptr); }));
  // No window has this identity, so finding it unchanged in id shows that an unsuccessful call
  // wrote nothing.
  const CPrjDataID kept("K", "Kept", "CUmlClassDgm");
  CPrjDataID id = kept;
  EXPECT_FALSE(w.app.GetActiveMDIChildPrjDataID(&id));
  EXPECT_EQ(kept, id);

  ShowWindow(w, CPrjDataID("P", "Types", "CUmlAttTypeList"));
  EXPECT_TRUE(w.app.GetActiveMDIChildPrjDataID(&id));
  EXPECT_EQ(CPrjDataID("P", "Types", "CUmlAttTypeList"), id);

  TForm plain(nullptr);
  w.main.AddChild(&plain);
  id = kept;
  // The Types window is still listed, but the plain form was added after it. The call answers
  // false instead of falling back to the nearest document window.
  EXPECT_FALSE(w.app.GetActiveMDIChildPrjDataID(&id));
  EXPECT_EQ(kept, id);
  w.main.RemoveChild(&plain);
}

TEST_F(AppUpdateTest, DocumentsByIdentity) {
  TUML::CUmlProject* project = w.app.Project("P");
  ASSERT_NE(nullptr, project);
  TUML::CUmlObject* diagram = project->GetContainer("CUmlClassDgm")->Find("Class");
  TUML::CUmlObject* types = project->GetContainer("CUmlAttTypeList")->Find("Types");
  // GetUmlDgm answers only for diagrams, GetProjectData for a document of either kind. The type
  // list therefore has a document but isDiagram false: the first lookup fails and logs while the
  // second succeeds.
  struct TCase {
    CPrjDataID id;
    TUML::CUmlObject* document;
    bool isDiagram;
    std::vector<std::string> logLines;
  };
  const std::vector<TCase> cases = {
      {ClassDiagram(), diagram, true, {}},
      {CPrjDataID("P", "Types", "CUmlAttTypeList"),
       types,
       false,
       {"GetUmlDgm: ダイアグラムの取得失敗(PrjName=P, DgmType=CUmlAttTypeList, DgmName=Types)", "GetUmlDgm: 0 : Types"}},
      {ClassDiagram("Gone"),
       nullptr,
       false,
       {"GetUmlDgm: ダイアグラムの取得失敗(PrjName=P, DgmType=CUmlClassDgm, DgmName=Gone)", "GetUmlDgm: 0 : Class",
        "GetProjectData: プロジェクトデータの取得失敗(PrjName=P, DgmType=CUmlClassDgm, DgmName=Gone)"}},
      {CPrjDataID("P", "Class", "CUmlNothing"),
       nullptr,
       false,
       {"GetUmlDgm: コンテナの取得失敗(PrjName=P, DgmType=CUmlNothing)",
        "GetProjectData: コンテナの取得失敗(PrjName=P, DgmType=CUmlNothing)"}},
      {ClassDiagram("Class", "Z"), nullptr, false, {"GetUmlDgm: プロジェクトの取得失敗(PrjName=Z)"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(Key(c.id));
    // A fresh log for each case keeps a message from an earlier case from satisfying this one.
    logtest::LogToTempFile caseLog;
    EXPECT_EQ(c.isDiagram ? c.document : nullptr, w.app.GetUmlDgm(c.id));
    EXPECT_EQ(c.document, w.app.GetProjectData(c.id));
    // Each line is searched for on its own as part of the text, so neither order nor additional
    // lines matter. An empty list checks nothing in the log.
    for (const std::string& line : c.logLines)
      EXPECT_NE(std::string::npos, caseLog.Text().find("CUmlApp::" + line)) << line;
  }
}

TEST_F(AppUpdateTest, ZoomGoesToTheScreenOfTheOpenedWindowAndToTheDiagram) {
  TUML::CUmlDgmBase& diagram = w.Diagram(ClassDiagram());
  // Cleared first so that the check below can tell whether setting the zoom marks the diagram as
  // modified.
  diagram.SetModified(false);
  // No window is open at this point; the call has to open one itself to reach a screen.
  w.app.SetDiagramZoom(ClassDiagram(), 150);
  ASSERT_NE(nullptr, w.Window(ClassDiagram()));
  EXPECT_EQ(150, w.Window(ClassDiagram())->GetScreen()->GetZoom());
  EXPECT_EQ(150, diagram.GetZoom());
  EXPECT_FALSE(diagram.IsModified());

  // The view refuses the zoom before the diagram takes it.
  EXPECT_THROW(w.app.SetDiagramZoom(ClassDiagram(), 0), std::invalid_argument);
  EXPECT_EQ(150, diagram.GetZoom());
}

TEST_F(AppUpdateTest, ZoomThrowsOnlyWhenNoWindowCanBeOpened) {
  // Without a creator no window can be opened. The call then throws before the diagram is touched,
  // which is why its zoom is still 100.
  w.main.OnCreateDgm = nullptr;
  EXPECT_EQ("ＵＭＬスクリーンの取得に失敗しました", ErrorText([&] { w.app.SetDiagramZoom(ClassDiagram(), 150); }));
  EXPECT_EQ(100, w.Diagram(ClassDiagram()).GetZoom());
}

TEST_F(AppUpdateTest, TheOtherViewSettingsGoToTheDiagramOnly) {
  TUML::CUmlDgmBase& diagram = w.Diagram(ClassDiagram());
  diagram.SetModified(false);
  w.app.SetDiagramCnctLineKind(ClassDiagram(), 2);
  w.app.SetDiagramGridSize(ClassDiagram(), 24);
  w.app.SetDiagramGridFitFlag(ClassDiagram(), false);
  EXPECT_EQ(2, diagram.GetCnctLineKind());
  EXPECT_EQ(24, diagram.GetGridSize());
  EXPECT_FALSE(diagram.GetGridFitFlag());
  EXPECT_FALSE(diagram.IsModified());
  // Unlike the zoom, these three settings open no window.
  EXPECT_TRUE(w.main.Children.empty());

  const std::string missing = "ダイアグラムデータの取得に失敗しました";
  EXPECT_EQ(missing, ErrorText([&] { w.app.SetDiagramCnctLineKind(ClassDiagram("Gone"), 1); }));
  EXPECT_EQ(missing, ErrorText([&] { w.app.SetDiagramGridSize(ClassDiagram("Gone"), 1); }));
  EXPECT_EQ(missing, ErrorText([&] { w.app.SetDiagramGridFitFlag(ClassDiagram("Gone"), true); }));

  // The bitmap path behaves differently from the settings above: it marks the diagram as modified,
  // and for a missing diagram it answers false instead of throwing.
  EXPECT_TRUE(w.app.SetDiagramBmpFilePath(ClassDiagram(), "/tmp/図.bmp"));
  EXPECT_EQ("/tmp/図.bmp", Bytes(diagram.GetExportBmpFilePath()));
  EXPECT_TRUE(diagram.IsModified());
  EXPECT_FALSE(w.app.SetDiagramBmpFilePath(ClassDiagram("Gone"), "x.bmp"));
}

TEST_F(AppUpdateTest, AnObjectWhoseContainerIsGoneGetsNoRelation) {
  // Opening the window loads the diagram. The unresolved container is logged, but loading goes on
  // and a screen is still returned.
  TZelUmlScreen* screen = w.app.UMLScreen(ClassDiagram());
  ASSERT_NE(nullptr, screen);
  EXPECT_NE(std::string::npos,
            log.Text().find("CUmlApp::AddRerationshipToMediator: 主となるオブジェクトが見つからなかった(ObjID=Gone)"));
  TUML::CDrawMediator::ColleagueList sources;
  screen->Mediator->RelationList(nullptr, nullptr, &sources, nullptr);
  EXPECT_TRUE(sources.empty());
}

TEST_F(AppUpdateTest, LoadDataChildWindowReloadsTheOpenWindow) {
  // With no window open the call logs and refuses; it does not open one.
  EXPECT_FALSE(w.app.LoadDataChildWindow(ClassDiagram()));
  EXPECT_NE(std::string::npos, log.Text().find("CUmlApp::LoadDataChildWindow: ウィンドウの検索に失敗(PrjName=P , "
                                               "DgmName=Class , DgmType=CUmlClassDgm)"));
  ASSERT_TRUE(w.app.ShowChildWindow(ClassDiagram()));
  EXPECT_TRUE(w.app.LoadDataChildWindow(ClassDiagram()));
  EXPECT_EQ((std::vector<bool>{true, false}), w.Window(ClassDiagram())->Loads);
}

TEST_F(AppUpdateTest, UniqueScreenNamesTakeTheFirstFreeNumber) {
  TZelUmlScreen* screen = w.app.UMLScreen(ClassDiagram());
  ASSERT_NE(nullptr, screen);
  EXPECT_EQ("Class 1", Bytes(w.app.MakeUniqueScreenObjectName(screen, "Class")));
  // Numbers 1 and 3 are now taken, so the expected answer is 2: a gap is filled before counting on
  // to 4.
  screen->FindDrawObject("S1")->SetID("Class 1");
  screen->FindDrawObject("E1")->SetID("Class 3");
  // The IDs were changed on the figures themselves, so the screen's index must be dropped before
  // names are looked up again.
  screen->ForgetIDIndex();
  EXPECT_EQ("Class 2", Bytes(w.app.MakeUniqueScreenObjectName(screen, "Class")));
}

TEST(AppTabBar, StyleChangesOnlyWhenItDiffersAndVisibilityMovesTheCheckMarkToo) {
  CAppWithWindows w;
  // Tabs is already the style in force, so the request must not reach the main window and the
  // change count stays 0.
  w.app.SetTMCStyle(Comctrls::tsTabs);
  EXPECT_EQ(0, w.main.TabStyleChanges);
  w.app.SetTMCStyle(Comctrls::tsFlatButtons);
  EXPECT_EQ(1, w.main.TabStyleChanges);
  EXPECT_EQ(Comctrls::tsFlatButtons, w.main.TabStyle);
  w.app.SetTMCVisible(false);
  EXPECT_FALSE(w.main.TabBarVisible);
  EXPECT_FALSE(w.main.TabBarActionChecked);
  w.app.SetTMCVisible(true);
  EXPECT_TRUE(w.main.TabBarVisible);
  EXPECT_TRUE(w.main.TabBarActionChecked);
}
