// Drawing through TCanvas against the same work straight through one
// QPainter on an image of the same size: lines, rectangles, text output and
// text measuring. The canvas keeps its painter open across calls, so each
// pair should stay within a small factor of each other.
#include <benchmark/benchmark.h>

#include <QtCore/QByteArray>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstdlib>
#include <vector>

#include "Graphics.h"
#include "bridge/QtApplication.h"
#include "bridge/QtGraphics.h"
#include "bridge/QtText.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kShapes = 1024;

// The same shapes for both sides: fixed pseudo-random rectangles inside the image.
const std::vector<TRect>& Shapes() {
  static const std::vector<TRect> shapes = [] {
    std::vector<TRect> out;
    unsigned seed = 12345;
    auto next = [&seed](int range) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
    };
    for (int i = 0; i < kShapes; ++i) {
      const int x = next(kWidth - 120);
      const int y = next(kHeight - 40);
      out.emplace_back(x, y, x + 20 + next(100), y + 10 + next(30));
    }
    return out;
  }();
  return shapes;
}

// A short class name, as a diagram draws thousands of them.
const AnsiString& Text() {
  static const AnsiString text("クラス名Order");
  return text;
}

// A white bitmap whose canvas draws in black with a clear brush for text.
struct TCanvasSide {
  TBitmap bitmap;
  TCanvasSide() {
    bitmap.SetSize(kWidth, kHeight);
    TCanvas* canvas = bitmap.GetCanvas();
    canvas->GetBrush()->SetColor(clWhite);
    canvas->FillRect(TRect(0, 0, kWidth, kHeight));
    canvas->GetPen()->SetColor(clBlack);
    canvas->GetFont()->SetHeight(-12);
  }
  TCanvas* Canvas() { return bitmap.GetCanvas(); }
};

// The same image and settings with one painter held open.
struct TPainterSide {
  QImage image{kWidth, kHeight, QImage::Format_RGB32};
  QPainter painter;
  QFont font;
  QString text;
  TPainterSide() {
    image.fill(Qt::white);
    painter.begin(&image);
    QPen pen(Qt::black, 1);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::white);
    TFont vclFont;
    vclFont.SetHeight(-12);
    font = Vcl::ToQFont(vclFont);
    painter.setFont(font);
    text = Vcl::ToQString(Text());
  }
};

void Canvas_LineTo(benchmark::State& state) {
  TCanvasSide side;
  TCanvas* canvas = side.Canvas();
  std::size_t i = 0;
  for (auto _ : state) {
    const TRect& r = Shapes()[i++ % kShapes];
    canvas->MoveTo(r.Left, r.Top);
    canvas->LineTo(r.Right, r.Bottom);
  }
}

void QPainter_LineTo(benchmark::State& state) {
  TPainterSide side;
  std::size_t i = 0;
  for (auto _ : state) {
    const TRect& r = Shapes()[i++ % kShapes];
    side.painter.drawLine(r.Left, r.Top, r.Right, r.Bottom);
  }
}

void Canvas_Rectangle(benchmark::State& state) {
  TCanvasSide side;
  TCanvas* canvas = side.Canvas();
  std::size_t i = 0;
  for (auto _ : state) canvas->Rectangle(Shapes()[i++ % kShapes]);
}

void QPainter_Rectangle(benchmark::State& state) {
  TPainterSide side;
  std::size_t i = 0;
  for (auto _ : state) {
    const TRect& r = Shapes()[i++ % kShapes];
    side.painter.drawRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1);
  }
}

void Canvas_TextOut(benchmark::State& state) {
  TCanvasSide side;
  TCanvas* canvas = side.Canvas();
  canvas->GetBrush()->SetStyle(bsClear);
  std::size_t i = 0;
  for (auto _ : state) {
    const TRect& r = Shapes()[i++ % kShapes];
    canvas->TextOut(r.Left, r.Top, Text());
  }
}

void QPainter_TextOut(benchmark::State& state) {
  TPainterSide side;
  const int ascent = QFontMetrics(side.font).ascent();
  std::size_t i = 0;
  for (auto _ : state) {
    const TRect& r = Shapes()[i++ % kShapes];
    side.painter.drawText(QPoint(r.Left, r.Top + ascent), side.text);
  }
}

void Canvas_TextWidth(benchmark::State& state) {
  TCanvasSide side;
  TCanvas* canvas = side.Canvas();
  for (auto _ : state) benchmark::DoNotOptimize(canvas->TextWidth(Text()));
}

void QPainter_TextWidth(benchmark::State& state) {
  TPainterSide side;
  const QFontMetrics metrics(side.font);
  for (auto _ : state) benchmark::DoNotOptimize(metrics.horizontalAdvance(side.text));
}

BENCHMARK(Canvas_LineTo);
BENCHMARK(QPainter_LineTo);
BENCHMARK(Canvas_Rectangle);
BENCHMARK(QPainter_Rectangle);
BENCHMARK(Canvas_TextOut);
BENCHMARK(QPainter_TextOut);
BENCHMARK(Canvas_TextWidth);
BENCHMARK(QPainter_TextWidth);

}  // namespace

int main(int argc, char** argv) {
  // Fonts need Qt's application object; no display is needed for images.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  Vcl::EnsureQtApplication();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
