// Repainting 2,000 connection lines (Shortest, Smart, Break and About in
// turn, every relationship kind, all six labels with Japanese texts) that
// join 1,000 use case figures, onto a 1920 x 1080 image; against one
// QPainter drawing the same segments, a head at each line's end and the
// six texts straight onto an image of that size. The figures themselves
// are not painted on either side.
#include <benchmark/benchmark.h>

#include <QtCore/QStringDecoder>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>

#include <memory>
#include <string>
#include <vector>

#include "Graphics.h"
#include "drawing/DrawCnctLabelIF.h"
#include "drawing/DrawCnctLine.h"
#include "drawing/DrawCnctLineImplSmart.h"
#include "drawing/shapes/DrawService.h"
#include "ui/canvas/DrawCnctInfo.h"
#include "ui/canvas/UmlScreenModel.h"
#include "bench/common/StillScreen.h"

namespace {

// Image size in pixels. Diagram coordinates are hundredths of a pixel, so positions are multiplied
// by 100 on the way in and divided by 100 in Route.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kFigures = 1000;
constexpr int kLines = 2000;
// The order matters to QPainterLines, which places texts by index: 0 and 5 at the middle corner, 1
// and 3 at the first end, 2 and 4 at the last.
const char* const kLabels[] = {"所有", "1", "0..*", "全体", "部品", "<<集約>>"};

using bench::TRandom;
using bench::TStillView;

// Figures and lines on one screen that never repaints.
struct TDiagram {
  TDiagram() : screen(view, nullptr) {
    screen.SetDPI(96);
    // The seed is fixed and the draws follow one order, so both benchmarks build the same diagram.
    TRandom random;
    for (int i = 0; i < kFigures; ++i) {
      auto f = std::make_unique<TUML::CDrawService>();
      f->SetID(("F" + std::to_string(i)).c_str());
      f->SetSize(8000, 4000);
      // The range keeps the 80-pixel-wide figure inside the image: the largest left is 183900,
      // which puts the right edge at 191900 of 192000.
      f->SetLeft(random.Next(kWidth - 80) * 100);
      f->SetTop(random.Next(kHeight - 40) * 100);
      screen.AddDrawObject(f.get(), i);
      figures.push_back(std::move(f));
    }
    for (int i = 0; i < kLines; ++i) {
      auto l = std::make_unique<TUML::CDrawCnctLine>();
      l->SetID(("L" + std::to_string(i)).c_str());
      // The line goes onto the screen before its ends are set, as an end names its figure by ID
      // and is given no pointer to it.
      screen.AddDrawObject(l.get(), kFigures + i);
      // 9 and 4 share no factor, so 36 lines in a row cover every pairing of relationship kind and
      // line kind.
      l->SetRerationshipKind(static_cast<unsigned char>(i % 9));
      l->SetLineKind(static_cast<unsigned char>(i % 4));
      // The offset from a runs from 1 to 999, so b is never a itself: with a = 999 and a draw of
      // 0, b is 1000 % 1000 = 0.
      const int a = random.Next(kFigures), b = (a + 1 + random.Next(kFigures - 1)) % kFigures;
      for (int end : {0, 1}) {
        const AnsiString id = figures[end ? b : a]->ID();
        // An About end takes a point, here half of the figure's 8000 by 4000 size; the other kinds
        // take a number from 0 to 7.
        if (i % 4 == TUML::CDrawCnctLine::lkAbout)
          l->ChangeCnctPnt(end, TUML::CDrawCnctInfo(id, TPoint(4000, 2000)));
        else
          l->ChangeCnctPnt(end, TUML::CDrawCnctInfo(id, random.Next(8)));
      }
      if (i % 4 == TUML::CDrawCnctLine::lkAbout)
        l->InsertMiddlePoint(0, TPoint(random.Next(kWidth) * 100, random.Next(kHeight) * 100));
      l->SetAssociationName(kLabels[0]);
      l->SetMultiplicity(0, 0, "1");
      l->SetMultiplicity(1, 0, "0");
      l->SetMultiplicity(1, 1, "*");
      l->SetRole(0, kLabels[3]);
      l->SetRole(1, kLabels[4]);
      l->SetStereotype("集約");
      lines.push_back(std::move(l));
    }
  }
  // Clearing the pointers first keeps the destructors of the lines and figures, which run before
  // the screen's, from reaching the screen through umlScreen_.
  ~TDiagram() {
    for (auto& l : lines) l->umlScreen_ = nullptr;
    for (auto& f : figures) f->umlScreen_ = nullptr;
  }
  TStillView view{kWidth, kHeight};
  TUML::CUmlScreenModel screen;
  std::vector<std::unique_ptr<TUML::CDrawService>> figures;
  std::vector<std::unique_ptr<TUML::CDrawCnctLine>> lines;
};

// The route's corners in pixels, as each routing holds them.
QPolygon Route(const TUML::CDrawCnctLine& line) {
  std::vector<TPoint> points;
  if (const auto* smart = dynamic_cast<const TUML::CDrawCnctLineImplSmart*>(line.Impl())) {
    points.assign(smart->Points().begin(), smart->Points().end());
  } else {
    // A routing other than Smart must implement CDrawCnctLabelIF, since both ends are read through
    // it; the middle points come from the line itself.
    const auto* ends = dynamic_cast<const TUML::CDrawCnctLabelIF*>(line.Impl());
    points.push_back(ends->CnctPoint(0));
    for (int i = 0; i < line.MiddlePointCount(); ++i) points.push_back(line.MiddlePoint(i));
    points.push_back(ends->CnctPoint(1));
  }
  QPolygon polygon;
  for (const TPoint& p : points) polygon << QPoint(p.x / 100, p.y / 100);
  return polygon;
}

void Lines(benchmark::State& state) {
  TDiagram diagram;
  TBitmap bitmap;
  bitmap.SetSize(kWidth, kHeight);
  TCanvas* canvas = bitmap.GetCanvas();
  // The fill below is in pixels, but this area is in diagram units, so its right edge is 1920 *
  // 100 - 1 = 191999.
  const TRect all(0, 0, kWidth * 100 - 1, kHeight * 100 - 1);
  for (auto _ : state) {
    canvas->GetBrush()->SetColor(clWhite);
    canvas->FillRect(TRect(0, 0, kWidth, kHeight));
    for (const auto& line : diagram.lines) line->Draw(canvas, TPoint(0, 0), all);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}

void QPainterLines(benchmark::State& state) {
  struct TLine {
    QPolygon route;
    QPolygon head;
    QPoint text[6];
  };
  std::vector<TLine> lines;
  {
    // The diagram lives only in this block; the timed loop works on copied pixel positions.
    TDiagram diagram;
    for (const auto& l : diagram.lines) {
      TLine line{Route(*l), {}, {}};
      // The middle corner is at size / 2: index 1 of three points, but also index 1, the end
      // itself, of two.
      const QPoint e = line.route.last(), c = line.route[line.route.size() / 2];
      // A diamond 16 pixels long and 8 high, lying to the left of the end whatever the line's
      // direction.
      line.head << e << e + QPoint(-8, -4) << e + QPoint(-16, 0) << e + QPoint(-8, 4);
      const QPoint offsets[6] = {{-10, -14}, {17, -16}, {-40, -16}, {16, 4}, {-40, 4}, {-20, 6}};
      for (int i = 0; i < 6; ++i) line.text[i] = (i == 0 || i == 5 ? c : i % 2 ? line.route.first() : e) + offsets[i];
      lines.push_back(line);
    }
  }
  QStringDecoder decode("Shift_JIS");
  std::vector<QString> texts;
  for (const char* t : kLabels) texts.push_back(decode(QByteArray(t)));
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setFont(QFont(QStringLiteral("Noto Sans CJK JP"), 9));
  for (auto _ : state) {
    painter.fillRect(QRect(0, 0, kWidth, kHeight), Qt::white);
    for (const TLine& l : lines) {
      painter.setPen(QPen(Qt::black, 1));
      painter.setBrush(Qt::NoBrush);
      painter.drawPolyline(l.route);
      // The white fill covers the stretch of line under the head, so the head must be drawn after
      // the route.
      painter.setBrush(Qt::white);
      painter.drawPolygon(l.head);
      for (int i = 0; i < 6; ++i) painter.drawText(l.text[i], texts[i]);
    }
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}

}  // namespace

BENCHMARK(Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(QPainterLines)->Unit(benchmark::kMillisecond);
