// Opening very large documents, each at two sizes ten times apart: the
// time must grow about tenfold, in proportion to the document, not with its
// square.
//   LineOfMiddlePoints/n  a diagram of one connection line through n middle
//                         points, opened from its file and put on the screen
//                         of its window;
//   RecentFiles/n         the settings holding n recent files, read as the
//                         application object starts;
//   MissingFiles/n        a project listing n files that are not there,
//                         opened (one message lists them);
//   LinesOfOneFigure/n    a diagram of one figure joined by n lines to n
//                         others, opened and put on the screen (and put
//                         on the screen again alone: ...OntoScreen);
//   ParentChain/n         a diagram of n rounded rectangles each inside the
//                         one before, opened and put on the screen.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "AppWindowsTestSupport.h"
#include "HostileFileText.h"
#include "bench/common/FiguresAndLines.h"
#include "model/UmlDgmBase.h"

namespace {

using namespace hostiletext;

// Files made once per name for the whole run, in a folder of their own.
class CFiles {
 public:
  CFiles() {
    char pattern[] = "/tmp/hostile_load_bench_XXXXXX";
    m_Folder = mkdtemp(pattern);
  }
  ~CFiles() { std::filesystem::remove_all(m_Folder); }
  template <class Make>
  const std::string& Path(const std::string& name, Make&& make) {
    auto found = m_Made.find(name);
    if (found != m_Made.end()) return found->second;
    const std::string path = m_Folder + "/" + name;
    modeltest::WriteFile(path, make());
    return m_Made[name] = path;
  }

 private:
  std::string m_Folder;
  std::map<std::string, std::string> m_Made;
};

CFiles& Files() {
  static CFiles files;
  return files;
}

// Opens the diagram file and puts it on the screen of a window, as opening
// it in the program does; every object must be there.
void OpenDiagram(benchmark::State& state, const std::string& path, int objects) {
  cmdtest::CFileUser user("");
  apptest::CAppWithWindows w;
  w.Open(apptest::MakeProject("P", {}));
  for (auto _ : state) {
    AnsiString type, name;
    if (!w.app.LoadProjectDataFromFile("P", path.c_str(), type, name)) {
      state.SkipWithError("open failed");
      break;
    }
    const TUML::CPrjDataID id("P", name, type);
    TZelUmlScreen* screen = w.app.UMLScreen(id);
    if (!screen || screen->GetDrawObjectCount() != objects) state.SkipWithError("not shown");
    state.PauseTiming();
    w.CloseAllWindows();
    w.app.DeleteProjectData(id);
    state.ResumeTiming();
  }
}

void LineOfMiddlePoints(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string& path = Files().Path("line" + std::to_string(n) + ".kwd", [n] {
    return Diagram(Figure("CDrawStart", "S") + Figure("CDrawEnd", "E") + LineThrough("L", "S", "E", n));
  });
  OpenDiagram(state, path, 3);
}

std::string HubDiagram(int n) {
  std::string objects = Figure("CDrawStart", "S");
  for (int i = 0; i < n; ++i) {
    const std::string end = "E" + std::to_string(i);
    objects += Figure("CDrawEnd", end) + Line("L" + std::to_string(i), "S", end);
  }
  return Diagram(objects);
}

void LinesOfOneFigure(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string& path = Files().Path("hub" + std::to_string(n) + ".kwd", [n] { return HubDiagram(n); });
  OpenDiagram(state, path, 1 + 2 * n);
}

// The figure and its lines put on the screen again and again, the file
// read once: the screen's part alone.
void LinesOfOneFigureOntoScreen(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string& path = Files().Path("hub" + std::to_string(n) + ".kwd", [n] { return HubDiagram(n); });
  cmdtest::CFileUser user("");
  apptest::CAppWithWindows w;
  w.Open(apptest::MakeProject("P", {}));
  AnsiString type, name;
  if (!w.app.LoadProjectDataFromFile("P", path.c_str(), type, name)) {
    state.SkipWithError("open failed");
    return;
  }
  const TUML::CPrjDataID id("P", name, type);
  benchbase::LoadOntoScreen(state, w, id, w.app.UMLScreen(id), 1 + 2 * n);
}

void ParentChain(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string& path = Files().Path("chain" + std::to_string(n) + ".kwd", [n] {
    std::string objects = Figure("CDrawRoundRect", "R0");
    for (int i = 1; i < n; ++i)
      objects += Figure("CDrawRoundRect", "R" + std::to_string(i), "R" + std::to_string(i - 1));
    return Diagram(objects);
  });
  OpenDiagram(state, path, n);
}

void RecentFiles(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  apptest::CAppFolder folder;
  const std::string settings = folder.SettingFolder() + "application.xml";
  modeltest::WriteFile(settings, WithRecentFiles(modeltest::ReadFile(folder.SettingFolder() + "init_application.xml"), n));
  for (auto _ : state) {
    TUML::CUmlApp app(folder.Path().c_str());
    if (!app.Initialized()) state.SkipWithError("not started");
  }
}

void MissingFiles(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string& path =
      Files().Path("missing" + std::to_string(n) + ".kwp", [n] { return ProjectOfMissingFiles(n); });
  cmdtest::CFileUser user("");
  apptest::CAppWithWindows w;
  for (auto _ : state) {
    AnsiString name;
    if (!w.app.OpenProject(path.c_str(), name)) state.SkipWithError("not opened");
    state.PauseTiming();
    bool cancelled = false;
    w.app.UnloadProject(name, false, cancelled);
    state.ResumeTiming();
  }
  if (user.Requests.size() != static_cast<std::size_t>(state.iterations())) state.SkipWithError("not one message");
}

BENCHMARK(LineOfMiddlePoints)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(RecentFiles)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(MissingFiles)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(LinesOfOneFigure)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(LinesOfOneFigureOntoScreen)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ParentChain)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
