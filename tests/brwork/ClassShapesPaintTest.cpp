// The class box, the object box and the package drawn through a diagram
// screen; the pictures at zoom 100 and 200 are left in
// "zelmo-shape-pictures" under the temporary folder.
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <functional>
#include <string>
#include <vector>

#include "ClassShapeTestSupport.h"
#include "Graphics.h"
#include "ShapeScreen.h"
#include "drawing/DrawLineStr.h"
#include "drawing/shapes/DrawingObjectsClass.h"
#include "drawing/shapes/LentScreen.h"
#include "graphics/TFont.h"

using classtest::CProjectDouble;
using classtest::Model;
using classtest::TMember;
using shapetest::CShapeScreen;
using shapetest::KeepPicture;
using TUML::CDrawClass;
using TUML::CDrawClassObject;
using TUML::CDrawPackage;

namespace {

const TColor kTextColor = TColor(0x000000FF);  // red

bool IsBlack(QRgb c) { return (c & 0xFFFFFFu) == 0; }
bool IsText(QRgb c) { return qRed(c) - qGreen(c) > 60 && qRed(c) - qBlue(c) > 60; }

// The first and last rows and columns of the rectangle with red text; left
// > right when there is none.
TRect Ink(const QImage& image, int l, int t, int r, int b) {
  TRect ink(r + 1, b + 1, l - 1, t - 1);
  for (int y = t; y <= b; ++y)
    for (int x = l; x <= r; ++x)
      if (IsText(image.pixel(x, y))) {
        ink.Left = std::min<int>(ink.Left, x);
        ink.Right = std::max<int>(ink.Right, x);
        ink.Top = std::min<int>(ink.Top, y);
        ink.Bottom = std::max<int>(ink.Bottom, y);
      }
  return ink;
}

bool BlackRow(const QImage& image, int y, int l, int r) {
  for (int x = l; x <= r; ++x)
    if (!IsBlack(image.pixel(x, y))) return false;
  return true;
}

void Red(TUML::CDrawTextObjectImpl& font) { font.Font()->SetColor(kTextColor); }

template <class T>
T* Placed(CShapeScreen& s, T* shape, int left, int top, int width, int height) {
  s.Add(shape);
  shape->SetLeft(left);
  shape->SetTop(top);
  shape->SetWidth(width);
  shape->SetHeight(height);
  Red(shape->TextFont());
  return shape;
}

// Classes of project "P" for the pictures.
void FillProject(CProjectDouble& data) {
  const std::vector<TMember> attributes = {{"count"}, {"instances", true}, {"name"}};
  const std::vector<TMember> operations = {
      {"draw", false, true}, {"create", true}, {"aVeryLongOperationNameThatCannotFitInTheBoxAtAll"}};
  data.dictionaries.push_back({"P", "D",
                               {{"geo::Shape", Model("geo", "Shape", "entity", attributes, operations)},
                                {"::IShape", Model("", "IShape", "interface", {}, {{"area", false, true}})},
                                {"::Plain", Model("", "Plain", "Interface", {{"x"}}, {{"f"}})}},
                               {}});
}

}  // namespace

TEST(ClassShapesPaintTest, TitlesSeparatorsAndMembersLieWhereTheBoxPutsThem) {
  CProjectDouble data;
  FillProject(data);
  CShapeScreen s;
  s.screen->ProjectName = "P";
  auto* box = Placed(s, new CDrawClass, 1000, 1000, 20000, 15000);
  box->m_sPackageName = "geo";
  box->m_sClassName = "Shape";
  const QImage picture = s.Render(100, TRect(0, 0, 22999, 16999));
  KeepPicture(picture, "class-lines-100.png", 3);

  // Line heights as the box measures them: bold titles in its font.
  TBitmap bitmap;
  bitmap.SetSize(10, 10);
  TUML::CDrawLineStr measure;
  measure.TextFont() = box->TextFont();
  measure.TextFont().Font()->SetStyle(TFontStyles() << fsBold);
  const TUML::CLentScreen lent(measure, s.screen);
  const int stereotypeLine = measure.TextHeight(bitmap.GetCanvas(), "<<entity>>") + 1;
  const int nameLine = measure.TextHeight(bitmap.GetCanvas(), "geo : Shape") + 1;

  // 2 pixels above each title, 4 below the name.
  const int first = 10 + 2 + stereotypeLine + 2 + nameLine + 4;
  EXPECT_TRUE(BlackRow(picture, first, 10, 209)) << first;
  EXPECT_FALSE(BlackRow(picture, first - 1, 11, 208));
  EXPECT_FALSE(BlackRow(picture, first + 1, 11, 208));
  // No text above the first title's top or between the titles and the
  // separator's gap.
  EXPECT_GT(Ink(picture, 11, 11, 208, first - 1).Top, 11);
  // Three attributes and three operations share the body 1 : 1.
  const int body = 16000 - first * 100;
  const int second = first + (3 * body / 6) / 100;
  EXPECT_TRUE(BlackRow(picture, second, 10, 209)) << second;
  // Member text starts 2 pixels in from the left border.
  const TRect members = Ink(picture, 11, first + 1, 208, 158);
  EXPECT_GE(members.Left, 12);
  EXPECT_LE(members.Left, 14);
  // The long operation ends in an ellipsis inside the right inset.
  EXPECT_LE(members.Right, 208);
}

