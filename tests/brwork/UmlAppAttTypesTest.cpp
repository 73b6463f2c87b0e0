// Attribute types through the application object: the flat view over a
// project's type lists, adding, replacing and deleting types, and the open
// window of a type list kept in step.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "MainWindowDouble.h"
#include "ModelTestSupport.h"
#include "AppFolder.h"
#include "TypeListWindowDouble.h"
#include "model/UmlAttType.h"
#include "model/UmlAttTypeList.h"
#include "model/UmlProject.h"

using namespace TUML;
using cmdtest::AttType;
using modeltest::Bytes;
using modeltest::ExpectThrow;
using modeltest::LogToTempFile;

namespace {

using NameList = std::vector<std::string>;

// The types go straight into the list rather than through CUmlApp, so the starting state does not
// depend on the methods under test.
CUmlAttTypeList TypeList(const char* name, const std::vector<CUmlAttType>& types) {
  CUmlAttTypeList list;
  list.SetName(name);
  for (const CUmlAttType& type : types) list._types.Add(type);
  return list;
}

// P: L1 (int, long) and L2 (char); Bare: no type lists.
CUmlProject TypeListProject(const char* name, bool withLists) {
  CUmlProject project;
  project.SetName(name);
  if (withLists) {
    // This must be a reference: lists added to a copy of the container would never reach the
    // project.
    CUmlObjectContainer& lists = *project.GetContainer("CUmlAttTypeList");
    lists.Add(TypeList("L1", {AttType("int", "int32_t"), AttType("long")}));
    lists.Add(TypeList("L2", {AttType("char")}));
  }
  return project;
}

class UmlAppAttTypesTest : public ::testing::Test {
 protected:
  UmlAppAttTypesTest() {
    // These are EXPECT checks because a fatal assertion returns from its function, which a
    // constructor does not allow.
    EXPECT_TRUE(app.AddProject("P", TypeListProject("P", true), 0));
    EXPECT_TRUE(app.AddProject("Bare", TypeListProject("Bare", false), 1));
  }

  // Gives the names in stored order, unlike the window's sorted captions. The list must exist,
  // since AttTypeList gives null for a missing one and the result is used unchecked.
  NameList Types(const char* list) {
    std::deque<AnsiString> names;
    app.AttTypeList(CPrjDataNameID("P", list))->_types.GetNameList(names);
    NameList out;
    for (const AnsiString& name : names) out.push_back(Bytes(name));
    return out;
  }
  std::vector<std::string> Log() { return cmdtest::LogEntries(log.Text()); }

  // The order of these members matters: the log and the folder exist before the application
  // object, which is built from the folder's path, and both outlive it.
  LogToTempFile log;
  apptest::CAppFolder folder;
  TUML::CUmlApp app{folder.Path().c_str()};
  const CPrjDataNameID L1{"P", "L1"};
};

// A type list's window is open.
class UmlAppAttTypesWindowTest : public UmlAppAttTypesTest {
 protected:
  UmlAppAttTypesWindowTest() {
    // Fills the rows by hand with what the list already holds, then forgets those calls, so that
    // the tests see only what the application object asks for. The base fixture is complete by
    // now, so both types can be found.
    for (const char* name : {"int", "long"}) window.UpdateTypeItem(*app.AttType(L1, name));
    window.Calls.clear();
  }

