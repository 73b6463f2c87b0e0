/*
 * Checks how the kind name in a drawing object's property list selects a schema, and how that
 * schema goes along with the lists the object saves. The lookup tests store a small list in an XML
 * element, ask for its schema and compare the answer with the file loaded directly, going through
 * the table kKindFiles. The later tests use a small subclass whose hooks fill and read the list,
 * and count lines in a captured log. Schemas are looked up beside the running program, so one test
 * runs a copy of it from another folder.
 */
#include <gtest/gtest.h>

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <memory>
#include <iterator>
#include <string>
#include <vector>

#include "KindTable.h"
#include "ModelTestSupport.h"
#include "base/file/ZelPath.h"
#include "base/string/ZelStr.h"
#include "drawing/DrawObjectType.h"
#include "drawing/DrawSerializeIF.h"
#include "model/XmlLoader.h"
#include "ui/property/ZelPropertyDataList.h"
#include "xml/dom/CXmlElement.h"

// POSIX leaves it to the program to declare this variable. It is read below to hand the current
// environment on to the child process.
extern char** environ;

using namespace modeltest;
using Handle = zel::CZelRefCnt<zx::CXmlElement*>;

namespace {

// A stored list naming the kind.
std::unique_ptr<TZelPropertyDataList> ListOfKind(const AnsiString& kind) {
  auto pList = std::make_unique<TZelPropertyDataList>();
  zx::CXmlAttribute att;
  att.FromString(kind);
  pList->SetData("ObjectType", att);
  return pList;
}

// Goes through the stored form: the list is saved beneath a local root element, and the lookup
// reads the kind back from there. The result says whether a schema was found; the handle is the
// output.
bool SchemaOf(const AnsiString& kind, Handle& schema) {
  zx::CXmlElement root(nullptr);
  ListOfKind(kind)->SaveInstance(&root, nullptr);
  return TUML::LoadDrawObjectSchema(&root, schema);
}

// Callers append "SchemaXml" directly, so the folder has to end in a separator.
std::string ProgramFolder() { return zel::ExtractFilePath(zel::GetAppPath()).c_str(); }

// An object whose saved list names the given kind and holds one more key.
class CKindObject : public TUML::CDrawSerializeIF {
 public:
  // With saves set to false the hook still fills the list but reports failure, which separates a
  // refused save from a kind without a schema.
  explicit CKindObject(const char* kind, bool saves = true) : m_Kind(kind), m_Saves(saves) {}
  bool OnSaveInstance(TZelPropertyDataList* list) override {
    zx::CXmlAttribute att;
    att.FromString(m_Kind);
    list->SetData("ObjectType", att);
    att.FromString("10");
    list->SetData("x", att);
    return m_Saves;
  }
  bool OnRestoreInstance(const TZelPropertyDataList* list) override {
    // Assigned on failure too, so a failed restore clears the true left by an earlier one.
    Restored = list->FindPropDataElement("x") != nullptr;
    return Restored;
  }
  bool Restored = false;

