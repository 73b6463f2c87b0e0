// The diagram window in the running main window, driven by real Qt input:
// two diagrams of a project opened, the user moving between their tabs and
// windows and choosing tool sets from the tool bar's pop-up menu, the
// documents saved and the windows closed by the main window's keys, and a
// document opened again. Pictures of every kind of window and tool set
// are kept for a person to look at.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QWidget>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "DgmWindowTestSupport.h"
#include "DiagramRoundTrip.h"
#include "base/string/OsPath.h"
#include "tests/support/KeepPicture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"
#include "tests/support/TempFolder.h"

namespace {

using dgmtest::Bytes;
using dgmtest::Dgm;
using Lines = std::vector<std::string>;

const char* const kDgmWindowPictures = "zelmo-dgm-window-pictures";

QImage FramePicture(TfrmMain* frame) { return frame->Widget()->grab().toImage(); }

// A click in the middle of the tab of that index.
void ClickTab(TfrmMain* frame, int index) {
  QWidget* tabs = frame->tmcMain->Tab->Widget();
  auto* bar = qobject_cast<QTabBar*>(tabs);
  if (!bar) bar = tabs->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  testsupport::Click(bar, bar->tabRect(index).center());
  QCoreApplication::processEvents();
}

TEST(DgmWindowEndToEnd, TwoDiagramsOfAProjectThroughTheMainWindow) {
  testsupport::TempFolder folder;
  const TUML::CUmlClassDgm classDgm = dgmtest::SmallDiagram<TUML::CUmlClassDgm>("クラス①", {"A", "B", "-"});
  const TUML::CUmlUseCaseDgm useCaseDgm = dgmtest::SmallDiagram<TUML::CUmlUseCaseDgm>("ユースケース", {"U"});
  const TUML::CUmlActivityDgm activityDgm = dgmtest::SmallDiagram<TUML::CUmlActivityDgm>("活動", {"S", "T", "-"});
  // The documents as files, read back into a project as the user opens them.
  dgmtest::CDgmWindowWorld w;
  w.Open(apptest::MakeProject("P", {}));
  std::vector<TUML::CPrjDataID> ids;
  std::vector<std::string> paths;
  for (const TUML::CUmlDgmBase* diagram : std::vector<const TUML::CUmlDgmBase*>{&classDgm, &useCaseDgm, &activityDgm}) {
    const std::string path = folder / (std::to_string(paths.size()) + ".KWD");
    std::unique_ptr<TUML::CUmlObject> copy(diagram->Clone());
    AnsiString error;
    ASSERT_TRUE(copy->SaveToFile(path.c_str(), error, false)) << Bytes(error);
    AnsiString type, name;
    ASSERT_TRUE(w.app.LoadProjectDataFromFile("P", path.c_str(), type, name));
    ids.emplace_back("P", name, type);
    paths.push_back(path);
  }
  std::vector<std::string> before;
  for (const std::string& path : paths) before.push_back(roundtrip::ReadFile(path));

  TfrmChildDgm* first = w.Show(ids[0]);
  TfrmChildDgm* second = w.Show(ids[1]);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(w.Tabs(), (Lines{"P : クラス①", "P : ユースケース"}));
  EXPECT_EQ(w.frame->ActiveMDIChild(), second);
  testsupport::KeepPicture(FramePicture(w.frame), kDgmWindowPictures, "use-case-window.png");

  // Between the tabs, and the windows.
  w.recorder.Lines.clear();
  ClickTab(w.frame, 0);
  EXPECT_EQ(w.frame->ActiveMDIChild(), first);
  EXPECT_EQ(w.recorder.Lines, (Lines{"OnActiveDgmWnd P/CUmlClassDgm/" + Bytes(ids[0].GetDataName())}));
  testsupport::KeepPicture(FramePicture(w.frame), kDgmWindowPictures, "class-window.png");
  ClickTab(w.frame, 1);
  EXPECT_EQ(w.frame->ActiveMDIChild(), second);
  // Into the window behind by a click on its screen.
  second->SetWindowState(Forms::wsNormal);
  first->SetWindowState(Forms::wsNormal);
  first->SetBounds(0, 0, 500, 400);
  second->SetBounds(300, 200, 500, 400);
  testsupport::Click(first->umsScreen->Widget(), QPoint(5, 5));
  EXPECT_EQ(w.frame->ActiveMDIChild(), first);
  EXPECT_EQ(w.frame->tmcMain->Tab->GetTabIndex(), 0);
  testsupport::KeepPicture(FramePicture(w.frame), kDgmWindowPictures, "two-windows.png");
  first->SetWindowState(Forms::wsMaximized);
  // Every tool set from the tool bar's pop-up menu, pictured.
  struct Set {
    Actnlist::TAction* action;
    int shown;
    const char* picture;
  };
  const Set sets[] = {{first->actToolSetUseCaseDgm, 6, "class-window-use-case-tools.png"},
                      {first->actToolSetActivityDgm, 14, "class-window-activity-tools.png"},
                      {first->actToolSetAllObjects, 18, "class-window-all-tools.png"},
                      {first->actToolSetClassDgm, 5, "class-window-class-tools.png"}};
  for (const Set& set : sets) {
    SCOPED_TRACE(set.picture);
    dgmtest::ChooseToolSet(first, set.action);
    EXPECT_TRUE(set.action->GetChecked());
    EXPECT_EQ(dgmtest::ShownNewObjectTools(first).size(), static_cast<std::size_t>(set.shown));
    testsupport::KeepPicture(FramePicture(w.frame), kDgmWindowPictures, set.picture);
  }

  TfrmChildDgm* third = w.Show(ids[2]);
  EXPECT_EQ(dgmtest::ShownNewObjectTools(third).size(), 14u);
  testsupport::KeepPicture(FramePicture(w.frame), kDgmWindowPictures, "activity-window.png");

  // Each window brought to the front by its tab, saved and closed by the
  // frame's keys where the focus is: the first window's screen has it
  // again, as before the others came up. The files are written anew and
  // are what they were.
  for (const std::string& path : paths) std::filesystem::remove(path);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    TfrmChildDgm* window = w.Window(ids[i]);
    SCOPED_TRACE(Bytes(window->GetCaption()));
    ClickTab(w.frame, 0);
    ASSERT_EQ(w.frame->ActiveMDIChild(), window);
    if (window == first) EXPECT_TRUE(first->umsScreen->Focused());
    testsupport::KeyToFocus(Qt::Key_S, QString(), Qt::ControlModifier);
    EXPECT_EQ(roundtrip::ReadFile(paths[i]), before[i]) << paths[i];
    testsupport::KeyToFocus(Qt::Key_F4, QString(), Qt::ControlModifier);
    Application->ProcessMessages();
    EXPECT_EQ(w.Window(ids[i]), nullptr);
  }
  EXPECT_EQ(w.frame->GetMDIChildCount(), 0);
  EXPECT_EQ(w.Tabs(), Lines{});
  EXPECT_TRUE(w.messages.empty());
  TfrmChildDgm* reopened = w.Show(ids[0]);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(apptest::ScreenIDs(*reopened->umsScreen), (Lines{"A", "B", "L"}));
}

