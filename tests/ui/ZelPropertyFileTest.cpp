#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "PropertyTestSupport.h"
#include "base/file/ZelPath.h"
#include "ui/property/ZelPropertyDataList.h"

using namespace proptest;

namespace {

const std::string kDecl = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n\r\n";

std::string DataFile(const std::string& schemaFile, const std::string& body = "") {
  return kDecl + "<GeneralPropertyData SchemaFile=\"" + schemaFile + "\">" + body + "</GeneralPropertyData>";
}

std::string SchemaFile(const std::string& definitions) {
  return kDecl + "<GeneralPropertySchema>" + definitions + "</GeneralPropertySchema>";
}

// Both trees of a list as one text, to see whether anything changed.
std::wstring State(const TZelPropertyDataList& list) {
  zx::CXmlElement data(nullptr), schema(nullptr);
  list.SaveInstance(&data, &schema);
  return Xml(&data) + L"|" + Xml(&schema);
}

class ZelPropertyFileTest : public ::testing::Test {
 protected:
  // A list loaded from "old/data.xml", with the schema "old/schema.xml".
  void LoadOld() {
    WriteFile(m_dir / "old/data.xml", DataFile("schema.xml", "<gpdProperty Name=\"p\"><dpdData Data=\"old\"/></gpdProperty>"));
    WriteFile(m_dir / "old/schema.xml", SchemaFile("<gpsDataType Name=\"p\" Type=\"string\"/>"));
    ASSERT_TRUE(m_list.LoadFromFile((m_dir / "old/data.xml").c_str()));
  }

  TempFolder m_dir;
  TZelPropertyDataList m_list;
};

}  // namespace

TEST_F(ZelPropertyFileTest, SavesTheDataAsShiftJisXml) {
  m_list.SchemaFile("スキーマ.xml");
  zx::CXmlAttribute att;
  att.FromString("<赤&青>\"");
  m_list.SetData("色", att);
  m_list.CreateStructOnly("空");
  ASSERT_TRUE(m_list.SaveToFile((m_dir / "out.xml").c_str()));
  EXPECT_EQ(kDecl +
                "<GeneralPropertyData SchemaFile=\"スキーマ.xml\">"
                "<gpdProperty Name=\"色\"><dpdData Data=\"&#60;赤&#38;青>&#34;\"/></gpdProperty>"
                "<gpdProperty Name=\"空\"/></GeneralPropertyData>",
            ReadFile(m_dir / "out.xml"));
  EXPECT_FALSE(m_list.SaveToFile((m_dir / "no/such/folder/out.xml").c_str()));
}

// A file in the form the system writes, laid out by hand, with an element
// and an attribute that the store does not know.
TEST_F(ZelPropertyFileTest, LoadAndSaveGiveTheSameBytes) {
  const std::string data = DataFile(
      "schema.xml",
      "\r\n  <gpdProperty Name=\"名前\">\r\n    <dpdData Data=\"値&#32;&#38;&#32;&#60;表>\" Extra=\"残る\"/>\r\n"
      "  </gpdProperty>\r\n  <Unknown A=\"1\">text&#38;</Unknown>\r\n"
      "  <gpdProperty Name=\"s\"><dpdData><gpdProperty Name=\"m\"><dpdData Data=\"1\"/></gpdProperty>"
      "</dpdData></gpdProperty>\r\n");
  WriteFile(m_dir / "data.xml", data);
  WriteFile(m_dir / "schema.xml",
            SchemaFile("<gpsDataType Name=\"名前\" Type=\"string\"/><gpsDataType Name=\"s\" Type=\"struct\">"
                       "<gpsDataType Name=\"m\" Type=\"int\"/></gpsDataType>"));
  ASSERT_TRUE(m_list.LoadFromFile((m_dir / "data.xml").c_str()));
  EXPECT_EQ("値 & <表>", Bytes(zelstr::CZelStr(m_list.FindPropDataElement("名前")->GetAttValue(L"Data"))));
  ASSERT_TRUE(m_list.SaveToFile((m_dir / "again.xml").c_str()));
  EXPECT_EQ(data, ReadFile(m_dir / "again.xml"));
}

