// Opening (LoadFromFileByAuto) and saving (SaveToFile) a diagram file of
// 5,000 drawing objects, next to libxml2 reading the same file to a tree
// and writing that tree. Target: each within twice libxml2's time. Our own
// parser reading the file to its tree tells what opening adds to it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>

#include "bench/common/Libxml2Baseline.h"
#include "model/UmlDgmBase.h"
#include "tests/brwork/DiagramFileText.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/parser/CParse.h"

namespace {

const int kObjects = 5000;

// A class diagram of initial nodes, final nodes and rounded rectangles,
// written where it lies.
struct CFiles {
  CFiles() {
    char pattern[] = "/tmp/diagram_file_bench_XXXXXX";
    folder = mkdtemp(pattern);
    input = folder + "/input.kwd";
    ours = folder + "/ours.kwd";
    theirs = folder + "/libxml2.kwd";
    static const char* const kinds[] = {"CDrawStart", "CDrawEnd", "CDrawRoundRect"};
    std::string objects;
    for (int i = 0; i < kObjects; ++i) objects += dgmtext::Object(kinds[i % 3], "図形&#32;" + std::to_string(i));
    dgmtext::TInfo info;
    info.fileName = input;
    std::ofstream(input, std::ios::binary) << dgmtext::File("ClassDgm", "Class", "1.03", info, objects);
  }
  ~CFiles() {
    for (const std::string& file : {input, ours, theirs}) unlink(file.c_str());
    rmdir(folder.c_str());
  }
  std::string folder, input, ours, theirs;
};

CFiles& Files() {
  static CFiles files;
  return files;
}

void OpenDiagram(benchmark::State& state) {
  AnsiString error;
  for (auto _ : state) {
    std::unique_ptr<TUML::CUmlDgmBase> diagram(TUML::CUmlDgmBase::LoadFromFileByAuto(Files().input.c_str(), error));
    if (!diagram || diagram->GetUmlObjList().Count() != kObjects) state.SkipWithError("open failed");
  }
}

void ParseDiagram(benchmark::State& state) {
  for (auto _ : state) {
    std::unique_ptr<zx::CXmlDocument> doc(zx::CParse::ParseForFile(zelstr::CZelStr(Files().input.c_str())));
    if (!doc || doc->GetErrList().GetCount() > 0) state.SkipWithError("parse failed");
  }
}

void SaveDiagram(benchmark::State& state) {
  AnsiString error;
  std::unique_ptr<TUML::CUmlDgmBase> diagram(TUML::CUmlDgmBase::LoadFromFileByAuto(Files().input.c_str(), error));
  for (auto _ : state)
    if (!diagram->SaveToFile(Files().ours.c_str(), error, false)) state.SkipWithError("save failed");
}

void Libxml2Read(benchmark::State& state) { benchbase::Libxml2Read(state, Files().input); }

void Libxml2Write(benchmark::State& state) { benchbase::Libxml2Write(state, Files().input, Files().theirs); }

BENCHMARK(OpenDiagram)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseDiagram)->Unit(benchmark::kMillisecond);
BENCHMARK(Libxml2Read)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveDiagram)->Unit(benchmark::kMillisecond);
BENCHMARK(Libxml2Write)->Unit(benchmark::kMillisecond);

}  // namespace
