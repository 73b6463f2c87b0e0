// XMI files from outside: other tools' files in UTF-8 with and without a
// byte-order mark, and files made to hurt (broken, deep, naming files beside
// them, not regular files). Each is read as the import dialog reads it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "XmiTestSupport.h"
#include "exchange/XmiFileReader.h"
#include "tests/support/TempFolder.h"

using namespace xmitest;

namespace {

// The outcome of one read. `errors` is the parser's error count, or -1 if no document came back;
// `result`, `messages` and `classes` carry something only when it is 0.
struct TRead {
  int errors;
  bool result;
  std::vector<std::string> messages;
  std::vector<std::string> classes;
};

class XmiHostileTest : public ::testing::Test {
 protected:
  // Puts the bytes into the test's folder first, so they take the same path through the file
  // reader as a file that is already there.
  TRead Read(const std::string& name, const std::string& bytes) {
    modeltest::WriteFile(files / name, bytes);
    return ReadPath(files / name);
  }
  TRead ReadPath(const std::string& path) {
    const auto doc = ReadXmiFile(path.c_str());
    // Import is skipped once the parser has reported an error. The separate -1 means that a test
    // asking for more than 0 errors also fails when there is no document at all.
    if (!doc || doc->GetErrList().GetCount() > 0) return {doc ? doc->GetErrList().GetCount() : -1, false, {}, {}};
    // Has to come before the import: it turns line ends into CR LF, which is why the expected
    // comments hold "\r\n" although the source has a bare newline and &#10;.
    doc->ConvertReturnCode(L"\r\n");
    // Starts empty on each read, so the described classes come from this file alone.
    CUmlClassDictionary dictionary;
    std::deque<AnsiString> messages;
    const bool result = CUmlApp::ImportFromXMI(dictionary, *doc, messages);
    return {0, result, Lines(messages), Describe(dictionary)};
  }

