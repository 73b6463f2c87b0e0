// Drawing 5,000 basic figures (rounded rectangles, some square, ellipses and
// polygons) onto a 1920 x 1080 image, against one QPainter drawing the same
// pixel shapes with the same colours straight onto an image of that size.
#include <benchmark/benchmark.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>

#include <memory>
#include <vector>

#include "Graphics.h"
#include "drawing/DrawEllipse.h"
#include "drawing/DrawPolygon.h"
#include "drawing/DrawRoundRect.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kFigures = 5000;
// TColor keeps red in the low byte, as the unpacking in MakeShapes shows: 0xC0FFFF is a light
// yellow (red 255, green 255, blue 192) and 0xFFE0C0 a light blue.
const TColor kFills[] = {clWhite, clYellow, TColor(0xC0FFFF), TColor(0xFFE0C0)};

// Fixed pseudo-random numbers, the same for both sides.
struct TRandom {
  unsigned seed = 12345;
  int Next(int range) {
    // Unsigned arithmetic wraps at 32 bits by definition. The shift drops the low bits, which
    // repeat quickly in a generator of this kind. The result lies in 0 to range - 1, so range must
    // be above zero.
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
  }
};

// The figures in virtual units (100 to a pixel).
std::vector<std::unique_ptr<TUML::CDrawColorObject>> MakeFigures() {
  std::vector<std::unique_ptr<TUML::CDrawColorObject>> figures;
  TRandom random;
  for (int i = 0; i < kFigures; ++i) {
    // These five draws, their ranges and their order must match MakeShapes, or the two sides draw
    // different pictures. The margins keep the figures inside the image: x is at most 1789 and w
    // at most 129 pixels, so a right edge reaches 1918 of 1920.
    const int x = random.Next(kWidth - 130) * 100;
    const int y = random.Next(kHeight - 90) * 100;
    const int w = (20 + random.Next(110)) * 100;
    const int h = (15 + random.Next(75)) * 100;
    const TColor fill = kFills[random.Next(4)];
    switch (i % 3) {
      case 0: {
        auto r = std::make_unique<TUML::CDrawRoundRect>();
        r->SetLeft(x);
        r->SetTop(y);
        r->SetSize(w, h);
        // This case sees the multiples of 3: i = 3 or 9 gets rounded corners, i = 0 or 6 keeps the
        // corner a new figure has. 1200 units are 12 pixels, twice the radius of 6 in
        // QPainterShapes.
        if (i % 2) r->corner_ = TPoint(1200, 1200);
        r->SetInnerColor(fill);
        figures.push_back(std::move(r));
        break;
      }
      case 1:
        figures.push_back(std::make_unique<TUML::CDrawEllipse>(x, y, x + w, y + h, fill, clBlack));
        break;
      default: {
        // A diamond with a notch in its right side.
        const TPoint points[] = {TPoint(x + w / 2, y), TPoint(x + w, y + h / 2), TPoint(x + w / 2, y + h / 2),
                                 TPoint(x + w / 2, y + h), TPoint(x, y + h / 2)};
        auto p = std::make_unique<TUML::CDrawPolygon>();
        p->SetPoints(points, 5);
        p->SetInnerColor(fill);
        figures.push_back(std::move(p));
        break;
      }
    }
  }
  return figures;
}

// The same shapes in pixels, as QPainter draws them.
struct TShape {
  int kind;  // 0 rectangle, 1 rounded, 2 ellipse, 3 polygon
  QRectF box;
  QPolygon polygon;
  QColor fill;
};

std::vector<TShape> MakeShapes() {
  std::vector<TShape> shapes;
  TRandom random;
  for (int i = 0; i < kFigures; ++i) {
    const int x = random.Next(kWidth - 130);
    const int y = random.Next(kHeight - 90);
    const int w = 20 + random.Next(110);
    const int h = 15 + random.Next(75);
    const TColor fill = kFills[random.Next(4)];
    const QColor color(fill & 0xFF, (fill >> 8) & 0xFF, (fill >> 16) & 0xFF);
    switch (i % 3) {
      case 0: shapes.push_back({i % 2 ? 1 : 0, QRectF(x, y, w, h), {}, color}); break;
      // One pixel less each way, because the outline reaches past the box; rectangles get the same
      // cut later, in QPainterShapes.
      case 1: shapes.push_back({2, QRectF(x, y, w - 1, h - 1), {}, color}); break;
      default: {
        QPolygon polygon;
        // The middle is a whole pixel here: a width of 21 puts it at 10, while MakeFigures puts it
        // at 1050 units, half a pixel further.
        polygon << QPoint(x + w / 2, y) << QPoint(x + w, y + h / 2) << QPoint(x + w / 2, y + h / 2)
                << QPoint(x + w / 2, y + h) << QPoint(x, y + h / 2);
        shapes.push_back({3, QRectF(), polygon, color});
        break;
      }
    }
  }
  return shapes;
}

void Figures(benchmark::State& state) {
  const auto figures = MakeFigures();
  TBitmap bitmap;
  bitmap.SetSize(kWidth, kHeight);
  TCanvas* canvas = bitmap.GetCanvas();
  canvas->GetBrush()->SetColor(clWhite);
  canvas->FillRect(TRect(0, 0, kWidth, kHeight));
  // The image is not cleared between rounds, so the time is that of the figures alone; each round
  // paints the same picture over the last.
  for (auto _ : state)
    for (const auto& figure : figures) figure->Draw(canvas, TPoint(0, 0), TRect());
  state.SetItemsProcessed(state.iterations() * kFigures);
}

void QPainterShapes(benchmark::State& state) {
  const std::vector<TShape> shapes = MakeShapes();
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QPen pen(Qt::black, 1);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  for (auto _ : state)
    for (const TShape& s : shapes) {
      painter.setBrush(s.fill);
      switch (s.kind) {
        // With a one-pixel pen drawRect covers one pixel more than the width it is given: a box 20
        // wide at x = 10 is passed as 19 and covers columns 10 to 29.
        case 0: painter.drawRect(s.box.toRect().adjusted(0, 0, -1, -1)); break;
        case 1: painter.drawRoundedRect(s.box.adjusted(0, 0, -1, -1), 6, 6); break;
        case 2: painter.drawEllipse(s.box); break;
        default: painter.drawPolygon(s.polygon, Qt::OddEvenFill); break;
      }
    }
  state.SetItemsProcessed(state.iterations() * kFigures);
}

BENCHMARK(Figures)->Unit(benchmark::kMillisecond);
BENCHMARK(QPainterShapes)->Unit(benchmark::kMillisecond);

}  // namespace
