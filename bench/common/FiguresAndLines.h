#pragma once
// The large class diagram of the screen benchmarks: nodes and decisions
// placed in rows of 50, and as many connection lines, each joining one
// figure to the next (the last to the first).
#include <benchmark/benchmark.h>

#include <string>

#include "AppWindowsTestSupport.h"
#include "drawing/shapes/DrawDecision.h"
#include "model/UmlClassDgm.h"

namespace benchbase {

inline TUML::CUmlClassDgm FiguresAndLines(int figures) {
  apptest::CDiagramBuilder<TUML::CUmlClassDgm> builder("Class");
  for (int i = 0; i < figures; ++i) {
    const std::string id = "図形 " + std::to_string(i);
    const int left = (i % 50) * 12000;
    if (i % 3 == 0) builder.Add(*apptest::Figure<TUML::CDrawStart>(id.c_str(), left));
    if (i % 3 == 1) builder.Add(*apptest::Figure<TUML::CDrawEnd>(id.c_str(), left));
    if (i % 3 == 2) builder.Add(*apptest::Figure<TUML::CDrawDecision>(id.c_str(), left));
  }
  for (int i = 0; i < figures; ++i) {
    const std::string id = "線 " + std::to_string(i);
    const std::string from = "図形 " + std::to_string(i);
    const std::string to = "図形 " + std::to_string((i + 1) % figures);
    builder.Add(*apptest::Line(id.c_str(), from.c_str(), to.c_str()));
  }
  return builder.diagram;
}

// Opens the diagram in a project "P" of its own and shows it in its
// window; the window's screen.
inline TZelUmlScreen* ShowInWindow(apptest::CAppWithWindows& w, const TUML::CUmlObject& diagram,
                                   const TUML::CPrjDataID& id) {
  w.Open(apptest::MakeProject("P", {&diagram}));
  w.app.ShowChildWindow(id);
  return w.Window(id)->GetScreen();
}

// Loads the open diagram's document onto its window's screen, over and
// over; every load must leave all the objects there.
inline void LoadOntoScreen(benchmark::State& state, apptest::CAppWithWindows& w, const TUML::CPrjDataID& id,
                           TZelUmlScreen* screen, int objects) {
  TUML::CUmlDgmBase& diagram = w.Diagram(id);
  for (auto _ : state)
    if (!w.app.LoadUmlDgmToScreen(screen, id.GetProjectName(), &diagram, true) ||
        screen->GetDrawObjectCount() != objects)
      state.SkipWithError("load failed");
}

}  // namespace benchbase
