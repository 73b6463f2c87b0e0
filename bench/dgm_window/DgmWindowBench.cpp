// Opening a diagram window (the window built, its diagram loaded, until its
// first paint ends) and closing it (from the close to the end of its
// destructor), next to opening the diagram's file, at 5,000 and 20,000
// objects. Half of the objects are connection lines; a quarter of the
// figures lie inside packages. Targets: the open within 1.5 times, the
// close within twice the time of opening the file, at both sizes.
// On an open window of 5,000 objects: one Ctrl+wheel notch handled and
// painted, and one click on a tool button (run mode, check marks, one
// repaint), each within 1.2 times a full repaint of the same screen.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QWidget>

#include <map>
#include <memory>
#include <string>

#include "DgmWindowTestSupport.h"
#include "bench/common/PackagedDiagram.h"
#include "tests/support/MouseInput.h"

namespace {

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
    TUML::CUmlClassDgm diagram = benchbase::PackagedDiagram(objects);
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

// The full repaint the two below are weighed against: the whole screen
// drawn into a picture.
void ScreenRepaint(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  CWindows& windows = Windows();
  TfrmChildDgm* window = windows.Open(objects);
  TBitmap bitmap;
  for (auto _ : state) {
    window->umsScreen->DrawToBuf(&bitmap, nullptr);
    benchmark::DoNotOptimize(bitmap.GetCanvas()->GetPixels(0, 0));
  }
  windows.w.Close(window);
}

// One notch each way in turn, so the zoom stays inside its list.
void WheelZoom(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  CWindows& windows = Windows();
  TfrmChildDgm* window = windows.Open(objects);
  QWidget* target = window->umsScreen->Widget();
  const int start = window->umsScreen->GetZoom();
  int delta = 120;
  bool followed = true;
  for (auto _ : state) {
    QWheelEvent event(QPointF(300, 200), QPointF(target->mapToGlobal(QPoint(300, 200))), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
    QCoreApplication::processEvents();
    state.PauseTiming();
    followed = followed && (window->umsScreen->GetZoom() == start) == (delta < 0);
    delta = -delta;
    state.ResumeTiming();
  }
  windows.w.Close(window);
  if (!followed) state.SkipWithError("the zoom did not follow the wheel");
}

// A connector tool and the select tool in turn.
void ToolClick(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  CWindows& windows = Windows();
  TfrmChildDgm* window = windows.Open(objects);
  const char* buttons[] = {"tbtNewAssociation", "tbtSelectObject"};
  int next = 0;
  bool followed = true;
  for (auto _ : state) {
    QWidget* button = window->ToolButton(buttons[next])->Widget();
    testsupport::Click(button, button->rect().center());
    QCoreApplication::processEvents();
    state.PauseTiming();
    followed = followed && window->ToolButton(buttons[next])->GetDown();
    next = 1 - next;
    state.ResumeTiming();
  }
  windows.w.Close(window);
  if (!followed) state.SkipWithError("the tool did not follow the click");
}

BENCHMARK(ScreenRepaint)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(WheelZoom)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(ToolClick)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenDiagramFile)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(DgmWindowOpen)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(DgmWindowClose)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
