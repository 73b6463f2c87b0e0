/*
 * Tests how a property list is saved, loaded from a file and restored from XML trees, with the
 * stress on where the schema may be read from and on failures changing nothing. LoadFromFile reads
 * a data file and then the schema it names, while RestoreInstance takes both trees and looks for
 * the schema itself when none is given. Tests of failure take the text from State before the call
 * and compare it afterwards. The fixture supplies a temporary folder and one list, and LoadOld
 * fills that list so that there is something to lose.
 */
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

std::string DataFile(const std::string& schemaFile, const std::string& body = "") {
  return kDecl + "<GeneralPropertyData SchemaFile=\"" + schemaFile + "\">" + body + "</GeneralPropertyData>";
}

std::string SchemaFile(const std::string& definitions) {
  return kDecl + "<GeneralPropertySchema>" + definitions + "</GeneralPropertySchema>";
}

// Both trees of a list as one text, to see whether anything changed.
std::wstring State(const TZelPropertyDataList& list) {
  // SaveInstance writes both trees into these two separate elements, so taking the text does not
  // touch the list. The bar keeps a change in one tree from being mistaken for one in the other.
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
    // If this fails, only LoadOld ends and the calling test still runs on.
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
  // In attribute values '<', '&' and '"' become numeric references, while '>' stays as it is. A
  // property made by CreateStructOnly has no value element and is written as an empty tag.
  EXPECT_EQ(kDecl +
                "<GeneralPropertyData SchemaFile=\"スキーマ.xml\">"
                "<gpdProperty Name=\"色\"><dpdData Data=\"&#60;赤&#38;青>&#34;\"/></gpdProperty>"
                "<gpdProperty Name=\"空\"/></GeneralPropertyData>",
            ReadFile(m_dir / "out.xml"));
  // Saving does not create missing folders; it answers false.
  EXPECT_FALSE(m_list.SaveToFile((m_dir / "no/such/folder/out.xml").c_str()));
}

// A file in the form the system writes, laid out by hand, with an element
// and an attribute that the store does not know.
TEST_F(ZelPropertyFileTest, LoadAndSaveGiveTheSameBytes) {
  // Line ends, indents, the unknown element and the unknown attribute must all come back, and the
  // references must be written again in the same form, with a space as "&#32;".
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
  // The references are decoded once read: "&#32;&#38;&#32;&#60;" has become " & <".
  EXPECT_EQ("値 & <表>", Bytes(zelstr::CZelStr(m_list.FindPropDataElement("名前")->GetAttValue(L"Data"))));
  ASSERT_TRUE(m_list.SaveToFile((m_dir / "again.xml").c_str()));
  EXPECT_EQ(data, ReadFile(m_dir / "again.xml"));
}

TEST_F(ZelPropertyFileTest, LoadingFillsTheDefaults) {
  WriteFile(m_dir / "data.xml", DataFile("schema.xml"));
  WriteFile(m_dir / "schema.xml", SchemaFile("<gpsDataType Name=\"p\" Type=\"int\" InitData=\"3\" MinCount=\"2\"/>"));
  ASSERT_TRUE(m_list.LoadFromFile((m_dir / "data.xml").c_str()));
  // The data file has no "p" at all, so MinCount 2 makes both elements.
  EXPECT_EQ(2, m_list.ArrayCount("p"));
  // The name stays as the data file gives it and is not replaced by the path that was found.
  EXPECT_EQ("schema.xml", Bytes(m_list.SchemaFile()));
}

