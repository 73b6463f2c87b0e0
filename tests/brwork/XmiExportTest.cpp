// The XMI export: the whole file against the fixture laid out by hand, then
// the level walk, the packages, identifiers, tagged values, members and data
// types case by case, and the failures.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "XmiTestSupport.h"
#include "exchange/XmiDataTypes.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TempFolder.h"

using namespace xmitest;

namespace {

// Element names and the attributes asked for, depth first, one line each,
// nesting shown by indentation.
void Outline(const zx::CXmlElement& element, const std::vector<const wchar_t*>& shown, int depth,
             std::vector<std::string>& lines) {
  // One space per level goes in front, so the count of leading spaces is the element's depth below
  // the starting one and the expected lists can show nesting as plain strings.
  std::string line(static_cast<std::size_t>(depth), ' ');
  line += Bytes(DocumentReading::Narrow(element.m_name));
  // Attributes come in the order of `shown`, not in the element's own order. One that is absent is
  // skipped, while one that is present but empty prints as "upper=", so the expected lines tell
  // the two cases apart.
  for (const wchar_t* name : shown)
    if (element.IsExistAtt(name))
      line += " " + Bytes(DocumentReading::Narrow(name)) + "=" +
              Bytes(DocumentReading::Narrow(element.GetAttValue(name)));
  // The line is stored before the recursion below, which puts a parent ahead of its children and
  // keeps siblings in document order.
  lines.push_back(line);
  for (const zx::CXmlElement* child = element.GetFirstChildElement(); child; child = child->GetNextElement())
    Outline(*child, shown, depth + 1, lines);
}

// The outline with the "name" of classes left out (their ids name them).
std::vector<std::string> Packages(std::vector<std::string> lines) {
  // The blank after "UML:Class" keeps "UML:Classifier.feature" lines out. The pattern starts with
  // a blank and needs "name=", so "namespace=" survives: " UML:Class name=C xmi.id=cn:::C" becomes
  // " UML:Class xmi.id=cn:::C". Package lines keep their names.
  for (std::string& line : lines)
    if (line.find("UML:Class ") != std::string::npos) line = std::regex_replace(line, std::regex(" name=[^ ]*"), "");
  return lines;
}

// Keeps the lines that contain at least one of the parts, in the order of `lines`; the order of
// `kept` has no effect. Matching is by substring, so callers write "UML:Class " with its blank to
// leave out longer element names.
std::vector<std::string> Only(const std::vector<std::string>& lines, std::vector<std::string> kept) {
  std::vector<std::string> out;
  for (const std::string& line : lines)
    for (const std::string& part : kept)
      if (line.find(part) != std::string::npos) {
        out.push_back(line);
        // Without this a line containing two of the parts would be stored twice.
        break;
      }
  return out;
}

// Gives each test its own application on a temporary folder. A test fills it through Open and then
// looks at the export either as an outline or as the bytes of a file.
class XmiExportTest : public ::testing::Test {
 protected:
  void Open(const char* name, const std::vector<CUmlClassDictionary>& dictionaries) {
    // The project is added behind those already open, since the index is their current number. A
    // failed assertion here leaves only this helper; the calling test still runs on.
    ASSERT_TRUE(app.AddProject(name, Project(name, dictionaries), app.ProjectNames().size()));
  }
  // The outline of what the project's export puts below "UML:Model".
  std::vector<std::string> ModelOutline(const char* project, const std::vector<const wchar_t*>& shown) {
    zx::CXmlDocument doc(nullptr);
    // The dictionary half of the id plays no part in an export: "ignored" names no dictionary in
    // these tests, yet the whole project comes out.
    EXPECT_TRUE(app.ExportToXMI(CPrjDataNameID(project, "ignored"), &doc));
    std::vector<std::string> lines;
    // The walk relies on the export having created XMI.content and UML:Model, which it does even
    // for a project without classes.
    const zx::CXmlElement* model = doc.m_root.GetFirstChildElement(L"XMI.content")->GetFirstChildElement(L"UML:Model");
    // Depth 0 is given to the children of the model, not to the model itself. The owned elements
    // and the data types therefore both start without indentation.
    for (const zx::CXmlElement* child = model->GetFirstChildElement(); child; child = child->GetNextElement())
      Outline(*child, shown, 0, lines);
    return lines;
  }

