#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <utility>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ActivityShapesFileText.h"
#include "ClassShapesFileText.h"
#include "CnctLineFileText.h"
#include "DiagramFileText.h"
#include "ModelTestSupport.h"
#include "UseCaseShapesFileText.h"
#include "base/string/OsPath.h"
#include "model/UmlAttTypeList.h"
#include "drawing/DrawObjectFactory.h"
#include "drawing/DrawUMLBase.h"
#include "model/UmlData.h"
#include "model/UmlDgmBase.h"
#include "model/UmlProject.h"
#include "model/classes/UmlDictionaryBase.h"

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

// The connection line of the line's own file test, as a diagram holds it.
std::string LineObject() {
  const std::string& file = figuretest::kAggregationLineFile;
  return file.substr(file.find("<GeneralPropertyData>"));
}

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
      {"use case diagram with every shape of its own, the annotations and a connection line",
       File("UseCaseDgm", "受注①", "1.02", TInfo(), UseCaseShapeObjects() + Object("CDrawStart", "開始①") + LineObject())},
      {"class diagram with its shapes", File("ClassDgm", "クラス①", "1.03", TInfo(), ClassShapeObjects())},
      {"activity diagram with every shape of its own, a swimlane holding the others",
       File("ActivityDgm", "受注の流れ①", "1.02", TInfo(), ActivityShapeObjects())},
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

std::string Extension(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(), ::toupper);
  return extension;
}

// Every object the factory builds goes through its figure: rebuilt from its
// list, saved into a fresh one and put back in its place. Kinds it does not
// build stay as they are.
void PassThroughFigures(TUML::CUmlDgmBase& diagram) {
  TUML::CUmlObjectContainer& objects = diagram.GetUmlObjList();
  std::deque<AnsiString> names;
  objects.GetNameList(names);
  for (const AnsiString& name : names) {
    auto* pData = dynamic_cast<TUML::CUmlData*>(objects.Find(name));
    ASSERT_NE(nullptr, pData);
    std::unique_ptr<TUML::CDrawUMLBase> figure = TUML::CreateDrawObject(pData->GetPropertyDataList());
    if (!figure) continue;
    SCOPED_TRACE(name.c_str());
    TUML::CDrawSerializeIF::TPropertyListHandle saved = figure->SaveInstance();
    ASSERT_NE(nullptr, saved.Get());
    ASSERT_TRUE(pData->RestoreInstance(saved->Release()));
  }
}

bool SaveDiagramInPlace(const zelstr::CZelStr& path, AnsiString& error) {
  std::unique_ptr<TUML::CUmlDgmBase> pDiagram(TUML::CUmlDgmBase::LoadFromFileByAuto(path, error));
  if (!pDiagram) return false;
  PassThroughFigures(*pDiagram);
  return pDiagram->SaveToFile(path, error, false);
}

bool SaveTypeListInPlace(const zelstr::CZelStr& path, AnsiString& error) {
  TUML::CUmlAttTypeList list;
  return list.LoadFromFile(path, error) && list.SaveToFile(path, error, false);
}

// The project's documents are opened through it and must not be written.
bool SaveProjectInPlace(const zelstr::CZelStr& path, AnsiString& error) {
  TUML::CUmlProject project;
  if (!project.LoadFromFile(path, error)) return false;
  std::vector<std::pair<std::string, std::string>> documents;
  for (const char* kind : {"CUmlAssociationDictionary", "CUmlClassDictionary", "CUmlAttTypeList", "CUmlUseCaseDgm",
                           "CUmlClassDgm", "CUmlActivityDgm"}) {
    const TUML::CUmlObjectContainer& container = *project.GetContainer(kind);
    std::deque<AnsiString> names;
    container.GetNameList(names);
    for (const AnsiString& name : names) {
      const TUML::CUmlObject* pDocument = container.Find(name);
      AnsiString fileName;
      if (auto* pDiagram = dynamic_cast<const TUML::CUmlDgmBase*>(pDocument)) fileName = pDiagram->GetFileName();
      if (auto* pList = dynamic_cast<const TUML::CUmlAttTypeList*>(pDocument)) fileName = pList->GetFileName();
      if (auto* pDictionary = dynamic_cast<const TUML::CUmlDictionaryBase*>(pDocument))
        fileName = pDictionary->GetFileName();
      std::string osPath;
      EXPECT_TRUE(zel::ToOsPath(fileName.c_str(), osPath));
      documents.emplace_back(osPath, ReadFile(osPath));
    }
  }
  if (!project.SaveToFile(path, error, false)) return false;
  for (const auto& document : documents) EXPECT_EQ(document.second, ReadFile(document.first)) << document.first;
  return true;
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
    PassThroughFigures(*pDiagram);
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

// Diagram, type list and project files of the folder named by
// ZEL_ROUNDTRIP_DIR, each opened in place and saved to its own path; a
// project's documents are reached through it, in folders of their own.
// "<name>.expected" beside a file holds what the writer makes of a file the
// reader accepts but would write otherwise. A file that does not come back
// is put back as it was.
TEST(DiagramFileRoundTrip, FilesOfTheRoundTripFolder) {
  const char* folder = std::getenv("ZEL_ROUNDTRIP_DIR");
  if (!folder || !*folder) GTEST_SKIP() << "ZEL_ROUNDTRIP_DIR is not set";
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  const std::map<std::string, bool (*)(const zelstr::CZelStr&, AnsiString&)> saveInPlace = {
      {".KWD", SaveDiagramInPlace}, {".KWL", SaveTypeListInPlace}, {".KWP", SaveProjectInPlace}};
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const auto kind = saveInPlace.find(Extension(entry.path()));
    if (!entry.is_regular_file() || kind == saveInPlace.end()) continue;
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
    EXPECT_TRUE(kind->second(narrowPath, error)) << Bytes(error);
    const std::string saved = ReadFile(path);
    EXPECT_EQ(expected, saved);
    if (saved != expected) WriteFile(path, original);
  }
  EXPECT_GT(count, 0) << "no KWD, KWL or KWP file in " << folder;
}
