// The three basic figures: their geometry, hit tests and saved lists.
#include <gtest/gtest.h>

#include <string>

#include "FigureTestSupport.h"
#include "drawing/DrawEllipse.h"
#include "drawing/DrawPolygon.h"
#include "drawing/DrawRoundRect.h"

using namespace figuretest;
using TUML::CDrawEllipse;
using TUML::CDrawPolygon;
using TUML::CDrawRoundRect;

namespace {

// A shape on the ellipse that sees every size change.
class CCountingEllipse : public CDrawEllipse {
 public:
  // Counts the call and then forwards it, so the size still changes and the tests can check both
  // the count and the result.
  void SetSize(int width, int height) override {
    ++sizes;
    CDrawEllipse::SetSize(width, height);
  }
  int sizes = 0;
};

// The box runs from (100, 50) to (300, 250). A polygon counts both end coordinates, so its width
// is 300 - 100 + 1 = 201, and its height is 201 too.
CDrawPolygon Triangle() {
  const TPoint points[] = {TPoint(100, 50), TPoint(300, 50), TPoint(200, 250)};
  CDrawPolygon p;
  p.SetPoints(points, 3);
  return p;
}

// Returns the saved text from the "Point" property to the end, which is why expected values finish
// with the closing GeneralPropertyData tag. If the property were not saved, find would give npos
// and substr would throw, failing the test.
std::string PointsOf(CDrawPolygon& p) {
  TZelPropertyDataList list;
  EXPECT_TRUE(p.OnSaveInstance(&list));
  const std::string text = Text(list);
  return text.substr(text.find("<gpdProperty Name=\"Point\""));
}

// The comparison is on text, so x has to come before y here just as in the saved list.
std::string Corner(int x, int y) { return Entry(P("x", std::to_string(x)) + P("y", std::to_string(y))); }

}  // namespace

TEST(BasicFiguresTest, OnlyTheRoundedRectangleIsSelectableAndMovable) {
  CDrawRoundRect r;
  CDrawEllipse e;
  CDrawPolygon p;
  // Joined with && here and || below, so both answers must be true for the rounded rectangle and
  // both false for the other two.
  EXPECT_TRUE(r.CanSelect() && r.CanMove());
  EXPECT_FALSE(e.CanSelect() || e.CanMove());
  EXPECT_FALSE(p.CanSelect() || p.CanMove());
}

TEST(BasicFiguresTest, AnEllipseFromCornersAndEverySizeChangeThroughSetSize) {
  // The corners are given in reverse, (300, 400) before (100, 100), and have to be sorted into
  // left 100, top 100, width 200 and height 300. TRect serves only as a holder for four values to
  // compare at once.
  const CDrawEllipse e(300, 400, 100, 100, clRed, clBlue);
  EXPECT_EQ(TRect(100, 100, 200, 300), TRect(e.Left(), e.Top(), e.Width(), e.Height()));
  EXPECT_EQ(clRed, e.InnerColor());
  EXPECT_EQ(clBlue, e.OuterColor());

  CCountingEllipse c;
  c.SetSize(10, 20);
  // Changing one dimension goes through the virtual SetSize with the other kept, so the height
  // stays 20.
  c.SetWidth(30);
  EXPECT_EQ(20, c.Height());
  c.SetHeight(40);
  // Calls through the interface must reach the same override. With SetSize, SetWidth and SetHeight
  // before it, this makes the fourth counted call.
  TUML::CDrawSetSizeIF& size = c;
  size.SetWidth(50);
  EXPECT_EQ(4, c.sizes);
  TZelPropertyDataList list = List(Item(Common() + P("Width", "7") + P("Height", "8")));
  ASSERT_TRUE(c.RestoreInstance(&list));
  // Restoring sets width and height in a single SetSize call, so the count rises by one, not two.
  EXPECT_EQ(5, c.sizes);
  EXPECT_EQ(TPoint(7, 8), TPoint(c.Width(), c.Height()));
}

