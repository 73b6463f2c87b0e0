// The XMI import of a file of 5,000 classes in 500 packages next to parsing
// that file, and the export of the same project next to writing the same
// document (target: each within twice its neighbour's time).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <string>

#include "app/core/UmlApp.h"
#include "exchange/XmiFileReader.h"
#include "model/UmlProject.h"
#include "model/classes/UmlClassDictionary.h"
#include "model/classes/UmlClassModel.h"
#include "xml/dom/CXmlDocument.h"

namespace {

const int kClasses = 5000;
const int kPackages = 500;

// Five attributes and five operations with one argument per class; the
// packages two levels deep.
TUML::CUmlClassModel MakeClass(int i) {
  TUML::CUmlClassModel model;
  // Ten classes share each package. Class 1234 falls in package 234 and is named area4::part234,
  // so the 500 packages spread as 50 under each of ten areas.
  const int package = i % kPackages;
  model.SetPackageName(("area" + std::to_string(package % 10) + "::part" + std::to_string(package)).c_str());
  model.SetClassName(("Class" + std::to_string(i)).c_str());
  model.Comment()._comment = "benchmark";
  for (int m = 0; m < 5; ++m) {
    TUML::CUmlClassModelAttribute attribute;
    attribute._name = ("field" + std::to_string(m)).c_str();
    attribute._type = m % 2 ? "long" : "std::string";
    model.SetAttribute(m, attribute);
    TUML::CUmlClassModelMethod method;
    method._name = ("Op" + std::to_string(m)).c_str();
    method._retType = "int";
    TUML::CUmlClassModelMethodArg arg;
    arg._name = "value";
    arg._type = "double";
    method.SetArg(0, arg);
    model.SetMethod(m, method);
  }
  return model;
}

struct CWorld {
  CWorld() {
    // A writable array, because mkdtemp puts the final name into it.
    char pattern[] = "/tmp/xmi_exchange_bench_XXXXXX";
    folder = mkdtemp(pattern);
    input = folder + "/input.xmi";
    output = folder + "/output.xmi";
    if (!app.Initialized()) std::abort();
    TUML::CUmlProject project;
    project.SetName("P");
    TUML::CUmlClassDictionary dictionary;
    dictionary.SetName("D");
    for (int i = 0; i < kClasses; ++i) dictionary._items.Add(MakeClass(i));
    project.GetContainer(TUML::g_UmlClassDictionaryClassName)->Add(dictionary);
    if (!app.AddProject("P", project, 0)) std::abort();
    // The input file comes from the exporter itself, so ParseXmi and ImportXmi read the same
    // project that ExportXmi writes.
    const std::unique_ptr<zx::CXmlDocument> doc = Export();
    if (!doc->SaveToFile(zelstr::CZelStr(input.c_str()))) std::abort();
  }
  ~CWorld() {
    // Both files go first, since rmdir removes only an empty folder. If no write benchmark ran,
    // there is no output file and its unlink just fails.
    for (const std::string& file : {input, output}) unlink(file.c_str());
    rmdir(folder.c_str());
  }
  // Builds the document in memory and saves nothing, so WriteXmi can time the save alone and
  // ExportXmi both steps.
  std::unique_ptr<zx::CXmlDocument> Export() {
    auto doc = std::make_unique<zx::CXmlDocument>(nullptr);
    doc->m_version = L"1.0";
    doc->m_encoding = L"Shift_Jis";
    app.ExportToXMI(TUML::CPrjDataNameID("P", ""), doc.get());
    return doc;
  }

  TUML::CUmlApp app;
  std::string folder, input, output;
};

// Built at the first call and destroyed at program exit, which is when the temporary folder is
// removed.
CWorld& World() {
  static CWorld world;
  return world;
}

// Null stands for both an unreadable file and one parsed with errors, so callers have a single
// test to make.
std::unique_ptr<zx::CXmlDocument> Parse() {
  std::unique_ptr<zx::CXmlDocument> doc = TUML::ReadXmiFile(World().input.c_str());
  if (doc && doc->GetErrList().GetCount() > 0) doc.reset();
  return doc;
}

void ParseXmi(benchmark::State& state) {
  // Builds the world before timing starts; otherwise the first pass would also pay for making
  // 5,000 classes and writing the input file.
  World();
  for (auto _ : state)
    if (!Parse()) state.SkipWithError("parse failed");
}

void ImportXmi(benchmark::State& state) {
  World();
  for (auto _ : state) {
    // The parse is part of the timed import, so the import's own cost is the difference from
    // ParseXmi.
    const std::unique_ptr<zx::CXmlDocument> doc = Parse();
    if (!doc) state.SkipWithError("parse failed");
    doc->ConvertReturnCode(L"\r\n");
    // A new dictionary each pass, so that the count of 5,000 can only come from this import.
    TUML::CUmlClassDictionary dictionary;
    std::deque<AnsiString> messages;
    if (!TUML::CUmlApp::ImportFromXMI(dictionary, *doc, messages) || dictionary._items.Count() != kClasses)
      state.SkipWithError("import failed");
  }
}

void WriteXmi(benchmark::State& state) {
  // Exported once outside the loop; each pass saves the same document over the same file.
  const std::unique_ptr<zx::CXmlDocument> doc = World().Export();
  for (auto _ : state)
    if (!doc->SaveToFile(zelstr::CZelStr(World().output.c_str()))) state.SkipWithError("write failed");
}

void ExportXmi(benchmark::State& state) {
  World();
  // Each pass exports afresh, so the time above WriteXmi's is that of building and freeing the
  // document.
  for (auto _ : state)
    if (!World().Export()->SaveToFile(zelstr::CZelStr(World().output.c_str()))) state.SkipWithError("write failed");
}

BENCHMARK(ParseXmi)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportXmi)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteXmi)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportXmi)->Unit(benchmark::kMillisecond);

}  // namespace
