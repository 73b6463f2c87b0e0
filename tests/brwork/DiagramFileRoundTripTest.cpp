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

#include "DiagramRoundTrip.h"
#include "ModelTestSupport.h"
#include "base/string/OsPath.h"
#include "model/UmlAttTypeList.h"
#include "drawing/DrawObjectFactory.h"
#include "drawing/DrawUMLBase.h"
#include "model/UmlData.h"
#include "model/UmlDgmBase.h"
#include "model/UmlProject.h"
#include "model/classes/UmlDictionaryBase.h"

using namespace modeltest;
using namespace roundtrip;

// Diagram files as the Windows version writes them: opened where they lie
// and saved to their own path, each must come back byte for byte; so must
// the in-memory snapshot of an undo.
namespace {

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
    ExpectRoundTrip(entry.path().string(), kind->second);
  }
  EXPECT_GT(count, 0) << "no KWD, KWL or KWP file in " << folder;
}