  cmdtest::CMainWindowDouble mainWindow;
  apptest::CTypeListWindowDouble window{mainWindow, CPrjDataID("P", "L1", "CUmlAttTypeList")};
};

// Indexes run on from one list into the next: 0 and 1 are "int" and "long" of L1, and 2 is "char"
// of L2.
TEST_F(UmlAppAttTypesTest, TheFlatViewCountsOverTheListsInTheirOrder) {
  EXPECT_EQ(2, app.AttTypeListCount("P"));
  EXPECT_EQ("L1", Bytes(app.AttTypeListName("P", 0)));
  EXPECT_EQ("L2", Bytes(app.AttTypeListName("P", 1)));
  EXPECT_EQ(3, app.AttTypeCount("P"));
  NameList names;
  for (int i = 0; i < 3; ++i) names.push_back(Bytes(app.AttTypeName("P", i)));
  EXPECT_EQ((NameList{"int", "long", "char"}), names);
  EXPECT_TRUE(app.ExistsAttTypeName("P", "char"));
  EXPECT_FALSE(app.ExistsAttTypeName("P", "short"));
  // Names are compared with their case.
  EXPECT_FALSE(app.ExistsAttTypeName("P", "Char"));

  EXPECT_EQ(0, app.AttTypeListCount("Bare"));
  EXPECT_EQ(0, app.AttTypeCount("Bare"));
  EXPECT_FALSE(app.ExistsAttTypeName("Bare", "int"));
}

// The bad indexes sit right at the limits: P has three types and two lists, so 3 and 2 are the
// first ones past the end, and in Bare even 0 is too far.
TEST_F(UmlAppAttTypesTest, IndexesOutsideTheListsAndMissingProjectsThrow) {
  struct {
    const char* text;
    std::function<void()> call;
    const char* logged;
  } cases[] = {
      {"インデックスが不正", [&] { app.AttTypeName("P", 3); }, "CUmlApp::AttTypeName: ##### インデックスの不正(idx=3) #####"},
      {"インデックスが不正", [&] { app.AttTypeName("P", -1); }, "CUmlApp::AttTypeName: ##### インデックスの不正(idx=-1) #####"},
      {"インデックスが不正", [&] { app.AttTypeName("Bare", 0); }, "CUmlApp::AttTypeName: ##### インデックスの不正(idx=0) #####"},
      {"インデックスが不正", [&] { app.AttTypeListName("P", 2); },
       "CUmlApp::AttTypeListName: ##### インデックスの不正(idx=2) #####"},
      {"インデックスが不正", [&] { app.AttTypeListName("P", -1); },
       "CUmlApp::AttTypeListName: ##### インデックスの不正(idx=-1) #####"},
      {"プロジェクト名が不正", [&] { app.AttTypeListCount("Q"); },
       "CUmlApp::AttTypeListCount: ##### プロジェクト名が不正(projectName=Q) #####"},
      {"プロジェクト名が不正", [&] { app.AttTypeListName("Q", 0); },
       "CUmlApp::AttTypeListName: ##### プロジェクト名が不正(projectName=Q) #####"},
      {"プロジェクト名が不正", [&] { app.AttTypeCount("Q"); },
       "CUmlApp::AttTypeCount: ##### プロジェクト名が不正(projectName=Q) #####"},
      {"プロジェクト名が不正", [&] { app.AttTypeName("Q", 0); },
       "CUmlApp::AttTypeName: ##### プロジェクト名が不正(projectName=Q) #####"},
      {"プロジェクト名が不正", [&] { app.ExistsAttTypeName("Q", "int"); },
       "CUmlApp::AttTypeCount: ##### プロジェクト名が不正(projectName=Q) #####"},
  };
  for (const auto& c : cases) {
    ExpectThrow<std::invalid_argument>(c.call, c.text);
    // The log grows from case to case, so only its last line belongs to the current one. For
    // ExistsAttTypeName that line names AttTypeCount, the method that turns the project name down.
    EXPECT_EQ(std::string("UmlAppAttTypes.cpp: ") + c.logged, Log().back());
  }
}

// Lookups by list name answer a missing list or project with null or false, where the flat view
// throws for a missing project.
TEST_F(UmlAppAttTypesTest, MissingListsGiveNullWithALogLine) {
  EXPECT_EQ(nullptr, app.AttTypeList(CPrjDataNameID("P", "L9")));
  EXPECT_EQ((std::vector<std::string>{
                "UmlAppAttTypes.cpp: CUmlApp::AttTypeList: 属性タイプリストの取得に失敗(PrjName=P, DicName=L9)"}),
            Log());
  EXPECT_EQ(nullptr, app.AttType(CPrjDataNameID("P", "L9"), "int"));
  // "char" does exist in the project, but in L2: the search stays within the list that was named.
  EXPECT_EQ(nullptr, app.AttType(L1, "char"));
  // AddNewAttType may change the name it is given, so it needs a variable and not a literal.
  AnsiString name = "short";
  EXPECT_FALSE(app.AddNewAttType(CPrjDataNameID("P", "L9"), name));
  EXPECT_FALSE(app.AddAttType(CPrjDataNameID("P", "L9"), AttType("short")));
  EXPECT_FALSE(app.DeleteAttType(CPrjDataNameID("Q", "L1"), "int"));
  // None of the failed calls may have touched a list that does exist.
  EXPECT_EQ((NameList{"int", "long"}), Types("L1"));
}

// The cases build on each other, so their order matters. The first blank name becomes "Type"; the
// second finds that taken and becomes "Type 1"; the last asks for "Type" itself and gets "Type 2",
// as both earlier names are in use.
TEST_F(UmlAppAttTypesTest, NewTypesAreTrimmedNamedTypeWhenBlankAndMadeUnique) {
  struct {
    const char* given;
    const char* used;
  } cases[] = {{"  \t", "Type"}, {"", "Type 1"}, {" short\r\n", "short"}, {"int", "int 1"}, {"Type", "Type 2"}};
  for (const auto& c : cases) {
    AnsiString name = c.given;
    EXPECT_TRUE(app.AddNewAttType(L1, name));
    // The caller learns the name finally used through its own variable.
    EXPECT_EQ(c.used, Bytes(name));
  }
  EXPECT_EQ((NameList{"int", "long", "Type", "Type 1", "short", "int 1", "Type 2"}), Types("L1"));
  EXPECT_TRUE(app.AttTypeList(L1)->IsModified());
}

TEST_F(UmlAppAttTypesTest, AddingTypesWithoutAWindow) {
  EXPECT_TRUE(app.AddAttType(L1, AttType("short", "int16_t", "small")));
  EXPECT_EQ((NameList{"int", "long", "short"}), Types("L1"));
  EXPECT_EQ("int16_t", Bytes(app.AttType(L1, "short")->_impName));
  EXPECT_EQ("small", Bytes(app.AttType(L1, "short")->_comment));
  // An empty name is refused here, whereas AddNewAttType would replace it with "Type".
  EXPECT_FALSE(app.AddAttType(L1, AttType("")));
  // Three types in L1 and one in L2, so the refused one was not stored.
  EXPECT_EQ(4, app.AttTypeCount("P"));
}

TEST_F(UmlAppAttTypesWindowTest, ReplacingATypeKeepsItsPlaceAndRefreshesItsRow) {
  // Cleared so that the check further down speaks only of the replacement, which is expected to
  // leave the flag unset.
  app.AttTypeList(L1)->SetModified(false);
  EXPECT_TRUE(app.AddAttType(L1, AttType("int", "std::int32_t", "whole")));
  EXPECT_EQ((NameList{"int", "long"}), Types("L1"));
  EXPECT_EQ("std::int32_t", Bytes(app.AttType(L1, "int")->_impName));
  EXPECT_EQ("whole", Bytes(app.AttType(L1, "int")->_comment));
  EXPECT_FALSE(app.AttTypeList(L1)->IsModified());
  // One update request is all the window gets; no separate sort is asked for.
  EXPECT_EQ((NameList{"UpdateTypeItem int"}), window.Calls);
  EXPECT_EQ("std::int32_t", window.Rows[0].impName);
}

TEST_F(UmlAppAttTypesWindowTest, NewTypesGetARowInTheOpenWindowOfTheirListOnly) {
  EXPECT_TRUE(app.AddAttType(L1, AttType("bool", "bool", "flag")));
  // The blank name ends up as "Type", which sorts first because capitals come before small
  // letters. "short" goes to L2, so the window of L1 must not show it.
  AnsiString blank = " ";
  EXPECT_TRUE(app.AddNewAttType(L1, blank));
  EXPECT_TRUE(app.AddAttType(CPrjDataNameID("P", "L2"), AttType("short")));
  EXPECT_EQ((NameList{"Type", "bool", "int", "long"}), window.Captions());
  EXPECT_EQ("flag", window.Rows[1].comment);
}

// AddAttType does not trim on the caller's behalf: a name with outer blanks is refused outright,
// before the window hears of it.
TEST_F(UmlAppAttTypesWindowTest, ANameThatTrimmingChangesAddsNothing) {
  EXPECT_FALSE(app.AddAttType(L1, AttType(" short")));
  EXPECT_FALSE(app.AddAttType(L1, AttType("short ")));
  EXPECT_EQ((NameList{"int", "long"}), Types("L1"));
  EXPECT_TRUE(window.Calls.empty());
}

TEST_F(UmlAppAttTypesWindowTest, DeletingRemovesTheRowAndSortsAgain) {
  EXPECT_TRUE(app.DeleteAttType(L1, "int"));
  EXPECT_EQ((NameList{"long"}), Types("L1"));
  EXPECT_EQ((NameList{"long"}), window.Captions());
  // The row has to go before the sort is requested, since the deletion addresses it by index.
  EXPECT_EQ((NameList{"DeleteTypeRow int", "AlphaSort"}), window.Calls);

  window.Calls.clear();
  // Deleting a type the list lacks still counts as success and still sorts the window; only a
  // missing list or project gives false.
  EXPECT_TRUE(app.DeleteAttType(L1, "short"));
  EXPECT_EQ((NameList{"long"}), Types("L1"));
  EXPECT_EQ((NameList{"AlphaSort"}), window.Calls);
}

}  // namespace
