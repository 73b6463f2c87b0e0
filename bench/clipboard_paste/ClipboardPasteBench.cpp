// Copying every object of a diagram of 5,000 objects (2,500 of them
// connection lines) and pasting the payload into the same diagram, where
// every ID is taken, beside loading that diagram onto its window's screen
// (as diagram_screen does). Target: the copy and paste within three times
// the load.
#include <benchmark/benchmark.h>

#include <memory>

#include "DgmWindowTestSupport.h"
#include "bench/common/FiguresAndLines.h"
#include "exchange/CBCopyPaste.h"
#include "exchange/ClipboardData.h"
#include "xml/dom/CXmlElement.h"

namespace {

const int kFigures = 2500;

struct CDiagram {
  CDiagram() {
    const TUML::CUmlClassDgm diagram = benchbase::FiguresAndLines(kFigures);
    w.Open(apptest::MakeProject("P", {&diagram}));
    window = w.Show(id);
  }
  const TUML::CPrjDataID id{"P", "Class", "CUmlClassDgm"};
  dgmtest::CDgmWindowWorld w;
  TfrmChildDgm* window = nullptr;
};

CDiagram& Diagram() {
  static CDiagram diagram;
  return diagram;
}

// As diagram_screen loads it, here onto the real window's screen.
void LoadOntoScreen(benchmark::State& state) {
  CDiagram& d = Diagram();
  TZelUmlScreen* screen = d.window->GetScreen();
  TUML::CUmlDgmBase& diagram = d.w.Diagram(d.id);
  for (auto _ : state)
    if (!d.w.app.LoadUmlDgmToScreen(screen, d.id.GetProjectName(), &diagram, true) ||
        screen->GetDrawObjectCount() != 2 * kFigures)
      state.SkipWithError("load failed");
}

void CopyAndPasteIntoItself(benchmark::State& state) {
  CDiagram& d = Diagram();
  TZelUmlScreen* screen = d.window->GetScreen();
  for (auto _ : state) {
    for (int i = 0; i < screen->GetDrawObjectCount(); ++i) screen->GetDrawObject(i)->selected_ = true;
    Clipbrd::HGLOBAL block;
    if (!d.w.app.CreateCBDataFromDiagram(d.id, block)) state.SkipWithError("copy failed");
    const std::unique_ptr<zx::CXmlElement> root = TUML::ReadClipboardData(*block);
    PasteToChildWindow_ChildDgm(d.window, *root);
    state.PauseTiming();
    if (screen->GetDrawObjectCount() != 4 * kFigures) state.SkipWithError("paste failed");
    d.w.app.UndoRedoList().Undo();
    state.ResumeTiming();
  }
}

BENCHMARK(LoadOntoScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyAndPasteIntoItself)->Unit(benchmark::kMillisecond);

}  // namespace