  modeltest::LogToTempFile log;
  testsupport::TempFolder files;
};

// Another tool's file, in UTF-8: foreign ids, extra elements and attributes,
// "classifier" scope, a comment with a line end written as a reference and
// one across lines in the source (the reader keeps both line ends).
const char kOtherTool[] =
    u8"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    u8"<XMI xmi.version=\"1.1\" xmlns:UML=\"org.omg.xmi.namespace.UML\">\n"
    u8" <XMI.header><XMI.documentation><XMI.exporter>Other</XMI.exporter></XMI.documentation></XMI.header>\n"
    u8" <XMI.content>\n"
    u8"  <UML:Model xmi.id=\"a1\" name=\"モデル\">\n"
    u8"   <UML:Namespace.ownedElement>\n"
    u8"    <UML:Package xmi.id=\"a2\" name=\"会計\" isLeaf=\"false\">\n"
    u8"     <UML:Namespace.ownedElement>\n"
    u8"      <UML:Class xmi.id=\"a3\" name=\"勘定\" namespace=\"a2\" isLeaf=\"false\">\n"
    u8"       <UML:ModelElement.taggedValue>\n"
    u8"        <UML:TaggedValue tag=\"documentation\" value=\"一行目&#10;二行目\"/>\n"
    u8"        <UML:TaggedValue tag=\"description\" value=\"前\n後\"/>\n"
    u8"       </UML:ModelElement.taggedValue>\n"
    u8"       <UML:Classifier.feature>\n"
    u8"        <UML:Attribute xmi.id=\"a4\" name=\"残高\" visibility=\"private\" ownerScope=\"classifier\">\n"
    u8"         <UML:StructuralFeature.type><UML:Classifier xmi.idref=\"a9\"/></UML:StructuralFeature.type>\n"
    u8"         <UML:Extra/>\n"
    u8"        </UML:Attribute>\n"
    u8"        <UML:Operation xmi.id=\"a5\" name=\"入金\" visibility=\"public\">\n"
    u8"         <UML:BehavioralFeature.parameter>\n"
    u8"          <UML:Parameter xmi.id=\"a6\" name=\"額\" kind=\"in\">\n"
    u8"           <UML:Parameter.type><UML:Classifier xmi.idref=\"a9\"/></UML:Parameter.type>\n"
    u8"          </UML:Parameter>\n"
    u8"         </UML:BehavioralFeature.parameter>\n"
    u8"        </UML:Operation>\n"
    u8"       </UML:Classifier.feature>\n"
    u8"      </UML:Class>\n"
    u8"     </UML:Namespace.ownedElement>\n"
    u8"    </UML:Package>\n"
    u8"   </UML:Namespace.ownedElement>\n"
    u8"   <UML:DataType xmi.id=\"a9\" name=\"金額\"/>\n"
    u8"  </UML:Model>\n"
    u8" </XMI.content>\n"
    u8"</XMI>\n";

TEST_F(XmiHostileTest, OtherToolsFilesInUtf8ReadToTheirShiftJisTexts) {
  // The types refer to id a9, whose data type stands after the classes in the file, so references
  // must resolve forwards. The scope "classifier" reads as static, and the operation without a
  // scope does not. In the class line the "description" text comes first, then "documentation".
  const std::vector<std::string> classes = {"class 会計::勘定 <> \"前\r\n後\" \"一行目\r\n二行目\"",
                                            " att -残高 : 金額 =  [..] static", " op +入金 : ",
                                            "  arg in 額 : 金額 = "};
  // Runs once without and once with the three bytes of the UTF-8 mark; the size printed on
  // failure, 0 or 3, tells which run it was.
  for (const std::string& mark : {std::string(), std::string("\xEF\xBB\xBF")}) {
    const TRead read = Read("other.xmi", mark + kOtherTool);
    EXPECT_EQ(0, read.errors) << mark.size();
    EXPECT_TRUE(read.result);
    EXPECT_TRUE(read.messages.empty());
    EXPECT_EQ(classes, read.classes) << mark.size();
  }
}

TEST_F(XmiHostileTest, BrokenAndUnreadableFilesGiveParseErrorsOnly) {
  ::mkfifo((files / "fifo.xmi").c_str(), 0600);
  // Nothing ever writes to the pipe. An ordinary blocking open for reading would wait for a writer
  // and hang the test, so the reader has to report an error instead.
  const struct {
    const char* name;
    std::string path;
  } cases[] = {
      {"empty path", ""},
      {"missing file", files / "missing.xmi"},
      {"a folder", files.Path()},
      {"a pipe, not waited on", files / "fifo.xmi"},
  };
  for (const auto& c : cases) EXPECT_GT(ReadPath(c.path).errors, 0) << c.name;

  // The tags balance, 5000 opened and 5000 closed, so depth is the only thing for the parser to
  // object to. The deep package test below stays under the bound with about 4000 levels.
  std::string nested;
  for (int i = 0; i < 5000; ++i) nested += "<a>";
  for (int i = 0; i < 5000; ++i) nested += "</a>";
  const struct {
    const char* name;
    std::string bytes;
  } broken[] = {
      {"unclosed", "<XMI><XMI.content>"},
      {"two roots", "<XMI/><XMI/>"},
      {"an attribute left open", "<XMI name=\"x></XMI>"},
      {"nesting beyond the parser's bound", nested},
      {"an empty file", ""},
  };
  for (const auto& c : broken) EXPECT_GT(Read("broken.xmi", c.bytes).errors, 0) << c.name;
}

TEST_F(XmiHostileTest, NamedFilesBesideTheDocumentAreNotRead) {
  // Both files lie in the folder of the document, where its relative names would lead. Following
  // either one would produce a class called Secret.
  modeltest::WriteFile(files / "secret.xml", "<UML:Class name=\"Secret\"/>");
  modeltest::WriteFile(files / "secret.dtd", "<!ATTLIST UML:Class name CDATA \"Secret\">");
  const std::string body =
      "<XMI xmi.version=\"1.1\"><XMI.content><UML:Model><UML:Namespace.ownedElement>%s"
      "</UML:Namespace.ownedElement></UML:Model></XMI.content></XMI>";
  // The entity would bring in a whole class element; the external subset would give the bare class
  // a default name. "%s" marks the place in the body where each variant goes.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"external entity", "<!DOCTYPE XMI [<!ENTITY secret SYSTEM \"secret.xml\">]>" +
                              std::regex_replace(body, std::regex("%s"), "&secret;")},
      {"external subset", "<!DOCTYPE XMI SYSTEM \"secret.dtd\">" +
                              std::regex_replace(body, std::regex("%s"), "<UML:Class/>")},
  };
  for (const auto& c : cases) {
    const TRead read = Read("named.xmi", c.bytes);
    // Refused as text from memory: a parse error, and nothing of the file.
    EXPECT_GT(read.errors, 0) << c.name;
    // ReadPath gives back no classes once errors are counted, so this has lines to look at only if
    // the document was parsed and imported after all.
    for (const std::string& line : read.classes) EXPECT_EQ(std::string::npos, line.find("Secret")) << c.name;
  }
}

