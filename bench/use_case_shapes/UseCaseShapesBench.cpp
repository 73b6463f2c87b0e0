// Repainting 2,000 shapes of use case diagrams and annotations (actors,
// use cases, system boundaries, memos, free texts and free lines, all but
// the lines with Japanese texts) onto a 1920 x 1080 image, against one
// QPainter drawing the same outlines and texts straight onto an image of
// that size.
#include <benchmark/benchmark.h>

#include <QtCore/QStringDecoder>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>

#include <memory>
#include <vector>

#include "Graphics.h"
#include "drawing/shapes/DrawingObjectsUseCase.h"
#include "ui/canvas/UmlScreenModel.h"
#include "bench/common/StillScreen.h"

namespace {

// Canvas size in pixels, used by both benchmarks. Shape coordinates on the TUML side are 100 to
// the pixel, so the two only cover the same area because MakeShapes multiplies by 100.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kShapes = 2000;
// One text for each of the kinds 0 to 4. Kind 5, the line, has none: `% 5` wraps it to index 0
// just to keep the lookup in range, and neither benchmark draws that text.
const char* const kTexts[] = {"利用者", "注文を受け付ける", "受注システム", "メモの内容は折り返される", "自由なテキスト"};

using bench::TRandom;
using bench::TStillView;

struct TPlace {
  int kind, x, y;  // kind 0..5: actor, use case, boundary, memo, free text, free line; pixels
};

// Both benchmarks take their layout from here, so a change to the mix or the margins reaches both.
// The kinds go round in turn: 2,000 shapes give 334 actors, 334 use cases and 333 of each other
// kind. The margins of 170 and 110 leave room for the widest shape, the 160 pixel ellipse, and the
// tallest, the actor at 106 with its name.
std::vector<TPlace> Places() {
  std::vector<TPlace> places;
  TRandom random;
  for (int i = 0; i < kShapes; ++i) places.push_back({i % 6, random.Next(kWidth - 170), random.Next(kHeight - 110)});
  return places;
}

std::vector<std::unique_ptr<TUML::CDrawUMLBase>> MakeShapes(TUML::CUmlScreenModel* screen) {
  std::vector<std::unique_ptr<TUML::CDrawUMLBase>> shapes;
  for (const TPlace& p : Places()) {
    const AnsiString text = kTexts[p.kind % 5];
    std::unique_ptr<TUML::CDrawUMLBase> shape;
    switch (p.kind) {
      case 0: {
        auto a = std::make_unique<TUML::CDrawActor>();
        a->SetName(text);
        shape = std::move(a);
        break;
      }
      case 1: {
        auto u = std::make_unique<TUML::CDrawService>();
        // 160 by 90 pixels, the ellipse that QPainterShapes draws; the two must change together.
        u->SetSize(16000, 9000);
        u->SetText(text);
        shape = std::move(u);
        break;
      }
      case 2: {
        auto b = std::make_unique<TUML::CDrawActorBox>();
        b->SetText(text);
        shape = std::move(b);
        break;
      }
      case 3: {
        auto m = std::make_unique<TUML::CDrawMemo>();
        m->SetText(text);
        shape = std::move(m);
        break;
      }
      case 4: {
        auto t = std::make_unique<TUML::CDrawTextArea>();
        t->SetText(text);
        shape = std::move(t);
        break;
      }
      default: {
        auto l = std::make_unique<TUML::CDrawLine>();
        // 80 pixels across and 60 down, as in the plain line of QPainterShapes.
        l->SetEndPoint(8000, 6000);
        l->SetEndArrowType(1);
        shape = std::move(l);
        break;
      }
    }
    // Pixels to shape units: a place at x = 350 becomes 35000.
    shape->SetLeft(p.x * 100);
    shape->SetTop(p.y * 100);
    // A plain pointer, so the screen has to outlive the shapes. Shapes declares the screen first
    // and so destroys it last.
    shape->umlScreen_ = screen;
    shapes.push_back(std::move(shape));
  }
  return shapes;
}

void Shapes(benchmark::State& state) {
  TStillView view{kWidth, kHeight};
  TUML::CUmlScreenModel screen(view, nullptr);
  const auto shapes = MakeShapes(&screen);
  TBitmap bitmap;
  bitmap.SetSize(kWidth, kHeight);
  TCanvas* canvas = bitmap.GetCanvas();
  for (auto _ : state) {
    // The shapes draw with this same canvas, so the brush is set again before each clearing
    // instead of relying on what the last pass left.
    canvas->GetBrush()->SetColor(clWhite);
    canvas->FillRect(TRect(0, 0, kWidth, kHeight));
    for (const auto& shape : shapes) shape->Draw(canvas, TPoint(0, 0), TRect());
  }
  state.SetItemsProcessed(state.iterations() * kShapes);
}

void QPainterShapes(benchmark::State& state) {
  const std::vector<TPlace> places = Places();
  QStringDecoder decode("Shift_JIS");
  std::vector<QString> texts;
  // Decoded once before the loop, which keeps text conversion out of the QPainter time.
  for (const char* t : kTexts) texts.push_back(decode(QByteArray(t)));
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setPen(QPen(Qt::black, 1));
  painter.setFont(QFont(QStringLiteral("Noto Sans CJK JP"), 9));
  for (auto _ : state) {
    painter.fillRect(QRect(0, 0, kWidth, kHeight), Qt::white);
    for (const TPlace& p : places) {
      const QString& text = texts[p.kind % 5];
      // Needed for every shape, since the line case leaves a black brush behind: the actor that
      // follows each line would otherwise get a black head.
      painter.setBrush(Qt::white);
      switch (p.kind) {
        case 0:
          painter.drawEllipse(QRect(p.x + 5, p.y + 5, 40, 35));
          painter.drawLine(p.x + 25, p.y + 40, p.x + 25, p.y + 65);
          painter.drawLine(p.x + 5, p.y + 52, p.x + 45, p.y + 52);
          painter.drawLine(p.x + 25, p.y + 65, p.x + 5, p.y + 90);
          painter.drawLine(p.x + 25, p.y + 65, p.x + 45, p.y + 90);
          painter.drawText(QRect(p.x, p.y + 90, 50, 16), Qt::AlignHCenter | Qt::AlignTop, text);
          break;
        case 1:
          painter.drawEllipse(QRect(p.x, p.y, 160, 90));
          // The largest upright box inside the ellipse: 160 and 90 divided by the square root of 2
          // give about 113 and 63, and half of what remains gives the offsets 24 and 14.
          painter.drawText(QRect(p.x + 24, p.y + 14, 113, 63), Qt::AlignCenter | Qt::TextWordWrap, text);
          break;
        case 2:
          painter.drawRect(QRect(p.x, p.y, 80, 50));
          painter.drawText(QRect(p.x + 1, p.y + 1, 78, 48), Qt::AlignCenter | Qt::TextWordWrap, text);
          break;
        case 3: {
          QPolygon outline;
          // Five corners, with the top right one cut from (59, 0) to (79, 14); drawPolygon closes
          // the outline back to the first point. The text box below starts at 15, just under the
          // fold.
          outline << QPoint(p.x, p.y) << QPoint(p.x, p.y + 54) << QPoint(p.x + 79, p.y + 54)
                  << QPoint(p.x + 79, p.y + 14) << QPoint(p.x + 59, p.y);
          painter.drawPolygon(outline, Qt::OddEvenFill);
          painter.drawText(QRect(p.x + 3, p.y + 15, 74, 37), Qt::AlignCenter | Qt::TextWordWrap, text);
          QPolygon fold;
          fold << QPoint(p.x + 60, p.y) << QPoint(p.x + 59, p.y + 14) << QPoint(p.x + 79, p.y + 14);
          painter.drawPolygon(fold, Qt::OddEvenFill);
          break;
        }
        case 4:
          painter.drawText(QRect(p.x + 1, p.y + 1, 78, 48), Qt::AlignCenter | Qt::TextWordWrap, text);
          break;
        default: {
          painter.drawLine(p.x, p.y, p.x + 80, p.y + 60);
          QPolygon head;
          // The tip sits on the line's end, and the other two corners lie either side of a point
          // about 10 pixels back along it.
          head << QPoint(p.x + 80, p.y + 60) << QPoint(p.x + 70, p.y + 57) << QPoint(p.x + 75, p.y + 51);
          painter.setBrush(Qt::black);
          painter.drawPolygon(head);
          break;
        }
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kShapes);
}

BENCHMARK(Shapes)->Unit(benchmark::kMillisecond);
BENCHMARK(QPainterShapes)->Unit(benchmark::kMillisecond);

}  // namespace