TEST(BasicFiguresTest, APolygonSitsAtItsSmallestCornerAndMovesItsPoints) {
  CDrawPolygon p = Triangle();
  EXPECT_EQ(TRect(100, 50, 201, 201), TRect(p.Left(), p.Top(), p.Width(), p.Height()));
  // Moving shifts the points themselves: left goes from 100 to 150, adding 50 to each x, and top
  // from 50 to 40, taking 10 from each y. The apex (200, 250) thus ends at (250, 240).
  p.SetLeft(150);
  p.SetTop(40);
  EXPECT_EQ(S("Point", Corner(150, 40) + Corner(350, 40) + Corner(250, 240)) + "</GeneralPropertyData>", PointsOf(p));

  // Having no points is a valid state: the size is 0 rather than the inclusive 1, nothing is hit,
  // and the point section is saved empty.
  CDrawPolygon empty;
  empty.SetLeft(10);
  EXPECT_EQ(0, empty.Width());
  EXPECT_EQ(0, empty.Height());
  EXPECT_FALSE(empty.HitTest(10, 0));
  EXPECT_EQ(S("Point", "") + "</GeneralPropertyData>", PointsOf(empty));
}

TEST(BasicFiguresTest, IncompletePointsAreSkippedAndSizesAreRequired) {
  CDrawPolygon p = Triangle();
  // Of the four entries, one lacks y and one lacks x. They are dropped without failing the
  // restore, and the position comes from the smallest remaining coordinates, (10, 70), not from
  // the stored 9 and 9.
  TZelPropertyDataList list = List(Item(Common("9", "9") + S("Point", Corner(30, 70) + Entry(P("x", "5")) +
                                                                         Entry(P("y", "5")) + Corner(10, 90))));
  ASSERT_TRUE(p.RestoreInstance(&list));
  EXPECT_EQ(TPoint(10, 70), TPoint(p.Left(), p.Top()));
  EXPECT_EQ(S("Point", Corner(30, 70) + Corner(10, 90)) + "</GeneralPropertyData>", PointsOf(p));
  // A list without points still restores. It clears the points held before, so the width drops to
  // 0 and the stored left of 9 stands.
  TZelPropertyDataList none = List(Item(Common("9", "9")));
  ASSERT_TRUE(p.RestoreInstance(&none));
  EXPECT_EQ(0, p.Width());
  EXPECT_EQ(9, p.Left());

  // Four different values, so that the check at the end would notice two swapped fields.
  const std::string size = P("Width", "1") + P("Height", "2") + P("CornerW", "3") + P("CornerH", "4");
  for (const char* missing : {"Width", "Height", "CornerW", "CornerH"}) {
    SCOPED_TRACE(missing);
    std::string body = Common();
    for (const char* key : {"Width", "Height", "CornerW", "CornerH"})
      if (std::string(key) != missing) body += P(key, "1");
    CDrawRoundRect r;
    TZelPropertyDataList l = List(Item(body));
    EXPECT_FALSE(r.RestoreInstance(&l));
    CDrawEllipse e;
    // The ellipse needs only Width and Height. A list missing CornerW therefore fails for the
    // rounded rectangle but restores the ellipse.
    const bool ellipseHasBoth = std::string(missing) != "Width" && std::string(missing) != "Height";
    EXPECT_EQ(ellipseHasBoth, e.RestoreInstance(&l));
  }
  CDrawRoundRect r;
  TZelPropertyDataList complete = List(Item(Common() + size));
  ASSERT_TRUE(r.RestoreInstance(&complete));
  EXPECT_EQ(TRect(1, 2, 3, 4), TRect(r.Width(), r.Height(), r.corner_.x, r.corner_.y));
}

