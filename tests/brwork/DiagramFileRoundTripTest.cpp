#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DiagramFileText.h"
#include "ModelTestSupport.h"
#include "base/string/OsPath.h"
#include "model/UmlDgmBase.h"

using namespace modeltest;
using namespace dgmtext;

// Diagram files as the Windows version writes them: opened where they lie
// and saved to their own path, each must come back byte for byte; so must
// the in-memory snapshot of an undo.
namespace {

struct TFixture {
  const char* what;
  std::string text;  // the path placeholder not yet filled in
};

std::vector<TFixture> Fixtures() {
  TInfo custom;
  custom.width = "180000";
  custom.height = "90000";
  custom.package = "pkg::髙橋①";
  custom.zoom = "75";
  custom.lineKind = "1";
  custom.grid = "200";
  custom.gridFit = "false";
  custom.dpi = "120";
  custom.numbers = {"1", "1", "80", "2", "3", "8", "15", "12", "7", "6", "4", "9"};
  custom.texts = {"%FileName%&#32;ソ表", "", "%Date%", "㈱ⅰ～&#13;&#10;二行目", "%CurrPage%", "%TotalPage%"};
  custom.fontNames = {"ＭＳ&#32;明朝", "ＭＳ&#32;Ｐゴシック", "Arial", "ＭＳ&#32;Ｐゴシック", "Courier&#32;New",
                      "ＭＳ&#32;Ｐゴシック"};
  custom.fontSizes = {"9", "11", "14", "8", "11", "20"};
  custom.printOrder = "1";
  custom.bmp = "C:\\Users\\表\\ソ①.bmp";
  custom.emf = "/home/user/図.emf";
  return {
      {"empty class diagram", File("ClassDgm", "Class", "1.03", TInfo(), "")},
      {"use case diagram with objects",
       File("UseCaseDgm", "ユースケース①", "1.02", TInfo(), Object("CDrawStart", "開始①") + Object("CDrawEnd", "終了～"))},
      {"activity diagram, every setting changed",
       File("ActivityDgm", "活動&#32;髙ⅰ", "1.02", custom,
            Object("CDrawRoundRect", "角丸㈱&#32;1") + Object("CDrawStart", "ソ表") + Object("CDrawEnd", "E"))},
  };
}

std::string Placed(std::string text, const std::string& path) {
  const std::string mark = kPathMark;
  text.replace(text.find(mark), mark.size(), path);
  return text;
}

bool IsDiagramFile(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(), ::toupper);
  return extension == ".KWD";
}

}  // namespace

TEST(DiagramFileRoundTrip, FilesOpenedInPlaceAreSavedByteForByte) {
  TempFolder dir;
  for (const TFixture& f : Fixtures()) {
    SCOPED_TRACE(f.what);
    const std::string path = dir / "diagram.kwd";
    const std::string bytes = Placed(f.text, path);
    WriteFile(path, bytes);

    AnsiString error;
    std::unique_ptr<TUML::CUmlDgmBase> pDiagram(TUML::CUmlDgmBase::LoadFromFileByAuto(path.c_str(), error));
    ASSERT_TRUE(pDiagram) << Bytes(error);
    EXPECT_FALSE(pDiagram->IsModified());
    ASSERT_TRUE(pDiagram->SaveToFile(path.c_str(), error, false)) << Bytes(error);
    EXPECT_EQ(bytes, ReadFile(path));

    ASSERT_TRUE(pDiagram->LoadFromFile(path.c_str(), error)) << Bytes(error);
    ASSERT_TRUE(pDiagram->SaveToFile(path.c_str(), error, false)) << Bytes(error);
    EXPECT_EQ(bytes, ReadFile(path));

    // The undo snapshot: text, a diagram rebuilt from it, its text again.
    zelstr::CZelStrW first, second;
    ASSERT_TRUE(pDiagram->SaveToXML(first, error));
    std::unique_ptr<TUML::CUmlDgmBase> pRebuilt(TUML::CUmlDgmBase::LoadFromXMLByAuto(first, error));
    ASSERT_TRUE(pRebuilt) << Bytes(error);
    ASSERT_TRUE(pRebuilt->SaveToXML(second, error));
    EXPECT_TRUE(first == second);
    EXPECT_EQ(bytes, Bytes(zelstr::CZelStr(second)));
  }
}

// Diagram files of the folder named by ZEL_ROUNDTRIP_DIR, each opened in
// place and saved to its own path; "<name>.expected" beside one holds what
// the writer makes of a file the reader accepts but would write otherwise.
// A file that does not come back is put back as it was.
TEST(DiagramFileRoundTrip, FilesOfTheRoundTripFolder) {
  const char* folder = std::getenv("ZEL_ROUNDTRIP_DIR");
  if (!folder || !*folder) GTEST_SKIP() << "ZEL_ROUNDTRIP_DIR is not set";
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file() || !IsDiagramFile(entry.path())) continue;
    ++count;
    const std::string path = entry.path().string();
    SCOPED_TRACE(path);
    const std::string original = ReadFile(path);
    const std::string expectedPath = path + ".expected";
    const std::string expected = std::filesystem::exists(expectedPath) ? ReadFile(expectedPath) : original;

    // The model's file names are Shift-JIS, the folder's UTF-8.
    zelstr::CZelStr narrowPath;
    ASSERT_TRUE(zel::FromOsPath(path.c_str(), narrowPath));
    AnsiString error;
    std::unique_ptr<TUML::CUmlDgmBase> pDiagram(TUML::CUmlDgmBase::LoadFromFileByAuto(narrowPath, error));
    EXPECT_TRUE(pDiagram) << Bytes(error);
    if (!pDiagram) continue;
    EXPECT_TRUE(pDiagram->SaveToFile(narrowPath, error, false)) << Bytes(error);
    const std::string saved = ReadFile(path);
    EXPECT_EQ(expected, saved);
    if (saved != expected) WriteFile(path, original);
  }
  EXPECT_GT(count, 0) << "no KWD file in " << folder;
}