TEST_F(ZelPropertyFileTest, LoadingFillsTheDefaults) {
  WriteFile(m_dir / "data.xml", DataFile("schema.xml"));
  WriteFile(m_dir / "schema.xml", SchemaFile("<gpsDataType Name=\"p\" Type=\"int\" InitData=\"3\" MinCount=\"2\"/>"));
  ASSERT_TRUE(m_list.LoadFromFile((m_dir / "data.xml").c_str()));
  EXPECT_EQ(2, m_list.ArrayCount("p"));
  EXPECT_EQ("schema.xml", Bytes(m_list.SchemaFile()));
}

TEST_F(ZelPropertyFileTest, TheSchemaFileIsFoundFromTheDataFilesFolder) {
  const struct {
    std::string schemaFile;
    std::string schemaAt;
  } cases[] = {
      {"bare.xml", "a/b/bare.xml"},
      {"./dot.xml", "a/b/dot.xml"},
      {"../up.xml", "a/up.xml"},
      {"..\\..\\win.xml", "win.xml"},
      {"sub/down.xml", "a/b/sub/down.xml"},
      {m_dir / "abs.xml", "abs.xml"},
  };
  for (const auto& c : cases) {
    WriteFile(m_dir / "a/b/data.xml", DataFile(c.schemaFile));
    WriteFile(m_dir / c.schemaAt, SchemaFile("<gpsDataType Name=\"found\" Type=\"int\"/>"));
    TZelPropertyDataList list;
    EXPECT_TRUE(list.LoadFromFile((m_dir / "a/b/data.xml").c_str())) << c.schemaFile;
    EXPECT_NE(nullptr, list.FindSchemaElement("found")) << c.schemaFile;
    std::filesystem::remove(m_dir / c.schemaAt);
  }
}

TEST_F(ZelPropertyFileTest, ARelativeDataPathStartsFromTheWorkingFolder) {
  WriteFile(m_dir / "a/b/data.xml", DataFile("../up.xml"));
  WriteFile(m_dir / "a/up.xml", SchemaFile("<gpsDataType Name=\"found\" Type=\"int\"/>"));
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(m_dir / "a");
  const bool loaded = m_list.LoadFromFile("b/data.xml");
  std::filesystem::current_path(previous);
  EXPECT_TRUE(loaded);
  EXPECT_NE(nullptr, m_list.FindSchemaElement("found"));
}

TEST_F(ZelPropertyFileTest, ABareSchemaNameIsNotLookedUpInTheWorkingFolder) {
  WriteFile(m_dir / "data/data.xml", DataFile("cwd.xml"));
  WriteFile(m_dir / "cwd.xml", SchemaFile(""));
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(m_dir.Path());
  const bool loaded = m_list.LoadFromFile((m_dir / "data/data.xml").c_str());
  std::filesystem::current_path(previous);
  EXPECT_FALSE(loaded);
}

TEST_F(ZelPropertyFileTest, AFailedLoadLeavesDataAndSchemaAsTheyWere) {
  LoadOld();
  const std::wstring before = State(m_list);
  WriteFile(m_dir / "new/no-schema.xml", DataFile("missing.xml", "<gpdProperty Name=\"p\"/>"));
  WriteFile(m_dir / "new/empty-schema-name.xml", DataFile(""));
  WriteFile(m_dir / "new/broken.xml", kDecl + "<GeneralPropertyData><gpdProperty></GeneralPropertyData>");
  WriteFile(m_dir / "new/bad-schema-ref.xml", DataFile("broken-schema.xml"));
  WriteFile(m_dir / "new/broken-schema.xml", kDecl + "<GeneralPropertySchema>");
  const char* failing[] = {"new/missing.xml", "new/no-schema.xml", "new/empty-schema-name.xml", "new/broken.xml",
                           "new/bad-schema-ref.xml", ""};
  for (const char* name : failing) {
    EXPECT_FALSE(m_list.LoadFromFile(*name ? (m_dir / name).c_str() : "")) << name;
    EXPECT_EQ(before, State(m_list)) << name;
  }
}

