// The class view, class info and property editor updaters on the undo
// world's projects, with the main window double's real trees and a real
// property editor.
#include <gtest/gtest.h>

#include <QtCore/QPoint>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <functional>
#include <string>
#include <vector>

#include "DocumentWindowDouble.h"
#include "ModelTestSupport.h"
#include "app/core/ClassInfoUpdater.h"
#include "app/core/ClassViewUpdater.h"
#include "app/core/EditClassTreeViewData.h"
#include "app/core/PropertyEditorUpdater.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "app/core/UmlApp.h"
#include "comctrls/TTreeNodes.h"
#include "forms/TForm.h"
#include "model/PrjDataID.h"
#include "model/classes/UmlClassModel.h"
#include "ui/canvas/ZelUmlScreen.h"
#include "grids/TInplaceEdit.h"
#include "tests/support/MouseInput.h"
#include "ui/property/ZelGrid.h"
#include "ui/property/ZelPropertyEdit.h"
#include "undo/UndoWorld.h"

namespace twtest {
namespace {

using modeltest::Bytes;
using TUML::CPrjDataID;
using TUML::CPrjID;
using Texts = std::vector<std::string>;

const CPrjDataID kClassDgm("U", "クラス①", "CUmlClassDgm");
const CPrjDataID kUseCase("U", "受注①", "CUmlUseCaseDgm");

// A diagram window whose selected class is a model of its own.
class CWindowWithModel : public apptest::CDocumentWindowDouble {
 public:
  CWindowWithModel(const CPrjDataID& id, cmdtest::CMainWindowDouble& main, const TUML::CUmlClassModel& model)
      : apptest::CDocumentWindowDouble(nullptr, id, main), m_Model(model) {}
  // Answers with the stored model whatever is selected, so a test can offer the updater a class
  // that no dictionary holds.
  bool GetSelectedClassModel(TUML::CUmlClassModel& model) override {
    model = m_Model;
    return true;
  }

 private:
  TUML::CUmlClassModel m_Model;
};

// Hangs a property editor on the main window double and registers the three updaters with the
// application. Tests either call an updater directly or let a change in the application reach it.
// The world is declared first and so destroyed last, after the editor and the updaters; the
// destructor therefore has to unhook them while they still exist.
class ToolWindowUpdatersTest : public ::testing::Test {
 protected:
  ToolWindowUpdatersTest() {
    world.Main().Editor = &editor;
    // The list type is spelled out because the three pointers have different types, from which a
    // braced list could not deduce one.
    for (TUML::IScreenUpdater* updater : std::initializer_list<TUML::IScreenUpdater*>{&properties, &classInfo, &classView})
      world.App().AddScreenUpdater(updater);
  }
  ~ToolWindowUpdatersTest() override {
    for (TUML::IScreenUpdater* updater : std::initializer_list<TUML::IScreenUpdater*>{&properties, &classInfo, &classView})
      world.App().RemoveScreenUpdater(updater);
    // The editor goes before the world does, so the main window must not keep its address.
    world.Main().Editor = nullptr;
  }

  // The diagram's window made the active one, with the object selected.
  void Select(const CPrjDataID& diagram, const char* id) {
    TZelUmlScreen* screen = world.Screen(diagram);
    Forms::TForm* window = nullptr;
    // A failed ASSERT leaves only this helper: the calling test runs on, with the active window
    // and the selection as they were.
    ASSERT_TRUE(world.App().FindMDIChild(diagram, window));
    world.Main().Active = window;
    screen->SetSelected(id ? screen->FindDrawObject(id) : nullptr);
  }
  // The object the property editor shows; "none" while unbound.
  std::string Bound() {
    for (int row = 1; row < editor.m_pGrid->GetRowCount(); ++row)
      if (Bytes(editor.PropertyName(row)) == "ObjectID") return Bytes(editor.PropertyValue(row).ToString());
    return "none";
  }
  std::string ClassInfoShows() {
    // The tree's tag holds the address of the shown class's data as a number; zero means that no
    // class is shown.
    const auto* shown = reinterpret_cast<const TUML::CEditClassTreeViewData*>(world.Main().ClassInfo.GetTag());
    return shown ? Bytes(shown->PrjName) + "/" + Bytes(shown->DataType) + "/" + Bytes(shown->DataName) + "/" +
                       Bytes(shown->ObjID)
                 : "none";
  }
  // Refilling with the same class leaves the same contents, so only this count tells a fill from a
  // skipped one.
  int Fills() { return world.Main().ClassModelTreeFills; }

