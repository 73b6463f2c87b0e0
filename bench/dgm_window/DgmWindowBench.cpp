// Opening a diagram window (the window built, its diagram loaded, until its
// first paint ends) and closing it (from the close to the end of its
// destructor), next to opening the diagram's file, at 5,000 and 20,000
// objects. Half of the objects are connection lines; a quarter of the
// figures lie inside packages. Targets: the open within 1.5 times, the
// close within twice the time of opening the file, at both sizes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QtWidgets/QWidget>

#include <map>
#include <memory>
#include <string>

#include "DgmWindowTestSupport.h"
#include "drawing/shapes/DrawDecision.h"
#include "drawing/shapes/DrawPackage.h"

namespace {

// Rows of 40 cells of 12,000 units; a package takes a cell and holds four
// small figures, the other cells one figure each.
TUML::CUmlClassDgm Diagram(int objects) {
  const int figures = objects / 2;
  const int packages = figures / 16;
  const int contained = 4 * packages;
  apptest::CDiagramBuilder<TUML::CUmlClassDgm> builder(("Bench" + std::to_string(objects)).c_str());
  builder.diagram.SetDiagramWidth(40 * 12000);
  builder.diagram.SetDiagramHeight((figures / 40 + 2) * 12000);
  std::vector<std::string> ends;
  int cell = 0;
  const auto place = [&cell](TUML::CDrawObject& figure, int dx, int dy) {
    figure.SetLeft((cell % 40) * 12000 + dx);
    figure.SetTop((cell / 40) * 12000 + dy);
  };
  for (int p = 0; p < packages; ++p, ++cell) {
    const std::string package = "パッケージ " + std::to_string(p);
    for (int c = 0; c < 4; ++c) {
      const std::string id = "部品 " + std::to_string(p) + "-" + std::to_string(c);
      auto figure = apptest::Figure<TUML::CDrawDecision>(id.c_str());
      place(*figure, 1000 + (c % 2) * 5000, 3000 + (c / 2) * 4000);
      figure->hierarchyParentID_ = package.c_str();
      builder.Add(*figure);
      ends.push_back(id);
    }
    auto box = apptest::Figure<TUML::CDrawPackage>(package.c_str());
    place(*box, 0, 0);
    box->SetWidth(11000);
    box->SetHeight(11000);
    builder.Add(*box);
  }
  for (int f = packages + contained; f < figures; ++f, ++cell) {
    const std::string id = "図形 " + std::to_string(f);
    auto figure = apptest::Figure<TUML::CDrawStart>(id.c_str());
    place(*figure, 3000, 3000);
    builder.Add(*figure);
    ends.push_back(id);
  }
  for (int i = 0; i < objects - figures; ++i) {
    const std::string id = "線 " + std::to_string(i);
    const std::string& from = ends[static_cast<std::size_t>(i) % ends.size()];
    const std::string& to = ends[static_cast<std::size_t>(i + 1) % ends.size()];
    builder.Add(*apptest::Line(id.c_str(), from.c_str(), to.c_str()));
  }
  return builder.diagram;
}

// The diagram files, and the main window with a project that holds them.
struct CWindows {
  CWindows() : w(*new dgmtest::CDgmWindowWorld) {
    char pattern[] = "/tmp/dgm_window_bench_XXXXXX";
    folder = mkdtemp(pattern);
    w.Open(apptest::MakeProject("P", {}));
  }
  // The windows stay: at the program's end Qt is gone before the statics.
  ~CWindows() {
    for (const auto& [objects, file] : files) unlink(file.c_str());
    rmdir(folder.c_str());
  }
  // The file of the diagram of that size, and its document in the project.
  const std::string& File(int objects) {
    auto found = files.find(objects);
    if (found != files.end()) return found->second;
    const std::string file = folder + "/bench" + std::to_string(objects) + ".kwd";
    AnsiString error, type, name;
    TUML::CUmlClassDgm diagram = Diagram(objects);
    diagram.SaveToFile(file.c_str(), error, false);
    w.app.LoadProjectDataFromFile("P", file.c_str(), type, name);
    ids[objects] = TUML::CPrjDataID("P", name, type);
    return files[objects] = file;
  }
  TfrmChildDgm* Open(int objects) {
    File(objects);
    TfrmChildDgm* window = w.Show(ids[objects]);
    window->Widget()->grab();
    return window;
  }

  dgmtest::CDgmWindowWorld& w;
  std::string folder;
  std::map<int, std::string> files;
  std::map<int, TUML::CPrjDataID> ids;
};

CWindows& Windows() {
  static CWindows windows;
  return windows;
}

void OpenDiagramFile(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  const std::string& file = Windows().File(objects);
  AnsiString error;
  for (auto _ : state) {
    std::unique_ptr<TUML::CUmlDgmBase> diagram(TUML::CUmlDgmBase::LoadFromFileByAuto(file.c_str(), error));
    if (!diagram || diagram->GetUmlObjList().Count() != objects) state.SkipWithError("open failed");
  }
}

void DgmWindowOpen(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  CWindows& windows = Windows();
  bool failed = false;
  for (auto _ : state) {
    TfrmChildDgm* window = windows.Open(objects);
    state.PauseTiming();
    failed = failed || !window || window->umsScreen->GetDrawObjectCount() != objects;
    if (window) windows.w.Close(window);
    state.ResumeTiming();
  }
  if (failed) state.SkipWithError("open failed");
}

void DgmWindowClose(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  CWindows& windows = Windows();
  bool failed = false;
  for (auto _ : state) {
    state.PauseTiming();
    TfrmChildDgm* window = windows.Open(objects);
    state.ResumeTiming();
    windows.w.Close(window);
    failed = failed || windows.w.Window(windows.ids[objects]);
  }
  if (failed) state.SkipWithError("close failed");
}

BENCHMARK(OpenDiagramFile)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(DgmWindowOpen)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(DgmWindowClose)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