 private:
  AnsiString m_Kind;
  bool m_Saves;
};

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  // The search resumes one character after the start of the last match, so overlapping matches
  // count: "aa" occurs twice in "aaa".
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(DrawObjectType, TheTwentyFiveKindNames) {
  const char* const constants[] = {
      TUML::DrawObjectType::CDrawActor,       TUML::DrawObjectType::CDrawActorBox,
      TUML::DrawObjectType::CDrawService,     TUML::DrawObjectType::CDrawMemo,
      TUML::DrawObjectType::CDrawCnctLine,    TUML::DrawObjectType::CDrawBoxStr,
      TUML::DrawObjectType::CDrawEllipse,     TUML::DrawObjectType::CDrawPolygon,
      TUML::DrawObjectType::CDrawRoundRect,   TUML::DrawObjectType::CDrawClass,
      TUML::DrawObjectType::CDrawPackage,     TUML::DrawObjectType::CDrawActivity,
      TUML::DrawObjectType::CDrawDecision,    TUML::DrawObjectType::CDrawRecvSig,
      TUML::DrawObjectType::CDrawSendSig,     TUML::DrawObjectType::CDrawSyncBarH,
      TUML::DrawObjectType::CDrawSyncBarV,    TUML::DrawObjectType::CDrawStart,
      TUML::DrawObjectType::CDrawEnd,         TUML::DrawObjectType::CDrawClassObject,
      TUML::DrawObjectType::CUmlClassModel,   TUML::DrawObjectType::CUmlAssociation,
      TUML::DrawObjectType::CDrawTextArea,    TUML::DrawObjectType::CDrawSwimlane,
      TUML::DrawObjectType::CDrawLine,
  };
  // Fatal on purpose: the loop uses one index for both arrays and would run past the shorter one.
  // The constants must also stand in the order of the table's rows.
  ASSERT_EQ(std::size(kKindFiles), std::size(constants));
  for (size_t i = 0; i < std::size(constants); ++i) EXPECT_STREQ(kKindFiles[i].kind, constants[i]);
}

TEST(LoadDrawObjectSchema, EveryKindGetsItsOwnFile) {
  for (const TKindFile& row : kKindFiles) {
    SCOPED_TRACE(row.kind);
    Handle schema, direct;
    ASSERT_TRUE(SchemaOf(row.kind, schema));
    ASSERT_TRUE(g_XmlLoader.LoadXmlFile((ProgramFolder() + "SchemaXml/" + row.file).c_str(), &direct));
    // Compares addresses, not contents: the lookup and the direct load must hand out the same
    // element for the same file.
    EXPECT_EQ(direct.Get(), schema.Get());
    // The file describes its kind's own "ObjectType".
    EXPECT_NE(nullptr, direct->GetFirstChildElement(L"gpsDataType"));
  }
}

TEST(LoadDrawObjectSchema, NamesThatAreNoKinds) {
  // The handle starts with an element of its own, so a failed lookup that clears or replaces it is
  // noticed.
  Handle schema(new zx::CXmlElement(nullptr));
  const zx::CXmlElement* pMine = schema.Get();
  // The last three come close to a real kind or are empty: case and a trailing space count.
  for (const char* kind : {"CDrawArrowLine", "CDrawColorObject", "CDrawUMLBase", "cdrawactor", "CDrawActor ", ""}) {
    SCOPED_TRACE(kind);
    EXPECT_FALSE(SchemaOf(kind, schema));
    EXPECT_EQ(pMine, schema.Get());
  }
  EXPECT_FALSE(TUML::LoadDrawObjectSchema(nullptr, schema));
  zx::CXmlElement untyped(nullptr);
  // Saves a list without any "ObjectType".
  TZelPropertyDataList().SaveInstance(&untyped, nullptr);
  EXPECT_FALSE(TUML::LoadDrawObjectSchema(&untyped, schema));
}

// Run in a copy of this program in a folder without "SchemaXml".
TEST(LoadDrawObjectSchema, WithoutTheSchemaFolderNothingLoads) {
  // This test runs in two processes, and the variable tells them apart. The child has to return
  // here, or it would copy and start itself again.
  if (getenv("ZEL_MODEL_NO_SCHEMA_CHILD")) {
    ASSERT_FALSE(std::filesystem::exists(ProgramFolder() + "SchemaXml"));
    Handle schema;
    for (const TKindFile& row : kKindFiles) EXPECT_FALSE(SchemaOf(row.kind, schema)) << row.kind;
    EXPECT_EQ(nullptr, CKindObject(TUML::DrawObjectType::CDrawLine).SaveInstance().Get());
    return;
  }
  TempFolder folder;
  const std::string copy = folder / "brwork_tests";
  std::filesystem::copy_file(zel::GetAppPath().c_str(), copy);
  // Keeps the child to this one test; the rest of the program would run there as well.
  const std::string filter = "--gtest_filter=LoadDrawObjectSchema.WithoutTheSchemaFolderNothingLoads";
  // The copy lies in another folder, so the loader is told to look for shared libraries beside the
  // original program.
  const std::string libraries = "LD_LIBRARY_PATH=" + ProgramFolder();
  char* argv[] = {const_cast<char*>(copy.c_str()), const_cast<char*>(filter.c_str()), nullptr};
  // The vector holds bare pointers into these strings, so they must live until posix_spawn has
  // returned. The list needs a closing null, as argv does.
  std::vector<char*> env{const_cast<char*>("ZEL_MODEL_NO_SCHEMA_CHILD=1"), const_cast<char*>(libraries.c_str())};
  for (char** e = environ; *e; ++e) env.push_back(*e);
  env.push_back(nullptr);
  pid_t child = 0;
  ASSERT_EQ(0, posix_spawn(&child, copy.c_str(), nullptr, nullptr, argv, env.data()));
  int status = 0;
  ASSERT_EQ(child, waitpid(child, &status, 0));
  // A child killed by a signal has no exit code, so WIFEXITED is asked first. Google Test exits
  // with 0 only when its tests passed.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(DrawSerializeIF, SaveAttachesTheSchemaOfTheKind) {
  CKindObject line(TUML::DrawObjectType::CDrawLine);
  auto first = line.SaveInstance();
  auto second = line.SaveInstance();
  ASSERT_NE(nullptr, first.Get());
  ASSERT_NE(nullptr, second.Get());
  EXPECT_NE(first.Get(), second.Get());
  // Independent lists, one shared schema.
  const zx::CXmlElement* pDef = first->FindSchemaElement("LineWidth");
  ASSERT_NE(nullptr, pDef);
  EXPECT_EQ(pDef, second->FindSchemaElement("LineWidth"));
  EXPECT_NE(first->FindPropDataElement("x"), second->FindPropDataElement("x"));
}

TEST(DrawSerializeIF, FailuresGiveAnEmptyHandle) {
  LogToTempFile log;
  // An intermediate class has no schema: no list, and nothing logged here.
  EXPECT_EQ(nullptr, CKindObject("CDrawArrowLine").SaveInstance().Get());
  // The log keeps growing, so this count must be taken before the second save adds its line.
  EXPECT_EQ(0, Count(log.Text(), "return value is false"));
  EXPECT_EQ(nullptr, CKindObject(TUML::DrawObjectType::CDrawLine, false).SaveInstance().Get());
  EXPECT_EQ(1, Count(log.Text(), "CDrawSerializeIF::SaveInstance: return value is false"));
}

TEST(DrawSerializeIF, RestoreReportsAFalseResultOnce) {
  LogToTempFile log;
  CKindObject object(TUML::DrawObjectType::CDrawStart);
  auto saved = object.SaveInstance();
  ASSERT_NE(nullptr, saved.Get());
  EXPECT_TRUE(object.RestoreInstance(saved.Get()));
  EXPECT_TRUE(object.Restored);
  const TZelPropertyDataList empty;
  // The empty list has no "x", so the hook returns false. The count of one also shows that the
  // successful restore before it logged nothing.
  EXPECT_FALSE(object.RestoreInstance(&empty));
  EXPECT_EQ(1, Count(log.Text(), "CDrawSerializeIF::RestoreInstance: return value is false"));
}
