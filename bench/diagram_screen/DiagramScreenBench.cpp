// Loading a diagram document onto its window's screen (LoadUmlDgmToScreen)
// and storing the screen back into the document (SaveUmlDgm), next to
// opening the diagram's file (LoadFromFileByAuto). The diagram holds 2,500
// nodes and decisions and 2,500 connection lines between them. Target: each within
// twice the time of opening the file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "AppWindowsTestSupport.h"
#include "bench/common/FiguresAndLines.h"
#include "model/UmlDgmBase.h"

namespace {

const int kFigures = 2500;

// The diagram file, and the application object with the diagram open in
// the window that shows it.
struct CDiagram {
  CDiagram() {
    char pattern[] = "/tmp/diagram_screen_bench_XXXXXX";
    folder = mkdtemp(pattern);
    file = folder + "/input.kwd";
    AnsiString error;
    benchbase::FiguresAndLines(kFigures).SaveToFile(file.c_str(), error, false);
    std::unique_ptr<TUML::CUmlDgmBase> read(TUML::CUmlDgmBase::LoadFromFileByAuto(file.c_str(), error));
    screen = benchbase::ShowInWindow(w, *read, id);
  }
  ~CDiagram() {
    unlink(file.c_str());
    rmdir(folder.c_str());
  }
  std::string folder, file;
  const TUML::CPrjDataID id{"P", "Class", "CUmlClassDgm"};
  apptest::CAppWithWindows w;
  TZelUmlScreen* screen = nullptr;
};

CDiagram& Diagram() {
  static CDiagram diagram;
  return diagram;
}

void OpenDiagramFile(benchmark::State& state) {
  const std::string& file = Diagram().file;
  AnsiString error;
  for (auto _ : state) {
    std::unique_ptr<TUML::CUmlDgmBase> diagram(TUML::CUmlDgmBase::LoadFromFileByAuto(file.c_str(), error));
    if (!diagram || diagram->GetUmlObjList().Count() != 2 * kFigures) state.SkipWithError("open failed");
  }
}

void LoadOntoScreen(benchmark::State& state) {
  CDiagram& d = Diagram();
  benchbase::LoadOntoScreen(state, d.w, d.id, d.screen, 2 * kFigures);
}

void StoreScreen(benchmark::State& state) {
  CDiagram& d = Diagram();
  for (auto _ : state)
    if (!d.w.app.SaveUmlDgm(d.id) || d.w.Diagram(d.id).GetUmlObjList().Count() != 2 * kFigures)
      state.SkipWithError("store failed");
}

BENCHMARK(OpenDiagramFile)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadOntoScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(StoreScreen)->Unit(benchmark::kMillisecond);

}  // namespace