TEST_F(ZelPropertyFileTest, AWrongRootThrowsBeforeAnythingChanges) {
  LoadOld();
  const std::wstring before = State(m_list);
  WriteFile(m_dir / "other.xml", kDecl + "<Other SchemaFile=\"old/schema.xml\"/>");
  try {
    m_list.LoadFromFile((m_dir / "other.xml").c_str());
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string("エレメント名が不正"), e.what());
  }
  EXPECT_EQ(before, State(m_list));
}

TEST_F(ZelPropertyFileTest, LoadedContentIsSeenByEveryoneSharingTheTrees) {
  Handle data = Tree(L"<GeneralPropertyData/>");
  Bind(m_list, data, L"<GeneralPropertySchema/>");
  TZelPropertyDataList copy(m_list);
  LoadOld();
  EXPECT_EQ(L"<GeneralPropertyData SchemaFile=\"schema.xml\"><gpdProperty Name=\"p\"><dpdData Data=\"old\"/>"
            L"</gpdProperty></GeneralPropertyData>",
            Xml(data));
  EXPECT_NE(nullptr, copy.FindSchemaElement("p"));
  EXPECT_EQ(nullptr, copy.FindPropElement("p"));
}

TEST_F(ZelPropertyFileTest, RestoreReadsTheNamedSchemaWhenNoneIsGiven) {
  WriteFile(m_dir / "schema.xml", SchemaFile("<gpsDataType Name=\"p\" Type=\"int\" InitData=\"1\"/>"));
  Handle data = Tree((L"<GeneralPropertyData SchemaFile='" +
                      std::wstring(zelstr::CZelStrW(zelstr::CZelStr((m_dir / "schema.xml").c_str())).c_str()) + L"'/>")
                         .c_str());
  ASSERT_TRUE(m_list.RestoreInstance(data, Handle()));
  EXPECT_NE(nullptr, m_list.FindSchemaElement("p"));
  EXPECT_EQ(1, m_list.ArrayCount("p"));
  EXPECT_EQ(data.Get(), m_list.FindPropElement("p")->GetParentElement());
}

TEST_F(ZelPropertyFileTest, RestoreFindsABareSchemaNameInTheProgramFolder) {
  const std::string name = "zel-prop-test-" + std::to_string(::getpid()) + ".xml";
  const std::string inProgramFolder = zel::ExtractFilePath(zel::GetAppPath()).c_str() + name;
  WriteFile(inProgramFolder, SchemaFile("<gpsDataType Name=\"p\" Type=\"int\"/>"));
  WriteFile(m_dir / name, SchemaFile("<gpsDataType Name=\"cwd\" Type=\"int\"/>"));
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(m_dir.Path());
  const std::wstring wideName(name.begin(), name.end());
  const bool restored = m_list.RestoreInstance(Tree((L"<GeneralPropertyData SchemaFile='" + wideName + L"'/>").c_str()),
                                               Handle());
  std::filesystem::current_path(previous);
  std::filesystem::remove(inProgramFolder);
  EXPECT_TRUE(restored);
  EXPECT_NE(nullptr, m_list.FindSchemaElement("p"));
  EXPECT_EQ(nullptr, m_list.FindSchemaElement("cwd"));
}

TEST_F(ZelPropertyFileTest, AFailedRestoreLeavesTheListAsItWas) {
  LoadOld();
  const std::wstring before = State(m_list);
  const wchar_t* failing[] = {L"<GeneralPropertyData/>", L"<GeneralPropertyData SchemaFile=''/>",
                              L"<GeneralPropertyData SchemaFile='/no/such/schema.xml'/>"};
  for (const wchar_t* data : failing) {
    EXPECT_FALSE(m_list.RestoreInstance(Tree(data), Handle()));
    EXPECT_EQ(before, State(m_list));
  }
  EXPECT_THROW(m_list.RestoreInstance(Tree(L"<Other SchemaFile='x.xml'/>"), Handle()), std::runtime_error);
  EXPECT_EQ(before, State(m_list));
}
