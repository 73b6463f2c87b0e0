// The free line: an arrow line that moves, is no selection target, has no
// connection points and comes back from its list as a free line.
#include <gtest/gtest.h>

#include <string>

#include "FigureTestSupport.h"
#include "drawing/shapes/DrawLine.h"
#include "ui/property/ZelPropertyDataList.h"

using figuretest::P;
using TUML::CDrawLine;

// The answers are independent of each other: the line can be moved and be a child, yet cannot be
// selected or be a parent, and its two resize points do not count as connection points.
TEST(DrawLineTest, MovesAsAChildButIsNeitherSelectedNorConnected) {
  CDrawLine line;
  EXPECT_TRUE(line.CanMove());
  EXPECT_FALSE(line.CanSelect());
  EXPECT_TRUE(line.CanHierarchyChild());
  EXPECT_FALSE(line.CanHierarchyParent());
  EXPECT_EQ(0, line.CnnPntCnt());
  EXPECT_FALSE(line.HasCnnPnt());
  EXPECT_EQ(2, line.ResizePntCnt());
}

TEST(DrawLineTest, ADashedLineWithHeadsComesBackAsAFreeLine) {
  CDrawLine line;
  line.SetID("直線①");
  line.SetStartPoint(-1200, 300);
  line.SetEndPoint(8000, 4500);
  line.SetStartArrowType(3);
  line.SetEndArrowType(1);
  line.SetLineType(1);
  line.SetLineWidth(2);
  line.SetOuterColor(TColor(0x000000FF));
  CDrawLine::TPropertyListHandle saved = line.SaveInstance();
  // Fatal because the handle is dereferenced on the next line.
  ASSERT_NE(nullptr, saved.Get());
  const std::string text = figuretest::Text(*saved.Get());
  // The stored type must be the class itself and not the arrow line: the factory chooses by this
  // name, and the arrow line's name gives no figure there.
  EXPECT_NE(std::string::npos, text.find(P("ObjectType", "CDrawLine")));
  EXPECT_EQ(std::string::npos, text.find("CDrawArrowLine"));

  CDrawLine back;
  ASSERT_TRUE(back.RestoreInstance(saved.Get()));
  EXPECT_EQ(TPoint(-1200, 300), back.StartPoint());
  EXPECT_EQ(TPoint(8000, 4500), back.EndPoint());
  EXPECT_EQ(3, back.StartArrowType());
  EXPECT_EQ(1, back.EndArrowType());
  EXPECT_EQ(1, back.LineType());
  EXPECT_EQ(2, back.LineWidth());
  EXPECT_EQ(TColor(0x000000FF), back.OuterColor());
  // Saving the restored line again and comparing the whole text also covers what is not checked
  // singly above, such as the ID.
  EXPECT_EQ(text, figuretest::Text(*back.SaveInstance().Get()));
}

TEST(DrawLineTest, RefusesWhatTheArrowLineRefuses) {
  CDrawLine line;
  // Set beforehand so that a restore which is refused can be seen to leave the old end point
  // alone.
  line.SetEndPoint(500, 500);
  TZelPropertyDataList list = figuretest::List(figuretest::Item(figuretest::Common()));
  EXPECT_FALSE(line.RestoreInstance(&list));
  EXPECT_EQ(TPoint(500, 500), line.EndPoint());
}
