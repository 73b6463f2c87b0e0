#pragma once
// Diagram files as the Windows version writes them, and the rule by which
// a file saved in place must come back: byte for byte, or as
// "<name>.expected" beside it holds what the writer makes of a file the
// reader accepts but would write otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ActivityShapesFileText.h"
#include "ClassShapesFileText.h"
#include "CnctLineFileText.h"
#include "DiagramFileText.h"
#include "ModelTestSupport.h"
#include "UseCaseShapesFileText.h"
#include "base/string/OsPath.h"

namespace roundtrip {

using modeltest::Bytes;
using modeltest::ReadFile;
using modeltest::WriteFile;

struct TFixture {
  const char* what;
  std::string text;  // the path placeholder not yet filled in
};

inline std::string LineLabel(const std::string& id, const std::string& text) {
  return "<dpdData>" + dgmtext::P("LabelID", id) + dgmtext::P("LabelString", text) +
         dgmtext::P("LabelRevisionX", "0") + dgmtext::P("LabelRevisionY", "0") + "</dpdData>";
}

// The connection line of the line's own file test, as a diagram holds it
// once the line has been drawn: with the labels of its multiplicities and
// its stereotype as well, and its ends on the two figures named.
inline std::string LineObject(const std::string& from, const std::string& to) {
  const std::string& file = figuretest::kAggregationLineFile;
  std::string line = file.substr(file.find("<GeneralPropertyData>"));
  const std::string role = LineLabel("4", "部品");
  line.replace(line.find(role), role.size(),
               LineLabel("1", "1") + LineLabel("2", "0..*") + role + LineLabel("5", "&#60;&#60;集約>>"));
  for (const auto& [end, figure] : {std::pair<std::string, std::string>("クラス&#32;1", from), {"クラス&#32;2", to}}) {
    const std::string name = dgmtext::P("ObjectName", end);
    line.replace(line.find(name), name.size(), dgmtext::P("ObjectName", figure));
  }
  return line;
}

inline std::vector<TFixture> Fixtures() {
  using namespace dgmtext;
  TInfo custom;
  custom.width = "180000";
  custom.height = "90000";
  custom.package = "pkg::髙橋①";
  custom.zoom = "75";
  custom.lineKind = "1";
  custom.grid = "200";
  custom.gridFit = "false";
  custom.dpi = "120";
  custom.numbers = {"1", "1", "80", "2", "3", "8", "15", "12", "7", "6", "4", "9"};
  custom.texts = {"%FileName%&#32;ソ表", "", "%Date%", "㈱ⅰ～&#13;&#10;二行目", "%CurrPage%", "%TotalPage%"};
  custom.fontNames = {"ＭＳ&#32;明朝", "ＭＳ&#32;Ｐゴシック", "Arial", "ＭＳ&#32;Ｐゴシック", "Courier&#32;New",
                      "ＭＳ&#32;Ｐゴシック"};
  custom.fontSizes = {"9", "11", "14", "8", "11", "20"};
  custom.printOrder = "1";
  custom.bmp = "C:\\Users\\表\\ソ①.bmp";
  custom.emf = "/home/user/図.emf";
  return {
      {"empty class diagram", File("ClassDgm", "Class", "1.03", TInfo(), "")},
      {"use case diagram with objects",
       File("UseCaseDgm", "ユースケース①", "1.02", TInfo(), Object("CDrawStart", "開始①") + Object("CDrawEnd", "終了～"))},
      {"use case diagram with every shape of its own, the annotations and a connection line",
       File("UseCaseDgm", "受注①", "1.02", TInfo(), UseCaseShapeObjects() + Object("CDrawStart", "開始①") +
                                                     LineObject("利用者①", "注文①"))},
      {"class diagram with its shapes", File("ClassDgm", "クラス①", "1.03", TInfo(), ClassShapeObjects())},
      {"activity diagram with every shape of its own, a swimlane holding the others",
       File("ActivityDgm", "受注の流れ①", "1.02", TInfo(), ActivityShapeObjects())},
      {"activity diagram, every setting changed",
       File("ActivityDgm", "活動&#32;髙ⅰ", "1.02", custom,
            Object("CDrawRoundRect", "角丸㈱&#32;1") + Object("CDrawStart", "ソ表") + Object("CDrawEnd", "E"))},
  };
}

inline std::string Placed(std::string text, const std::string& path) {
  const std::string mark = dgmtext::kPathMark;
  text.replace(text.find(mark), mark.size(), path);
  return text;
}

// In upper case, with the dot.
inline std::string Extension(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(), ::toupper);
  return extension;
}

// Saves the document of a file (its name in Shift-JIS) back to that file.
using TSaveInPlace = std::function<bool(const zelstr::CZelStr& path, AnsiString& error)>;

// The file saved in place must come back by the rule above; a file that
// does not is put back as it was.
inline void ExpectRoundTrip(const std::string& path, const TSaveInPlace& saveInPlace) {
  SCOPED_TRACE(path);
  const std::string original = ReadFile(path);
  const std::string expectedPath = path + ".expected";
  const std::string expected = std::filesystem::exists(expectedPath) ? ReadFile(expectedPath) : original;
  // The model's file names are Shift-JIS, the folder's UTF-8.
  zelstr::CZelStr narrowPath;
  ASSERT_TRUE(zel::FromOsPath(path.c_str(), narrowPath));
  AnsiString error;
  EXPECT_TRUE(saveInPlace(narrowPath, error)) << Bytes(error);
  const std::string saved = ReadFile(path);
  EXPECT_EQ(expected, saved);
  if (saved != expected) WriteFile(path, original);
}

}  // namespace roundtrip
