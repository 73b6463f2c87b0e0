// Doxygen's XML read into class models and associations.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ReXmlFixture.h"
#include "tests/brwork/ModelTestSupport.h"

namespace {

using modeltest::Bytes;
using retest::CDebugSwitch;
using retest::CXmlRun;
using retest::ReadFile;
using retest::Replaced;
using retest::WriteFile;
using Lines = std::vector<std::string>;

// Compares whole lines, so a log line that merely contains the text does not count as found.
bool Contains(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Plants a generalization in the dictionary before a run starts. The end is given either as a
// class name or in the "%<header>%" form with a refid, which the run turns into a name:
// "::Stranger" and "%<header>%classgeo_1_1Shape" end up as "::Stranger.3.geo::Shape".
void AddAssociation(TUML::CUmlAssociationDictionary& associations, const char* start, const char* end) {
  TUML::CUmlAssociation association;
  association._objectName[0] = start;
  association._objectName[1] = end;
  association._rerationshipKind = 3;
  // The name is made of start, kind and end, so it is updated once all three are set and before
  // the association goes into the dictionary.
  association.UpdateObjectName();
  associations._items.Add(association);
}

// Keeps the order in which the association holds its values; an association without any gives an
// empty list.
Lines TemplateValues(const TUML::CUmlAssociation& association) {
  Lines values;
  for (const AnsiString& value : association._templateArgs) values.push_back(Bytes(value));
  return values;
}

// Finds the first method of that name, so a later overload is out of reach, and gives nullptr if
// there is none. The pointer leads into the model's own container and is good only as long as the
// model stays unchanged.
const TUML::CUmlClassModelMethod* Method(const TUML::CUmlClassModel& model, const char* name) {
  // The loop variable has to be a reference: the address returned must be that of the stored
  // method, not of a copy that ends with the loop.
  for (const auto& method : model._methods)
    if (method._name == name) return &method;
  return nullptr;
}

// Works as Method does: the first match by name, nullptr if there is none, and a pointer into the
// model itself.
const TUML::CUmlClassModelAttribute* Attribute(const TUML::CUmlClassModel& model, const char* name) {
  for (const auto& attribute : model._attributes)
    if (attribute._name == name) return &attribute;
  return nullptr;
}

TEST(ReXmlReaderTest, ACppTreeGivesItsClassesMembersCommentsAndAssociations) {
  CXmlRun run("xml-cpp");
  // The class list below pins the file order. In plain byte order classOuter.xml would come before
  // classgeo_1_1Circle.xml, because 'O' lies below 'g'; ignoring case puts it after the geo
  // classes.
  ASSERT_TRUE(run.Read("C++"));
  // Files in case-insensitive order; other files are passed over.
  EXPECT_EQ((Lines{"::Container", "geo::Circle", "geo::Shape", "geo::Shape::Inner", "::Outer", "Outer::Nested",
                   "::Point", "geo::Value"}),
            run.ClassNames());
  // The expected texts carry no time, so the lines are taken in their untimed form. The first file
  // is announced right after the start line.
  const Lines log = run.Sink.Untimed();
  EXPECT_EQ("ＸＭＬ解析：開始", log.front());
  EXPECT_EQ("classContainer.xml を解析中...", log.at(1));
  EXPECT_EQ("ＸＭＬ解析：終了", log.back());

  // A struct and a union carry their kind as stereotype, while a plain class has an empty one.
  EXPECT_EQ("struct", Bytes(run.Class("::Point")->Stereotype()));
  EXPECT_EQ("union", Bytes(run.Class("geo::Value")->Stereotype()));
  EXPECT_EQ("", Bytes(run.Class("geo::Circle")->Stereotype()));
  // The full name is split at its last "::": the enclosing class, with its own namespace, becomes
  // the package and only "Inner" remains as the class name.
  EXPECT_EQ("geo::Shape", Bytes(run.Class("geo::Shape::Inner")->_packageName));
  EXPECT_EQ("Inner", Bytes(run.Class("geo::Shape::Inner")->_className));

  const TUML::CUmlClassModel& container = *run.Class("::Container");
  ASSERT_EQ(2u, container._templateArgs.size());
  // A type parameter stays whole in the type and leaves the name empty, while a value parameter is
  // split into type, name and default: "int", "N" and "3".
  EXPECT_EQ("class T", Bytes(container._templateArgs[0]._type));
  EXPECT_EQ("", Bytes(container._templateArgs[0]._name));
  EXPECT_EQ("int", Bytes(container._templateArgs[1]._type));
  EXPECT_EQ("N", Bytes(container._templateArgs[1]._name));
  EXPECT_EQ("3", Bytes(container._templateArgs[1]._initValue));
  // The blank at the end belongs to the text as it is read and is not trimmed.
  EXPECT_EQ("固定長の入れ物 ", Bytes(container.Comment()._comment));
  // Searches for the sentence instead of comparing the whole text, so whatever else the long
  // comment holds is left open here.
  EXPECT_NE(std::string::npos, Bytes(container.Comment()._multiComment).find("要素を N 個まで持つ。"));

  const TUML::CUmlClassModel& shape = *run.Class("geo::Shape");
  // Every row names one method of geo::Shape with all its flags, so a flag that is set wrongly
  // shows as much as a missing one. Constructor and destructor have an empty return type. For Flag
  // the word volatile stays in the return type and sets the flag as well.
  const struct {
    const char* name;
    const char* returnType;
    bool isVirtual, pure, classScope, isConst, isExplicit, isVolatile;
    const char* exception;
  } methods[] = {
      {"Shape", "", false, false, false, false, true, false, ""},
      {"~Shape", "", true, false, false, false, false, false, ""},
      {"Area", "double", true, true, false, true, false, false, ""},
      {"Count", "int", false, false, true, false, false, false, ""},
      {"Move", "void", false, false, false, false, false, false, "throw (int)"},
      {"Flag", "volatile int", false, false, false, false, false, true, ""},
  };
  for (const auto& m : methods) {
    SCOPED_TRACE(m.name);
    const TUML::CUmlClassModelMethod* method = Method(shape, m.name);
    // Has to be an ASSERT, as the lines below dereference the pointer; it ends the whole test, not
    // just this row.
    ASSERT_NE(nullptr, method);
    EXPECT_EQ(m.returnType, Bytes(method->_retType));
    EXPECT_EQ(m.isVirtual, method->_virtual);
    EXPECT_EQ(m.pure, method->_pureVirtual);
    EXPECT_EQ(m.classScope, method->_classScope);
    EXPECT_EQ(m.isConst, method->_const);
    EXPECT_EQ(m.isExplicit, method->_explicit);
    EXPECT_EQ(m.isVolatile, method->_volatile);
    EXPECT_EQ(m.exception, Bytes(method->_exception));
    EXPECT_EQ("+", Bytes(method->_visibility));
  }
  // Needs no null check of its own: the loop above has already ended the test if Move is not
  // there.
  const TUML::CUmlClassModelMethod& move = *Method(shape, "Move");
  ASSERT_EQ(2u, move._args.size());
  EXPECT_EQ("dx", Bytes(move._args[0]._name));
  EXPECT_EQ("int", Bytes(move._args[1]._type));
  // The default value of a parameter comes without its equals sign, unlike the initial value of an
  // attribute, which keeps it ("= 1" below).
  EXPECT_EQ("0", Bytes(move._args[1]._initValue));
  EXPECT_EQ("動かす ", Bytes(move._comment._comment));
  // The parameter lines, then the end of the paragraph that holds them.
  EXPECT_EQ("\\param\tdx\t横の移動量 \r\n\\param\tdy\t縦の移動量 \r\n\r\n", Bytes(move._comment._multiComment));

  // Mutable shows only in the flag and not in the type, whereas volatile shows in both. A const
  // stays part of the type and has no flag here.
  const struct {
    const char* name;
    const char* type;
    const char* initial;
    bool isMutable, isVolatile;
  } attributes[] = {
      {"m_Cache", "int", "", true, false},
      {"m_Volatile", "volatile int", "= 1", false, true},
      {"kMax", "const int", "= 10", false, false},
  };
  for (const auto& a : attributes) {
    SCOPED_TRACE(a.name);
    const TUML::CUmlClassModelAttribute* attribute = Attribute(shape, a.name);
    ASSERT_NE(nullptr, attribute);
    EXPECT_EQ(a.type, Bytes(attribute->_type));
    EXPECT_EQ(a.initial, Bytes(attribute->_initValue));
    EXPECT_EQ(a.isMutable, attribute->_mutable);
    EXPECT_EQ(a.isVolatile, attribute->_volatile);
    // All three attributes are protected, and none is static; kMax is a const member of each
    // object, not of the class.
    EXPECT_EQ("#", Bytes(attribute->_visibility));
    EXPECT_FALSE(attribute->_classScope);
  }
  ASSERT_EQ(1u, shape._typedefs.size());
  EXPECT_EQ("Table", Bytes(shape._typedefs[0]._newType));
  // The blanks inside the angle brackets are part of the type text and are kept as they are.
  EXPECT_EQ("std::map< int, const char * >", Bytes(shape._typedefs[0]._oldType));
  EXPECT_EQ("-", Bytes(shape._typedefs[0]._visibility));
  EXPECT_EQ("番号から名前への表 ", Bytes(shape._typedefs[0]._comment._comment));
  // A type with a reference keeps the referenced name.
  EXPECT_EQ("Nested *", Bytes(run.Class("Outer::Nested")->_attributes.at(0)._type));

  // An association is named start.kind.end. Kind 3 leads from a class to its base, kind 7 from an
  // inner class to the class around it. The bases come first, in the order of the classes, and the
  // inner classes follow after all of them.
  EXPECT_EQ((Lines{"geo::Circle.3.geo::Shape", "geo::Circle.3.::Container", "geo::Shape::Inner.7.geo::Shape",
                   "Outer::Nested.7.::Outer"}),
            run.AssociationNames());
  // Both generalizations of a class get the values of every edge label below
  // its node.
  for (const char* name : {"geo::Circle.3.geo::Shape", "geo::Circle.3.::Container"})
    EXPECT_EQ((Lines{"Point", "4"}), TemplateValues(*run.Association(name))) << name;
  // An inner-class association gets no values from the graph.
  EXPECT_EQ(Lines{}, TemplateValues(*run.Association("Outer::Nested.7.::Outer")));
}

// Figure.java: abstract int size(), final synchronized int id(), final int
// count, transient int cache.
TEST(ReXmlReaderTest, KeywordsOfTheLanguageLeaveTheTypesAndSetTheFlags) {
  // The language name is matched exactly: "java" in lower case behaves like a language without
  // these keywords. Only under "Java" does abstract leave the type and make size virtual and pure;
  // elsewhere the words stay in the type text and the flags stay off.
  const struct {
    const char* language;
    const char* sizeType;
    bool sizeVirtual, sizePure;
    const char* idType;
    const char* countType;
    const char* cacheType;
  } cases[] = {
      {"Java", "int", true, true, "int", "int", "int"},
      {"C++", "abstract int", false, false, "final synchronized int", "final int", "transient int"},
      {"C#", "abstract int", false, false, "final synchronized int", "final int", "transient int"},
      {"java", "abstract int", false, false, "final synchronized int", "final int", "transient int"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    // Every row reads the same tree, so differences between the rows come from the language name
    // alone.
    CXmlRun run("xml-java");
    ASSERT_TRUE(run.Read(c.language));
    const TUML::CUmlClassModel& figure = *run.Class("::Figure");
    EXPECT_EQ(c.sizeType, Bytes(Method(figure, "size")->_retType));
    EXPECT_EQ(c.sizeVirtual, Method(figure, "size")->_virtual);
    EXPECT_EQ(c.sizePure, Method(figure, "size")->_pureVirtual);
    EXPECT_EQ(c.idType, Bytes(Method(figure, "id")->_retType));
    EXPECT_FALSE(Method(figure, "id")->_virtual);
    EXPECT_EQ(c.countType, Bytes(Attribute(figure, "count")->_type));
    EXPECT_EQ(c.cacheType, Bytes(Attribute(figure, "cache")->_type));
    // Neither the package visibility nor the interface stereotype depends on the language, so both
    // are checked outside the table.
    EXPECT_EQ("~", Bytes(Method(figure, "size")->_visibility));
    EXPECT_EQ("interface", Bytes(run.Class("::Drawable")->Stereotype()));
  }
}

// Doxygen 1.9.4 keeps "virtual" out of C++ types; a type text that holds it
// (as older versions wrote) still decides the flags.
TEST(ReXmlReaderTest, VirtualInTheTypeTextMakesAMethodVirtualAndNeverPure) {
  // Area is pure virtual in the unchanged tree. "virtual " with its blank is taken out of the type
  // and turns pure off; in "double virtual" no blank follows, so the word stays and the method
  // remains pure. Blanks around the type are trimmed.
  const struct {
    const char* type;
    const char* returnType;
    bool pure;
  } cases[] = {
      {"virtual double", "double", false},
      {"double virtual", "double virtual", true},  // a word that ends the text stays
      {" double ", "double", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    CXmlRun run("xml-cpp");
    const std::string shape = run.Xml() + "/classgeo_1_1Shape.xml";
    // The search text runs on into the definition line, so that it means the type of Area and not
    // some other double. Line break and indentation must match the file exactly.
    WriteFile(shape, Replaced(ReadFile(shape), "<type>double</type>\n        <definition>virtual double geo::Shape::Area",
                              std::string("<type>") + c.type + "</type>\n        <definition>virtual double geo::Shape::Area"));
    ASSERT_TRUE(run.Read("C++"));
    const TUML::CUmlClassModelMethod& area = *Method(*run.Class("geo::Shape"), "Area");
    EXPECT_EQ(c.returnType, Bytes(area._retType));
    // Virtual in all rows: without the word in the type, the rest of the XML still says so.
    EXPECT_TRUE(area._virtual);
    EXPECT_EQ(c.pure, area._pureVirtual);
  }
}

TEST(ReXmlReaderTest, OnlyABaseTheProjectKnowsAsAnInterfaceGivesARealization) {
  const struct {
    const char* name;
    // Full class name to stereotype, as the project knows them. The name must be present and its
    // stereotype must be "interface" for the kind to change from 3 to 6; an empty stereotype
    // leaves it at 3.
    TUML::re::CClassStereotypes project;
    const char* association;
  } cases[] = {
      // The run's own dictionary holds Drawable as an interface: not asked.
      {"unknown to the project", {}, "::Figure.3.::Drawable"},
      {"a class of the project", {{"::Drawable", ""}}, "::Figure.3.::Drawable"},
      {"an interface of the project", {{"::Drawable", "interface"}}, "::Figure.6.::Drawable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CXmlRun run("xml-java");
    ASSERT_TRUE(run.Read("Java", c.project));
    EXPECT_EQ(Lines{c.association}, run.AssociationNames());
  }
}

// Each case changes the XML of the C++ tree or the dictionaries before the
// run.
TEST(ReXmlReaderTest, FaultyFilesAndStrayAssociationsAreLoggedAndSkipped) {
  // The lambdas marked [&] hold this string by reference, so it must live as long as the table.
  const std::string circle = "classgeo_1_1Circle.xml";
  const struct {
    const char* name;
    // Runs after the fixture is set up and before Read, so it can change files as well as the
    // dictionaries.
    std::function<void(CXmlRun&)> prepare;
    // What Read returns. The closing log line is expected exactly when this is true.
    bool result;
    Lines logged;      // among the log lines
    // The complete list after the run in its order, not just a selection as with the log lines.
    Lines associations;
  } cases[] = {
      {"a file that merely begins with class is read; Class_ is not; the second of a name is dropped",
       [](CXmlRun& run) {
         // classes.xml sorts ahead of structPoint.xml, so the copy supplies ::Point and the
         // original file is the one dropped.
         std::filesystem::copy_file(run.Xml() + "/structPoint.xml", run.Xml() + "/classes.xml");
         // The compound gets a name of its own: under the name Point it would be dropped as a
         // duplicate even if the file were read, and the check for ::X at the end would prove
         // nothing.
         WriteFile(run.Xml() + "/Class_x.xml",
                   Replaced(ReadFile(run.Xml() + "/structPoint.xml"), "<compoundname>Point", "<compoundname>X"));
       },
       true,
       {"classes.xml を解析中...", "既に同名のオブジェクトが存在する為、クラスを破棄しました。"},
       {"geo::Circle.3.geo::Shape", "geo::Circle.3.::Container", "geo::Shape::Inner.7.geo::Shape",
        "Outer::Nested.7.::Outer"}},
      {"a base without refid goes",
       [&](CXmlRun& run) {
         // Only the edge to ::Container loses its refid; the other base of geo::Circle has to
         // survive.
         WriteFile(run.Xml() + "/" + circle,
                   Replaced(ReadFile(run.Xml() + "/" + circle), "refid=\"classContainer\" prot=\"private\"",
                            "prot=\"private\""));
       },
       true,
       {"geo::Circleの基本クラスで解析できなかったものがありました"},
       {"geo::Circle.3.geo::Shape", "geo::Shape::Inner.7.geo::Shape", "Outer::Nested.7.::Outer"}},
      {"associations held before the run go unless their end is a compound of the run",
       [](CXmlRun& run) { AddAssociation(run.Associations, "::A", "::B"); },
       true,
       {"::Aの基本クラスで解析できなかったものがありました"},
       {"geo::Circle.3.geo::Shape", "geo::Circle.3.::Container", "geo::Shape::Inner.7.geo::Shape",
        "Outer::Nested.7.::Outer"}},
      {"a file that does not parse, one without compoundname and one without compounddef",
       [](CXmlRun& run) {
         // Three faults in three files: tags that do not match, a compounddef without a name, and
         // a root without a compounddef. The last two each cause one of the messages listed below,
         // and the run still succeeds.
         WriteFile(run.Xml() + "/classBroken.xml", "<doxygen><compounddef></doxygen>");
         WriteFile(run.Xml() + "/structNoName.xml", "<doxygen><compounddef id=\"x\"/></doxygen>");
         WriteFile(run.Xml() + "/unionEmpty.xml", "<doxygen/>");
       },
       true,
       {"compoundnameの取得に失敗", "compounddefの取得に失敗"},
       {"geo::Circle.3.geo::Shape", "geo::Circle.3.::Container", "geo::Shape::Inner.7.geo::Shape",
        "Outer::Nested.7.::Outer"}},
      {"a class file without inheritance graph keeps its values",
       [&](CXmlRun& run) {
         // Cuts from the opening tag to the end of the closing one; 19 is the length of
         // "</inheritancegraph>". Both tags must be in the file, since replace throws when the
         // start is not found.
         std::string text = ReadFile(run.Xml() + "/" + circle);
         text.replace(text.find("<inheritancegraph>"),
                      text.find("</inheritancegraph>") + 19 - text.find("<inheritancegraph>"), "");
         WriteFile(run.Xml() + "/" + circle, text);
       },
       true,
       {"inheritancegraphの取得に失敗"},
       {"geo::Circle.3.geo::Shape", "geo::Circle.3.::Container", "geo::Shape::Inner.7.geo::Shape",
        "Outer::Nested.7.::Outer"}},
      {"a start class that is no compound of the run ends the run",
       [](CXmlRun& run) { AddAssociation(run.Associations, "::Stranger", "%<header>%classgeo_1_1Shape"); },
       false,
       {"クラス名からrefidの変換に失敗した : ::Stranger.3.geo::Shape"},
       // No inner-class association is added any more.
       {"::Stranger.3.geo::Shape", "geo::Circle.3.geo::Shape", "geo::Circle.3.::Container"}},
      {"no xml folder: Doxygen did not run through, and nothing is read",
       [](CXmlRun& run) { std::filesystem::remove_all(run.Xml()); },
       false,
       {"DoxygenのＸＭＬ出力が見つかりません"},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A run for each case, because the changes go as far as deleting the folder and must not reach
    // the next case.
    CXmlRun run("xml-cpp");
    c.prepare(run);
    EXPECT_EQ(c.result, run.Read("C++"));
    const Lines log = run.Sink.Untimed();
    for (const std::string& line : c.logged) EXPECT_TRUE(Contains(log, line)) << line;
    // A run that ends early must not claim its end in the log.
    EXPECT_EQ(c.result, Contains(log, "ＸＭＬ解析：終了"));
    EXPECT_EQ(c.associations, run.AssociationNames());
    // Checked in every case, though only the first one writes a file with this compound.
    EXPECT_FALSE(run.Classes._items.IsExists("::X"));
  }
}

TEST(ReXmlReaderTest, AFileThatDoesNotParseLogsItsErrorsLastFirst) {
  CXmlRun run("xml-cpp");
  const std::string broken = run.Xml() + "/classBroken.xml";
  WriteFile(broken, "<doxygen><compounddef></doxygen>");
  // One unreadable file does not make the run fail.
  ASSERT_TRUE(run.Read("C++"));
  const Lines log = run.Sink.Untimed();
  const auto at = std::find(log.begin(), log.end(), "classBroken.xml を解析中...");
  // The closing message holds the full path and its own line feed, so both belong to the text
  // compared.
  const auto end = std::find(log.begin(), log.end(), "XML読み込みエラー(" + broken + ")\n");
  // Both positions must exist before their distance is taken below.
  ASSERT_NE(log.end(), at);
  ASSERT_NE(log.end(), end);
  // A distance of 1 would mean that the two lines are neighbours. More than 1 proves at least one
  // parser message between them without fixing its wording.
  EXPECT_GT(end - at, 1) << "the parser's messages stand between";
  EXPECT_FALSE(run.Classes._items.IsExists("::Broken"));
}

TEST(ReXmlReaderTest, TheDebugListingShowsTheByteOrderOfStartThenEnd) {
  // Stands before the run and stays on until the test ends, since the listing appears only with
  // debugging on.
  CDebugSwitch debug(true);
  CXmlRun run("xml-cpp");
  // Only the first element spells out the pair type; the braced ones take it over. They are
  // planted out of order, so that the listing has to sort them.
  for (const auto& [start, end] : {std::pair<const char*, const char*>{"::a", "%<header>%classgeo_1_1Shape"},
                                   {"::B", "%<header>%structPoint"},
                                   {"::B", "%<header>%classOuter"}})
    AddAssociation(run.Associations, start, end);
  EXPECT_FALSE(run.Read("C++"));  // ::B is no compound of the run
  const Lines log = run.Sink.Untimed();
  const auto listing = std::find(log.begin(), log.end(), "ソート済みのデータ----------------");
  ASSERT_NE(log.end(), listing);
  // Byte order puts "::B" before "::a", as 'B' is 0x42 and 'a' 0x61, and both before "geo", as ':'
  // is below 'g'. With equal starts the end decides, so ::Outer precedes ::Point. The six lines
  // are five associations and the closing rule; inner-class associations are not in the list at
  // this stage.
  EXPECT_EQ((Lines{"::B.3.::Outer / ::B / ::Outer", "::B.3.::Point / ::B / ::Point", "::a.3.geo::Shape / ::a / geo::Shape",
                   "geo::Circle.3.::Container / geo::Circle / ::Container",
                   "geo::Circle.3.geo::Shape / geo::Circle / geo::Shape", "----------------------------------"}),
            Lines(listing + 1, listing + 7));
  EXPECT_TRUE(Contains(log, "<DEBUG> : ##### %<header>%classgeo_1_1Shapeをrefidmapに追加"));
  // The message names the first association in sorted order whose start has no refid, not the
  // first one planted.
  EXPECT_TRUE(Contains(log, "クラス名からrefidの変換に失敗した : ::B.3.::Outer"));
}

}  // namespace
