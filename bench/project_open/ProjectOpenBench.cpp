// Opening (LoadFromFile) a project of 1,000 class diagrams of 20 drawing
// objects each, next to libxml2 reading the project file and every diagram
// file to a tree. Target: within twice libxml2's time.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "bench/common/Libxml2Baseline.h"
#include "model/UmlClassDgm.h"
#include "model/UmlProject.h"
#include "tests/brwork/DiagramFileText.h"
#include "tests/brwork/ProjectFileText.h"

namespace {

const int kDiagrams = 1000;
const int kObjects = 20;

// The project file and its diagrams, side by side in one folder.
struct CFiles {
  CFiles() {
    char pattern[] = "/tmp/project_open_bench_XXXXXX";
    folder = mkdtemp(pattern);
    static const char* const kinds[] = {"CDrawStart", "CDrawEnd", "CDrawRoundRect"};
    std::string objects;
    for (int i = 0; i < kObjects; ++i) objects += dgmtext::Object(kinds[i % 3], "図形&#32;" + std::to_string(i));
    std::string entries;
    for (int d = 0; d < kDiagrams; ++d) {
      const std::string name = "dgm" + std::to_string(d) + ".kwd";
      dgmtext::TInfo info;
      info.fileName = folder + "/" + name;
      std::ofstream(info.fileName, std::ios::binary)
          << dgmtext::File("ClassDgm", "図&#32;" + std::to_string(d), "1.03", info, objects);
      entries += prjtext::Entry("ClassDgm", name);
      files.push_back(info.fileName);
    }
    project = folder + "/project.kwp";
    std::ofstream(project, std::ios::binary) << prjtext::ProjectFile("Bench", entries);
    files.push_back(project);
  }
  ~CFiles() {
    for (const std::string& file : files) unlink(file.c_str());
    rmdir(folder.c_str());
  }
  std::string folder, project;
  std::vector<std::string> files;
};

CFiles& Files() {
  static CFiles files;
  return files;
}

void OpenProject(benchmark::State& state) {
  AnsiString error;
  for (auto _ : state) {
    TUML::CUmlProject project;
    if (!project.LoadFromFile(Files().project.c_str(), error) ||
        project.GetContainer("CUmlClassDgm")->Count() != kDiagrams)
      state.SkipWithError("open failed");
  }
}

// The same diagrams read one by one, without the project around them: what
// the project itself adds is the difference.
void OpenDiagrams(benchmark::State& state) {
  AnsiString error;
  for (auto _ : state) {
    for (int d = 0; d < kDiagrams; ++d) {
      TUML::CUmlClassDgm diagram;
      if (!diagram.LoadFromFile(Files().files[d].c_str(), error)) state.SkipWithError("open failed");
    }
  }
}

void Libxml2ReadAll(benchmark::State& state) { benchbase::Libxml2ReadAll(state, Files().files); }

BENCHMARK(OpenProject)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenDiagrams)->Unit(benchmark::kMillisecond);
BENCHMARK(Libxml2ReadAll)->Unit(benchmark::kMillisecond);

}  // namespace
