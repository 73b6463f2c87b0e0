// Loading (LoadFromFile) and saving (SaveToFile) a class dictionary of 5,000
// classes with 20 members each, next to our XML library reading the same file
// to a tree and writing that tree (target: each within twice its time), and
// libxml2 doing the same for comparison.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "bench/common/Libxml2Baseline.h"
#include "model/classes/UmlClassDictionary.h"
#include "model/classes/UmlClassModel.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/parser/CParse.h"

namespace {

// Both the number of classes written to the input and the number each timed load must find, so an
// incomplete load is reported as an error, not as a fast time.
const int kClasses = 5000;

// Ten operations with one argument and ten attributes per class.
TUML::CUmlClassModel MakeClass(int i) {
  TUML::CUmlClassModel model;
  model.SetPackageName("bench");
  model.SetClassName(("Class" + std::to_string(i)).c_str());
  // The index serves as slot and name suffix, so every class holds Op0 to Op9 and field0 to field9
  // and differs only in its own name: 5,000 classes give 100,000 members.
  for (int m = 0; m < 10; ++m) {
    TUML::CUmlClassModelMethod method;
    method._name = ("Op" + std::to_string(m)).c_str();
    method._retType = "int";
    TUML::CUmlClassModelMethodArg arg;
    arg._name = "value";
    arg._type = "double";
    method.SetArg(0, arg);
    model.SetMethod(m, method);
    TUML::CUmlClassModelAttribute attribute;
    attribute._name = ("field" + std::to_string(m)).c_str();
    attribute._type = "long";
    model.SetAttribute(m, attribute);
  }
  return model;
}

// Only the input is written here; the other paths stay mere names until a write benchmark fills
// them. Separate outputs leave the input unchanged for every reader, whatever the order or filter.
struct CFiles {
  CFiles() {
    // A writable array, because mkdtemp puts the chosen name over the X's in place.
    char pattern[] = "/tmp/dictionary_file_bench_XXXXXX";
    folder = mkdtemp(pattern);
    input = folder + "/input.KCD";
    ours = folder + "/ours.KCD";
    theirs = folder + "/libxml2.KCD";
    library = folder + "/library.KCD";
    TUML::CUmlClassDictionary dictionary;
    for (int i = 0; i < kClasses; ++i) dictionary._items.Add(MakeClass(i));
    AnsiString error;
    if (!dictionary.SaveToFile(input.c_str(), error, false)) std::abort();
  }
  ~CFiles() {
    // rmdir removes only an empty folder, so each file must be listed here. Unlinking an output
    // that was never written merely fails.
    for (const std::string& file : {input, ours, theirs, library}) unlink(file.c_str());
    rmdir(folder.c_str());
  }
  std::string folder, input, ours, theirs, library;
};

CFiles& Files() {
  static CFiles files;
  return files;
}

void LoadDictionary(benchmark::State& state) {
  AnsiString error;
  for (auto _ : state) {
    // A new dictionary for each pass, so nothing carries over; its destruction is timed too.
    TUML::CUmlClassDictionary dictionary;
    if (!dictionary.LoadFromFile(Files().input.c_str(), error) || dictionary._items.Count() != kClasses)
      state.SkipWithError("load failed");
  }
}

void SaveDictionary(benchmark::State& state) {
  AnsiString error;
  // Loaded once before the loop, so that only the saving is timed.
  TUML::CUmlClassDictionary dictionary;
  if (!dictionary.LoadFromFile(Files().input.c_str(), error)) state.SkipWithError("load failed");
  for (auto _ : state)
    if (!dictionary.SaveToFile(Files().ours.c_str(), error, false)) state.SkipWithError("save failed");
}

// Null stands for both no document and one with recorded errors, so callers need a single test.
std::unique_ptr<zx::CXmlDocument> ParseInput() {
  std::unique_ptr<zx::CXmlDocument> doc(zx::CParse::ParseForFile(zelstr::CZelStr(Files().input.c_str())));
  if (doc && doc->GetErrList().GetCount() > 0) doc.reset();
  return doc;
}

void XmlLibraryRead(benchmark::State& state) {
  // The temporary tree is freed within the pass, so the time covers parsing and release.
  for (auto _ : state)
    if (!ParseInput()) state.SkipWithError("parse failed");
}

void XmlLibraryWrite(benchmark::State& state) {
  const std::unique_ptr<zx::CXmlDocument> doc = ParseInput();
  if (!doc) state.SkipWithError("parse failed");
  for (auto _ : state)
    if (doc && !doc->SaveToFile(zelstr::CZelStr(Files().library.c_str()))) state.SkipWithError("write failed");
}

void Libxml2Read(benchmark::State& state) { benchbase::Libxml2Read(state, Files().input); }

void Libxml2Write(benchmark::State& state) { benchbase::Libxml2Write(state, Files().input, Files().theirs); }

BENCHMARK(LoadDictionary)->Unit(benchmark::kMillisecond);
BENCHMARK(XmlLibraryRead)->Unit(benchmark::kMillisecond);
BENCHMARK(Libxml2Read)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveDictionary)->Unit(benchmark::kMillisecond);
BENCHMARK(XmlLibraryWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(Libxml2Write)->Unit(benchmark::kMillisecond);

}  // namespace
