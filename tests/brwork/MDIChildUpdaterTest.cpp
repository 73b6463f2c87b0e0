#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "AppWindowsTestSupport.h"
#include "CommandTestSupport.h"
#include "app/core/MDIChildUpdater.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "model/UmlAttTypeList.h"
#include "model/UmlClassDgm.h"
#include "tests/support/LogCapture.h"

namespace {

using apptest::CDocumentWindowDouble;
using cmdtest::LogEntries;
using TUML::CPrjDataID;
using Texts = std::vector<std::string>;

CPrjDataID Dgm(const char* project, const char* name) { return CPrjDataID(project, name, "CUmlClassDgm"); }
CPrjDataID Types(const char* project) { return CPrjDataID(project, "Types", "CUmlAttTypeList"); }

// Projects A (class diagrams Cd and Closed, a type list) and B (class
// diagram Bd); every window double registers its own updater, and every
// diagram screen counts its paints by data name from the moment its window
// exists.
class CChildWorld : public apptest::CAppWithWindows {
 public:
  CChildWorld() {
    main.WindowUpdaters = true;
    const auto open = main.OnCreateDgm;
    main.OnCreateDgm = [this, open](Classes::TComponent* owner, const CPrjDataID& id) {
      Forms::TForm* form = open(owner, id);
      const std::string name = modeltest::Bytes(id.GetDataName());
      paints[name] = 0;
      static_cast<CDocumentWindowDouble*>(form)->GetScreen()->OnDrawImage =
          [this, name](System::TObject*, TCanvas*, TRect, TPoint) { ++paints[name]; };
      return form;
    };
    TUML::CUmlClassDgm cd, closed, bd;
    TUML::CUmlAttTypeList types;
    cd.SetName("Cd");
    closed.SetName("Closed");
    types.SetName("Types");
    bd.SetName("Bd");
    Open(apptest::MakeProject("A", {&cd, &closed, &types}));
    Open(apptest::MakeProject("B", {&bd}));
  }
  CDocumentWindowDouble& Show(const CPrjDataID& id) {
    EXPECT_TRUE(app.ShowChildWindow(id));
    return *Window(id);
  }
  void Reset() {
    for (auto& paint : paints) paint.second = 0;
  }

  std::map<std::string, int> paints;
};

TEST(MDIChildUpdater, AChangedDiagramIsRepaintedOnceForEveryWindowOfItsProjectAndNoOtherProjectIsTouched) {
  CChildWorld w;
  w.Show(Dgm("A", "Cd"));
  w.Show(Types("A"));
  w.Show(Dgm("B", "Bd"));
  w.Reset();
  w.app.GetUpdaters()->OnUpdateProjectData(Dgm("A", "Cd"));
  EXPECT_EQ((std::map<std::string, int>{{"Bd", 0}, {"Cd", 2}}), w.paints);
  EXPECT_EQ(3u, w.main.Children.size());

  // A type list has no screen: each window of A shows its window and the
  // application object logs that it found no diagram.
  w.Reset();
  testsupport::LogCapture log;
  w.app.GetUpdaters()->OnUpdateProjectData(Types("A"));
  EXPECT_EQ((std::map<std::string, int>{{"Bd", 0}, {"Cd", 0}}), w.paints);
  EXPECT_EQ(3u, w.main.Children.size());
  Texts logged;
  for (const std::string& entry : LogEntries(log.Text()))
    if (entry.find("CUmlApp::UMLScreen") != std::string::npos) logged.push_back(entry);
  EXPECT_EQ(2u, logged.size());

  // A document of B reaches B's window only.
  w.Reset();
  w.app.GetUpdaters()->OnUpdateProjectData(Dgm("B", "Bd"));
  EXPECT_EQ((std::map<std::string, int>{{"Bd", 1}, {"Cd", 0}}), w.paints);
}

TEST(MDIChildUpdater, AClosedDiagramOfTheProjectIsOpenedAndRepaintedOnlyByTheWindowsThatWereThere) {
  CChildWorld w;
  w.Show(Dgm("A", "Cd"));
  w.Reset();
  w.app.GetUpdaters()->OnUpdateProjectData(Dgm("A", "Closed"));
  ASSERT_NE(nullptr, w.Window(Dgm("A", "Closed")));
  // Closed's own window came during the delivery and did not hear it.
  EXPECT_EQ(1, w.paints["Closed"]);
  EXPECT_EQ(0, w.paints["Cd"]);
}

TEST(MDIChildUpdater, ModelChangesReachEveryWindowOfTheDictionarysProjectWhateverItsKind) {
  CChildWorld w;
  CDocumentWindowDouble& cd = w.Show(Dgm("A", "Cd"));
  CDocumentWindowDouble& types = w.Show(Types("A"));
  CDocumentWindowDouble& bd = w.Show(Dgm("B", "Bd"));
  const CPrjDataID dictionary("A", "Dic", "CUmlClassDictionary");
  TUML::ScreenUpdaterCollection& updaters = *w.app.GetUpdaters();
  updaters.OnAddDicData(dictionary, "::Added");
  updaters.OnUpdateDicData(dictionary, "::Changed");
  updaters.OnDeleteDicData(dictionary, "::Gone");
  updaters.OnSelectedDicData(dictionary, "::Selected");
  const Texts expected{"::Added", "::Changed", "::Gone deleted"};
  EXPECT_EQ(expected, cd.ModelChanges);
  EXPECT_EQ(expected, types.ModelChanges);
  EXPECT_TRUE(bd.ModelChanges.empty());
}

}  // namespace