// The schema is looked up from the data file's folder and read only from
// that folder's tree (or the program's "SchemaXml" folder): a data file
// from elsewhere must not make the list read any file it names.
TEST_F(ZelPropertyFileTest, TheSchemaFileIsFoundInTheDataFilesFolderTreeOnly) {
  std::filesystem::create_directories(m_dir / "a/b");
  // The link lies inside the data folder but points out of it. Its target does not exist yet and
  // is written only by the last case.
  std::filesystem::create_symlink(m_dir / "outside.xml", m_dir / "a/b/link.xml");
  // What counts is the path after resolving, not its spelling. From a/b, "../b/again.xml" leads
  // back to a/b and is read, while "../up.xml" ends in a and is refused. Backslashes work as
  // separators, and an absolute path is accepted only if it leads into the folder.
  const struct {
    std::string schemaFile;
    std::string schemaAt;
    bool read;
  } cases[] = {
      {"bare.xml", "a/b/bare.xml", true},
      {"./dot.xml", "a/b/dot.xml", true},
      {"sub/down.xml", "a/b/sub/down.xml", true},
      {"sub\\win.xml", "a/b/sub/win.xml", true},
      {"../b/again.xml", "a/b/again.xml", true},
      {m_dir / "a/b/abs.xml", "a/b/abs.xml", true},
      {"../up.xml", "a/up.xml", false},
      {"..\\..\\win.xml", "win.xml", false},
      {m_dir / "abs.xml", "abs.xml", false},
      {"link.xml", "outside.xml", false},
  };
  for (const auto& c : cases) {
    WriteFile(m_dir / "a/b/data.xml", DataFile(c.schemaFile, "<gpdProperty Name=\"p\"><dpdData Data=\"old\"/></gpdProperty>"));
    // The schema exists and can be parsed in every case, so a refusal can only come from its
    // place.
    WriteFile(m_dir / c.schemaAt, SchemaFile("<gpsDataType Name=\"found\" Type=\"int\" InitData=\"1\"/>"));
    TZelPropertyDataList list;
    const std::wstring before = State(list);
    EXPECT_EQ(c.read, list.LoadFromFile((m_dir / "a/b/data.xml").c_str())) << c.schemaFile;
    if (c.read) {
      EXPECT_NE(nullptr, list.FindSchemaElement("found")) << c.schemaFile;
    } else {
      // The list is new here, so a refused load must leave it as empty as it was.
      EXPECT_EQ(before, State(list)) << c.schemaFile;
    }
    // Removed so that no later case can find a schema left over from this one.
    std::filesystem::remove(m_dir / c.schemaAt);
  }
}

TEST_F(ZelPropertyFileTest, ARelativeDataPathStartsFromTheWorkingFolder) {
  WriteFile(m_dir / "a/b/data.xml", DataFile("../b/schema.xml"));
  WriteFile(m_dir / "a/b/schema.xml", SchemaFile("<gpsDataType Name=\"found\" Type=\"int\"/>"));
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(m_dir / "a");
  // With "a" as the working folder the data file is a/b/data.xml, and "../b/schema.xml" counted
  // from its folder gives a/b/schema.xml.
  const bool loaded = m_list.LoadFromFile("b/data.xml");
  // The working folder belongs to the whole process. It is put back before the checks, which is
  // why the result is kept in a variable.
  std::filesystem::current_path(previous);
  EXPECT_TRUE(loaded);
  EXPECT_NE(nullptr, m_list.FindSchemaElement("found"));
}

TEST_F(ZelPropertyFileTest, ABareSchemaNameIsNotLookedUpInTheWorkingFolder) {
  WriteFile(m_dir / "data/data.xml", DataFile("cwd.xml"));
  // A schema of this name exists only in the working folder, not next to the data file, so a load
  // that succeeded would show that the wrong folder was searched.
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
  // The loads fail at different stages: no data file, a named schema that does not exist, an empty
  // schema name, data that is not well formed, a schema that is not well formed, and an empty file
  // name.
  const char* failing[] = {"new/missing.xml", "new/no-schema.xml", "new/empty-schema-name.xml", "new/broken.xml",
                           "new/bad-schema-ref.xml", ""};
  for (const char* name : failing) {
    // The temporary path lives until the end of the full expression, so its c_str() stays valid
    // during the call.
    EXPECT_FALSE(m_list.LoadFromFile(*name ? (m_dir / name).c_str() : "")) << name;
    EXPECT_EQ(before, State(m_list)) << name;
  }
}

TEST_F(ZelPropertyFileTest, AWrongRootThrowsBeforeAnythingChanges) {
  LoadOld();
  const std::wstring before = State(m_list);
  // The schema named here does exist, which leaves the root element as the only reason to fail.
  WriteFile(m_dir / "other.xml", kDecl + "<Other SchemaFile=\"old/schema.xml\"/>");
  // A wrong root is reported by an exception, not by returning false as the other failures are.
  try {
    m_list.LoadFromFile((m_dir / "other.xml").c_str());
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string("エレメント名が不正"), e.what());
  }
  EXPECT_EQ(before, State(m_list));
}

