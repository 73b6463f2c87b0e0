// Replacing a diagram document whose window is open (UpdateProjectData with
// a copy of the document, as undoing a deletion does: the screen stored, the
// old items announced gone, the new ones announced, the window reloaded),
// with one updater registered, next to loading the diagram onto the
// window's screen (LoadUmlDgmToScreen). The diagram holds 2,500 nodes and
// decisions and 2,500 connection lines between them. Target: the
// replacement within twice the time of the load.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AppWindowsTestSupport.h"
#include "app/core/IScreenUpdater.h"
#include "bench/common/FiguresAndLines.h"

namespace {

const int kFigures = 2500;

// Counts the object notifications, as a tool window would look at each.
class CCountingUpdater : public TUML::IScreenUpdater {
 public:
  void OnAddDgmData(const TUML::CPrjDataID&, AnsiString) override { ++count; }
  void OnDeleteDgmData(const TUML::CPrjDataID&, AnsiString) override { ++count; }
  long long count = 0;
};

// The application object with the diagram open in its window, a copy of
// the diagram to put in its place and the updater.
struct CDiagram {
  CDiagram() {
    replacement = std::make_unique<TUML::CUmlClassDgm>(benchbase::FiguresAndLines(kFigures));
    screen = benchbase::ShowInWindow(w, *replacement, id);
    w.app.AddScreenUpdater(&updater);
  }
  ~CDiagram() { w.app.RemoveScreenUpdater(&updater); }

  const TUML::CPrjDataID id{"P", "Class", "CUmlClassDgm"};
  apptest::CAppWithWindows w;
  std::unique_ptr<TUML::CUmlClassDgm> replacement;
  TZelUmlScreen* screen = nullptr;
  CCountingUpdater updater;
};

CDiagram& Diagram() {
  static CDiagram diagram;
  return diagram;
}

void LoadOntoScreen(benchmark::State& state) {
  CDiagram& d = Diagram();
  benchbase::LoadOntoScreen(state, d.w, d.id, d.screen, 2 * kFigures);
}

void ReplaceOpenDiagram(benchmark::State& state) {
  CDiagram& d = Diagram();
  d.updater.count = 0;
  for (auto _ : state)
    if (!d.w.app.UpdateProjectData(d.id, d.replacement.get(), 0, false) ||
        d.screen->GetDrawObjectCount() != 2 * kFigures)
      state.SkipWithError("replace failed");
  state.counters["notifications"] = benchmark::Counter(static_cast<double>(d.updater.count) /
                                                       static_cast<double>(state.iterations()));
}

BENCHMARK(LoadOntoScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplaceOpenDiagram)->Unit(benchmark::kMillisecond);

}  // namespace