  undotest::CUndoWorld world;
  modeltest::LogToTempFile log;
  TZelPropertyEdit editor{nullptr};
  TUML::PropertyEditorUpdater properties;
  TUML::ClassInfoUpdater classInfo;
  TUML::ClassViewUpdater classView;
};

// Every notification the class info and property editor updaters answer,
// about project "U".
const std::vector<std::pair<const char*, std::function<void(TUML::IScreenUpdater&)>>> kNotifications = {
    {"OnRefresh", [](TUML::IScreenUpdater& u) { u.OnRefresh(); }},
    {"OnAddProject", [](TUML::IScreenUpdater& u) { u.OnAddProject(CPrjID("U")); }},
    {"OnUpdateProject", [](TUML::IScreenUpdater& u) { u.OnUpdateProject(CPrjID("U")); }},
    {"OnDeleteProject", [](TUML::IScreenUpdater& u) { u.OnDeleteProject(CPrjID("U")); }},
    {"OnAddProjectData", [](TUML::IScreenUpdater& u) { u.OnAddProjectData(kUseCase); }},
    {"OnUpdateProjectData", [](TUML::IScreenUpdater& u) { u.OnUpdateProjectData(kUseCase); }},
    {"OnDeleteProjectData", [](TUML::IScreenUpdater& u) { u.OnDeleteProjectData(kUseCase); }},
    {"OnAddDicData", [](TUML::IScreenUpdater& u) { u.OnAddDicData(kUseCase, "m"); }},
    {"OnUpdateDicData", [](TUML::IScreenUpdater& u) { u.OnUpdateDicData(kUseCase, "m"); }},
    {"OnDeleteDicData", [](TUML::IScreenUpdater& u) { u.OnDeleteDicData(kUseCase, "m"); }},
    {"OnSelectedDicData", [](TUML::IScreenUpdater& u) { u.OnSelectedDicData(kUseCase, "m"); }},
    {"OnActiveDgmWnd", [](TUML::IScreenUpdater& u) { u.OnActiveDgmWnd(kUseCase); }},
    {"OnSelectedDgmData", [](TUML::IScreenUpdater& u) { u.OnSelectedDgmData(kUseCase, ""); }},
};

TEST_F(ToolWindowUpdatersTest, ClassInfoFillsOnceForTheSameClassOnActivation) {
  Select(kClassDgm, "Point");
  classInfo.OnActiveDgmWnd(kClassDgm);
  EXPECT_EQ(1, Fills());
  // The object Point of the diagram is traced to its dictionary, and the shown id is the model's
  // full name. The part before the colons is empty here and is geo for Shape further down.
  EXPECT_EQ("U/CUmlClassDictionary/図形/::Point", ClassInfoShows());
  EXPECT_EQ("U/CUmlClassDictionary/図形", Bytes(classInfo.GetPrjDataID().GetProjectName()) + "/" +
                                              Bytes(classInfo.GetPrjDataID().GetDataType()) + "/" +
                                              Bytes(classInfo.GetPrjDataID().GetDataName()));
  EXPECT_EQ("::Point", Bytes(classInfo.GetObjID()));
  classInfo.OnActiveDgmWnd(kClassDgm);
  EXPECT_EQ(1, Fills());
  // Any other notification fills it again, whatever it names.
  int fills = 1;
  for (const auto& [name, notify] : kNotifications) {
    // Activation with an unchanged class is the one case that skips the fill, as checked just
    // above.
    if (std::string(name) == "OnActiveDgmWnd") continue;
    SCOPED_TRACE(name);
    notify(classInfo);
    // Each of the twelve remaining notifications must add exactly one fill, taking the count from
    // 1 to 13.
    EXPECT_EQ(++fills, Fills());
  }
  // Another class: the activation fills.
  Select(kClassDgm, "Shape");
  classInfo.OnActiveDgmWnd(kClassDgm);
  EXPECT_EQ("U/CUmlClassDictionary/図形/geo::Shape", ClassInfoShows());
  // Deactivation clears both the tree's tag and the updater's own id, and leaves a line in the
  // log.
  classInfo.OnDeactiveDgmWnd(kClassDgm);
  EXPECT_EQ("none", ClassInfoShows());
  EXPECT_EQ("", Bytes(classInfo.GetObjID()));
  EXPECT_NE(std::string::npos, log.Text().find("trvClassInfo->Tag==NULL"));
}

TEST_F(ToolWindowUpdatersTest, WithoutADocumentWindowEveryNotificationClearsAndUnbinds) {
  for (const auto& [name, notify] : kNotifications) {
    SCOPED_TRACE(name);
    // The round before ended with nothing shown, so each one selects and refreshes anew. The two
    // ASSERTs make sure that the "none" checked later is the work of the notification.
    Select(kClassDgm, "Point");
    properties.OnRefresh();
    classInfo.OnRefresh();
    ASSERT_EQ("Point", Bound());
    ASSERT_NE("none", ClassInfoShows());
    // Many of the notifications name the use case diagram, yet without an active window that id is
    // not enough to show anything.
    world.Main().Active = nullptr;
    notify(properties);
    notify(classInfo);
    EXPECT_EQ("none", ClassInfoShows());
    EXPECT_EQ("none", Bound());
  }
  // Neither a box of no class nor a class no dictionary holds shows.
  Select(kClassDgm, "obj①");
  classInfo.OnRefresh();
  EXPECT_EQ("none", ClassInfoShows());
  TUML::CUmlClassModel loose;
  loose.SetClassName("Nowhere");
  auto* window = new CWindowWithModel(CPrjDataID("U", "別", "CUmlClassDgm"), world.Main(), loose);
  window->Show();
  classInfo.OnRefresh();
  EXPECT_EQ("none", ClassInfoShows());
  // The name ::Nowhere comes only from this window's model, so the line proves that the updater
  // asked the window and then failed to find a dictionary.
  EXPECT_NE(std::string::npos, log.Text().find("ディクショナリ名の取得に失敗(PrjName=U, ModelName=::Nowhere)"));
  // The window was made with a null owner, so the test deletes it, while the main window it was
  // given is still there.
  delete window;
}

TEST_F(ToolWindowUpdatersTest, ThePropertyEditorFollowsItsTargetsProjectOnly) {
  AnsiString opened;
  // The second project supplies notifications that do not concern the target, which is in "U".
  ASSERT_TRUE(world.App().OpenProject((undotest::FixtureFolder() + "/V.kwp").c_str(), opened));
  const CPrjDataID otherTypes(opened, "型①", "CUmlAttTypeList");
  Select(kClassDgm, "Point");
  // The activation prints its name to standard output; the capture checks that text and keeps it
  // out of the test's own output.
  testing::internal::CaptureStdout();
  properties.OnActiveDgmWnd(kClassDgm);
  EXPECT_EQ("OnActiveDgmWnd()\n", testing::internal::GetCapturedStdout());
  EXPECT_EQ("Point", Bound());
  EXPECT_EQ(kClassDgm, properties.Target());

  // Changing the selection does not refresh the editor by itself. It goes on showing Point until a
  // notification gets through, so Bound() tells an ignored notification from an answered one.
  world.Screen(kClassDgm)->SetSelected(world.Screen(kClassDgm)->FindDrawObject("Shape"));
  properties.OnUpdateProjectData(otherTypes);
  properties.OnUpdateDgmData(CPrjDataID(opened, "D", "CUmlClassDgm"), "x");
  EXPECT_EQ("Point", Bound());
  // Another diagram but the same project as the target: the project alone decides, so the editor
  // catches up with Shape.
  properties.OnUpdateDgmData(kUseCase, "x");
  EXPECT_EQ("Shape", Bound());

  // Nothing selected: unbound, and the next notification of any project
  // refreshes.
  world.Screen(kClassDgm)->SetSelected(nullptr);
  properties.OnSelectedDgmData(kClassDgm, "");
  EXPECT_EQ("none", Bound());
  EXPECT_EQ(CPrjDataID(), properties.Target());
  world.Screen(kClassDgm)->SetSelected(world.Screen(kClassDgm)->FindDrawObject("Point"));
  // The same notification was ignored above; with an empty target there is no project to compare,
  // so it refreshes.
  properties.OnUpdateProjectData(otherTypes);
  EXPECT_EQ("Point", Bound());

  // Deactivation unbinds and keeps the target.
  properties.OnDeactiveDgmWnd(kClassDgm);
  EXPECT_EQ("none", Bound());
  // Unlike an empty selection, which resets the target to a default id.
  EXPECT_EQ(kClassDgm, properties.Target());
}

TEST_F(ToolWindowUpdatersTest, TheClassViewHearsOfModelsAndTheActiveProject) {
  auto& main = world.Main();
  // Whatever the setup has already noted is dropped, so the comparisons below see these calls
  // alone.
  main.ClassViewJournal.clear();
  main.ClassViewProjects.clear();
  classView.OnRefresh();
  classView.OnAddDicData(CPrjDataID("U", "図形", "CUmlClassDictionary"), "::A");
  classView.OnUpdateDicData(CPrjDataID("U", "図形", "CUmlClassDictionary"), "::B");
  classView.OnDeleteDicData(CPrjDataID("U", "図形", "CUmlClassDictionary"), "::C");
  classView.OnActiveDgmWnd(kUseCase);
  classView.OnDeactiveDgmWnd(kUseCase);
  // Six calls leave four entries: activation and deactivation go to the list of projects instead,
  // the latter as an empty name.
  EXPECT_EQ((Texts{"Refresh", "DoChangeModel U/図形 ::A", "DoChangeModel U/図形 ::B", "DoChangeModel U/図形 ::C deleted"}),
            main.ClassViewJournal);
  ASSERT_EQ(2u, main.ClassViewProjects.size());
  EXPECT_EQ("U", Bytes(main.ClassViewProjects[0]));
  EXPECT_EQ("", Bytes(main.ClassViewProjects[1]));
  // A dictionary's change reaches it through the application object.
  main.ClassViewJournal.clear();
  // The model is copied, renamed and handed back under its old name, which is how the application
  // finds the entry to replace.
  TUML::CUmlClassModel model = *world.App().GetClassModel(TUML::CPrjDataNameID("U", "図形"), "::Point");
  model.SetClassName("Pt");
  ASSERT_TRUE(world.App().UpdateClassModel(TUML::CPrjDataNameID("U", "図形"), "::Point", model));
  ASSERT_FALSE(main.ClassViewJournal.empty());
  // A rename arrives as the deletion of the old name followed by a change of the new one. Only the
  // first and last entries are checked, so others may stand between them.
  EXPECT_EQ("DoChangeModel U/図形 ::Point deleted", main.ClassViewJournal.front());
  EXPECT_EQ("DoChangeModel U/図形 ::Pt", main.ClassViewJournal.back());
}

TEST_F(ToolWindowUpdatersTest, ClosingTheMainWindowCommitsTheCellBeingEditedBeforeAnyWindowCloses) {
  Forms::TForm form(nullptr);
  form.SetBounds(0, 0, 420, 320);
  // This test needs an editor inside a shown form, so that its grid can be clicked and typed into;
  // it replaces the fixture's editor until the end.
  auto* shown = new TZelPropertyEdit(&form);
  shown->SetParent(&form);
  shown->SetBounds(0, 0, 400, 300);
  form.Show();
  // Qt gives keyboard focus only to widgets of the active window, and a cell being edited relies
  // on it.
  QApplication::setActiveWindow(form.Widget());
  world.Main().Editor = shown;
  Select(kClassDgm, "Point");
  properties.OnRefresh();
  int row = -1;
  for (int r = 1; r < shown->m_pGrid->GetRowCount(); ++r)
    if (Bytes(shown->PropertyName(r)) == "x") row = r;
  ASSERT_GT(row, 0);
  // What the editor commits, with the number of windows then open.
  Texts commits;
  // Runs during the close query further down, so the window count it notes is the one at the
  // moment of the commit.
  shown->OnChangeCellText = [&](System::TObject*, int, int r) {
    commits.push_back(Bytes(shown->PropertyName(r)) + "=" + Bytes(shown->PropertyValue(r).ToString()) + " " +
                      std::to_string(world.Main().Children.size()));
  };
  TZelGrid* grid = shown->m_pGrid;
  grid->Widget()->grab();
  const TRect cell = grid->CellRect(TZelPropertyEdit::colValue, row);
  testsupport::Click(grid->Widget(), QPoint((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2));
  grid->SetEditorMode(true);
  ASSERT_NE(nullptr, grid->GetInplaceEditor());
  // Typed but not committed: the value is still only in the cell's editor when the close query
  // comes.
  grid->GetInplaceEditor()->SetText("1234");
  // Counted before the close query, as the number that the commit must still see.
  const std::string open = std::to_string(world.Main().Children.size());

  // Starts as false, so a true result must have been set by the query.
  bool canClose = false;
  world.App().GetUpdaters()->OnCloseQuery(&canClose);
  EXPECT_TRUE(canClose);
  // Exactly one commit, made with all windows open. Had any window closed first, the noted count
  // would be smaller.
  EXPECT_EQ(Texts{"x=1234 " + open}, commits);
  EXPECT_TRUE(world.Main().Children.empty());
  // The form and its editor die at the end of this test, before the fixture's destructor runs, so
  // the main window gets the fixture's editor back.
  world.Main().Editor = &editor;
}

}  // namespace
}  // namespace twtest
