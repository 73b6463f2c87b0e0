// A polygon's saved list as a file: built in code it writes the bytes of a
// file laid out by hand, and that file restores and saves back unchanged.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ModelTestSupport.h"
#include "PolygonFileText.h"
#include "drawing/DrawPolygon.h"
#include "model/UmlData.h"
#include "ui/property/ZelPropertyDataList.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/parser/CParse.h"

using modeltest::ReadFile;
using modeltest::TempFolder;
using modeltest::WriteFile;

namespace {

// The system colour of button faces as the stored files of the Windows version write it.
const TColor kBtnFace = TColor(static_cast<int>(0x8000000Fu));

// The figure's list written with the property list's own file writer.
std::string SavedFile(TUML::CDrawPolygon& polygon, const std::string& path) {
  TUML::CDrawSerializeIF::TPropertyListHandle list = polygon.SaveInstance();
  EXPECT_NE(nullptr, list.Get());
  if (!list.Get()) return std::string();
  EXPECT_TRUE(list->SaveToFile(path.c_str()));
  return ReadFile(path);
}

}  // namespace

TEST(PolygonFileTest, ATriangleSavesAsTheFileLaidOutByHand) {
  TempFolder dir;
  const TPoint corners[] = {TPoint(100, 50), TPoint(300, 50), TPoint(200, 250)};
  TUML::CDrawPolygon triangle;
  triangle.SetID("多角形 1");
  triangle.SetPoints(corners, 3);
  triangle.locked_ = true;
  triangle.comment_ = "三角";
  triangle.hierarchyParentID_ = "パッケージ 1";
  triangle.SetInnerColor(kBtnFace);
  triangle.SetOuterColor(TColor(0x000000FF));
  EXPECT_EQ(figuretest::kTrianglePolygonFile, SavedFile(triangle, dir / "built.xml"));
}

TEST(PolygonFileTest, TheFileRestoresAndSavesBackUnchanged) {
  TempFolder dir;
  WriteFile(dir / "in.xml", figuretest::kTrianglePolygonFile);
  std::unique_ptr<zx::CXmlDocument> pDoc(zx::CParse::ParseForFile((dir / "in.xml").c_str()));
  ASSERT_TRUE(pDoc && pDoc->GetErrList().GetCount() == 0);
  // As a diagram keeps it: with its kind's schema and that schema's defaults.
  TUML::CUmlData data;
  ASSERT_TRUE(data.RestoreInstance(zel::CZelRefCnt<zx::CXmlElement*>(new zx::CXmlElement(pDoc->m_root))));

  TUML::CDrawPolygon polygon;
  ASSERT_TRUE(polygon.RestoreInstance(&data.GetPropertyDataList()));
  EXPECT_EQ(TRect(100, 50, 201, 201), TRect(polygon.Left(), polygon.Top(), polygon.Width(), polygon.Height()));
  EXPECT_EQ(kBtnFace, polygon.InnerColor());
  EXPECT_EQ(figuretest::kTrianglePolygonFile, SavedFile(polygon, dir / "out.xml"));
}
