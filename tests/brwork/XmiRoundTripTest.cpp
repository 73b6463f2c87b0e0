// Export, import, export: the fixture's classes survive whole; the first
// round swaps the top level's classes (each level walks its list from the
// end), the second gives the fixture back.
#include <gtest/gtest.h>

#include <string>

#include "XmiTestSupport.h"
#include "exchange/XmiFileReader.h"
#include "tests/support/TempFolder.h"

using namespace xmitest;

namespace {

class XmiRoundTripTest : public ::testing::Test {
 protected:
  XmiRoundTripTest() { EXPECT_TRUE(app.AddProject("設計", Project("設計", {Dictionary("図形", {})}), 0)); }

  // Imports the file into the design dictionary and exports the project.
  std::string Round(const std::string& from, const std::string& to) {
    const auto doc = ReadXmiFile(from.c_str());
    EXPECT_EQ(0, doc->GetErrList().GetCount());
    doc->ConvertReturnCode(L"\r\n");
    std::deque<AnsiString> messages;
    EXPECT_TRUE(CUmlApp::ImportFromXMI(*app.GetClassDictionaryByID(CPrjDataNameID("設計", "図形")), *doc, messages));
    EXPECT_TRUE(messages.empty()) << Bytes(messages.front());
    return ExportBytes(app, "設計", to);
  }

  modeltest::LogToTempFile log;
  apptest::CAppFolder folder;
  CUmlApp app{folder.Path().c_str()};
  testsupport::TempFolder files;
};

// The text with the elements of the two top-level classes swapped.
std::string SwapTopClasses(const std::string& text) {
  const std::size_t show = text.find("<UML:Class name=\"表示\"");
  const std::size_t point = text.find("<UML:Class name=\"Point\"");
  const std::size_t end = text.find("</UML:Class>", point) + std::string("</UML:Class>").size();
  return text.substr(0, show) + text.substr(point, end - point) + text.substr(show, point - show) + text.substr(end);
}

TEST_F(XmiRoundTripTest, TheFirstRoundSwapsTheTopLevelAndTheSecondGivesTheFileBack) {
  const std::string fixture = WithoutTimestamp(ReadBytes(DataFolder() + "Design.xmi"));
  const std::string first = Round(DataFolder() + "Design.xmi", files / "first.xmi");
  EXPECT_EQ(SwapTopClasses(fixture), WithoutTimestamp(first));
  const std::string second = Round(files / "first.xmi", files / "second.xmi");
  EXPECT_EQ(fixture, WithoutTimestamp(second));

  // Every class, member and comment came through; what the format has no
  // place for reads back as written: "~" as public, an unnamed argument by
  // its made name, no direction as "inout".
  CUmlClassDictionary expected = DesignDictionary();
  auto& circle = dynamic_cast<CUmlClassModel&>(*expected._items.Find("geo::shapes::Circle"));
  circle._attributes[1].SetVisibility("+");
  auto& shape = dynamic_cast<CUmlClassModel&>(*expected._items.Find("geo::Shape"));
  shape._methods[0]._args[1]._name = "arg1";
  shape._methods[0]._args[1].SetIOKind("inout");
  EXPECT_EQ(Describe(expected), Describe(*app.GetClassDictionaryByID(CPrjDataNameID("設計", "図形"))));
}

}  // namespace
