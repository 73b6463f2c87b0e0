// The diagram window edited as the user edits it, over the diagrams of the
// window benchmarks (half of the objects lines, a quarter of the figures in
// packages). Targets:
// - Drag500/5000 (one mouse move while 500 of 5,000 figures are dragged,
//   handled and painted) within 1.2 times FullRepaint/5000; Drag10/5000
//   within 0.2 times of it;
// - DragRelease and DragUndo (the release that records the move, and its
//   Ctrl+Z) within 3 times FullRepaint each; SelectAll/5000 within 1.2
//   times;
// - DeleteAll/N (Ctrl+A, Delete) and DeleteUndo/N within 3 times
//   XmlRoundTrip/N each, at 5,000 and 20,000.
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

#include <memory>

#include "DgmEditWorld.h"
#include "bench/common/PackagedDiagram.h"

namespace {

// The window of the last size asked for; the application object is one at
// a time. The last one is kept: Qt ends before the statics.
dgmedit::CEditWorld& World(int objects) {
  static int size = 0;
  static dgmedit::CEditWorld* world = nullptr;
  if (size != objects) {
    delete world;
    world = new dgmedit::CEditWorld(benchbase::PackagedDiagram(objects), {});
    world->w.frame->SetBounds(0, 0, 1400, 900);
    world->window->Widget()->grab();
    size = objects;
  }
  return *world;
}

void Paint() { QCoreApplication::processEvents(); }

// The first figures of the screen, lines left out, selected.
void SelectFigures(dgmedit::CEditWorld& world, int count) {
  TUML::CDrawObjectList figures;
  for (int i = 0; i < world.screen->GetDrawObjectCount() && static_cast<int>(figures.size()) < count; ++i) {
    TUML::CDrawObject* object = world.screen->GetDrawObject(i);
    if (object->CanMove()) figures.push_back(object);
  }
  world.screen->SetSelectedList(figures);
}

// Where the front-most selected figure is gripped.
TPoint Grip(dgmedit::CEditWorld& world) {
  const TUML::CDrawObject* first = world.screen->GetSelectedList().front();
  return TPoint(first->Left() + first->Width() / 2, first->Top() + first->Height() / 2);
}

void FullRepaint(benchmark::State& state) {
  dgmedit::CEditWorld& world = World(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    world.screen->RedrawObject(nullptr);
    Paint();
  }
}

// Moves back and forth by two pixels with the button held.
void Drag(benchmark::State& state) {
  dgmedit::CEditWorld& world = World(5000);
  SelectFigures(world, static_cast<int>(state.range(0)));
  const TPoint grip = Grip(world);
  world.Mouse(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
  int k = 0;
  for (auto _ : state) {
    world.Mouse(QEvent::MouseMove, dgmedit::Offset(grip, (++k % 2) * 200, 0), Qt::NoButton, Qt::LeftButton);
    Paint();
  }
  world.Mouse(QEvent::MouseMove, grip, Qt::NoButton, Qt::LeftButton);
  world.Mouse(QEvent::MouseButtonRelease, grip, Qt::LeftButton, Qt::NoButton);
  world.screen->SetSelected(nullptr);
}

// A drag of 500 figures by two pixels: its release, or its Ctrl+Z.
void DragEnd(benchmark::State& state, bool timeRelease) {
  dgmedit::CEditWorld& world = World(5000);
  SelectFigures(world, 500);
  const TPoint grip = Grip(world);
  for (auto _ : state) {
    state.PauseTiming();
    world.Mouse(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    world.Mouse(QEvent::MouseMove, dgmedit::Offset(grip, 200, 0), Qt::NoButton, Qt::LeftButton);
    Paint();
    if (timeRelease) state.ResumeTiming();
    world.Mouse(QEvent::MouseButtonRelease, dgmedit::Offset(grip, 200, 0), Qt::LeftButton, Qt::NoButton);
    Paint();
    if (timeRelease) state.PauseTiming();
    if (!timeRelease) state.ResumeTiming();
    world.Undo();
    Paint();
    if (timeRelease) state.ResumeTiming();
  }
  world.screen->SetSelected(nullptr);
}

void DragRelease(benchmark::State& state) { DragEnd(state, true); }
void DragUndo(benchmark::State& state) { DragEnd(state, false); }

void SelectAll(benchmark::State& state) {
  dgmedit::CEditWorld& world = World(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    world.Key(Qt::Key_A, Qt::ControlModifier);
    Paint();
    state.PauseTiming();
    world.screen->SetSelected(nullptr);
    Paint();
    state.ResumeTiming();
  }
}

// Everything deleted, or that deletion undone.
void DeleteEnd(benchmark::State& state, bool timeDelete) {
  dgmedit::CEditWorld& world = World(static_cast<int>(state.range(0)));
  const int objects = world.screen->GetDrawObjectCount();
  for (auto _ : state) {
    if (!timeDelete) state.PauseTiming();
    world.Key(Qt::Key_A, Qt::ControlModifier);
    world.Key(Qt::Key_Delete);
    Paint();
    if (timeDelete) state.PauseTiming();
    if (!timeDelete) state.ResumeTiming();
    world.Undo();
    Paint();
    if (timeDelete) state.ResumeTiming();
  }
  if (world.screen->GetDrawObjectCount() != objects) state.SkipWithError("not undone");
  world.screen->SetSelected(nullptr);
}

void DeleteAll(benchmark::State& state) { DeleteEnd(state, true); }
void DeleteUndo(benchmark::State& state) { DeleteEnd(state, false); }

void XmlRoundTrip(benchmark::State& state) {
  TUML::CUmlClassDgm diagram = benchbase::PackagedDiagram(static_cast<int>(state.range(0)));
  AnsiString error;
  for (auto _ : state) {
    zelstr::CZelStrW xml;
    if (!diagram.SaveToXML(xml, error)) state.SkipWithError("save failed");
    std::unique_ptr<TUML::CUmlDgmBase> read(TUML::CUmlDgmBase::LoadFromXMLByAuto(xml, error));
    if (!read) state.SkipWithError("read failed");
  }
}

BENCHMARK(FullRepaint)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(Drag)->Name("Drag500/5000")->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(Drag)->Name("Drag10/5000")->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(DragRelease)->Unit(benchmark::kMillisecond);
BENCHMARK(DragUndo)->Unit(benchmark::kMillisecond);
BENCHMARK(SelectAll)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(XmlRoundTrip)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
// By size, so that each window is opened once.
BENCHMARK(DeleteAll)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteUndo)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteAll)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteUndo)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
