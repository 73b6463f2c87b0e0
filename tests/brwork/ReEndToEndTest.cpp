// Reverse engineering with Doxygen itself, through both templates.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "ReRunSupport.h"
#include "ReXmlFixture.h"
#include "tests/brwork/ModelTestSupport.h"

namespace {

using modeltest::Bytes;
using retest::CRunSetup;
using retest::CSinkDouble;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// Holds copies of everything a test looks at, because the run's setup, its sink and its folders
// are gone when RunOver returns.
struct CRunResult {
  TUML::CUmlClassDictionary classes;
  TUML::CUmlAssociationDictionary associations;
  Lines log;
  bool folderRemoved = false;
};

// One run over the folders, the dictionaries kept as OnEndedRE gave them.
// prepare may fill the project before the run starts.
CRunResult RunOver(const std::vector<std::string>& folders, bool euc,
                   const std::function<void(CRunSetup&)>& prepare = {}) {
  CRunSetup run;
  // Runs before the folders are added, so what it sets up is in place when Start takes the
  // project.
  if (prepare) prepare(run);
  for (const std::string& folder : folders) run.Dictionary()._inputList.push_back(folder.c_str());
  CRunResult result;
  CSinkDouble sink;
  // The dictionaries arrive as references, so they are copied within the notification. The result
  // is declared before the sink because the callback writes into it.
  sink.OnEnded = [&](TUML::CUmlClassDictionary& classes, TUML::CUmlAssociationDictionary& associations) {
    result.classes = classes;
    result.associations = associations;
  };
  {
    TUML::re::UseDoxygen re(&sink);
    // Only a started run is waited for. A refused one leaves both dictionaries empty, and its
    // reasons are in the log.
    if (run.Start(re, euc)) {
      EXPECT_TRUE(CRunSetup::AwaitEnds(sink, 1));
    }
  }
  // Read after the run object has ended, so the lines about removing the work folder are already
  // in the log.
  result.log = sink.Untimed();
  result.folderRemoved = run.WorkFolders().empty();
  return result;
}

// Gives the saved form of a dictionary as bytes, so that two dictionaries can be compared whole
// and a difference can be read in the failure message.
std::string Xml(TUML::CUmlDictionaryBase& dictionary) {
  zelstr::CZelStrW xml;
  AnsiString error;
  EXPECT_TRUE(dictionary.SaveToXML(xml, error)) << error.c_str();
  return Bytes(zelstr::CZelStr(xml));
}

TEST(ReEndToEndTest, DoxygenReadsOurShiftJisTreeAlikeThroughBothTemplates) {
  const std::string tree = retest::DataFolder("tree/cpp");
  CRunResult plain = RunOver({tree}, false);
  CRunResult euc = RunOver({tree}, true);
  for (CRunResult* result : {&plain, &euc}) {
    SCOPED_TRACE(result == &plain ? "plain" : "EUC");
    const auto& classes = result->classes._items;
    // A key is the enclosing scope, "::" and the name. With no scope the key begins with "::", as
    // in "::Outer", while its nested class is "Outer::Nested".
    for (const char* name : {"::Container", "geo::Circle", "geo::Shape", "geo::Shape::Inner", "::Outer",
                             "Outer::Nested", "::Point", "geo::Value"})
      EXPECT_TRUE(classes.IsExists(name)) << name;
    const auto* point = dynamic_cast<const TUML::CUmlClassModel*>(classes.Find("::Point"));
    // A missing entry and one of another kind both give null here, and the test stops before using
    // it.
    ASSERT_NE(nullptr, point);
    EXPECT_EQ("struct", Bytes(point->Stereotype()));
    EXPECT_EQ("点を表す構造体 ", Bytes(point->Comment()._comment));
    EXPECT_EQ("横の位置 ", Bytes(point->_attributes.at(0)._comment._comment));
    const auto* container = dynamic_cast<const TUML::CUmlClassModel*>(classes.Find("::Container"));
    ASSERT_NE(nullptr, container);
    // The default of the second template parameter. The base of Circle below gives 4 instead, so
    // the two values cannot be mixed up unnoticed.
    EXPECT_EQ("3", Bytes(container->_templateArgs.at(1)._initValue));
    // The key joins the deriving class, the number of the association's kind and the base, with
    // dots between them.
    const auto* circle =
        dynamic_cast<const TUML::CUmlAssociation*>(result->associations._items.Find("geo::Circle.3.::Container"));
    ASSERT_NE(nullptr, circle);
    Lines values;
    for (const AnsiString& value : circle->_templateArgs) values.push_back(Bytes(value));
    EXPECT_EQ((Lines{"Point", "4"}), values);
    EXPECT_TRUE(result->associations._items.IsExists("Outer::Nested.7.::Outer"));
    // With a single line in the log the index would wrap round to a huge value, and at() then
    // throws instead of reading outside the log.
    EXPECT_EQ("ＸＭＬ解析：終了", result->log.at(result->log.size() - 2));
    EXPECT_EQ("作業フォルダの削除成功", result->log.back());
    EXPECT_TRUE(result->folderRemoved);
  }
  // Comparing the whole saved text also finds differences in classes and members that the checks
  // above do not name.
  EXPECT_EQ(Xml(plain.classes), Xml(euc.classes));
  EXPECT_EQ(Xml(plain.associations), Xml(euc.associations));
}

// The project's own models, as the run found them when it started, tell
// which bases are interfaces.
TEST(ReEndToEndTest, ABaseTheProjectHoldsAsAnInterfaceGivesARealization) {
  // The same tree is read twice, and only the stereotype of the project's Drawable differs. A
  // change in the association therefore comes from the project and not from the sources.
  for (const char* stereotype : {"interface", ""}) {
    SCOPED_TRACE(stereotype);
    CRunResult result = RunOver({retest::DataFolder("tree/java")}, false, [&](CRunSetup& run) {
      run.Dictionary()._language = "Java";
      TUML::CUmlClassModel drawable;
      drawable.SetClassName("Drawable");
      drawable.SetStereotype(stereotype);
      // The model goes into the project, not into the dictionary that the run fills.
      run.Project().Models.push_back(drawable);
    });
    // An empty stereotype is an ordinary class and gives kind 3, the kind also seen for Circle's
    // base; "interface" gives 6.
    const char* expected = *stereotype ? "::Figure.6.::Drawable" : "::Figure.3.::Drawable";
    EXPECT_TRUE(result.associations._items.IsExists(expected)) << Xml(result.associations);
    const auto* figure = dynamic_cast<const TUML::CUmlClassModel*>(result.classes._items.Find("::Figure"));
    ASSERT_NE(nullptr, figure);
    EXPECT_EQ("int", Bytes(figure->_methods.at(0)._retType)) << "Java keywords leave the types";
  }
}

// For each folder directly in ZEL_RE_SOURCE_DIR: a run with the EUC template
// over it as a C++ tree, its dictionaries saved beside it as the folder's
// path plus ".KCD" and ".KAD" (empty after a refused run).
TEST(ReverseEngineeringTest, EachFolderOfTheSourceDirectoryIsReadAndSaved) {
  const char* sources = std::getenv("ZEL_RE_SOURCE_DIR");
  // An unset and an empty variable both skip the test, so an ordinary run needs no source folder.
  if (!sources || !*sources) GTEST_SKIP() << "ZEL_RE_SOURCE_DIR is not set";
  for (const auto& entry : fs::directory_iterator(sources)) {
    // Plain files are passed over, among them the .KCD and .KAD files that earlier runs saved
    // here.
    if (!entry.is_directory()) continue;
    SCOPED_TRACE(entry.path().string());
    CRunResult result = RunOver({entry.path().string()}, true);
    AnsiString error;
    const std::string base = entry.path().string();
    // If saving the classes fails, the associations are not tried. A failure is only printed, so
    // the remaining folders are still read.
    if (!result.classes.SaveToFile((base + ".KCD").c_str(), error, true) ||
        !result.associations.SaveToFile((base + ".KAD").c_str(), error, true))
      std::cerr << base << ": " << error.c_str() << "\n";
  }
}

}  // namespace
