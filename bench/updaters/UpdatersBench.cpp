// The object view's refresh (ObjectViewUpdater::OnRefresh) and moving every
// object of the active diagram in one update bracket (SetUMLObjectPosition
// with the tool-window updaters registered), next to loading the diagram
// onto its window's screen (LoadUmlDgmToScreen). The diagram holds 2,500
// nodes and decisions and 2,500 connection lines between them. Target: each
// within twice the time of the load.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AppWindowsTestSupport.h"
#include "app/core/ClassInfoUpdater.h"
#include "app/core/ClassViewUpdater.h"
#include "app/core/ObjectViewUpdater.h"
#include "app/core/ProjectViewUpdater.h"
#include "app/core/PropertyEditorUpdater.h"
#include "app/core/RedrawController.h"
#include "app/core/ScreenUpdaterCollection.h"
#include "bench/common/FiguresAndLines.h"
#include "comctrls/TTreeNodes.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace {

const int kFigures = 2500;

// The application object with the diagram shown in the active window and
// the tool windows' updaters registered.
struct CDiagram {
  CDiagram() {
    screen = benchbase::ShowInWindow(w, benchbase::FiguresAndLines(kFigures), id);
    for (TUML::IScreenUpdater* updater : Updaters()) w.app.AddScreenUpdater(updater);
    for (int i = 0; i < screen->GetDrawObjectCount(); ++i) ids.push_back(screen->GetDrawObject(i)->ID());
  }
  ~CDiagram() {
    for (TUML::IScreenUpdater* updater : Updaters()) w.app.RemoveScreenUpdater(updater);
  }
  std::vector<TUML::IScreenUpdater*> Updaters() { return {&projectView, &objectView, &properties, &classInfo, &classView}; }

  const TUML::CPrjDataID id{"P", "Class", "CUmlClassDgm"};
  apptest::CAppWithWindows w;
  TZelUmlScreen* screen = nullptr;
  std::vector<AnsiString> ids;
  TUML::ProjectViewUpdater projectView;
  TUML::ObjectViewUpdater objectView;
  TUML::PropertyEditorUpdater properties;
  TUML::ClassInfoUpdater classInfo;
  TUML::ClassViewUpdater classView;
};

CDiagram& Diagram() {
  static CDiagram diagram;
  return diagram;
}

void LoadOntoScreen(benchmark::State& state) {
  CDiagram& d = Diagram();
  benchbase::LoadOntoScreen(state, d.w, d.id, d.screen, 2 * kFigures);
}

void ObjectViewRefresh(benchmark::State& state) {
  CDiagram& d = Diagram();
  for (auto _ : state) {
    d.objectView.OnRefresh();
    // The kind nodes and a node per object.
    if (d.w.main.ObjectTree.GetItems()->GetCount() != 19 + 2 * kFigures) state.SkipWithError("refresh failed");
  }
}

void MoveEveryObject(benchmark::State& state) {
  CDiagram& d = Diagram();
  d.objectView.OnRefresh();
  int step = 0;
  for (auto _ : state) {
    // Every run moves each object somewhere new: an unchanged position
    // would announce nothing.
    step = step == 0 ? 500 : 0;
    zel::bcb::CRedrawController<TUML::ScreenUpdaterCollection*> bracket(d.w.app.GetUpdaters(), false);
    for (std::size_t i = 0; i < d.ids.size(); ++i)
      if (!d.w.app.SetUMLObjectPosition(d.id, d.ids[i], static_cast<int>(i % 50) * 12000 + step, 1000 + step))
        state.SkipWithError("move failed");
  }
}

BENCHMARK(LoadOntoScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(ObjectViewRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(MoveEveryObject)->Unit(benchmark::kMillisecond);

}  // namespace