TEST_F(ZelPropertyFileTest, LoadedContentIsSeenByEveryoneSharingTheTrees) {
  // The test keeps its own handle to the data tree, so it can see whether loading fills this very
  // tree or replaces it with another.
  Handle data = Tree(L"<GeneralPropertyData/>");
  Bind(m_list, data, L"<GeneralPropertySchema/>");
  TZelPropertyDataList copy(m_list);
  LoadOld();
  EXPECT_EQ(L"<GeneralPropertyData SchemaFile=\"schema.xml\"><gpdProperty Name=\"p\"><dpdData Data=\"old\"/>"
            L"</gpdProperty></GeneralPropertyData>",
            Xml(data));
  EXPECT_NE(nullptr, copy.FindSchemaElement("p"));
  // The copy finds the new definition through the schema, but its own lookup of the property still
  // answers null, although the text above shows "p" in the data tree.
  EXPECT_EQ(nullptr, copy.FindPropElement("p"));
}

// Without a schema the named one is read from the program's "SchemaXml"
// folder, and from nowhere else.
TEST_F(ZelPropertyFileTest, RestoreReadsTheNamedSchemaFromTheProgramsSchemaFolder) {
  // The process id keeps test programs running at the same time from using the same file in the
  // program folder.
  const std::string name = "zel-prop-test-" + std::to_string(::getpid()) + ".xml";
  const std::string programFolder = zel::ExtractFilePath(zel::GetAppPath()).c_str();
  const std::string inSchemaFolder = programFolder + "SchemaXml/" + name;
  WriteFile(inSchemaFolder, SchemaFile("<gpsDataType Name=\"p\" Type=\"int\" InitData=\"1\"/>"));
  // Two decoys with the same file name, one beside the program and one in the working folder. Each
  // defines another property, so finding "p" later proves that the schema in SchemaXml was read.
  WriteFile(programFolder + name, SchemaFile("<gpsDataType Name=\"beside\" Type=\"int\"/>"));
  WriteFile(m_dir / name, SchemaFile("<gpsDataType Name=\"cwd\" Type=\"int\"/>"));
  const std::wstring wideName(name.begin(), name.end());
  const std::wstring absolute(zelstr::CZelStrW(zelstr::CZelStr((m_dir / name).c_str())).c_str());
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(m_dir.Path());
  // The name is taken relative to the program's folder, with a backslash as separator, and an
  // empty handle stands for a schema that is not given.
  Handle data = Tree((L"<GeneralPropertyData SchemaFile='SchemaXml\\" + wideName + L"'/>").c_str());
  const bool restored = m_list.RestoreInstance(data, Handle());
  TZelPropertyDataList other;
  // Without "SchemaXml" in front, the name leads to the decoy beside the program, which must not
  // be read.
  const bool bare = other.RestoreInstance(Tree((L"<GeneralPropertyData SchemaFile='" + wideName + L"'/>").c_str()), Handle());
  const bool elsewhere =
      other.RestoreInstance(Tree((L"<GeneralPropertyData SchemaFile='" + absolute + L"'/>").c_str()), Handle());
  std::filesystem::current_path(previous);
  std::filesystem::remove(inSchemaFolder);
  // The files outside the temporary folder are removed before the checks, so they go away even
  // when a check fails.
  std::filesystem::remove(programFolder + name);
  EXPECT_TRUE(restored);
  EXPECT_NE(nullptr, m_list.FindSchemaElement("p"));
  EXPECT_EQ(1, m_list.ArrayCount("p"));
  // The list works on the tree it was given: the default element for "p" was made inside it.
  EXPECT_EQ(data.Get(), m_list.FindPropElement("p")->GetParentElement());
  EXPECT_FALSE(bare);
  EXPECT_FALSE(elsewhere);
}

