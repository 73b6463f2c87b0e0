// Opening the class dictionary window (built, its tree loaded, until its
// first paint ends) next to reading the dictionary's file, for 5,000
// classes in 500 packages without members. Target: the open within twice
// the time of reading the file.
#include <benchmark/benchmark.h>

#include <QtWidgets/QWidget>

#include <memory>
#include <string>

#include "ClassDictionaryWorld.h"

namespace {

constexpr int kClasses = 5000;
constexpr int kPackages = 500;

TUML::CUmlClassDictionary BenchDictionary() {
  std::vector<TUML::CUmlClassModel> models;
  for (int i = 0; i < kClasses; ++i) {
    const std::string package = "名前空間" + std::to_string(i % kPackages / 50) + "::部品" + std::to_string(i % kPackages);
    models.push_back(classdictest::Model(package + "::クラス" + std::to_string(i), "一行の説明"));
  }
  return classdictest::Dictionary("Bench", models);
}

// The main window with the project; it stays: at the program's end Qt is
// gone before the statics.
classdictest::CClassDicWorld& World() {
  static auto* world = new classdictest::CClassDicWorld(BenchDictionary());
  return *world;
}

void ReadDictionaryFile(benchmark::State& state) {
  classdictest::CClassDicWorld& w = World();
  const std::string file = w.files.Path("P/Classes.kcd");
  for (auto _ : state) {
    TUML::CUmlClassDictionary dictionary;
    AnsiString error;
    if (!dictionary.LoadFromFile(file.c_str(), error) || dictionary._items.Count() != kClasses)
      state.SkipWithError("read failed");
  }
}

void ClassDictionaryWindowOpen(benchmark::State& state) {
  classdictest::CClassDicWorld& w = World();
  bool failed = false;
  for (auto _ : state) {
    TfrmChildClassDictionary* window = w.Show();
    if (window) window->Widget()->grab();
    state.PauseTiming();
    failed = failed || !window || window->tlvMain->GetItems()->GetCount() < kClasses;
    if (window) {
      window->Close();
      Application->ProcessMessages();
    }
    state.ResumeTiming();
  }
  if (failed) state.SkipWithError("open failed");
}

BENCHMARK(ReadDictionaryFile)->Unit(benchmark::kMillisecond);
BENCHMARK(ClassDictionaryWindowOpen)->Unit(benchmark::kMillisecond);

}  // namespace
