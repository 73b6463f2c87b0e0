// Diagram files through the application object, as the program treats them:
// into an open project, shown in a diagram window, the screen stored back
// into the document and the document saved to its own file. Each must come
// back by the rule of the diagram file round trip. Each is also moved, every
// object by (1000, 500), and saved beside itself as ".moved".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AppWindowsTestSupport.h"
#include "DiagramRoundTrip.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/DrawObjectFactory.h"
#include "model/UmlData.h"
#include "model/UmlDgmBase.h"

using namespace apptest;
using namespace roundtrip;

namespace {

bool SaveThroughApp(const zelstr::CZelStr& path, AnsiString& error) {
  std::unique_ptr<TUML::CUmlDgmBase> read(TUML::CUmlDgmBase::LoadFromFileByAuto(path, error));
  if (!read) return false;
  CAppWithWindows w;
  w.Open(MakeProject("RoundTrip", {read.get()}));
  const TUML::CPrjDataID id("RoundTrip", read->GetName(), read->GetClassName());
  EXPECT_TRUE(w.app.ShowChildWindow(id));
  CDocumentWindowDouble* window = w.Window(id);
  if (!window) return false;
  EXPECT_EQ(0, window->LoadErrors);
  // A new window clears the selection; the reload keeps the stored flags.
  EXPECT_TRUE(w.app.LoadDataChildWindow(id));
  EXPECT_EQ(0, window->LoadErrors);
  EXPECT_TRUE(w.app.SaveUmlDgm(id));
  return w.Diagram(id).SaveToFile(path, error, false);
}

const TPoint kMove(1000, 500);

// Every object of the diagram, in z-order, moved to where it was read plus
// kMove, and the diagram saved to path + ".moved"; read back, every figure
// stands there (the lines go with their ends).
void ExpectMoved(const std::string& path) {
  SCOPED_TRACE(path);
  zelstr::CZelStr narrowPath, movedPath;
  ASSERT_TRUE(zel::FromOsPath(path.c_str(), narrowPath));
  ASSERT_TRUE(zel::FromOsPath((path + ".moved").c_str(), movedPath));
  AnsiString error;
  std::unique_ptr<TUML::CUmlDgmBase> read(TUML::CUmlDgmBase::LoadFromFileByAuto(narrowPath, error));
  ASSERT_TRUE(read) << Bytes(error);
  CAppWithWindows w;
  w.Open(MakeProject("RoundTrip", {read.get()}));
  const TUML::CPrjDataID id("RoundTrip", read->GetName(), read->GetClassName());
  TZelUmlScreen* screen = w.app.UMLScreen(id);
  ASSERT_NE(nullptr, screen);
  std::vector<std::pair<AnsiString, TPoint>> before;
  for (int i = 0; i < screen->GetDrawObjectCount(); ++i) {
    const TUML::CDrawObject* object = screen->GetDrawObject(i);
    before.emplace_back(object->ID(), TPoint(object->Left(), object->Top()));
  }
  for (const auto& [objectID, at] : before)
    EXPECT_TRUE(w.app.SetUMLObjectPosition(id, objectID, at.x + kMove.x, at.y + kMove.y)) << Bytes(objectID);
  ASSERT_TRUE(w.app.SaveProjectDataToFile(movedPath, id));
  std::unique_ptr<TUML::CUmlDgmBase> moved(TUML::CUmlDgmBase::LoadFromFileByAuto(movedPath, error));
  ASSERT_TRUE(moved) << Bytes(error);
  for (const auto& [objectID, at] : before) {
    const auto* data = dynamic_cast<const TUML::CUmlData*>(moved->GetUmlObjList().Find(objectID));
    ASSERT_NE(nullptr, data) << Bytes(objectID);
    const std::unique_ptr<TUML::CDrawUMLBase> object = TUML::CreateDrawObject(data->GetPropertyDataList());
    ASSERT_NE(nullptr, object) << Bytes(objectID);
    if (dynamic_cast<TUML::CDrawCnctLine*>(object.get())) continue;
    EXPECT_EQ(TPoint(at.x + kMove.x, at.y + kMove.y), TPoint(object->Left(), object->Top())) << Bytes(objectID);
  }
}

}  // namespace

TEST(AppRoundTrip, TheDiagramFixturesComeBackThroughAWindow) {
  modeltest::TempFolder dir;
  for (const TFixture& f : Fixtures()) {
    SCOPED_TRACE(f.what);
    const std::string path = dir / "diagram.kwd";
    WriteFile(path, Placed(f.text, path));
    ExpectRoundTrip(path, SaveThroughApp);
    ExpectMoved(path);
  }
}

// The KWD files directly in the folder named by ZEL_ROUNDTRIP_DIR.
TEST(AppRoundTrip, FilesOfTheRoundTripFolder) {
  const char* folder = std::getenv("ZEL_ROUNDTRIP_DIR");
  if (!folder || !*folder) GTEST_SKIP() << "ZEL_ROUNDTRIP_DIR is not set";
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file() && Extension(entry.path()) == ".KWD") {
      ExpectRoundTrip(entry.path().string(), SaveThroughApp);
      ExpectMoved(entry.path().string());
    }
}
