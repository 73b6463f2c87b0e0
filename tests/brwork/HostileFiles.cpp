/*
 * Assembles documents as text and pairs them with the result that opening them must give, and
 * writes a second set of files to a folder as starting material. The helpers build a diagram from
 * the nodes S and E, a line L or a rounded rectangle R, then swap one piece of text for another.
 * The swap goes through Replaced, which returns the text unchanged when the old piece isn't found,
 * so the old values named here must agree exactly with what the text builders write.
 */
#include "HostileFiles.h"

#include <filesystem>

#include "DiagramRoundTrip.h"
#include "HostileFileText.h"
#include "UseCaseShapesFileText.h"
#include "base/file/ZelPath.h"

namespace hostile {

namespace {

using hostiletext::Diagram;
using hostiletext::Figure;
using hostiletext::Line;
using hostiletext::LineThrough;
using hostiletext::P;
using hostiletext::Replaced;

// The lines below name the IDs S and E as their ends. A figure added to these nodes needs an ID of
// its own, since a second S is one of the refused cases.
const std::string kNodes = Figure("CDrawStart", "S") + Figure("CDrawEnd", "E");

std::string ReadData(const char* name) {
  return modeltest::ReadFile((std::filesystem::path(ZEL_BRWORK_TEST_DATA) / name).string());
}

// Reads from the Setting folder beside the running executable, not from the test data, so that
// folder has to be in place before the settings cases are built.
std::string ShippedSettings() {
  return modeltest::ReadFile(
      (std::filesystem::path(zel::ExtractFilePath(zel::GetAppPath()).c_str()) / "Setting" / "init_application.xml")
          .string());
}

// Cuts by bytes: 7 bytes leave the first 3, and the cut may fall inside a tag or a two-byte
// character. An XML document loses the closing tag of its root.
std::string Half(const std::string& text) { return text.substr(0, text.size() / 2); }

// A rounded rectangle R with one value in place of what it holds.
std::string BoxWith(const std::string& key, const std::string& from, const std::string& to) {
  return Replaced(Figure("CDrawRoundRect", "R"), P(key, from), P(key, to));
}

// The nodes and a line L between them with one value in place of what it holds.
std::string LineWith(const std::string& key, const std::string& from, const std::string& to) {
  // The swap is done on the line's text before it joins the nodes, so they keep their values. It
  // changes each property of the line with both this key and this value: with ConnectPointNumber,
  // 3 and 99, an end that has another number stays as it is.
  return Diagram(kNodes + Replaced(Line("L", "S", "E"), P(key, from), P(key, to)));
}

// A free line with a head, of that width.
std::string FreeLine(const std::string& width) {
  using dgmtext::Group;
  // The start (1000, -500) is written twice, in the shape's base and in StartArrow, and the two
  // have to agree. The width is passed as text, so that 100 and 101 can be tried on either side of
  // the upper limit.
  return Diagram(dgmtext::Data(dgmtext::ShapeBase("CDrawLine", "直線", "1000", "-500", "") + P("LineType", "1") +
                               Group("StartArrow", P("x", "1000") + P("y", "-500") + P("Type", "1")) +
                               Group("EndArrow", P("x", "21000") + P("y", "3000") + P("Type", "1")) +
                               P("LineWidth", width)));
}

// A memo of that many lines, drawn only as far as its box shows them.
std::string LongMemo(int lines) {
  // One line adds 12 bytes, two letters and two character references of five bytes, so 200,000
  // lines make 2,400,000 bytes. Parsing the XML turns the references into CR and LF.
  std::string text;
  for (int i = 0; i < lines; ++i) text += "ab&#13;&#10;";
  return Diagram(dgmtext::Data(dgmtext::ShapeBase("CDrawMemo", "メモ", "3000", "15000", "") + P("Width", "12000") +
                               P("Height", "7000") + P("MemoContent", text) + P("AlignHolizon", "2") +
                               P("AlignVertical", "2") + dgmtext::ShapeFont(true)));
}

// A new diagram's settings with one changed.
dgmtext::TInfo InfoWith(std::string dgmtext::TInfo::*field, const std::string& value) {
  // The pointer to member selects one text field and leaves the others at their defaults:
  // &TInfo::dpi with "0" changes the resolution alone. Selecting fileName would have no effect on
  // a Diagram, which empties that field.
  dgmtext::TInfo info;
  info.*field = value;
  return info;
}

}  // namespace

std::vector<TDamagedFile> DamagedFiles() {
  const std::string good = Diagram(kNodes + Line("L", "S", "E"));
  // R0 has no parent, R1 lies in R0, and so on up to R4999 in R4998: 5,000 figures in a single
  // chain. Code that follows parents by recursion goes that deep here.
  std::string chain = Figure("CDrawRoundRect", "R0");
  for (int i = 1; i < 5000; ++i) chain += Figure("CDrawRoundRect", "R" + std::to_string(i), "R" + std::to_string(i - 1));
  const std::string thirdEnd = "<dpdData>" + P("CnctID", "2") + P("ObjectName", "S") + P("ConnectPointNumber", "0") +
                               P("MultiplicityFrom", "") + P("MultiplicityTo", "") + P("Role", "") + "</dpdData>";
  // The search text joins the close of the last end entry to the opening of the MiddlePoint group.
  // Both parts are needed to place the new entry in the list of ends, because the closing tags
  // alone also occur after the last middle point.
  const std::string withThirdEnd =
      Replaced(Line("L", "S", "E"), "</dpdData></gpdProperty><gpdProperty Name=\"MiddlePoint\">",
               "</dpdData>" + thirdEnd + "</gpdProperty><gpdProperty Name=\"MiddlePoint\">");
  const std::string types = prjtext::Type("int", "int", "") + prjtext::Type("int", "long", "");
  const std::string project = prjtext::ProjectFile("壊れた", prjtext::Entry("ClassDgm", "good.kwd"));

  // A bare "refused: " accepts any refusal, while a longer text also fixes the reason. Limits are
  // tried on both sides: a coordinate of -10000000 opens, -10000001 is refused. Extensions vary in
  // letter case because KindOf ignores it. Damaged settings expect "ok", as the result there tells
  // whether the application still initializes. The last entry states its length of 5, because a
  // string made from the literal alone would stop at the leading zero byte and be empty.
  return {
      {"a sound diagram", "good.kwd", good, "ok"},
      {"a line ending on itself", "self.KWD", Diagram(kNodes + Line("L", "S", "L")),
       u8"接続線の端が接続線自身を指しています"},
      {"a line ending on another line", "line.Kwd",
       Diagram(kNodes + Line("L1", "S", "E") + Line("L2", "L1", "E")),
       u8"ObjID=L2)\n接続線の端が別の接続線を指しています(ObjectName=L1)"},
      {"a line ending on no object", "nothing.kwd", Diagram(kNodes + Line("L", "S", "X")),
       u8"接続線の端が存在しないオブジェクトを指しています(ObjectName=X)"},
      {"a line ending on a figure without connection points", "nopoints.kwd",
       Diagram(kNodes + Figure("CDrawRoundRect", "R") + Line("L", "S", "R")),
       u8"接続線の端が接続点のないオブジェクトを指しています(ObjectName=R)"},
      {"a line ending on a connection point its figure lacks", "point.kwd", LineWith("ConnectPointNumber", "3", "99"),
       u8"接続点番号が範囲外です(ObjectName=E, ConnectPointNumber=99)"},
      {"a line with a third end", "third.kwd", Diagram(kNodes + withThirdEnd), u8"(CnctID=2)"},
      {"a line kind outside 0-3", "kind.kwd", LineWith("LineKind", "3", "7"),
       u8"接続線の線の結び方が範囲外です(LineKind=7)"},
      {"two objects with one ID", "twice.kwd", Diagram(kNodes + Figure("CDrawEnd", "S")),
       u8"既に同名のオブジェクトが存在しています"},
      {"an object of no known kind", "kind2.kwd", Diagram(kNodes + Figure("CDrawNothing", "N")),
       u8"CUmlDataをXMLから作成できませんでした"},
      {"a figure at the edge of the coordinates", "far.kwd", Diagram(kNodes + BoxWith("x", "1200", "2147483647")),
       u8"(DgmName=壊れた図 , ObjID=R)\nオブジェクトの値が範囲外です(x=2147483647)：-10000000～10000000 です"},
      {"a figure of the most negative size", "size.kwd", Diagram(kNodes + BoxWith("Height", "4000", "-2147483648")),
       u8"オブジェクトの値が範囲外です(Height=-2147483648)"},
      {"a figure one past the edge", "edge.kwd", Diagram(kNodes + BoxWith("y", "-340", "-10000001")),
       u8"オブジェクトの値が範囲外です(y=-10000001)"},
      {"figures at the edges of the coordinates", "edges.kwd",
       Diagram(kNodes + BoxWith("x", "1200", "-10000000") +
               Replaced(Replaced(Replaced(Figure("CDrawRoundRect", "Q"), P("y", "-340"), P("y", "10000000")),
                                 P("Width", "9000"), P("Width", "10000000")),
                        P("Height", "4000"), P("Height", "10000000"))),
       "ok"},
      {"a middle point beyond the edge", "middle.kwd",
       Diagram(kNodes + Replaced(LineThrough("L", "S", "E", 1), P("x", "20000"), P("x", "-2147483648"))),
       u8"(DgmName=壊れた図 , ObjID=L)\nオブジェクトの値が範囲外です(x=-2147483648)"},
      {"a line's end beyond the edge", "end.kwd", LineWith("AboutTerminalX", "5000", "99999999"),
       u8"オブジェクトの値が範囲外です(AboutTerminalX=99999999)"},
      {"a label moved beyond the edge", "label.kwd", LineWith("LabelRevisionX", "300", "2147483647"),
       u8"オブジェクトの値が範囲外です(LabelRevisionX=2147483647)"},
      {"a line's own corner other than the unbounded one", "corner.kwd", LineWith("x", "-536870911", "2147483647"),
       u8"オブジェクトの値が範囲外です(x=2147483647)"},
      {"a font of the largest size", "font.kwd", LineWith("FontSize", "9", "2147483647"),
       u8"オブジェクトの値が範囲外です(FontSize=2147483647)：-1638～1638 です"},
      {"labels in the largest font at the highest resolution", "large.kwd",
       Diagram(kNodes + Replaced(Line("L", "S", "E"), P("FontSize", "9"), P("FontSize", "1638")),
               InfoWith(&dgmtext::TInfo::dpi, "1200")),
       "ok"},
      {"a memo of 200,000 lines", "memo.kwd", LongMemo(200000), "ok"},
      {"a free line as wide as lines go", "width.kwd", FreeLine("100"), "ok"},
      {"a free line wider", "wider.kwd", FreeLine("101"), u8"オブジェクトの値が範囲外です(LineWidth=101)：0～100 です"},
      {"a diagram as wide as the type takes", "wide.kwd",
       Diagram(kNodes, InfoWith(&dgmtext::TInfo::width, "2147483647")),
       u8"ダイアグラムを開けません(DgmName=壊れた図)\nダイアグラム情報の値が範囲外です(DiagramWidth=2147483647)：0～20000000 です"},
      {"a diagram at no resolution", "dpi.kwd", Diagram(kNodes, InfoWith(&dgmtext::TInfo::dpi, "0")),
       u8"ダイアグラム情報の値が範囲外です(DPI=0)：1～1200 です"},
      {"a zoom and a grid no list holds", "zoom.kwd",
       Replaced(Replaced(Diagram(kNodes), "<Zoom Value=\"100\"/>", "<Zoom Value=\"-2147483648\"/>"),
                "<GridSize Value=\"1\"/>", "<GridSize Value=\"2147483647\"/>"),
       "ok"},
      {"a negative print margin", "margin.kwd",
       Replaced(Diagram(kNodes), "<PS_MarginTop Value=\"5\"/>", "<PS_MarginTop Value=\"-1\"/>"),
       u8"ダイアグラム情報の値が範囲外です(PS_MarginTop=-1)：0～1000 です"},
      {"a header font of the largest size", "header.kwd",
       Replaced(Diagram(kNodes), "<PS_FontSizeHeaderC Value=\"11\"/>", "<PS_FontSizeHeaderC Value=\"2147483647\"/>"),
       u8"(PS_FontSizeHeaderC=2147483647)"},
      {"a parent loop", "loop.kwd",
       Diagram(Figure("CDrawRoundRect", "A", "C") + Figure("CDrawRoundRect", "B", "A") +
               Figure("CDrawRoundRect", "C", "B") + Figure("CDrawRoundRect", "D", "D")),
       "ok"},
      {"a parent chain of 5,000", "chain.kwd", Diagram(chain), "ok"},
      {"a line through 20,000 middle points", "points.kwd", Diagram(kNodes + LineThrough("L", "S", "E", 20000)),
       "ok"},
      {"a diagram cut in half", "half.kwd", Half(good), "refused: "},
      {"a sound project", "good.kwp", project, "ok"},
      {"a project listing missing files", "missing.KWP", hostiletext::ProjectOfMissingFiles(300), "ok"},
      {"a project with another root", "root.kwp", prjtext::ProjectFile("P", "", "1.00", "Project"),
       u8"ルートエレメントの名称が不正です(Project)"},
      {"a project cut in half", "half.kwp", Half(project), "refused: "},
      {"a type list with one name twice", "types.kwl", prjtext::TypeListFile("型", types),
       u8"既に同名のオブジェクトが存在しています"},
      {"a type list cut in half", "half.KWL", Half(prjtext::TypeListFile("型", types)), "refused: "},
      {"a class dictionary", "shapes.kcd", ReadData("Shapes.KCD"), "ok"},
      {"a class dictionary cut in half", "half.kcd", Half(ReadData("Shapes.KCD")), "refused: "},
      {"an association dictionary with another root", "root.KAD",
       Replaced(ReadData("Relations.KAD"), "UmlDictionary", "UmlDictionaries"), "refused: "},
      {"settings cut in half", "half.application.xml", Half(ShippedSettings()), "ok"},
      {"settings of 100,000 recent files", "recent.application.xml", hostiletext::WithRecentFiles(ShippedSettings(), 100000), "ok"},
      {"settings that are no XML", "binary.application.xml", std::string("\x00\xff\xfe<\x01", 5), "ok"},
  };
}

void WriteSeedFiles(const std::string& folder) {
  const std::filesystem::path dir(folder);
  int n = 0;
  for (const roundtrip::TFixture& f : roundtrip::Fixtures()) {
    // The counter is raised here and reused in the next statement, so the name handed to Placed is
    // that of the file written: fixture1.kwd for the first one in both places.
    const std::string path = (dir / ("fixture" + std::to_string(++n) + ".kwd")).string();
    modeltest::WriteFile(path, roundtrip::Placed(f.text, "fixture" + std::to_string(n) + ".kwd"));
  }
  modeltest::WriteFile((dir / "lines.kwd").string(),
                       Diagram(kNodes + Figure("CDrawRoundRect", "R", "S") + Line("L1", "S", "E") +
                               Replaced(Line("L2", "E", "S"), P("LineKind", "3"), P("LineKind", "1"))));
  // The kinds depend on the order of Fixtures(): its fourth entry is listed as a class diagram and
  // its third as a use case diagram. A fixture inserted before them shifts the numbers, and these
  // entries must follow.
  modeltest::WriteFile((dir / "project.kwp").string(),
                       prjtext::ProjectFile("プロジェクト", prjtext::Entry("ClassDgm", "fixture4.kwd") +
                                                            prjtext::Entry("UseCaseDgm", "fixture3.kwd") +
                                                            prjtext::Entry("ClassDgm", "lines.kwd")));
  modeltest::WriteFile((dir / "types.kwl").string(),
                       prjtext::TypeListFile("型①", prjtext::Type("int", "int", "整数") +
                                                       prjtext::Type("文字列", "std::string", "一行目&#13;&#10;二行目")));
  modeltest::WriteFile((dir / "shapes.kcd").string(), ReadData("Shapes.KCD"));
  modeltest::WriteFile((dir / "relations.kad").string(), ReadData("Relations.KAD"));
  // The name decides how the file is opened: KindOf takes a name ending in application.xml as
  // settings and gives kNone for other .xml names.
  modeltest::WriteFile((dir / "application.xml").string(), ShippedSettings());
}

}  // namespace hostile