TEST_F(ZelPropertyFileTest, AFailedRestoreLeavesTheListAsItWas) {
  LoadOld();
  const std::wstring before = State(m_list);
  // No schema name, an empty one, and an absolute path to a file that does not exist; with no
  // schema tree passed, none of them leaves anything to restore from.
  const wchar_t* failing[] = {L"<GeneralPropertyData/>", L"<GeneralPropertyData SchemaFile=''/>",
                              L"<GeneralPropertyData SchemaFile='/no/such/schema.xml'/>"};
  for (const wchar_t* data : failing) {
    EXPECT_FALSE(m_list.RestoreInstance(Tree(data), Handle()));
    EXPECT_EQ(before, State(m_list));
  }
  EXPECT_THROW(m_list.RestoreInstance(Tree(L"<Other SchemaFile='x.xml'/>"), Handle()), std::runtime_error);
  EXPECT_EQ(before, State(m_list));
}

// Minimum counts multiply through nested structures; a schema whose defaults
// would make more than a million elements is refused before anything is
// made, by both loaders, and the list stays as it was.
TEST_F(ZelPropertyFileTest, SchemasWhoseDefaultsWouldMakeTooManyElementsAreRefused) {
  const std::string leaf = "<gpsDataType Name=\"leaf\" Type=\"int\" InitData=\"0\"/>";
  // The first case asks for 1000 * 1000 structures, each with a leaf on top. The third has
  // MinCount 0 and so adds no structure, but the three values already in the data need 400000
  // members each, 1200000 in all. The last makes just 100 leaves and is accepted.
  const struct {
    const char* name;
    std::string definitions;
    std::string data;
    bool loads;
  } cases[] = {
      {"a thousand times a thousand",
       "<gpsDataType Name=\"s\" Type=\"struct\" MinCount=\"1000\"><gpsDataType Name=\"t\" Type=\"struct\" "
       "MinCount=\"1000\">" + leaf + "</gpsDataType></gpsDataType>",
       "", false},
      {"the largest count", "<gpsDataType Name=\"p\" Type=\"int\" InitData=\"0\" MinCount=\"2147483647\"/>", "", false},
      {"members of existing values",
       "<gpsDataType Name=\"s\" Type=\"struct\" MinCount=\"0\"><gpsDataType Name=\"m\" Type=\"int\" InitData=\"0\" "
       "MinCount=\"400000\"/></gpsDataType>",
       "<gpdProperty Name=\"s\"><dpdData/><dpdData/><dpdData/></gpdProperty>", false},
      {"ten times ten",
       "<gpsDataType Name=\"s\" Type=\"struct\" MinCount=\"10\"><gpsDataType Name=\"t\" Type=\"struct\" "
       "MinCount=\"10\">" + leaf + "</gpsDataType></gpsDataType>",
       "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Filled again for each case, so a refusal has known content to leave alone.
    LoadOld();
    const std::wstring before = State(m_list);
    WriteFile(m_dir / "big/data.xml", DataFile("schema.xml", c.data));
    WriteFile(m_dir / "big/schema.xml", SchemaFile(c.definitions));
    EXPECT_EQ(c.loads, m_list.LoadFromFile((m_dir / "big/data.xml").c_str()));
    if (!c.loads) {
      EXPECT_EQ(before, State(m_list));
    }

    // The same schema and data go through RestoreInstance as trees, on a new list, to check that
    // the limit holds there as well.
    TZelPropertyDataList restored;
    const std::wstring empty = State(restored);
    // Widening character by character works because the names and values in these cases are ASCII.
    const std::wstring data = L"<GeneralPropertyData>" + std::wstring(c.data.begin(), c.data.end()) + L"</GeneralPropertyData>";
    const std::wstring schema =
        L"<GeneralPropertySchema>" + std::wstring(c.definitions.begin(), c.definitions.end()) + L"</GeneralPropertySchema>";
    EXPECT_EQ(c.loads, restored.RestoreInstance(Tree(data.c_str()), Tree(schema.c_str())));
    if (!c.loads) {
      EXPECT_EQ(empty, State(restored));
    }
  }
  // Relies on the accepted case being the last one; another case after it would have LoadOld
  // replace its content.
  EXPECT_EQ(10, m_list.ArrayCount("s"));
}
