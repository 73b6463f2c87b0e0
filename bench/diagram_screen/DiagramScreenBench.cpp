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
#include "drawing/shapes/DrawDecision.h"
#include "model/UmlClassDgm.h"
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
    apptest::CDiagramBuilder<TUML::CUmlClassDgm> builder("Class");
    for (int i = 0; i < kFigures; ++i) {
      const std::string id = "図形 " + std::to_string(i);
      const int left = (i % 50) * 12000;
      if (i % 3 == 0) builder.Add(*apptest::Figure<TUML::CDrawStart>(id.c_str(), left));
      if (i % 3 == 1) builder.Add(*apptest::Figure<TUML::CDrawEnd>(id.c_str(), left));
      if (i % 3 == 2) builder.Add(*apptest::Figure<TUML::CDrawDecision>(id.c_str(), left));
    }
    for (int i = 0; i < kFigures; ++i) {
      const std::string id = "線 " + std::to_string(i);
      const std::string from = "図形 " + std::to_string(i);
      const std::string to = "図形 " + std::to_string((i + 1) % kFigures);
      builder.Add(*apptest::Line(id.c_str(), from.c_str(), to.c_str()));
    }
    AnsiString error;
    builder.diagram.SaveToFile(file.c_str(), error, false);
    std::unique_ptr<TUML::CUmlDgmBase> read(TUML::CUmlDgmBase::LoadFromFileByAuto(file.c_str(), error));
    w.Open(apptest::MakeProject("P", {read.get()}));
    w.app.ShowChildWindow(id);
    screen = w.Window(id)->GetScreen();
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
  AnsiString error;
  for (auto _ : state) {
    std::unique_ptr<TUML::CUmlDgmBase> diagram(TUML::CUmlDgmBase::LoadFromFileByAuto(Diagram().file.c_str(), error));
    if (!diagram || diagram->GetUmlObjList().Count() != 2 * kFigures) state.SkipWithError("open failed");
  }
}

void LoadOntoScreen(benchmark::State& state) {
  CDiagram& d = Diagram();
  TUML::CUmlDgmBase& diagram = d.w.Diagram(d.id);
  for (auto _ : state)
    if (!d.w.app.LoadUmlDgmToScreen(d.screen, "P", &diagram, true) || d.screen->GetDrawObjectCount() != 2 * kFigures)
      state.SkipWithError("load failed");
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
