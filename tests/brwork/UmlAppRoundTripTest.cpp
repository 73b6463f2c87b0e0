// Document files through the application object, as the program treats
// them: read into a project of their own, shown in their window, saved to
// their own file (a diagram's screen stored first), and a diagram exported
// as a picture afterwards. Each must come back by the rule of the diagram
// file round trip. Each diagram is also moved, every object by (1000, 500),
// and saved beside its file as ".moved".
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AppWindowsTestSupport.h"
#include "DiagramRoundTrip.h"
#include "base/file/ZelPath.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/DrawObjectFactory.h"
#include "model/UmlData.h"
#include "model/UmlDgmBase.h"
#include "model/uProjectDataGenerator.h"

using namespace apptest;
using namespace roundtrip;

namespace {

const std::set<std::string> kDocumentExtensions = {".KWD", ".KWL", ".KCD", ".KAD"};

// The picture the user asks for beside the file ("<file>.jpg"): a JPEG of
// the diagram, removed again so that the folder stays as it was.
void ExpectPicture(CAppWithWindows& w, const TUML::CPrjDataID& id, const zelstr::CZelStr& path) {
  const std::string picture = std::string(path.c_str()) + ".jpg";
  cmdtest::CFileUser user(picture);
  EXPECT_TRUE(w.app.SaveDgmGraphicToFile(id));
  std::string osPicture;
  ASSERT_TRUE(zel::ToOsPath(picture.c_str(), osPicture));
  QImage image;
  EXPECT_TRUE(image.load(QString::fromStdString(osPicture), "JPG")) << osPicture;
  EXPECT_FALSE(image.isNull());
  std::filesystem::remove(osPicture);
}

bool SaveThroughApp(const zelstr::CZelStr& path, AnsiString& error) {
  CAppWithWindows w;
  w.Open(MakeProject("RoundTrip", {}));
  // Failures are shown, not waited for.
  cmdtest::CFileUser user("");
  AnsiString type, name;
  if (!w.app.LoadProjectDataFromFile("RoundTrip", path, type, name)) {
    error = "LoadProjectDataFromFile";
    return false;
  }
  const TUML::CPrjDataID id("RoundTrip", name, type);
  EXPECT_TRUE(w.app.ShowChildWindow(id));
  CDocumentWindowDouble* window = w.Window(id);
  if (!window) return false;
  EXPECT_EQ(0, window->LoadErrors);
  const bool diagram = window->GetScreen() != nullptr;
  // A new window clears the selection; the reload keeps the stored flags.
  if (diagram) {
    EXPECT_TRUE(w.app.LoadDataChildWindow(id));
  }
  EXPECT_EQ(0, window->LoadErrors);
  if (!w.app.SaveProjectDataToFile("", id)) {
    error = "SaveProjectDataToFile";
    return false;
  }
  if (diagram) ExpectPicture(w, id, path);
  return true;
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

// Type lists and dictionaries, written by their own classes under
// extensions in any case.
TEST(AppRoundTrip, ListsAndDictionariesComeBackThroughTheirWindows) {
  modeltest::TempFolder dir;
  const struct {
    const char* type;
    const char* file;
  } cases[] = {{"CUmlAttTypeList", "types.Kwl"},
               {"CUmlClassDictionary", "classes.kcd"},
               {"CUmlAssociationDictionary", "associations.KAD"}};
  for (const auto& c : cases) {
    const std::string path = dir / c.file;
    std::unique_ptr<TUML::CUmlObject> document(TUML::CProjectDataGenerator().Generate(c.type));
    document->SetName("文書");
    AnsiString error;
    ASSERT_TRUE(document->SaveToFile(path.c_str(), error, true)) << Bytes(error);
    ExpectRoundTrip(path, SaveThroughApp);
  }
}

// The KWD, KWL, KCD and KAD files directly in the folder named by
// ZEL_ROUNDTRIP_DIR.
TEST(AppRoundTrip, FilesOfTheRoundTripFolder) {
  const char* folder = std::getenv("ZEL_ROUNDTRIP_DIR");
  if (!folder || !*folder) GTEST_SKIP() << "ZEL_ROUNDTRIP_DIR is not set";
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file() && kDocumentExtensions.count(Extension(entry.path()))) {
      ExpectRoundTrip(entry.path().string(), SaveThroughApp);
      if (Extension(entry.path()) == ".KWD") ExpectMoved(entry.path().string());
    }
}