TEST(BasicFiguresTest, HitTestsTakeTheBoxEdgesThenTheRegion) {
  // Its corner stays at zero, so the box alone decides. The box includes the pixel at its far
  // edge: (1000 + 500) / 100 = 15, so x hits up to 1599 and misses from 1600.
  CDrawRoundRect square;
  square.SetLeft(1000);
  square.SetTop(2000);
  square.SetSize(500, 300);
  CDrawRoundRect rounded;
  rounded.SetLeft(1000);
  rounded.SetTop(2000);
  rounded.SetSize(2000, 2000);
  rounded.corner_ = TPoint(1000, 1000);
  // One corner dimension above zero is enough to bring in the region, which leaves out the far
  // edge: x = 3000 misses here, though the box alone would take it.
  CDrawRoundRect thin = rounded;
  thin.corner_ = TPoint(0, 150);
  CDrawEllipse ellipse(0, 0, 2000, 1000, clWhite, clBlack);
  // A square with a notch cut from the middle of its bottom edge, 20 pixels wide.
  const TPoint notched[] = {TPoint(1000, 1000), TPoint(3000, 1000), TPoint(3000, 3000), TPoint(2000, 2000),
                            TPoint(1000, 3000)};
  CDrawPolygon polygon;
  polygon.SetPoints(notched, 5);
  const struct {
    const char* what;
    // A reference to the base class lets one table hold all the figure types without slicing them.
    TUML::CDrawObject& figure;
    int x, y;
    bool hit;
  } cases[] = {
      {"square: left and top edge", square, 1000, 2000, true},
      {"square: right and bottom edge", square, 1599, 2399, true},
      {"square: left of it", square, 999, 2100, false},
      {"square: right of it", square, 1600, 2100, false},
      {"square: below it", square, 1200, 2400, false},
      {"rounded: the corner pixel", rounded, 1000, 2000, false},
      {"rounded: inside the corner's curve", rounded, 1300, 2300, true},
      {"rounded: middle of the left edge", rounded, 1000, 3000, true},
      {"rounded: middle of the right edge, outside its region", rounded, 3000, 3000, false},
      {"rounded: last column inside the region", rounded, 2999, 3000, true},
      {"corner 0 x 1: the corner pixel", thin, 1000, 2000, true},
      {"corner 0 x 1: the right edge", thin, 3000, 2500, false},
      {"ellipse: centre", ellipse, 1000, 500, true},
      {"ellipse: a box corner", ellipse, 0, 0, false},
      {"ellipse: middle of the left edge", ellipse, 0, 500, true},
      {"ellipse: right of the box", ellipse, 2000, 500, false},
      {"polygon: inside its left leg", polygon, 1200, 2500, true},
      {"polygon: below the left leg's slant", polygon, 1500, 2500, false},
      {"polygon: in the notch", polygon, 2000, 2900, false},
      {"polygon: left edge of the box", polygon, 1000, 1500, true},
      {"polygon: right edge of the box", polygon, 3000, 1500, false},
      {"polygon: outside the box", polygon, 900, 1500, false},
  };
  // For the polygon, the left leg's slant runs from (2000, 2000) to (1000, 3000), where x + y =
  // 4000. The point (1200, 2500) sums to 3700 and hits; (1500, 2500) falls exactly on the line and
  // misses.
  for (const auto& c : cases) EXPECT_EQ(c.hit, c.figure.HitTest(c.x, c.y)) << c.what;
}

TEST(BasicFiguresTest, EachFigureSavesWithItsSchemaAndRestoresFromIt) {
  CDrawRoundRect r;
  r.SetSize(900, 400);
  r.corner_ = TPoint(100, 0);
  CDrawEllipse e(10, 20, 30, 50, clRed, clGreen);
  CDrawPolygon p = Triangle();
  CDrawRoundRect r2;
  CDrawEllipse e2;
  CDrawPolygon p2;
  const struct {
    TUML::CDrawUMLBase& figure;
    TUML::CDrawUMLBase& copy;
  } cases[] = {{r, r2}, {e, e2}, {p, p2}};
  for (const auto& c : cases) {
    // The handle keeps ownership, since only Get is used, so the list stays alive for the restore
    // and the comparison below.
    TUML::CDrawSerializeIF::TPropertyListHandle list = c.figure.SaveInstance();
    ASSERT_NE(nullptr, list.Get());
    ASSERT_TRUE(c.copy.RestoreInstance(list.Get()));
    TUML::CDrawSerializeIF::TPropertyListHandle again = c.copy.SaveInstance();
    ASSERT_NE(nullptr, again.Get());
    // The copy started as a default figure, so equal texts mean that the saved values passed
    // through the restore unchanged.
    EXPECT_EQ(Text(*list.Get()), Text(*again.Get()));
  }
}
