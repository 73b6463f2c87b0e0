#pragma once
// Pixel checks of the shape pictures: ink of a colour in a rectangle, a
// text box's red text reaching its edges and nothing outside it.
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <functional>

#include "Graphics.h"
#include "drawing/DrawTextObjectIF.h"
#include "graphics/TFont.h"

namespace shapetest {

inline const TColor kTextColor = TColor(0x000000FF);  // red

inline bool IsBlack(QRgb c) { return (c & 0xFFFFFFu) == 0; }
inline bool IsWhite(QRgb c) { return (c & 0xFFFFFFu) == 0xFFFFFFu; }
// Red text, anti-aliased edges included.
inline bool IsText(QRgb c) { return qRed(c) - qGreen(c) > 60 && qRed(c) - qBlue(c) > 60; }

// Whether any pixel of the rectangle (edges included) passes.
inline bool Any(const QImage& image, int l, int t, int r, int b, const std::function<bool(QRgb)>& test) {
  for (int y = t; y <= b; ++y)
    for (int x = l; x <= r; ++x)
      if (test(image.pixel(x, y))) return true;
  return false;
}

// Whether anything but white lies in the rectangle (edges included).
inline bool Inked(const QImage& image, int l, int t, int r, int b) {
  return Any(image, l, t, r, b, [](QRgb c) { return !IsWhite(c); });
}

inline int CountNotWhite(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += !IsWhite(image.pixel(x, y));
  return n;
}

// Text reaches every edge of the box (pixels, edges included) and shows
// nowhere outside it.
inline void ExpectTextFills(const QImage& image, const TRect& box) {
  EXPECT_TRUE(Any(image, box.Left, box.Top, box.Left, box.Bottom, IsText)) << "left";
  EXPECT_TRUE(Any(image, box.Right, box.Top, box.Right, box.Bottom, IsText)) << "right";
  EXPECT_TRUE(Any(image, box.Left, box.Top, box.Right, box.Top, IsText)) << "top";
  EXPECT_TRUE(Any(image, box.Left, box.Bottom, box.Right, box.Bottom, IsText)) << "bottom";
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (x < box.Left || x > box.Right || y < box.Top || y > box.Bottom) {
        ASSERT_FALSE(IsText(image.pixel(x, y))) << x << "," << y;
      }
}

inline void RedFont(TUML::CDrawTextObjectImpl& font, int size) {
  font.Font()->SetColor(kTextColor);
  font.Font()->SetSize(size);
}

inline void RedText(TUML::CDrawTextObjectIF& text, const AnsiString& value, int size) {
  text.SetText(value);
  RedFont(text.TextFont(), size);
}

}  // namespace shapetest
