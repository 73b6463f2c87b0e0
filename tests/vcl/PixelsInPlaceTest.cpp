// Lines and rectangles written straight into 32-bit pixels give the
// pixels Qt's painter gives on an image it must paint (one with an alpha
// channel), in every pen mode, with and without a clip of rectangles.
#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Graphics.h"
#include "bridge/ImageDevice.h"
#include "graphics/TRegion.h"

namespace {

using Draw = std::function<void(TCanvas&)>;

// A background of stripes and steps, so that the raster operations show.
QImage Background(QImage::Format format) {
  // Red grows by 6 a column up to 234 and green by 8 a row up to 232, so both stay within a byte;
  // blue runs through 0, 100 and 200.
  QImage image(40, 30, format);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 6, y * 8, (x + y) % 3 * 100));
  return image;
}

// The drawing on an image of the format, as 32-bit pixels.
QImage Drawn(QImage::Format format, TPenMode mode, const TRegion* clip, const Draw& draw) {
  QImage image = Background(format);
  {
    // The canvas owns the device that points at the image, and the inner block destroys both
    // before the image is converted.
    TCanvas canvas(std::make_unique<Vcl::TImageDevice>(&image));
    // Mode and colours are set before the drawing runs, so a case can still change the width or
    // style of the pen on top of them.
    canvas.GetPen()->SetMode(mode);
    canvas.GetPen()->SetColor(TColor(0x3080F0));
    canvas.GetBrush()->SetColor(TColor(0x20C040));
    if (clip) canvas.SetClipRegion(*clip);
    draw(canvas);
  }
  // Both formats end up as RGB32, so the comparison sees colours and no difference in how the
  // pixels are stored.
  return image.convertToFormat(QImage::Format_RGB32);
}

// Scans row by row and gives the first differing pixel as "x,y", or an empty string when there is
// none. The loops follow the size of a, so b must be at least as large.
std::string FirstDifference(const QImage& a, const QImage& b) {
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return std::to_string(x) + "," + std::to_string(y);
  return "";
}

