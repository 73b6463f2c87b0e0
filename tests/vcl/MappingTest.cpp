/*
 * Checks the conversion between logical and device coordinates, mostly by running tables of cases
 * through a fresh TMapping each time. A mapping is given its mode first, then the window and
 * viewport extents whose ratio is the scale, then the origins. Points, pen widths and font heights
 * are converted with that scale, and the tests pin down how each of them rounds.
 */
#include <gtest/gtest.h>

#include "Graphics.h"

namespace {

struct TMappingCase {
  const char* name;
  TMapMode mode;
  TSize windowExt;
  TSize viewportExt;
  // Subtracted before scaling, while viewportOrg is added after it: at 150 %, x 1001 with origin
  // 1000 gives 1 * 1.5 = 1.5, so 2.
  TPoint windowOrg;
  TPoint viewportOrg;
  TPoint logical;
  TPoint device;  // logical to device
  TPoint back;    // device to logical again
};

// Windows rounds the exact quotient to the nearest integer, halves upwards;
// at 50 % a logical point can come back one unit away.
TEST(Mapping, LogicalToDeviceAndBackRoundAsWindowsDoes) {
  const TMappingCase cases[] = {
      {"text, origins", mmText, {1, 1}, {1, 1}, {10, 20}, {3, 4}, {15, 25}, {8, 9}, {15, 25}},
      {"isotropic 100", mmIsotropic, {100, 100}, {100, 100}, {0, 0}, {0, 0}, {7, -7}, {7, -7}, {7, -7}},
      {"isotropic 200", mmIsotropic, {100, 100}, {200, 200}, {0, 0}, {0, 0}, {3, -3}, {6, -6}, {3, -3}},
      {"isotropic 50, halves up", mmIsotropic, {100, 100}, {50, 50}, {0, 0}, {0, 0}, {3, -3}, {2, -1}, {4, -2}},
      {"isotropic 50, even", mmIsotropic, {100, 100}, {50, 50}, {0, 0}, {0, 0}, {8, -8}, {4, -4}, {8, -8}},
      {"one third", mmAnisotropic, {3, 3}, {1, 1}, {0, 0}, {0, 0}, {2, -2}, {1, -1}, {3, -3}},
      {"one third, below half", mmAnisotropic, {3, 3}, {1, 1}, {0, 0}, {0, 0}, {1, -1}, {0, 0}, {0, 0}},
      {"window origin at zoom", mmIsotropic, {100, 100}, {150, 150}, {1000, 2000}, {0, 0}, {1001, 2003}, {2, 5}, {1001, 2003}},
      {"viewport origin", mmIsotropic, {1, 1}, {2, 2}, {0, 0}, {-10, 5}, {4, 4}, {-2, 13}, {4, 4}},
      {"anisotropic", mmAnisotropic, {100, 100}, {150, 50}, {0, 0}, {0, 0}, {10, 10}, {15, 5}, {10, 10}},
      {"y upwards", mmAnisotropic, {100, 100}, {100, -100}, {0, 0}, {0, 100}, {5, 10}, {5, 90}, {5, 10}},
  };
  for (const TMappingCase& c : cases) {
    SCOPED_TRACE(c.name);
    TMapping mapping;
    // The mode comes first because text mode refuses extents; set later, they would be lost.
    mapping.SetMode(c.mode);
    mapping.SetWindowExt(c.windowExt.cx, c.windowExt.cy);
    mapping.SetViewportExt(c.viewportExt.cx, c.viewportExt.cy);
    mapping.SetWindowOrg(c.windowOrg.x, c.windowOrg.y);
    mapping.SetViewportOrg(c.viewportOrg.x, c.viewportOrg.y);
    EXPECT_EQ(mapping.ToDevice(c.logical), c.device);
    // Starts from the expected device point, not from ToDevice's result, so an error in one
    // direction does not hide or cause one in the other.
    EXPECT_EQ(mapping.ToLogical(c.device), c.back);
  }
}

TEST(Mapping, IsotropicKeepsTheSmallerScaleOnBothAxes) {
  struct TCase {
    TSize window;
    TSize viewport;
    TSize expected;
  };
  // In the fourth case the scales are 10/3 and 4/3; the smaller makes both extents 4 long, and x
  // stays negative.
  const TCase cases[] = {
      {{100, 100}, {300, 200}, {200, 200}},
      {{100, 100}, {200, 300}, {200, 200}},
      {{267, 200}, {801, 600}, {801, 600}},  // a view at 300 %: both scales 3
      {{3, 3}, {-10, 4}, {-4, 4}},           // the sign stays
      {{1000, 1}, {1, 1000}, {1, 1}},        // never shrunk to nothing
  };
  for (const TCase& c : cases) {
    TMapping mapping;
    mapping.SetMode(mmIsotropic);
    mapping.SetWindowExt(c.window.cx, c.window.cy);
    mapping.SetViewportExt(c.viewport.cx, c.viewport.cy);
    EXPECT_EQ(mapping.GetViewportExt(), c.expected) << c.viewport.cx << "x" << c.viewport.cy;
  }
}

TEST(Mapping, TextModeRefusesExtentsAndResetsThem) {
  TMapping mapping;
  EXPECT_FALSE(mapping.SetWindowExt(2, 2));
  EXPECT_TRUE(mapping.IsIdentity());
  mapping.SetMode(mmAnisotropic);
  // A zero extent is refused in a scalable mode too.
  EXPECT_FALSE(mapping.SetViewportExt(0, 5));
  EXPECT_TRUE(mapping.SetViewportExt(3, 5));
  EXPECT_FALSE(mapping.IsIdentity());
  mapping.SetMode(mmText);
  EXPECT_EQ(mapping.GetViewportExt(), TSize(1, 1));
  EXPECT_EQ(mapping.ToDevice(TPoint(7, 8)), TPoint(7, 8));
}

TEST(Mapping, PenWidthsAndFontHeightsScale) {
  struct TCase {
    int zoom;
    int pen;
    int penDevice;
    int font;
    int fontDevice;
  };
  // A pen is at least one pixel wide, even at width 0. Font heights round halves away from zero,
  // unlike points: -13 at 150 % is -19.5 and becomes -20, and -1 at 50 % stays -1 instead of
  // vanishing.
  const TCase cases[] = {
      {100, 0, 1, -12, -12}, {200, 0, 1, -12, -24}, {200, 1, 2, 12, 24},
      {50, 1, 1, -12, -6},   {50, 3, 2, -1, -1},    {150, 2, 3, -13, -20},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.zoom);
    TMapping mapping;
    mapping.SetMode(mmIsotropic);
    mapping.SetWindowExt(100, 100);
    mapping.SetViewportExt(c.zoom, c.zoom);
    EXPECT_EQ(mapping.PenWidth(c.pen), c.penDevice);
    EXPECT_EQ(mapping.FontHeight(c.font), c.fontDevice);
  }
}

}  // namespace
