// A clip of rectangles asked row by row answers as asking each rectangle
// would: overlapping, touching, empty and outside ones among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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
      {"two making one", {TRect(2, 2, 9, 5), TRect(2, 5, 9, 11)}},
      {"two apart in the same columns", {TRect(2, 2, 9, 5), TRect(2, 6, 9, 11)}},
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
    // One rectangle exactly when its pixels fill their bounds.
    int pixels = 0;
    TRect bounds(INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN);
    for (int y = -2; y < 18; ++y)
      for (int x = -2; x < 18; ++x)
        if (rows.Contains(x, y)) {
          ++pixels;
          bounds = TRect(std::min(bounds.Left, x), std::min(bounds.Top, y), std::max(bounds.Right, x + 1),
                         std::max(bounds.Bottom, y + 1));
        }
    TRect only;
    const bool isRect = pixels > 0 && pixels == bounds.Width() * bounds.Height();
    EXPECT_EQ(rows.IsRect(only), isRect);
    if (isRect) EXPECT_EQ(only, bounds);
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
