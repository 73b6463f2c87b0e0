// Plain colours keep their value; system colours resolve in both the forms
// stored files carry.
#include <gtest/gtest.h>

#include "Graphics.h"

TEST(ColorToRGBTest, PlainAndSystemColours) {
  const struct {
    unsigned color;
    int rgb;
  } cases[] = {
      {0x00C0FFEE, 0xC0FFEE},
      {0xFF00000F, ColorToRGB(clBtnFace)},
      {0x8000000F, ColorToRGB(clBtnFace)},
      {0x80000005, ColorToRGB(clWindow)},
      {0xFFFFFFFF, 0},  // no such index
      {0x1FFFFFFF, 0},  // clNone
      {0x20000000, ColorToRGB(clWindow)},  // clDefault
  };
  EXPECT_NE(0x00000F, ColorToRGB(clBtnFace));
  for (const auto& c : cases) EXPECT_EQ(c.rgb, ColorToRGB(TColor(static_cast<int>(c.color)))) << std::hex << c.color;
}