  modeltest::LogToTempFile log;
  apptest::CAppFolder folder;
  // Built from the path of `folder`, so `folder` has to stay declared above it; members are
  // constructed in declaration order and destroyed in reverse.
  CUmlApp app{folder.Path().c_str()};
  testsupport::TempFolder files;
};

TEST_F(XmiExportTest, TheDesignProjectGivesTheFixtureFileButForTheTimestamp) {
  Open("設計", {DesignDictionary()});
  const std::string written = ExportBytes(app, "設計", files / "out.xmi");
  // The timestamp changes with every run, so it is taken out of both sides here and its form is
  // checked separately on the untouched bytes below.
  EXPECT_EQ(WithoutTimestamp(ReadBytes(DataFolder() + "Design.xmi")), WithoutTimestamp(written));
  // The blank between date and time is expected as the reference &#32;, not as a plain space. On
  // failure only the first 200 bytes are printed.
  EXPECT_TRUE(std::regex_search(written, std::regex("timestamp=\"\\d{4}/\\d\\d/\\d\\d&#32;\\d\\d:\\d\\d:\\d\\d\"")))
      << written.substr(0, 200);
}

TEST_F(XmiExportTest, LevelsAlternateTheirOrderAndPackagesComeInByteOrder) {
  // The classes of different packages are mixed on purpose, so that the order within a level can
  // be told from the order of the dictionary.
  Open("P", {Dictionary("D", {Class("", "A"), Class("", "B"), Class("p", "D"), Class("p", "E"), Class("", "C"),
                              Class("p::q", "F"), Class("p::q", "G"), Class("p::q::r", "H"), Class("z", "Z"),
                              Class("Q", "X"), Class("a::b", "Deep")})});
  // Root classes A, B, C come out reversed, those of p (D, E) in dictionary order, and those of
  // p::q (F, G) reversed again. Packages follow the classes of their level by byte value, so "Q"
  // precedes "a". A root class has an empty package part in its id, giving "cn:::C", and no
  // namespace attribute.
  EXPECT_EQ((std::vector<std::string>{
                "UML:Namespace.ownedElement",
                " UML:Class xmi.id=cn:::C",
                " UML:Class xmi.id=cn:::B",
                " UML:Class xmi.id=cn:::A",
                " UML:Package name=Q xmi.id=ns:Q",
                "  UML:Namespace.ownedElement",
                "   UML:Class xmi.id=cn:Q::X namespace=ns:Q",
                // A package without classes of its own still has its element.
                " UML:Package name=a xmi.id=ns:a",
                "  UML:Namespace.ownedElement",
                "   UML:Package name=b xmi.id=ns:a::b",
                "    UML:Namespace.ownedElement",
                "     UML:Class xmi.id=cn:a::b::Deep namespace=ns:a::b",
                " UML:Package name=p xmi.id=ns:p",
                "  UML:Namespace.ownedElement",
                "   UML:Class xmi.id=cn:p::D namespace=ns:p",
                "   UML:Class xmi.id=cn:p::E namespace=ns:p",
                "   UML:Package name=q xmi.id=ns:p::q",
                "    UML:Namespace.ownedElement",
                "     UML:Class xmi.id=cn:p::q::G namespace=ns:p::q",
                "     UML:Class xmi.id=cn:p::q::F namespace=ns:p::q",
                "     UML:Package name=r xmi.id=ns:p::q::r",
                "      UML:Namespace.ownedElement",
                "       UML:Class xmi.id=cn:p::q::r::H namespace=ns:p::q::r",
                " UML:Package name=z xmi.id=ns:z",
                "  UML:Namespace.ownedElement",
                "   UML:Class xmi.id=cn:z::Z namespace=ns:z",
            }),
            Packages(Only(ModelOutline("P", {L"name", L"xmi.id", L"namespace"}),
                          {"UML:Class ", "UML:Package", "UML:Namespace.ownedElement"})));
}

TEST_F(XmiExportTest, MembersParametersMultiplicitiesAndTaggedValuesAsWritten) {
  // The last two attribute arguments are the lower and upper bounds. "*" turns into -1 at either
  // end, and a bound left empty is written empty as long as the other is given. With both empty,
  // as for "a", there is no multiplicity element at all. The visibility "~" comes out as public.
  CUmlClassModel plain = Class("", "Plain", {Attribute("~", "a", ""), Attribute("+", "b", "", "", false, "*", ""),
                                             Attribute("-", "c", "", "", false, "0", "*"),
                                             Attribute("#", "d", "", "", false, "", "1")},
                               {Method("+", "None"),
                                Method("#", "Three", "", {Arg("", "", "", "in"), Arg("named", "", "", "out"),
                                                          Arg("", "", "", "")})});
  Open("P", {Dictionary("D", {plain})});
  // A nameless parameter is called "arg" plus its position counted from zero, named ones included:
  // the third is arg2, not arg1. An empty direction becomes inout. Each operation has its const
  // tag and its parameter container, even "None", which takes no parameters. The empty types add
  // no elements.
  EXPECT_EQ((std::vector<std::string>{
                "UML:Namespace.ownedElement",
                " UML:Class name=Plain visibility=public",
                // Both comments empty: the container is there, empty.
                "  UML:ModelElement.taggedValue",
                "  UML:Classifier.feature",
                "   UML:Attribute name=a visibility=public ownerScope=instance",
                "   UML:Attribute name=b visibility=public ownerScope=instance",
                "    UML:StructuralFeature.multiplicity",
                "     UML:Multiplicity",
                "      UML:Multiplicity.range",
                "       UML:MultiplicityRange lower=-1 upper=",
                "   UML:Attribute name=c visibility=private ownerScope=instance",
                "    UML:StructuralFeature.multiplicity",
                "     UML:Multiplicity",
                "      UML:Multiplicity.range",
                "       UML:MultiplicityRange lower=0 upper=-1",
                "   UML:Attribute name=d visibility=protected ownerScope=instance",
                "    UML:StructuralFeature.multiplicity",
                "     UML:Multiplicity",
                "      UML:Multiplicity.range",
                "       UML:MultiplicityRange lower= upper=1",
                "   UML:Operation name=None visibility=public ownerScope=instance",
                "    UML:ModelElement.taggedValue",
                "     UML:TaggedValue tag=const value=false",
                "    UML:BehavioralFeature.parameter",
                "   UML:Operation name=Three visibility=protected ownerScope=instance",
                "    UML:ModelElement.taggedValue",
                "     UML:TaggedValue tag=const value=false",
                "    UML:BehavioralFeature.parameter",
                "     UML:Parameter name=arg0 visibility=public kind=in",
                "     UML:Parameter name=named visibility=public kind=out",
                "     UML:Parameter name=arg2 visibility=public kind=inout",
            }),
            ModelOutline("P", {L"name", L"visibility", L"ownerScope", L"kind", L"lower", L"upper", L"tag", L"value"}));
}

TEST_F(XmiExportTest, DataTypesComeOnceEachInOrderOfFirstUseAndCaseCounts) {
  // The root level is walked in reverse, so A comes before B although B is listed first. A yields
  // int, ::B and unsigned char*; B then adds Int, while its parameter type int is already known.
  // The empty return type of f yields nothing.
  Open("P", {Dictionary("D", {Class("", "B", {Attribute("-", "n", "Int")}, {Method("+", "f", "", {Arg("x", "int")})}),
                              Class("", "A", {Attribute("-", "m", "int"), Attribute("-", "k", "::B")},
                                    {Method("+", "g", "unsigned char*")})})});
  const std::vector<std::string> outline = ModelOutline("P", {L"xmi.id", L"name", L"visibility"});
  // Data types follow the owned elements directly below the model, so they are the tail of the
  // outline. Taking the last four needs an outline of at least four lines.
  const std::vector<std::string> dataTypes(outline.end() - 4, outline.end());
  EXPECT_EQ((std::vector<std::string>{"UML:DataType xmi.id=dt:int name=int visibility=private",
                                      "UML:DataType xmi.id=dt:::B name=::B visibility=private",
                                      "UML:DataType xmi.id=dt:unsigned char* name=unsigned char* visibility=private",
                                      "UML:DataType xmi.id=dt:Int name=Int visibility=private"}),
            dataTypes);
}

TEST_F(XmiExportTest, TheFirstDictionaryWinsAndNamelessClassesStayAtTheirPackagesLevel) {
  // Both dictionaries hold p::Same with a different attribute, which shows whose version was
  // exported: only "first" may appear.
  Open("P", {Dictionary("D1", {Class("p", "Same", {Attribute("-", "first", "")}), Class("p", ""), Class("", "")}),
             Dictionary("D2", {Class("p", "Same", {Attribute("-", "second", "")}), Class("", "Other")})});
  // The dictionaries act as one list, D1 before D2. Reversed at the root, this puts Other ahead of
  // the nameless class; inside p the order is kept. An empty name simply ends the id early, as in
  // "cn:p::".
  EXPECT_EQ((std::vector<std::string>{
                " UML:Class name=Other xmi.id=cn:::Other",
                " UML:Class name= xmi.id=cn:::",
                " UML:Package name=p xmi.id=ns:p",
                "   UML:Class name=Same xmi.id=cn:p::Same",
                "     UML:Attribute name=first",
                "   UML:Class name= xmi.id=cn:p::",
            }),
            Only(ModelOutline("P", {L"name", L"xmi.id"}), {"UML:Class ", "UML:Package", "UML:Attribute"}));
}

TEST_F(XmiExportTest, AClassListedWithoutItsModelIsShownAndLeftOut) {
  CUmlClassDictionary dictionary = Dictionary("D", {Class("", "Kept"), Class("p", "Lost")});
  // Moves the model to another key while the dictionary goes on listing p::Lost, so the export
  // meets a name for which it finds no model.
  ASSERT_TRUE(dictionary._items.Rename("p::Lost", "p::Renamed"));
  Open("P", {dictionary});
  // Has to exist before the export runs, because it answers the message box and records it in
  // `seen`.
  testsupport::TModalScript user([](Vcl::TModalRequest&) { return 1; });
  // Only the class is dropped. Its package is still written, and ModelOutline still expects the
  // export to report success.
  EXPECT_EQ((std::vector<std::string>{" UML:Class xmi.id=cn:::Kept", " UML:Package xmi.id=ns:p"}),
            Only(ModelOutline("P", {L"xmi.id"}), {"UML:Class ", "UML:Package"}));
  // Asserted, not just expected, since the next lines index the first entry.
  ASSERT_EQ(1u, user.seen.size());
  EXPECT_EQ(Vcl::TModalRequest::mkMessage, user.seen[0].Kind);
  EXPECT_EQ("p::Lost のエクスポートに失敗", Bytes(user.seen[0].Text));
}

TEST_F(XmiExportTest, AMissingOrEmptyProjectGivesTheHeaderAndAnEmptyLevel) {
  Open("Empty", {});
  // "Empty" is open but has no dictionaries, "NotOpen" was never added. The export treats them
  // alike and returns true for both.
  for (const char* project : {"Empty", "NotOpen"}) {
    zx::CXmlDocument doc(nullptr);
    EXPECT_TRUE(app.ExportToXMI(CPrjDataNameID(project, ""), &doc));
    std::vector<std::string> lines;
    // Starts at the document root instead of the model, so the header elements are checked too.
    Outline(doc.m_root, {L"xmi.version", L"xmlns:UML", L"xmi.name", L"name", L"xmi.id"}, 0, lines);
    EXPECT_EQ((std::vector<std::string>{"XMI xmi.version=1.1 xmlns:UML=omg.org/UML1.3", " XMI.header",
                                        "  XMI.documentation", "   XMI.exporter", "   XMI.exporterVersion",
                                        "  XMI.metamodel xmi.version=1.4 xmi.name=UML", " XMI.content",
                                        "  UML:Model name=BrantisModel xmi.id=mn:BrantisModel",
                                        "   UML:Namespace.ownedElement"}),
              lines)
        << project;
  }
}

TEST_F(XmiExportTest, ANullDocumentThrowsAndIsLogged) {
  // Project P is not open here, but a missing project alone does not make the export fail, so the
  // exception comes from the null document.
  modeltest::ExpectThrow<std::invalid_argument>([&] { app.ExportToXMI(CPrjDataNameID("P", ""), nullptr); },
                                                "doc==NULL");
  EXPECT_NE(std::string::npos, log.Text().find("CUmlApp::ExportToXMI")) << log.Text();
}

TEST(XmiTaggedValue, ATagIsSetInPlaceAndAnEmptyValueRemovesIt) {
  // The element never gets a name, which is why its own line in the expected outlines is an empty
  // string.
  zx::CXmlElement element(nullptr);
  const auto outline = [&] {
    std::vector<std::string> lines;
    Outline(element, {L"tag", L"value"}, 0, lines);
    return lines;
  };
  CUmlApp::SetXMITaggedValue("a", "1", element);
  CUmlApp::SetXMITaggedValue("b", "2", element);
  // Setting "a" again changes its value where it stands: it stays ahead of "b" and no second entry
  // appears. The empty value for "c" then adds nothing, as there is no such tag to remove.
  CUmlApp::SetXMITaggedValue("a", "3", element);
  CUmlApp::SetXMITaggedValue("c", "", element);
  EXPECT_EQ((std::vector<std::string>{"", " UML:ModelElement.taggedValue", "  UML:TaggedValue tag=a value=3",
                                      "  UML:TaggedValue tag=b value=2"}),
            outline());
  // Removing the last tag leaves the container behind, the same empty element that a class without
  // comments shows in the export.
  CUmlApp::SetXMITaggedValue("a", "", element);
  CUmlApp::SetXMITaggedValue("b", "", element);
  EXPECT_EQ((std::vector<std::string>{"", " UML:ModelElement.taggedValue"}), outline());
}

}  // namespace
