// A full repaint of a large diagram through the screen's picture of the
// whole image (DrawToBuf at zoom 100), against the same rectangles and
// texts drawn straight with one QPainter into a new image of that size.
// The screen adds its background, grid, bands and per-object tests; it
// should stay within twice the straight drawing.
#include <benchmark/benchmark.h>

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstdio>
#include <vector>

#include "Forms.h"
#include "Graphics.h"
#include "bridge/QtApplication.h"
#include "bridge/QtGraphics.h"
#include "bridge/QtText.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace {

// The diagram in virtual units (100 to a pixel): 2000 x 1500 pixels.
constexpr int kWidth = 200000;
constexpr int kHeight = 150000;
constexpr int kFigureWidth = 9000;
constexpr int kFigureHeight = 3000;

struct TPlace {
  int left;
  int top;
  AnsiString text;
};

// Fixed pseudo-random places inside the diagram, each with its own short name.
std::vector<TPlace> Places(int count) {
  std::vector<TPlace> places;
  unsigned seed = 12345;
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
  };
  for (int i = 0; i < count; ++i) {
    char text[32];
    std::snprintf(text, sizeof text, "クラス%d", i);
    places.push_back({next(kWidth - kFigureWidth), next(kHeight - kFigureHeight), AnsiString(text)});
  }
  return places;
}

// A simple figure: a framed white rectangle with its name inside.
class TBenchFigure : public TUML::CDrawObject {
 public:
  explicit TBenchFigure(const TPlace& place) : m_Text(place.text) {
    SetLeft(place.left);
    SetTop(place.top);
  }
  void Draw(TCanvas* canvas, const TPoint& origin, const TRect&) override {
    const TRect r = ConvertPoint(Rect(), origin);
    canvas->GetPen()->SetColor(clBlack);
    canvas->GetBrush()->SetStyle(bsSolid);
    canvas->GetBrush()->SetColor(clWhite);
    canvas->Rectangle(r.Left, r.Top, r.Right + 1, r.Bottom + 1);
    canvas->GetBrush()->SetStyle(bsClear);
    canvas->TextOut(r.Left + 4, r.Top + 4, m_Text);
  }
  int Width() const override { return kFigureWidth; }
  int Height() const override { return kFigureHeight; }
  bool HitTest(int, int) override { return false; }

 private:
  AnsiString m_Text;
};

void ScreenRepaint(benchmark::State& state) {
  TForm form(nullptr);
  auto* screen = new TZelUmlScreen(&form);
  screen->SetParent(&form);
  screen->SetVirtualRect(TRect(0, 0, kWidth - 1, kHeight - 1));
  screen->SetRedraw(false);
  for (const TPlace& place : Places(static_cast<int>(state.range(0))))
    screen->AddDrawObject(new TBenchFigure(place), screen->GetDrawObjectCount());
  screen->SetRedraw(true);
  TBitmap bitmap;
  for (auto _ : state) {
    screen->DrawToBuf(&bitmap, nullptr);
    benchmark::DoNotOptimize(bitmap.GetCanvas()->GetPixels(0, 0));
  }
  if (bitmap.GetWidth() != kWidth / 100 || bitmap.GetHeight() != kHeight / 100) state.SkipWithError("wrong picture size");
  while (screen->GetDrawObjectCount() > 0) screen->RemoveDrawObject(0);
}

void RawQPainter(benchmark::State& state) {
  struct TRawFigure {
    QRect rect;
    QString text;
  };
  // Fonts need Qt's application object.
  Vcl::EnsureQtApplication();
  std::vector<TRawFigure> figures;
  for (const TPlace& place : Places(static_cast<int>(state.range(0))))
    figures.push_back({QRect(place.left / 100, place.top / 100, kFigureWidth / 100 - 1, kFigureHeight / 100 - 1),
                       Vcl::ToQString(place.text)});
  const QFont font = Vcl::ToQFont(TFont());
  const int ascent = QFontMetrics(font).ascent();
  for (auto _ : state) {
    QImage image(kWidth / 100, kHeight / 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QPen pen(Qt::black, 1);
    pen.setCapStyle(Qt::FlatCap);
    painter.setFont(font);
    for (const TRawFigure& f : figures) {
      painter.setPen(pen);
      painter.setBrush(Qt::white);
      painter.drawRect(f.rect);
      painter.drawText(QPoint(f.rect.left() + 4, f.rect.top() + 4 + ascent), f.text);
    }
    painter.end();
    benchmark::DoNotOptimize(image.pixel(0, 0));
  }
}

BENCHMARK(ScreenRepaint)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(RawQPainter)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
