// One gesture on a diagram window of 5,000 objects, from the press to the
// end of the release: placing the 5,001st class among classes named
// "クラス 1" to "クラス 5000" (tool, drag, release), connecting two of 2,500
// figures among 2,500 lines, and resizing a class by its corner; each is
// undone outside the timing. Beside them, a full repaint of the same
// diagram measured in the same program. Targets: placing and connecting
// within twice, resizing within 1.2 times the full repaint.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "DgmDrawingTestSupport.h"
#include "Graphics.h"

namespace {

using dgmtest::TFigure;
using dgmtest::TLine;

// Classes of 9,000 by 5,000 units in rows of 50 cells of 12,000 by 8,000.
constexpr int kRow = 50;
std::vector<TFigure> Classes(int count, std::vector<std::string>& names) {
  names.clear();
  for (int i = 0; i < count; ++i) names.push_back("クラス " + std::to_string(i + 1));
  std::vector<TFigure> figures;
  for (int i = 0; i < count; ++i)
    figures.push_back({"CDrawClass", names[static_cast<std::size_t>(i)].c_str(), (i % kRow) * 12000 + 1000,
                       (i / kRow) * 8000 + 1000, 9000, 5000});
  return figures;
}

// The window over the classes (and lines between neighbours, as many as
// asked), the view scrolled to its top-left corner.
struct CEditWorld {
  CEditWorld(int classes, int lines) {
    const std::vector<TFigure> figures = Classes(classes, names);
    for (int i = 0; i < lines; ++i) lineNames.push_back("線 " + std::to_string(i));
    std::vector<TLine> links;
    for (int i = 0; i < lines; ++i)
      links.push_back({lineNames[static_cast<std::size_t>(i)].c_str(), names[static_cast<std::size_t>(i % classes)].c_str(),
                       0, names[static_cast<std::size_t>((i + 1) % classes)].c_str(), 1});
    d = std::make_unique<dgmtest::CDrawingWorld>(figures, links,
                                                 TSize(kRow * 12000, (classes / kRow + 2) * 8000));
  }
  std::vector<std::string> names;
  std::vector<std::string> lineNames;
  std::unique_ptr<dgmtest::CDrawingWorld> d;
};

void Place(benchmark::State& state) {
  CEditWorld world(static_cast<int>(state.range(0)), 0);
  dgmtest::CDrawingWorld& d = *world.d;
  // The gap below the first row.
  const TPoint from(2000, 6200), to(10000, 8800);
  for (auto _ : state) {
    state.PauseTiming();
    d.Undo();
    state.ResumeTiming();
    d.Choose(d.window->actNewClass);
    d.Drag(from, to);
  }
  if (!d.Object("クラス 5001")) state.SkipWithError("not placed");
}

void Connect(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  CEditWorld world(objects / 2, objects / 2);
  dgmtest::CDrawingWorld& d = *world.d;
  d.ChooseLineType(d.window->actLineTypeShortest);
  d.Choose(d.window->actNewAssociation);
  const TPoint from = d.Object("クラス 1")->CnnPnt(2), to = d.Object("クラス 52")->CnnPnt(0);
  for (auto _ : state) {
    state.PauseTiming();
    d.Undo();
    state.ResumeTiming();
    d.Drag(from, to);
  }
  if (d.Steps() != 0) state.SkipWithError("not connected");
}

void Resize(benchmark::State& state) {
  CEditWorld world(static_cast<int>(state.range(0)), 0);
  dgmtest::CDrawingWorld& d = *world.d;
  TUML::CDrawObject* box = d.Object("クラス 2");
  const TRect r = box->Rect();
  d.ClickAt(TPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  const TPoint corner = box->ResizePnt(dgmtest::CornerHandle(*box));
  for (auto _ : state) {
    state.PauseTiming();
    d.Undo();
    state.ResumeTiming();
    d.Drag(corner, TPoint(corner.x + 1000, corner.y + 1000));
  }
  if (d.Steps() != 0) state.SkipWithError("not resized");
}

// The whole diagram painted into one picture, as the screen paints it.
void FullRepaint(benchmark::State& state) {
  CEditWorld world(static_cast<int>(state.range(0)), 0);
  Graphics::TBitmap bitmap;
  for (auto _ : state) {
    world.d->Screen()->DrawToBuf(&bitmap, nullptr);
    benchmark::DoNotOptimize(bitmap.GetCanvas()->GetPixels(0, 0));
  }
}

BENCHMARK(FullRepaint)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(Place)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(Connect)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(Resize)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
