// Targets: OpenProject within 1.3 times ProjectLoad, ObjectViewClick within
// 1.5 times ScreenRepaint, CloseProject within 1.5 times
// CloseWindowAndCopy, each at the size its name gives.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QtWidgets/QWidget>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ToolWindowsWorld.h"
#include "app/core/CloseMDIChild.h"
#include "app/core/IDocumentWindow.h"
#include "model/UmlProject.h"
#include "tests/brwork/DiagramFileText.h"
#include "tests/brwork/ProjectFileText.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace {

// A project file of diagrams of start figures, in a folder of its own.
struct CProjectFile {
  CProjectFile(const std::string& name, int diagrams, int objects) {
    char pattern[] = "/tmp/tool_windows_bench_XXXXXX";
    folder = mkdtemp(pattern);
    std::string figures;
    for (int i = 0; i < objects; ++i) figures += dgmtext::Object("CDrawStart", "図形&#32;" + std::to_string(i));
    std::string entries;
    for (int d = 0; d < diagrams; ++d) {
      const std::string file = "dgm" + std::to_string(d) + ".kwd";
      dgmtext::TInfo info;
      info.fileName = folder + "/" + file;
      std::ofstream(info.fileName, std::ios::binary)
          << dgmtext::File("ClassDgm", "図" + std::to_string(d), "1.03", info, figures);
      entries += prjtext::Entry("ClassDgm", file);
      files.push_back(info.fileName);
    }
    project = folder + "/" + name + ".kwp";
    std::ofstream(project, std::ios::binary) << prjtext::ProjectFile(name, entries);
    files.push_back(project);
  }
  ~CProjectFile() {
    for (const std::string& file : files) unlink(file.c_str());
    rmdir(folder.c_str());
  }
  std::string folder, project;
  std::vector<std::string> files;
};

// The frame with its five tool windows docked and real diagram windows.
struct CBench {
  CBench() : w(*new viewtest::CToolWorld), wide("Wide", 1000, 20), large("Large", 1, 5000) {
    w.tools.RealDiagrams = true;
    // The diagram changed by the clicks closes unsaved.
    user.MessageAnswer = Controls::mrNo;
  }
  // The world stays: at the program's end Qt is gone before the statics.
  viewtest::CToolWorld& w;
  CProjectFile wide;
  CProjectFile large;
  const TUML::CPrjDataID diagram{"Large", "図0", "CUmlClassDgm"};
  viewtest::CViewUser user;
};

CBench& Bench() {
  static CBench bench;
  return bench;
}

bool Open(const std::string& file) {
  AnsiString name;
  return g_UmlApp->OpenProject(file.c_str(), name);
}

bool Unload(const char* project) {
  bool canceled = false;
  return g_UmlApp->UnloadProject(project, false, canceled);
}

void ProjectLoad(benchmark::State& state) {
  AnsiString error;
  for (auto _ : state) {
    TUML::CUmlProject project;
    if (!project.LoadFromFile(Bench().wide.project.c_str(), error)) state.SkipWithError("load failed");
  }
}

void OpenProject(benchmark::State& state) {
  CBench& bench = Bench();
  for (auto _ : state) {
    if (!Open(bench.wide.project)) state.SkipWithError("open failed");
    frmProjectView->Widget()->grab();
    state.PauseTiming();
    Unload("Wide");
    state.ResumeTiming();
  }
}

// The large diagram's window, active, its objects listed in the object view.
TZelUmlScreen* ShowLarge(CBench& bench) {
  if (!bench.w.app.Project("Large") && !Open(bench.large.project)) return nullptr;
  if (!bench.w.app.ShowChildWindow(bench.diagram)) return nullptr;
  auto* window = dynamic_cast<TUML::IDocumentWindow*>(bench.w.frame->ActiveMDIChild());
  return window ? window->GetScreen() : nullptr;
}

void ScreenRepaint(benchmark::State& state) {
  TZelUmlScreen* screen = ShowLarge(Bench());
  if (!screen) return state.SkipWithError("no window");
  // The whole diagram drawn again, as after a change of the selection.
  for (auto _ : state) {
    screen->RedrawObject(nullptr);
    screen->Widget()->grab();
  }
}

// Each click selects another object: the two commands, the updaters and
// the repaint of the diagram.
void ObjectViewClick(benchmark::State& state) {
  TZelUmlScreen* screen = ShowLarge(Bench());
  if (!screen) return state.SkipWithError("no window");
  Comctrls::TTreeNode* kind = viewtest::NodeAt(*frmObjectView->trvObjectView, "開始");
  Comctrls::TTreeNode* node = kind ? kind->getFirstChild() : nullptr;
  for (auto _ : state) {
    if (!node) node = kind->getFirstChild();
    frmObjectView->trvObjectView->SetSelected(node);
    screen->Widget()->grab();
    node = node->getNextSibling();
  }
}

void CloseWindowAndCopy(benchmark::State& state) {
  CBench& bench = Bench();
  for (auto _ : state) {
    state.PauseTiming();
    if (!ShowLarge(bench)) state.SkipWithError("no window");
    state.ResumeTiming();
    TUML::CloseMDIChild(*g_MainWindowServices, bench.w.frame->ActiveMDIChild());
    TUML::CUmlProject copy(*bench.w.app.Project("Large"));
    benchmark::DoNotOptimize(copy);
  }
}

void CloseProject(benchmark::State& state) {
  CBench& bench = Bench();
  for (auto _ : state) {
    state.PauseTiming();
    if (!ShowLarge(bench) || !g_UmlApp->SetActiveProject("Large")) state.SkipWithError("no window");
    bench.user.Picks = {"プロジェクトを閉じる(&K)"};
    state.ResumeTiming();
    viewtest::RightClick(*frmProjectView->tlvProjectView->TV, "Large");
  }
  if (bench.w.app.Project("Large")) state.SkipWithError("close failed");
}

BENCHMARK(ProjectLoad)->Name("ProjectLoad/1000")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenProject)->Name("OpenProject/1000")->Unit(benchmark::kMillisecond);
BENCHMARK(ScreenRepaint)->Name("ScreenRepaint/5000")->Unit(benchmark::kMillisecond);
BENCHMARK(ObjectViewClick)->Name("ObjectViewClick/5000")->Unit(benchmark::kMillisecond);
BENCHMARK(CloseWindowAndCopy)->Name("CloseWindowAndCopy/5000")->Unit(benchmark::kMillisecond);
BENCHMARK(CloseProject)->Name("CloseProject/5000")->Unit(benchmark::kMillisecond);

}  // namespace
