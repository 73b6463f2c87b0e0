// A clip of rectangles asked row by row answers as asking each rectangle
// would: overlapping, touching, empty and outside ones among them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/ClipRows.h"

namespace {

TEST(ClipRows, HoldsThePixelsOfItsRectanglesWithinTheExtent) {
  struct Case {
    const char* name;
    std::vector<TRect> rects;  // right and bottom outside
  };
  const std::vector<Case> cases = {
      {"none", {}},
      {"one", {TRect(2, 3, 7, 5)}},
      {"overlapping and touching in a row", {TRect(0, 0, 5, 4), TRect(3, 2, 9, 6), TRect(9, 2, 12, 3)}},
      {"one inside another", {TRect(1, 1, 15, 15), TRect(4, 4, 6, 6)}},
      {"empty and reversed ones", {TRect(5, 5, 5, 9), TRect(8, 8, 3, 3), TRect(10, 0, 11, 1)}},
      {"past the extent", {TRect(-5, -5, 2, 2), TRect(14, 14, 40, 40)}},
  };
  const TRect extent(0, 0, 16, 16);
  // One made again for each case, after all the others, answers as a new one.
  Vcl::TClipRows reused;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vcl::TClipRows rows(c.rects, extent);
    reused.Assign(c.rects, extent);
    for (int y = -2; y < 18; ++y) {
      // The runs of a row between two columns are its pixels there.
      std::string byRuns(20, '.');
      rows.Runs(y, 1, 15, [&](int from, int to) {
        EXPECT_LT(from, to);
        for (int x = from; x < to; ++x) byRuns[static_cast<std::size_t>(x + 2)] = '#';
      });
      for (int x = -2; x < 18; ++x) {
        bool in = false;
        for (const TRect& r : c.rects) in = in || (r.Left <= x && x < r.Right && r.Top <= y && y < r.Bottom);
        in = in && extent.Contains(TPoint(x, y));
        EXPECT_EQ(rows.Contains(x, y), in) << x << "," << y;
        EXPECT_EQ(reused.Contains(x, y), in) << x << "," << y;
        EXPECT_EQ(byRuns[static_cast<std::size_t>(x + 2)] == '#', in && x >= 1 && x < 15) << x << "," << y;
      }
    }
  }
}

}  // namespace
