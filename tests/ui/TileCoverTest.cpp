// The tiles covering many overlapping areas: every place of an area in
// exactly one rectangle, nothing outside the bounds, no tile that no area
// touches; checked place by place on small grids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/canvas/TileCover.h"

namespace {

// Recomputes for each place inside the bounds what the cover should do there, without relying on
// how the rectangles were put together. Only the number of rectangles is given by hand.
TEST(TileCover, CoversEachPlaceOfTheAreasOnceWithTouchedTilesOnly) {
  struct Case {
    const char* name;
    std::vector<TRect> areas;
    TRect bounds;
    long long tile;
    std::size_t rectangles;  // as the runs give them
  };
  // The diagonal with tiles of 10 touches columns 0-1, 0-2, 1-3 and 2-3 in rows 0 to 3. No two
  // neighbouring rows have the same run, so nothing joins and four rectangles remain. In the case
  // after it both areas lie in column 2 over rows 0 to 7, which join into one.
  const std::vector<Case> cases = {
      {"nothing", {}, TRect(0, 0, 99, 99), 10, 0},
      {"one area inside one tile", {TRect(3, 3, 5, 5)}, TRect(0, 0, 99, 99), 10, 1},
      {"strips along a diagonal", {TRect(0, 0, 14, 14), TRect(12, 12, 26, 26), TRect(24, 24, 38, 38)},
       TRect(0, 0, 99, 99), 10, 4},
      {"the same column in rows below each other, taken as one", {TRect(20, 5, 29, 60), TRect(22, 61, 25, 79)},
       TRect(0, 0, 99, 99), 10, 1},
      {"two runs in a row", {TRect(0, 0, 5, 5), TRect(50, 2, 55, 3)}, TRect(0, 0, 99, 99), 10, 2},
      {"beyond the bounds, cut", {TRect(-50, -50, 12, 12), TRect(90, 90, 200, 200)}, TRect(0, 0, 95, 95), 10, 2},
      {"bounds not at the origin, last tile short", {TRect(-7, 13, 40, 14)}, TRect(-20, 10, 41, 30), 8, 1},
      {"a tile below one", {TRect(1, 1, 2, 3), TRect(4, 1, 4, 1)}, TRect(0, 0, 9, 9), 0, 2},
      {"outside altogether", {TRect(200, 200, 300, 300)}, TRect(0, 0, 99, 99), 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<TRect> cover = TileCover(c.areas, c.bounds, c.tile);
    EXPECT_EQ(cover.size(), c.rectangles);
    // A tile size below one counts as one, so the case with 0 is checked place by place.
    const long long tile = c.tile < 1 ? 1 : c.tile;
    for (int y = c.bounds.Top; y <= c.bounds.Bottom; ++y)
      for (int x = c.bounds.Left; x <= c.bounds.Right; ++x) {
        // Right and Bottom belong to the rectangle, here as in the loops over the bounds.
        const auto in = [&](const TRect& r) { return r.Left <= x && x <= r.Right && r.Top <= y && y <= r.Bottom; };
        int holding = 0;
        for (const TRect& r : cover) holding += in(r) ? 1 : 0;
        bool area = false;
        for (const TRect& a : c.areas) area = area || in(a);
        // The tile of this place, and whether an area touches it.
        const long long left = c.bounds.Left + (x - c.bounds.Left) / tile * tile;
        // Tiles are counted from the corner of the bounds, not from 0. As x and y never lie before
        // that corner, the division rounds down even for negative places: with Left -20 and tiles
        // of 8, x = -7 gives 13 / 8 * 8 = 8, so its tile starts at -12.
        const long long top = c.bounds.Top + (y - c.bounds.Top) / tile * tile;
        // The area must also meet the bounds: with bounds ending at 95, one that starts at 97
        // overlaps the full tile 90-99 but touches nothing that counts.
        bool touched = false;
        for (const TRect& a : c.areas)
          touched = touched || (a.Left < left + tile && a.Right >= left && a.Top < top + tile && a.Bottom >= top &&
                                a.Left <= c.bounds.Right && a.Right >= c.bounds.Left && a.Top <= c.bounds.Bottom &&
                                a.Bottom >= c.bounds.Top);
        // Fatal checks, so the first bad place ends the test instead of flooding the output.
        ASSERT_LE(holding, 1) << x << "," << y;
        if (area) ASSERT_EQ(holding, 1) << "uncovered " << x << "," << y;
        if (holding == 1) ASSERT_TRUE(touched) << "untouched tile at " << x << "," << y;
      }
    // The loops above look only at places inside the bounds, so a rectangle sticking out would go
    // unnoticed without this.
    for (const TRect& r : cover) {
      EXPECT_GE(r.Left, c.bounds.Left);
      EXPECT_GE(r.Top, c.bounds.Top);
      EXPECT_LE(r.Right, c.bounds.Right);
      EXPECT_LE(r.Bottom, c.bounds.Bottom);
    }
  }
}

}  // namespace
