// Shaped regions hold their left and top edge but not their right and
// bottom one, and take a pixel by its centre.
#include <gtest/gtest.h>

#include "Graphics.h"

TEST(ShapeRegionTest, EdgesCornersAndTheAlternateFill) {
  const TShapeRegion square = TShapeRegion::RoundRect(TRect(0, 0, 10, 6), 0, 0);
  const TShapeRegion rounded = TShapeRegion::RoundRect(TRect(0, 0, 20, 20), 10, 10);
  const TShapeRegion ellipse = TShapeRegion::Ellipse(TRect(0, 0, 20, 10));
  // A square with a smaller square inside it, crossed twice: filled alternately, the inner one is a hole.
  const TPoint framed[] = {TPoint(0, 0),  TPoint(12, 0), TPoint(12, 12), TPoint(0, 12), TPoint(0, 0),
                           TPoint(4, 4),  TPoint(8, 4),  TPoint(8, 8),   TPoint(4, 8),  TPoint(4, 4)};
  const TShapeRegion frame = TShapeRegion::Polygon(framed, 10);
  const struct {
    const char* what;
    const TShapeRegion& region;
    int x, y;
    bool inside;
  } cases[] = {
      {"square: top left", square, 0, 0, true},
      {"square: last pixel", square, 9, 5, true},
      {"square: right edge", square, 10, 3, false},
      {"square: bottom edge", square, 3, 6, false},
      {"square: left of it", square, -1, 3, false},
      {"rounded: corner", rounded, 0, 0, false},
      {"rounded: inside the curve", rounded, 3, 3, true},
      {"rounded: middle of the left edge", rounded, 0, 10, true},
      {"rounded: middle of the right edge", rounded, 19, 10, true},
      {"ellipse: centre", ellipse, 10, 5, true},
      {"ellipse: corner", ellipse, 0, 0, false},
      {"ellipse: left end", ellipse, 0, 5, true},
      {"ellipse: top end", ellipse, 10, 0, true},
      {"ellipse: below it", ellipse, 10, 10, false},
      {"frame: its band", frame, 2, 6, true},
      {"frame: the hole", frame, 6, 6, false},
      {"frame: the hole's left edge belongs to the hole", frame, 4, 6, false},
      {"frame: right of the hole", frame, 8, 6, true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.inside, c.region.Contains(TPoint(c.x, c.y))) << c.what;
}
