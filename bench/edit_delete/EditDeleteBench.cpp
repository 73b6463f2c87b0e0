// Deleting every object of an open diagram in one call (DeleteUMLObject,
// one updater registered), next to loading that diagram onto the screen of
// its window (LoadUmlDgmToScreen). The diagram holds 2,500 nodes and
// decisions and 2,500 connection lines between them, so every object
// deleted takes the lines at its ends along. Target: the deletion within
// twice the time of the load.
#include <benchmark/benchmark.h>

#include <deque>

#include "AppWindowsTestSupport.h"
#include "app/core/IScreenUpdater.h"
#include "bench/common/FiguresAndLines.h"
#include "model/UmlClassDgm.h"

namespace {

const int kFigures = 2500;

// The application object with the diagram open in the window that shows
// it, and an updater that listens to everything and does nothing.
struct CDiagram {
  CDiagram() {
    const TUML::CUmlClassDgm diagram = benchbase::FiguresAndLines(kFigures);
    screen = benchbase::ShowInWindow(w, diagram, id);
    w.app.AddScreenUpdater(&updater);
  }
  ~CDiagram() { w.app.RemoveScreenUpdater(&updater); }
  bool Load() {
    return w.app.LoadUmlDgmToScreen(screen, "P", &w.Diagram(id), true) && screen->GetDrawObjectCount() == 2 * kFigures;
  }
  const TUML::CPrjDataID id{"P", "Class", "CUmlClassDgm"};
  apptest::CAppWithWindows w;
  TUML::IScreenUpdater updater;
  TZelUmlScreen* screen = nullptr;
};

CDiagram& Diagram() {
  static CDiagram diagram;
  return diagram;
}

// Onto an empty screen, as the window loads it when it opens.
void LoadOntoScreen(benchmark::State& state) {
  CDiagram& d = Diagram();
  for (auto _ : state) {
    state.PauseTiming();
    while (d.screen->GetDrawObjectCount() > 0) d.screen->RemoveDrawObject(d.screen->GetDrawObjectCount() - 1);
    state.ResumeTiming();
    if (!d.Load()) state.SkipWithError("load failed");
  }
}

void DeleteEveryObject(benchmark::State& state) {
  CDiagram& d = Diagram();
  for (auto _ : state) {
    state.PauseTiming();
    if (!d.Load()) state.SkipWithError("load failed");
    std::deque<AnsiString> ids;
    for (int i = 0; i < d.screen->GetDrawObjectCount(); ++i) ids.push_back(d.screen->GetDrawObject(i)->ID());
    state.ResumeTiming();
    if (!d.w.app.DeleteUMLObject(d.id, ids) || d.screen->GetDrawObjectCount() != 0) state.SkipWithError("delete failed");
  }
}

BENCHMARK(LoadOntoScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteEveryObject)->Unit(benchmark::kMillisecond);

}  // namespace
