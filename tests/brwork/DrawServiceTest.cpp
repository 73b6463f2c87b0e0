// The use case: points on its ellipse, its name's box, its smallest size.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "ShapeTestSupport.h"
#include "drawing/shapes/DrawService.h"

using shapetest::Box;
using TUML::CDrawService;

namespace {

// SetSize comes after the position and raises small values to the minimum; the tests pass sizes at
// or above it.
CDrawService UseCase(int left, int top, int width, int height) {
  CDrawService u;
  u.SetLeft(left);
  u.SetTop(top);
  u.SetSize(width, height);
  return u;
}

}  // namespace

TEST(DrawServiceTest, PointsLieOnTheEllipseWithOffsetsTruncated) {
  const struct {
    TRect box;
    std::vector<TPoint> points;
  } cases[] = {
      // 2 and 4 lie one unit beyond the inclusive right and bottom edges.
      {{0, 0, 10000, 6000},
       {{5000, 0}, {8535, 879}, {10000, 3000}, {8535, 5121}, {5000, 6000}, {1465, 5121}, {0, 3000}, {1465, 879}}},
      // Negative offsets truncate toward zero as well.
      {{-3000, 200, 12001, 7001},
       {{3000, 199}, {7243, 1225}, {9001, 3700}, {7243, 6175}, {3000, 7201}, {-1243, 6175}, {-3001, 3700},
        {-1243, 1225}}},
  };
  // Here a case's Right and Bottom hold width and height, not edges. In the second case the centre
  // is (3000, 3700) and the points use radii 6001 and 3501. The diagonal offset 3501 * 0.7071 =
  // 2475.58 becomes 2475 on both sides, giving 6175 and 1225.
  for (const auto& c : cases) {
    const CDrawService u = UseCase(c.box.Left, c.box.Top, c.box.Right, c.box.Bottom);
    ASSERT_EQ(8, u.CnnPntCnt());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(c.points[i], u.CnnPnt(i)) << i;
  }
  const CDrawService u = UseCase(0, 0, 10000, 6000);
  // The nearest indexes outside 0 to 7. Without ADD_FAILURE a call that does not throw would pass
  // unnoticed.
  for (int bad : {-1, 8}) {
    try {
      u.CnnPnt(bad);
      ADD_FAILURE() << bad;
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ("CDrawService::CnnPnt", e.what());
    }
  }
}

TEST(DrawServiceTest, TheNameBoxStartsOneUnitInsideItsUnreducedRectangle) {
  CDrawService u = UseCase(0, 0, 10000, 6000);
  u.PlaceNameBox();
  // Point 7 is (1465, 879), and the box starts 100 further in on both axes. Its size is still the
  // full distance to point 3: 8535 - 1465 = 7070 and 5121 - 879 = 4242.
  EXPECT_EQ(TRect(1565, 979, 7070, 4242), Box(u.NameBox()));
}

TEST(DrawServiceTest, EverySizingKeepsTheSmallestSize) {
  CDrawService fresh;
  // Construction alone does not raise the size; the setters do.
  EXPECT_EQ(TRect(0, 0, 0, 0), Box(fresh));
  CDrawService u = UseCase(0, 0, 20000, 9000);
  u.SetWidth(2000);
  EXPECT_EQ(TRect(0, 0, 10000, 9000), Box(u));
  u.SetHeight(100);
  EXPECT_EQ(TRect(0, 0, 10000, 6000), Box(u));
  // Handle 0 dragged beyond handle 7: the rectangle is normalised, then raised.
  CDrawService dragged = UseCase(0, 0, 20000, 9000);
  dragged.DoResize(0, 25000, 9500, 100);
  // The far edges, 20000 - 1 = 19999 and 9000 - 1 = 8999, become left and top. The spans to the
  // pointer, roughly 5000 and 500, are then raised to 10000 and 6000.
  EXPECT_EQ(TRect(19999, 8999, 10000, 6000), Box(dragged));
  CDrawService grown = UseCase(0, 0, 20000, 9000);
  grown.DoResize(7, 30000, 12000, 100);
  EXPECT_EQ(TRect(0, 0, 30000, 12000), Box(grown));
  EXPECT_THROW(grown.DoResize(8, 0, 0, 100), std::out_of_range);
}

TEST(DrawServiceTest, OnlyTheEllipseIsHit) {
  CDrawService u = UseCase(0, 0, 10000, 6000);
  EXPECT_TRUE(u.HitTest(5000, 3000));
  EXPECT_TRUE(u.HitTest(200, 3000));
  // Inside the rectangle but outside the ellipse: (4700 / 5000)² + (2700 / 3000)² is about 1.69,
  // above 1.
  EXPECT_FALSE(u.HitTest(300, 300));
  EXPECT_FALSE(u.HitTest(10500, 3000));
}
