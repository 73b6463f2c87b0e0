// The XMI import: documents of this program's form and of other tools read
// into a dictionary, with the message lines each gives; the structural
// errors; what the dictionary keeps of itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "XmiTestSupport.h"

using namespace xmitest;

namespace {

// This piece and kTail fit together: the three elements opened here are closed there in reverse
// order. Joined with nothing between them they form a model without a top level, which one
// structural case uses. The version attribute keeps the version warning out of the cases that
// build on it.
const char kHead[] = "<XMI xmi.version=\"1.1\"><XMI.content><UML:Model>";
const char kTail[] = "</UML:Model></XMI.content></XMI>";
// Closes the expected messages of the structural failures, after the line that names the missing
// element.
const char kAbort[] = "エラー：処理を中断します。";
// A warning does not stop the import by itself: with version 1.2 it is the sole message of a
// successful run, and with no version at all it comes ahead of the structural error.
const char kVersionWarning[] =
    "警告：XMIのバージョンが1.1ではありません。インポート結果は予期せぬものになる可能性があります。";

// A model whose top level holds body, with the data types given after it.
std::string Model(const std::string& body, const std::string& dataTypes = "") {
  // The data types go after the closing top-level tag, so they are children of UML:Model beside
  // the owned elements, not among them. The body must be well formed, because Import expects a
  // parse without errors.
  return std::string(kHead) + "<UML:Namespace.ownedElement>" + body + "</UML:Namespace.ownedElement>" + dataTypes +
         kTail;
}

// A snapshot in plain strings, so it stays usable after the dictionary it was taken from is gone,
// as in the shorter Import overload.
struct TImport {
  bool result;
  std::vector<std::string> messages;
  std::vector<std::string> classes;
};

// Parses the text, imports it into the caller's dictionary and describes what the dictionary then
// holds. The dictionary is changed in place, so a test can go on to look at parts of it that the
// description leaves out.
TImport Import(const std::string& xml, CUmlClassDictionary& dictionary) {
  // The list starts with a line that appears in none of the expected results. Comparing whole
  // lists therefore also shows that the import empties the list before it adds its own messages,
  // on failure as well as on success.
  std::deque<AnsiString> messages = {"stale"};
  const auto doc = Parsed(xml);
  // A mistake in a test's own XML shows up here with the text, apart from a wrong import. It has
  // to be EXPECT, since the ASSERT macros of the test library cannot be used in a function that
  // returns a value.
  EXPECT_EQ(0, doc->GetErrList().GetCount()) << xml;
  const bool result = CUmlApp::ImportFromXMI(dictionary, *doc, messages);
  return {result, Lines(messages), Describe(dictionary)};
}

TImport Import(const std::string& xml) {
  // Starting with a class that no document contains makes leftovers visible: if the import kept
  // old classes, "old::Gone" would turn up in the described lines.
  CUmlClassDictionary dictionary = Dictionary("D", {Class("old", "Gone")});
  return Import(xml, dictionary);
}

TEST(XmiImport, StructuralErrorsStopWithTheirLinesAndLeaveNoClasses) {
  // The message lists are compared in full and in order. Without a version and without a top
  // level, for example, three lines are due: the version warning, the error for the missing
  // element, then the abort line.
  const struct {
    const char* name;
    std::string xml;
    std::vector<std::string> messages;
  } cases[] = {
      {"no content", "<XMI xmi.version=\"1.1\"><XMI.header/></XMI>", {"エラー：XMI.content が存在しません。", kAbort}},
      {"no model", "<XMI xmi.version=\"1.1\"><XMI.content/></XMI>", {"エラー：UML:Model が存在しません。", kAbort}},
      {"no top level", std::string(kHead) + kTail, {"エラー：UML:Namespace.ownedElement が存在しません。", kAbort}},
      {"no top level, no version", "<XMI><XMI.content><UML:Model/></XMI.content></XMI>",
       {kVersionWarning, "エラー：UML:Namespace.ownedElement が存在しません。", kAbort}},
      // Only the first "XMI.content" and "UML:Model" count.
      {"model in a second content",
       "<XMI xmi.version=\"1.1\"><XMI.content/><XMI.content><UML:Model/></XMI.content></XMI>",
       {"エラー：UML:Model が存在しません。", kAbort}},
  };
  for (const auto& c : cases) {
    const TImport result = Import(c.xml);
    EXPECT_FALSE(result.result) << c.name;
    EXPECT_EQ(c.messages, result.messages) << c.name;
    // The dictionary held "old::Gone" before the call, so an empty list means that a failed import
    // has dropped the earlier classes too, not just that it added none.
    EXPECT_TRUE(result.classes.empty()) << c.name;
  }
}

TEST(XmiImport, ClassesOfEveryLevelWithTheirWarnings) {
  // The case of the repeated name depends on the order of reading. The top level's "A" names
  // package P and becomes "p::A" with the stereotype "kept". The "A" inside the package gets the
  // same full name later, so it is dropped without a message and the stereotype stays.
  const struct {
    const char* name;
    std::string xml;
    // An empty list means that the import stays silent, which is part of what is tested. The made
    // names count up within one import, and an absent name and an empty one are treated alike: the
    // two nameless classes become "Class 1" and "Class 2".
    std::vector<std::string> messages;
    // Lines from Describe in the dictionary's order, so a change in the order of reading fails a
    // case. In the nested case "Elsewhere" stands inside q but names P, giving "p::Elsewhere",
    // while "Top" stands at the top level but names Q, giving "p::q::Top". With no package the
    // name begins with "::".
    std::vector<std::string> classes;
  } cases[] = {
      {"other version, then read on",
       "<XMI xmi.version=\"1.2\"><XMI.content><UML:Model><UML:Namespace.ownedElement><UML:Class name=\"A\"/>"
       "</UML:Namespace.ownedElement></UML:Model></XMI.content></XMI>",
       {kVersionWarning},
       {"class ::A <> \"\" \"\""}},
      {"nameless classes get made names",
       Model("<UML:Class/><UML:Class name=\"\"/>"),
       {"警告：クラス名が存在しない為自動的に名前(Class 1)を作成しました",
        "警告：クラス名が存在しない為自動的に名前(Class 2)を作成しました"},
       {"class ::Class 1 <> \"\" \"\"", "class ::Class 2 <> \"\" \"\""}},
      {"packages only from the namespace, nested levels after their parent's classes",
       Model("<UML:Package name=\"p\" xmi.id=\"P\"><UML:Namespace.ownedElement>"
             "<UML:Package name=\"q\" xmi.id=\"Q\"><UML:Namespace.ownedElement>"
             "<UML:Package name=\"r\" xmi.id=\"R\"><UML:Namespace.ownedElement>"
             "<UML:Class name=\"Deep\" namespace=\"R\"/></UML:Namespace.ownedElement></UML:Package>"
             "<UML:Class name=\"Elsewhere\" namespace=\"P\"/>"
             "</UML:Namespace.ownedElement></UML:Package></UML:Namespace.ownedElement></UML:Package>"
             "<UML:Package name=\"skipped\"/>"
             "<UML:Class name=\"Top\" namespace=\"Q\"/><UML:Class name=\"NoPackage\" namespace=\"\"/>"),
       {},
       {"class p::q::Top <> \"\" \"\"", "class ::NoPackage <> \"\" \"\"", "class p::Elsewhere <> \"\" \"\"",
        "class p::q::r::Deep <> \"\" \"\""}},
      {"an unknown namespace becomes the package name",
       Model("<UML:Class name=\"A\" namespace=\"ns:x::y\"/>"),
       {"警告：パッケージが見つかりませんでした。xmi.idref=\"ns:x::y\"をパッケージ名としました。"},
       {"class ns:x::y::A <> \"\" \"\""}},
      {"the first package of an id wins",
       Model("<UML:Class name=\"A\" namespace=\"N\"/>"
             "<UML:Package name=\"first\" xmi.id=\"N\"/><UML:Package name=\"second\" xmi.id=\"N\"/>"),
       {},
       {"class first::A <> \"\" \"\""}},
      {"wherever it stands in the document",
       "<XMI xmi.version=\"1.1\"><XMI.header><UML:Package name=\"header\" xmi.id=\"N\"/></XMI.header>"
       "<XMI.content><UML:Model><UML:Namespace.ownedElement><UML:Class name=\"A\" namespace=\"N\"/>"
       "<UML:Package name=\"model\" xmi.id=\"N\"/></UML:Namespace.ownedElement></UML:Model></XMI.content></XMI>",
       {},
       {"class header::A <> \"\" \"\""}},
      {"a repeated name is dropped silently, the first stays",
       Model("<UML:Class name=\"A\" namespace=\"P\"><UML:ModelElement.stereotype><UML:Stereotype name=\"kept\"/>"
             "</UML:ModelElement.stereotype></UML:Class><UML:Package name=\"p\" xmi.id=\"P\">"
             "<UML:Namespace.ownedElement><UML:Class name=\"A\" namespace=\"P\"/></UML:Namespace.ownedElement>"
             "</UML:Package>"),
       {},
       {"class p::A <kept> \"\" \"\""}},
      {"comments from their tagged values, each only when there",
       Model("<UML:Class name=\"A\"><UML:ModelElement.taggedValue><UML:TaggedValue tag=\"other\" value=\"x\"/>"
             "<UML:TaggedValue tag=\"description\" value=\"一行\"/></UML:ModelElement.taggedValue></UML:Class>"
             "<UML:Class name=\"B\"><UML:ModelElement.taggedValue>"
             "<UML:TaggedValue tag=\"documentation\" value=\"上&#13;&#10;下\"/>"
             "<UML:TaggedValue tag=\"documentation\" value=\"second\"/></UML:ModelElement.taggedValue></UML:Class>"),
       {},
       {"class ::A <> \"一行\" \"\"", "class ::B <> \"\" \"上\r\n下\""}},
  };
  for (const auto& c : cases) {
    const TImport result = Import(c.xml);
    // Warnings leave the result true, so callers have to look at the messages to learn that a name
    // was made up.
    EXPECT_TRUE(result.result) << c.name;
    EXPECT_EQ(c.messages, result.messages) << c.name;
    EXPECT_EQ(c.classes, result.classes) << c.name;
  }
}

// One class holds all the member variants, so the expected lines show their order as well as their
// values: attributes first, then operations, with the arguments under their operation.
TEST(XmiImport, MembersVisibilityScopeMultiplicityTypesAndParameters) {
  // Several values here are doubled on purpose, and the first one counts. The tag "const" is true
  // and then false, giving const; the return types are t2 and then t1, giving double; the id t1 is
  // "int" and then "long", giving int. The kind "IN" is read without regard to case, while
  // "sideways" leaves the direction empty. Both "classifier" and "classfier" make a member static.
  const std::string xml = Model(
      "<UML:Class name=\"C\"><UML:Classifier.feature>"
      // Operations listed first still come after the attributes.
      "<UML:Operation name=\"op\" visibility=\"package\" ownerScope=\"classifier\">"
      "<UML:ModelElement.taggedValue><UML:TaggedValue tag=\"x\" value=\"true\"/>"
      "<UML:TaggedValue tag=\"const\" value=\"true\"/><UML:TaggedValue tag=\"const\" value=\"false\"/>"
      "</UML:ModelElement.taggedValue><UML:BehavioralFeature.parameter>"
      "<UML:Parameter name=\"a\" kind=\"IN\"><UML:Parameter.type><UML:Classifier xmi.idref=\"t1\"/>"
      "</UML:Parameter.type><UML:Parameter.defaultValue><UML:Expression body=\"3\"/></UML:Parameter.defaultValue>"
      "</UML:Parameter>"
      "<UML:Parameter kind=\"return\"><UML:Parameter.type><UML:Classifier xmi.idref=\"t2\"/></UML:Parameter.type>"
      "</UML:Parameter>"
      "<UML:Parameter name=\"b\" kind=\"sideways\"><UML:Parameter.type><UML:Classifier xmi.idref=\"unknown\"/>"
      "</UML:Parameter.type></UML:Parameter>"
      "<UML:Parameter kind=\"return\"><UML:Parameter.type><UML:Classifier xmi.idref=\"t1\"/></UML:Parameter.type>"
      "</UML:Parameter>"
      "</UML:BehavioralFeature.parameter></UML:Operation>"
      "<UML:Operation name=\"plain\" visibility=\"private\" ownerScope=\"classfier\"><UML:BehavioralFeature.parameter>"
      "<UML:Parameter kind=\"return\"/></UML:BehavioralFeature.parameter></UML:Operation>"
      "<UML:Operation name=\"guarded\" visibility=\"protected\"/>"
      "<UML:Attribute name=\"a1\" visibility=\"package\" ownerScope=\"classfier\">"
      "<UML:StructuralFeature.multiplicity><UML:Multiplicity><UML:Multiplicity.range>"
      "<UML:MultiplicityRange lower=\"-1\" upper=\"-1\"/></UML:Multiplicity.range></UML:Multiplicity>"
      "</UML:StructuralFeature.multiplicity>"
      "<UML:Attribute.initialValue><UML:Expression body=\"a b\"/></UML:Attribute.initialValue>"
      "<UML:StructuralFeature.type><UML:Classifier xmi.idref=\"t1\"/></UML:StructuralFeature.type></UML:Attribute>"
      "<UML:Attribute name=\"a2\" visibility=\"public\"><UML:StructuralFeature.multiplicity><UML:Multiplicity>"
      "<UML:Multiplicity.range><UML:MultiplicityRange lower=\"0\" upper=\"1\"/></UML:Multiplicity.range>"
      "</UML:Multiplicity></UML:StructuralFeature.multiplicity>"
      "<UML:StructuralFeature.type><UML:Classifier xmi.idref=\"unknown\"/></UML:StructuralFeature.type>"
      "</UML:Attribute>"
      // A broken chain sets no multiplicity.
      "<UML:Attribute name=\"a3\" visibility=\"protected\"><UML:StructuralFeature.multiplicity><UML:Multiplicity>"
      "<UML:MultiplicityRange lower=\"5\" upper=\"6\"/></UML:Multiplicity></UML:StructuralFeature.multiplicity>"
      "</UML:Attribute>"
      "<UML:Attribute name=\"a4\"/>"
      "</UML:Classifier.feature></UML:Class>",
      "<UML:DataType xmi.id=\"t1\" name=\"int\"/><UML:DataType xmi.id=\"t2\" name=\"double\"/>"
      "<UML:DataType xmi.id=\"t1\" name=\"long\"/>");
  const TImport result = Import(xml);
  EXPECT_TRUE(result.result);
  // A type id that no data type has leaves the type empty without a message, unlike an unknown
  // namespace, which gives a warning.
  EXPECT_TRUE(result.messages.empty());
  // Visibility "package" comes out differently by member: "-" for the attribute a1, "+" for the
  // operation op. A bound of -1 becomes "*", so a1 has [*..*], and a multiplicity that was not set
  // prints as [..]. Two spaces in a row mark an empty field, such as the direction of b.
  EXPECT_EQ((std::vector<std::string>{"class ::C <> \"\" \"\"",
                                      " att -a1 : int = a b [*..*] static",
                                      " att +a2 :  =  [0..1]",
                                      " att #a3 :  =  [..]",
                                      " att -a4 :  =  [..]",
                                      " op +op : double const static",
                                      "  arg in a : int = 3",
                                      "  arg  b :  = ",
                                      " op -plain :  static",
                                      " op #guarded : "}),
            result.classes);
}

TEST(XmiImport, TheDictionaryKeepsItsSettingsAndLosesOnlyItsClasses) {
  CUmlClassDictionary dictionary = Dictionary("D", {Class("old", "Gone")});
  dictionary._inputList = {"src\\a.h"};
  dictionary._includeList = {"include"};
  // This entry still names the class that the import removes. It has to stay, since the list is a
  // setting and does not follow the classes.
  dictionary._noOutputClassList = {"old::Gone"};
  CUmlClassDictionary expected = Dictionary("D", {Class("", "New")});
  expected._inputList = dictionary._inputList;
  expected._includeList = dictionary._includeList;
  expected._noOutputClassList = dictionary._noOutputClassList;
  EXPECT_TRUE(Import(Model("<UML:Class name=\"New\"/>"), dictionary).result);
  // The saved documents are compared because Describe covers the classes alone and would miss a
  // lost name, input list, include list or exclusion list.
  EXPECT_EQ(Saved(expected), Saved(dictionary));
}

TEST(XmiImport, ElementHelpersAnswerFalseWithoutTheirChild) {
  const auto doc = Parsed(
      "<e><UML:Classifier/><UML:Expression body=\"b\"/><UML:ModelElement.taggedValue>"
      "<UML:TaggedValue tag=\"t\" value=\"v\"/></UML:ModelElement.taggedValue></e>");
  // A reference into the document, so doc has to stay alive for as long as e and leaf are used.
  const zx::CXmlElement& e = doc->m_root;
  AnsiString out = "untouched";
  // True reports that the child is there, not that it has a value: the classifier has no
  // xmi.idref, so the call succeeds and replaces "untouched" with an empty text.
  EXPECT_TRUE(CUmlApp::GetXMIClassifier(out, e));
  EXPECT_EQ("", Bytes(out));
  EXPECT_TRUE(CUmlApp::GetXMIExpression(out, e));
  EXPECT_EQ("b", Bytes(out));
  EXPECT_TRUE(CUmlApp::GetXMITaggedValue(out, "t", e));
  EXPECT_EQ("v", Bytes(out));
  // Tags are compared with regard to case, and a miss leaves the output as it was, so "v" from the
  // call before is still there.
  EXPECT_FALSE(CUmlApp::GetXMITaggedValue(out, "T", e));
  EXPECT_EQ("v", Bytes(out));
  // The leaf is itself a UML:Expression with a body, yet the expression helper answers false for
  // it, because the helpers look among an element's children and not at the element itself.
  const zx::CXmlElement& leaf = *e.GetFirstChildElement(L"UML:Expression");
  EXPECT_FALSE(CUmlApp::GetXMIClassifier(out, leaf));
  EXPECT_FALSE(CUmlApp::GetXMIExpression(out, leaf));
  EXPECT_FALSE(CUmlApp::GetXMITaggedValue(out, "t", leaf));
  EXPECT_EQ("v", Bytes(out));
}

}  // namespace
