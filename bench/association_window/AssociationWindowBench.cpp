// Opening the association dictionary window of a dictionary of 5,000
// associations (the window built, its rows filled, until its first paint),
// next to reading the dictionary's file. Target: the open within twice the
// time of the read.
#include <benchmark/benchmark.h>

#include <QtWidgets/QWidget>

#include <string>

#include "documents/DocumentWindowWorld.h"
#include "model/classes/UmlAssociation.h"
#include "model/classes/UmlAssociationDictionary.h"

namespace {

const int kAssociations = 5000;

struct CAssociations {
  CAssociations() : w(*new dicwindowtest::CDocumentWindowWorld) {
    TUML::CUmlAssociationDictionary dictionary;
    dictionary.SetName("関連");
    for (int i = 0; i < kAssociations; ++i) {
      TUML::CUmlAssociation model;
      model._objectName[0] = ("パッケージ" + std::to_string(i % 50) + "::クラス" + std::to_string(i)).c_str();
      model._objectName[1] = ("パッケージ" + std::to_string((i + 1) % 50) + "::クラス" + std::to_string(i + 1)).c_str();
      model._rerationshipKind = static_cast<std::int8_t>(i % 9);
      model.SetAssociationName(("関連" + std::to_string(i)).c_str());
      model._comment = "備考";
      model.UpdateObjectName();
      dictionary._items.Add(model);
    }
    file = w.files.Path("関連.kad");
    AnsiString error;
    dictionary.SaveToFile(file.c_str(), error, false);
    w.OpenDocuments({&dictionary});
  }
  // The world stays: at the program's end Qt is gone before the statics.
  dicwindowtest::CDocumentWindowWorld& w;
  std::string file;
  const TUML::CPrjDataID id{"P", "関連", "CUmlAssociationDictionary"};
};

CAssociations& Associations() {
  static CAssociations associations;
  return associations;
}

void ReadAssociationFile(benchmark::State& state) {
  const std::string& file = Associations().file;
  for (auto _ : state) {
    TUML::CUmlAssociationDictionary dictionary;
    AnsiString error;
    if (!dictionary.LoadFromFile(file.c_str(), error) || dictionary._items.Count() != kAssociations)
      state.SkipWithError("read failed");
  }
}

void AssociationWindowOpen(benchmark::State& state) {
  CAssociations& associations = Associations();
  for (auto _ : state) {
    auto* window = associations.w.Show<TfrmChildAssociationDictionary>(associations.id);
    window->Widget()->grab();
    state.PauseTiming();
    if (window->lsvMain->GetItems()->GetCount() != kAssociations) state.SkipWithError("open failed");
    delete window;
    state.ResumeTiming();
  }
}

BENCHMARK(ReadAssociationFile)->Unit(benchmark::kMillisecond);
BENCHMARK(AssociationWindowOpen)->Unit(benchmark::kMillisecond);

}  // namespace
