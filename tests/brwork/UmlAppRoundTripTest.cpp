// Diagram files through the application object, as the program treats them:
// into an open project, shown in a diagram window, the screen stored back
// into the document and the document saved to its own file. Each must come
// back by the rule of the diagram file round trip.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "AppWindowsTestSupport.h"
#include "DiagramRoundTrip.h"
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

}  // namespace

TEST(AppRoundTrip, TheDiagramFixturesComeBackThroughAWindow) {
  modeltest::TempFolder dir;
  for (const TFixture& f : Fixtures()) {
    SCOPED_TRACE(f.what);
    const std::string path = dir / "diagram.kwd";
    WriteFile(path, Placed(f.text, path));
    ExpectRoundTrip(path, SaveThroughApp);
  }
}

// The KWD files directly in the folder named by ZEL_ROUNDTRIP_DIR.
TEST(AppRoundTrip, FilesOfTheRoundTripFolder) {
  const char* folder = std::getenv("ZEL_ROUNDTRIP_DIR");
  if (!folder || !*folder) GTEST_SKIP() << "ZEL_ROUNDTRIP_DIR is not set";
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file() && Extension(entry.path()) == ".KWD") ExpectRoundTrip(entry.path().string(), SaveThroughApp);
}
