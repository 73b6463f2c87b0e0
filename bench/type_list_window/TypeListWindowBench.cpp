// Opening the type list window of a list of 2,000 types (the window built,
// its rows filled and sorted, until its first paint), next to reading the
// list's file. Target: the open within twice the time of the read.
#include <benchmark/benchmark.h>

#include <QtWidgets/QWidget>

#include <memory>
#include <string>

#include "documents/DocumentWindowWorld.h"
#include "model/UmlAttTypeList.h"

namespace {

const int kTypes = 2000;

struct CTypes {
  CTypes() : w(*new dicwindowtest::CDocumentWindowWorld) {
    std::string types;
    // Names out of order, so that the sort has work to do.
    for (int i = 0; i < kTypes; ++i) {
      const std::string n = std::to_string((i * 7919) % kTypes);
      types += prjtext::Type("型" + n, "impl_" + n, "コメント " + n);
    }
    w.OpenTypeList(types);
    file = w.files.Path("P/Types.kwl");
  }
  // The world stays: at the program's end Qt is gone before the statics.
  dicwindowtest::CDocumentWindowWorld& w;
  std::string file;
  const TUML::CPrjDataID id{"P", "Types", "CUmlAttTypeList"};
};

CTypes& Types() {
  static CTypes types;
  return types;
}

void ReadTypeListFile(benchmark::State& state) {
  const std::string& file = Types().file;
  for (auto _ : state) {
    TUML::CUmlAttTypeList list;
    AnsiString error;
    if (!list.LoadFromFile(file.c_str(), error) || list._types.Count() != kTypes) state.SkipWithError("read failed");
  }
}

void TypeListWindowOpen(benchmark::State& state) {
  CTypes& types = Types();
  for (auto _ : state) {
    auto* window = types.w.Show<TfrmChildTypeList>(types.id);
    window->Widget()->grab();
    state.PauseTiming();
    if (window->lsvTypeList->GetItems()->GetCount() != kTypes) state.SkipWithError("open failed");
    delete window;
    state.ResumeTiming();
  }
}

BENCHMARK(ReadTypeListFile)->Unit(benchmark::kMillisecond);
BENCHMARK(TypeListWindowOpen)->Unit(benchmark::kMillisecond);

}  // namespace