TEST(ClassShapesPaintTest, ASelectedBoxTooSmallForItsMembersStillLooksSelected) {
  CProjectDouble data;
  FillProject(data);
  const auto render = [](bool selected, const char* name) {
    CShapeScreen s;
    s.screen->ProjectName = "P";
    auto* box = Placed(s, new CDrawClass, 1000, 1000, 9000, 1000);
    box->m_sPackageName = "geo";
    box->m_sClassName = "Shape";
    box->m_sStereotype = "big";  // minimum 6000: larger titles than room below
    box->TextFont().Font()->SetSize(40);
    box->selected_ = selected;
    const QImage picture = s.Render(100, TRect(0, 0, 11999, 7999));
    KeepPicture(picture, name, 3);
    return picture;
  };
  const QImage plain = render(false, "class-cut-100.png");
  const QImage selected = render(true, "class-cut-selected-100.png");
  // Titles only: no separator row across the box.
  for (int y = 11; y < 69; ++y) ASSERT_FALSE(BlackRow(plain, y, 10, 99)) << y;
  EXPECT_NE(plain, selected);
}

TEST(ClassShapesPaintTest, ThePackagesTabAndNameAndTheObjectsTexts) {
  CShapeScreen s;
  s.screen->SetPackageName("top");
  auto* package = Placed(s, new CDrawPackage, 1000, 1000, 10000, 8000);
  package->m_sPackageName = "top::a";
  auto* object = Placed(s, new CDrawClassObject, 13000, 1000, 10000, 6000);
  object->m_sObjectName = "a";
  object->m_sClassName = "B";
  object->m_sStateName = "s";
  const QImage picture = s.Render(100, TRect(0, 0, 24999, 9999));
  KeepPicture(picture, "package-object-100.png", 3);

  // A tab of at least 35 pixels with the name from 5, 3 inside it.
  const int tab = package->TabWidth() / 100;
  EXPECT_GE(tab, 35);
  EXPECT_TRUE(IsBlack(picture.pixel(10 + tab - 1, 12)));
  EXPECT_FALSE(IsBlack(picture.pixel(10 + tab, 12)));
  const TRect name = Ink(picture, 11, 11, 10 + tab - 2, 10 + package->TabHeight() / 100);
  EXPECT_GE(name.Left, 15);
  EXPECT_LE(name.Left, 17);
  EXPECT_GE(name.Top, 13);

  // The object's title sits in the upper half, the state in the lower.
  const TRect title = Ink(picture, 131, 11, 228, 39);
  const TRect state = Ink(picture, 131, 40, 228, 68);
  EXPECT_LE(title.Left, title.Right);
  EXPECT_LE(state.Left, state.Right);
  EXPECT_GE(title.Top, 11);
  EXPECT_LE(title.Bottom, 38);
  EXPECT_GE(state.Top, 41);
  // Both centred across the box.
  EXPECT_NEAR((title.Left + title.Right) / 2, 180, 2);
  EXPECT_NEAR((state.Left + state.Right) / 2, 180, 2);
}

TEST(ClassShapesPaintTest, AGalleryAtZoom100And200) {
  CProjectDouble data;
  FillProject(data);
  for (int zoom : {100, 200}) {
    CShapeScreen s;
    s.screen->ProjectName = "P";
    s.screen->SetPackageName("geo");
    const auto shape = [&](int column, int row) {
      auto* box = Placed(s, new CDrawClass, 1000 + column * 23000, 1000 + row * 17000, 22000, 16000);
      box->m_sPackageName = "geo";
      box->m_sClassName = "Shape";
      return box;
    };
    shape(0, 0);
    shape(1, 0)->m_bViewPackage = false;
    shape(2, 0)->m_bViewAttr = false;
    shape(3, 0)->m_bViewAttrType = false;
    shape(0, 1)->m_bViewOper = false;
    shape(1, 1)->m_bViewOperArg = false;
    shape(2, 1)->m_bViewOperRet = false;
    auto* selected = shape(3, 1);
    selected->selected_ = true;
    auto* interface = shape(0, 2);
    interface->m_sPackageName = "";
    interface->m_sClassName = "IShape";
    auto* plain = shape(1, 2);
    plain->m_sPackageName = "";
    plain->m_sClassName = "Plain";
    auto* small = shape(2, 2);
    small->SetHeight(4000);
    auto* missing = shape(3, 2);
    missing->m_sClassName = "Missing";
    missing->m_sStereotype = "own";
    auto* object = Placed(s, new CDrawClassObject, 1000, 52000, 14000, 6000);
    object->m_sObjectName = "a";
    object->m_sClassName = "Shape";
    auto* withState = Placed(s, new CDrawClassObject, 16000, 52000, 14000, 6000);
    withState->m_sObjectName = "b";
    withState->m_sClassName = "Shape";
    withState->m_sStateName = "待機中";
    auto* inTab = Placed(s, new CDrawPackage, 31000, 52000, 20000, 12000);
    inTab->m_sPackageName = "geo::shapes";
    auto* inBody = Placed(s, new CDrawPackage, 52000, 52000, 20000, 12000);
    inBody->m_sPackageName = "other";
    inBody->m_bViewPackagePos = false;
    const QImage picture = s.Render(zoom, TRect(0, 0, 92999, 65999));
    KeepPicture(picture, "class-gallery-" + std::to_string(zoom) + ".png");
    EXPECT_EQ(930 * zoom / 100, picture.width());
  }
}