// Each KWD file directly in the folder ZEL_DGMWINDOW_DIR: into a project of
// its own, shown in a diagram window (its picture beside it as
// "<file>.png"), the window closed through its form and the document saved
// in place, where it must come back by the round-trip rule; then once
// more with its stored view and a turn of the wheel, saved as
// "<file>.view".
TEST(DgmWindowRoundTrip, FilesOfTheFolder) {
  const char* folder = std::getenv("ZEL_DGMWINDOW_DIR");
  if (!folder || !*folder) GTEST_SKIP() << "ZEL_DGMWINDOW_DIR is not set";
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file() || roundtrip::Extension(entry.path()) != ".KWD") continue;
    ++count;
    const std::string path = entry.path().string();
    roundtrip::ExpectRoundTrip(path, [&path](const zelstr::CZelStr& narrowPath, AnsiString& error) {
      dgmtest::CDgmWindowWorld w;
      w.Open(apptest::MakeProject("R", {}));
      AnsiString type, name;
      if (!w.app.LoadProjectDataFromFile("R", AnsiString(narrowPath), type, name)) {
        error = "not opened";
        return false;
      }
      const TUML::CPrjDataID id("R", name, type);
      TfrmChildDgm* window = w.Show(id);
      if (!window) {
        error = "no window";
        return false;
      }
      window->Widget()->grab().toImage().save(QString::fromStdString(path + ".png"));
      w.Close(window);
      if (w.Window(id) || !w.messages.empty()) {
        error = w.messages.empty() ? AnsiString("not closed") : AnsiString(w.messages.front().c_str());
        return false;
      }
      return w.app.SaveProjectDataToFile(AnsiString(narrowPath), id);
    });
    // Opened again with its view: one notch of the wheel away from the
    // user with Ctrl held over the screen, the window closed and the
    // document saved beside the file as "<file>.view".
    zelstr::CZelStr narrowPath, viewPath;
    ASSERT_TRUE(zel::FromOsPath(path.c_str(), narrowPath));
    ASSERT_TRUE(zel::FromOsPath((path + ".view").c_str(), viewPath));
    dgmtest::CDgmWindowWorld w;
    w.Open(apptest::MakeProject("R", {}));
    AnsiString type, name;
    ASSERT_TRUE(w.app.LoadProjectDataFromFile("R", AnsiString(narrowPath), type, name)) << path;
    const TUML::CPrjDataID id("R", name, type);
    TfrmChildDgm* window = w.Show(id);
    ASSERT_NE(window, nullptr) << path;
    QWidget* screen = window->umsScreen->Widget();
    const QPoint at = screen->rect().center();
    QWheelEvent wheel(at, screen->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(screen, &wheel);
    w.Close(window);
    EXPECT_EQ(w.Window(id), nullptr) << path;
    EXPECT_TRUE(w.app.SaveProjectDataToFile(AnsiString(viewPath), id)) << path;
    EXPECT_TRUE(w.messages.empty()) << path;
  }
  EXPECT_GT(count, 0) << "no KWD file in " << folder;
}

}  // namespace