TEST_F(XmiHostileTest, DeepPackagesAreWalkedWithoutRecursionAndGoOutAgain) {
  // 2,000 packages, each two elements deep: within the parser's bound.
  const int depth = 2000;
  std::string xml = "<XMI xmi.version=\"1.1\"><XMI.content><UML:Model><UML:Namespace.ownedElement>";
  // Every package has the same name, so only the ids n0 to n1999 tell them apart. The class names
  // the innermost, n1999, as its namespace. Its element lies at level 4005: four outer elements,
  // two for each package, and itself.
  for (int i = 0; i < depth; ++i)
    xml += "<UML:Package name=\"p\" xmi.id=\"n" + std::to_string(i) + "\"><UML:Namespace.ownedElement>";
  xml += "<UML:Class name=\"Bottom\" namespace=\"n" + std::to_string(depth - 1) + "\"/>";
  for (int i = 0; i < depth; ++i) xml += "</UML:Namespace.ownedElement></UML:Package>";
  xml += "</UML:Namespace.ownedElement></UML:Model></XMI.content></XMI>";
  modeltest::WriteFile(files / "deep.xmi", xml);
  const auto doc = ReadXmiFile((files / "deep.xmi").c_str());
  ASSERT_EQ(0, doc->GetErrList().GetCount());
  apptest::CAppFolder folder;
  CUmlApp app{folder.Path().c_str()};
  ASSERT_TRUE(app.AddProject("P", Project("P", {Dictionary("D", {})}), 0));
  // A reference to the dictionary inside the application, not a copy, so that the import below
  // fills the very project that is exported afterwards.
  CUmlClassDictionary& dictionary = *app.GetClassDictionaryByID(CPrjDataNameID("P", "D"));
  std::deque<AnsiString> messages;
  ASSERT_TRUE(CUmlApp::ImportFromXMI(dictionary, *doc, messages));
  std::string path;
  // Repeats the shared name once per package, so the expected class is "p::" 2000 times followed
  // by Bottom.
  for (int i = 0; i < depth; ++i) path += "p::";
  EXPECT_EQ((std::vector<std::string>{"class " + path + "Bottom <> \"\" \"\""}), Describe(dictionary));

  // The export nests the packages again, within what the parser reads back.
  const std::string out = ExportBytes(app, "P", files / "out.xmi");
  // Reads the exported file into a fresh dictionary. Comparing the two descriptions checks the
  // round trip without depending on ids, which the export forms in its own way.
  const TRead again = ReadPath(files / "out.xmi");
  EXPECT_EQ(0, again.errors);
  EXPECT_EQ(Describe(dictionary), again.classes);
}

}  // namespace
