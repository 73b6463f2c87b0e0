// Figures rebuilt from their stored lists: each kind by its own class with
// everything it saved, and null without a word for what is no figure.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "FigureTestSupport.h"
#include "ShapeKinds.h"
#include "drawing/DrawBoxStr.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/DrawEllipse.h"
#include "drawing/DrawObjectFactory.h"
#include "drawing/DrawPolygon.h"
#include "drawing/DrawRoundRect.h"
#include "tests/base/LogTestSupport.h"
#include "ui/canvas/DrawCnctInfo.h"

using figuretest::Item;
using figuretest::P;

namespace {

// The handle stays alive in this function while the list is read, and the figure returned does not
// need it afterwards. A failed save is reported and gives null, which the caller then stops on.
std::unique_ptr<TUML::CDrawUMLBase> Rebuilt(TUML::CDrawUMLBase& figure) {
  const TUML::CDrawSerializeIF::TPropertyListHandle list = figure.SaveInstance();
  EXPECT_NE(nullptr, list.Get());
  return list.Get() ? TUML::CreateDrawObject(*list.Get()) : nullptr;
}

// The basic figures and the line, each off its defaults.
std::vector<std::function<std::unique_ptr<TUML::CDrawUMLBase>()>> BasicFigures() {
  // Functions are stored instead of figures because a list initialiser copies its elements and a
  // unique_ptr cannot be copied. Each returned pointer converts to one of the base class.
  return {
      [] { return std::make_unique<TUML::CDrawEllipse>(300, 400, 1000, 700, clRed, clBlue); },
      [] {
        auto r = std::make_unique<TUML::CDrawRoundRect>();
        r->SetLeft(-100);
        r->SetSize(2000, 900);
        r->SetInnerColor(clYellow);
        r->corner_ = TPoint(300, 200);
        return r;
      },
      [] {
        auto p = std::make_unique<TUML::CDrawPolygon>();
        const TPoint corners[] = {TPoint(100, 50), TPoint(300, 50), TPoint(200, 250)};
        p->SetPoints(corners, 3);
        return p;
      },
      [] {
        auto b = std::make_unique<TUML::CDrawBoxStr>();
        b->SetLeft(70);
        // A line break and characters outside ASCII, both of which have to survive being stored.
        b->SetText("二行\r\nの文");
        return b;
      },
      [] {
        auto l = std::make_unique<TUML::CDrawCnctLine>();
        l->SetID("L");
        l->SetRerationshipKind(5);
        // The routing must be chosen before the middle point is set, since only some routings have
        // a point 0 from the start and a later change would drop it.
        l->SetLineKind(TUML::CDrawCnctLine::lkBreak);
        l->ChangeCnctPnt(0, TUML::CDrawCnctInfo("A", 1));
        l->SetMiddlePoint(0, TPoint(400, 900));
        l->SetTemplateArg(0, "T");
        return l;
      },
  };
}

}  // namespace

TEST(DrawObjectFactoryTest, EveryBuiltKindComesBackAsItsClassWithAllItSaved) {
  std::vector<std::function<std::unique_ptr<TUML::CDrawUMLBase>()>> makers = BasicFigures();
  // The shape kinds join the basic figures in one list, so a kind added there is tested here
  // without further work.
  for (const shapetest::TShapeKind& k : shapetest::ShapeKinds()) makers.push_back(k.configured);
  for (const auto& make : makers) {
    const std::unique_ptr<TUML::CDrawUMLBase> figure = make();
    SCOPED_TRACE(typeid(*figure).name());
    // Opened before the rebuild, so the empty log at the end of the loop covers both the rebuild
    // and the copy.
    logtest::LogToTempFile log;
    const std::unique_ptr<TUML::CDrawUMLBase> built = Rebuilt(*figure);
    ASSERT_NE(nullptr, built);
    EXPECT_EQ(typeid(*figure), typeid(*built));
    // Comparing everything saved catches a value that was stored but not read back, without naming
    // the fields of each class.
    EXPECT_EQ(shapetest::Saved(*figure), shapetest::Saved(*built));
    // A copy of what was built, as a paste keeps and places one, is the same.
    const std::unique_ptr<TUML::CDrawUMLBase> copy = TUML::CopyDrawObject(*built);
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(typeid(*figure), typeid(*copy));
    EXPECT_EQ(shapetest::Saved(*figure), shapetest::Saved(*copy));
    EXPECT_EQ("", log.Text());
  }
}

TEST(DrawObjectFactoryTest, NamesOfNoBuiltFigureGiveNullAndLogNothing) {
  // The match is exact: another case, a trailing space or a missing last letter is enough to be no
  // figure.
  const char* const names[] = {
      // model items and the classes in between
      "CUmlClassModel", "CUmlAssociation", "CDrawUMLBase", "CDrawColorObject", "CDrawArrowLine",
      // not a kind at all, or not spelled exactly so
      "", "cdrawellipse", "CDrawEllipse ", "CDrawCnctLin"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    logtest::LogToTempFile log;
    // The other entries are those of an ordinary figure, so the type name is the only reason for
    // the null result.
    const TZelPropertyDataList list = figuretest::List(Item(P("ObjectID", "A") + P("ObjectType", name) + P("x", "0") +
                                                            P("y", "0") + P("Width", "10") + P("Height", "10")));
    EXPECT_EQ(nullptr, TUML::CreateDrawObject(list));
    EXPECT_EQ("", log.Text());
  }
  logtest::LogToTempFile log;
  // A list with no type entry at all is treated the same way as one with an unknown name.
  EXPECT_EQ(nullptr, TUML::CreateDrawObject(figuretest::List(Item(P("ObjectID", "A") + P("x", "0")))));
  EXPECT_EQ("", log.Text());
}

TEST(DrawObjectFactoryTest, ARefusedListGivesNullAndOneLogLine) {
  TUML::CDrawEllipse ellipse(0, 0, 500, 500, clRed, clBlue);
  const TUML::CDrawSerializeIF::TPropertyListHandle saved = ellipse.SaveInstance();
  ASSERT_NE(nullptr, saved.Get());
  std::string text = figuretest::Text(*saved.Get());
  const std::string height = P("Height", "500");
  // Fatal because erasing at a position that was not found would throw.
  ASSERT_NE(std::string::npos, text.find(height));
  // The list is a real saved ellipse lacking just its height, so the type is recognised and it is
  // the restore that refuses. That is why this case is logged and an unknown name is not.
  text.erase(text.find(height), height.size());
  logtest::LogToTempFile log;
  EXPECT_EQ(nullptr, TUML::CreateDrawObject(figuretest::List(text)));
  const std::string logged = log.Text();
  // The second search begins one character after the first hit, so the two checks together mean
  // exactly one such message.
  const std::size_t at = logged.find("return value is false");
  EXPECT_NE(std::string::npos, at);
  EXPECT_EQ(std::string::npos, logged.find("return value is false", at + 1));
}