// LineTo starts from the pen position, so MoveTo has to come first; this keeps each segment
// independent of the one before.
void Line(TCanvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

TEST(PixelsInPlace, MatchWhatThePainterPaints) {
  struct Case {
    const char* name;
    Draw draw;
  };
  const std::vector<Case> cases = {
      {"rectangles of every small size and a large one",
       [](TCanvas& c) {
         // Left and top edges fall at 1, 7, 13 and 19, and no side is longer than 4, so the
         // sixteen rectangles never touch.
         for (int w = 1; w <= 4; ++w)
           for (int h = 1; h <= 4; ++h) c.Rectangle(TRect(w * 6 - 5, h * 6 - 5, w * 6 - 5 + w, h * 6 - 5 + h));
         c.Rectangle(TRect(24, 2, 38, 27));
       }},
      {"overlapping rectangles, partly outside",
       [](TCanvas& c) {
         c.Rectangle(TRect(-3, -2, 12, 9));
         c.Rectangle(TRect(8, 5, 20, 14));
         c.Rectangle(TRect(30, 20, 50, 40));
       }},
      {"rectangles at once: overlapping, partly outside, turned round and of no width",
       [](TCanvas& c) {
         const TRect rects[] = {TRect(2, 2, 10, 10),  TRect(6, 6, 14, 14),   TRect(-4, 20, 4, 28),
                                TRect(20, 3, 20, 9),  TRect(31, 9, 25, 3),   TRect(18, 12, 26, 20),
                                TRect(22, 16, 30, 24), TRect(36, 25, 44, 33), TRect(12, 22, 14, 23)};
         // The second argument is the number of rectangles and must follow the array above.
         c.Rectangles(rects, 9);
       }},
      {"a rectangle without a fill",
       [](TCanvas& c) {
         c.GetBrush()->SetStyle(bsClear);
         c.Rectangle(TRect(3, 3, 30, 20));
       }},
      {"a rectangle inside its frame",
       [](TCanvas& c) {
         c.GetPen()->SetStyle(psInsideFrame);
         c.Rectangle(TRect(5, 4, 25, 21));
       }},
      {"straight two-pixel lines both ways and one of no length",
       [](TCanvas& c) {
         c.GetPen()->SetWidth(2);
         Line(c, 3, 4, 30, 4);
         Line(c, 30, 9, 3, 9);
         Line(c, 6, 12, 6, 28);
         Line(c, 12, 28, 12, 12);
         Line(c, 20, 20, 20, 20);
         Line(c, -5, 0, 50, 0);
       }},
      {"a two-pixel route turning and slanting",
       [](TCanvas& c) {
         c.GetPen()->SetWidth(2);
         const TPoint route[] = {TPoint(2, 2), TPoint(20, 2), TPoint(20, 15), TPoint(35, 27), TPoint(5, 27)};
         // Polyline counts segments, not points: 4 draws all five points of the route.
         c.Polyline(route, 4);
       }},
      {"two-pixel slanted segments of a few shapes in many places, some partly outside",
       [](TCanvas& c) {
         c.GetPen()->SetWidth(2);
         const TPoint shapes[] = {TPoint(7, 3), TPoint(-5, 9), TPoint(1, -2), TPoint(-13, -4), TPoint(6, 6)};
         // The starts run from (-4, -3) to (32, 25) in steps of 9 and 7, so each of the five
         // slopes is tried at different pixel positions.
         for (int k = 0; k < 5; ++k)
           for (const TPoint& shape : shapes) Line(c, k * 9 - 4, k * 7 - 3, k * 9 - 4 + shape.x, k * 7 - 3 + shape.y);
         Line(c, 2, 27, 38, 2);
         Line(c, -30, -20, 45, 33);
         Line(c, 39, 29, 40, 31);
       }},
      {"two-pixel slanted lines in every octant across each edge",
       [](TCanvas& c) {
         c.GetPen()->SetWidth(2);
         // One start lies near the middle of each edge. The ways combine 7 and 19 in both orders
         // with all signs, one for each octant, which makes 32 lines.
         const TPoint starts[] = {TPoint(2, 14), TPoint(37, 15), TPoint(19, 1), TPoint(21, 28)};
         const TPoint ways[] = {TPoint(19, 7), TPoint(7, 19), TPoint(-7, 19), TPoint(-19, 7),
                                TPoint(-19, -7), TPoint(-7, -19), TPoint(7, -19), TPoint(19, -7)};
         for (const TPoint& s : starts)
           for (const TPoint& w : ways) Line(c, s.x, s.y, s.x + w.x, s.y + w.y);
       }},
      {"one-pixel lines at once, solid and dashed",
       [](TCanvas& c) {
         const TPoint points[] = {TPoint(1, 1), TPoint(3, 1), TPoint(5, 1),  TPoint(5, 3),  TPoint(2, 5),
                                  TPoint(38, 5), TPoint(4, 8), TPoint(36, 28), TPoint(4, 28), TPoint(4, 8)};
         // These are counts of points: 2 + 3 + 2 + 3 uses up the ten above. The last argument of
         // the call is the number of polylines.
         const int counts[] = {2, 3, 2, 3};
         c.PolyPolyline(points, counts, 4);
         c.GetPen()->SetStyle(psDot);
         const TPoint dotted[] = {TPoint(2, 12), TPoint(30, 12), TPoint(2, 14), TPoint(30, 16)};
         const int two[] = {2, 2};
         c.PolyPolyline(dotted, two, 2);
       }},
  };
  // A strip on the left, a band across and a strip on the right, overlapping, so that a drawing is
  // cut in the middle above and below the band.
  const TRegion clip = [] {
    TRegion region(TRect(0, 0, 14, 30));
    region.Add(TRect(10, 6, 40, 18));
    region.Add(TRect(30, 0, 40, 30));
    return region;
  }();
  const TRegion one(TRect(3, 2, 33, 24));
  for (const Case& c : cases)
    for (TPenMode mode : {pmCopy, pmNot, pmXor, pmNotXor})
      for (const TRegion* cut : {static_cast<const TRegion*>(nullptr), &clip, &one}) {
        // The clip is told apart by its address, so the trace names the failing combination of
        // drawing, mode and clip.
        SCOPED_TRACE(std::string(c.name) + ", mode " + std::to_string(mode) +
                     (cut == &clip ? ", clipped" : cut ? ", clipped to a rectangle" : ""));
        const QImage painted = Drawn(QImage::Format_ARGB32_Premultiplied, mode, cut, c.draw);
        const QImage written = Drawn(QImage::Format_RGB32, mode, cut, c.draw);
        // Two untouched images would also be equal, so every case has to change at least one pixel
        // in each mode and under each clip.
        EXPECT_NE(FirstDifference(painted, Background(QImage::Format_RGB32)), "") << "nothing drawn";
        EXPECT_EQ(FirstDifference(painted, written), "");
      }
}

// Polylines at once are the polylines one after another: each starts its
// dash pattern anew, and the pen stays where it was.
TEST(PixelsInPlace, PolyPolylineDrawsEachPolylineAsItsOwnCall) {
  for (TPenStyle style : {psSolid, psDash, psDot}) {
    SCOPED_TRACE(style);
    const TPoint points[] = {TPoint(2, 3), TPoint(37, 3), TPoint(37, 20), TPoint(2, 6), TPoint(30, 26)};
    // Counts of points again, 3 and 2. The separate Polyline calls below take segments instead, 2
    // and 1, and the second begins at points + 3.
    const int counts[] = {3, 2};
    const auto setUp = [style](TCanvas& c) {
      c.GetPen()->SetStyle(style);
      // This position is none of the points drawn, so a call that moved the pen would show in
      // penAfter.
      c.MoveTo(7, 8);
    };
    // Filled inside the drawing, because the canvas is gone once Drawn returns.
    TPoint penAfter;
    const QImage once = Drawn(QImage::Format_RGB32, pmCopy, nullptr, [&](TCanvas& c) {
      setUp(c);
      c.PolyPolyline(points, counts, 2);
      penAfter = c.GetPenPos();
    });
    const QImage apart = Drawn(QImage::Format_RGB32, pmCopy, nullptr, [&](TCanvas& c) {
      setUp(c);
      c.Polyline(points, 2);
      c.Polyline(points + 3, 1);
    });
    EXPECT_EQ(FirstDifference(once, apart), "");
    EXPECT_EQ(penAfter, TPoint(7, 8));
  }
}

}  // namespace
