// The reverse-engineering XML reader over Doxygen's output for 2,000
// generated classes (members, a base, every tenth a template base), next to parsing the same class files once with our XML library.
// Target: the reader within three times the parse. Doxygen must be on PATH.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "model/classes/UmlAssociationDictionary.h"
#include "model/classes/UmlClassDictionary.h"
#include "reverse/IUseDoxygenOutput.h"
#include "reverse/UseDoxygen.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/parser/CParse.h"

namespace {

namespace fs = std::filesystem;

const int kClasses = 2000;

class CQuietSink : public TUML::re::IUseDoxygenOutput {
 public:
  void OnOutputLog() override {}
  void OnEndedRE(TUML::CUmlClassDictionary&, TUML::CUmlAssociationDictionary&) override {}
};

std::string GeneratedHeader() {
  std::string text = "template <class T, int N = 2> class Holder { public: T items[N]; };\n";
  for (int i = 0; i < kClasses; ++i) {
    const std::string name = "C" + std::to_string(i);
    std::string base;
    // Ten roots; the others derive from one of them, so every inheritance
    // graph stays small, as in real trees.
    if (i >= 10) base = i % 10 == 0 ? " : public Holder<C1, 3>" : " : public C" + std::to_string(i % 10);
    text += "namespace gen {\n/// Class " + name + "\nclass " + name + base + " {\n public:\n";
    for (int m = 0; m < 5; ++m)
      text += "  /// Operation\n  virtual int Op" + std::to_string(m) + "(double value, int count = 1) const;\n";
    for (int a = 0; a < 5; ++a) text += "  long field" + std::to_string(a) + ";\n";
    text += "  typedef int Index;\n};\n}\n";
  }
  return text;
}

// Doxygen's XML for the generated header, made once per run.
struct CDoxygenOutput {
  CDoxygenOutput() {
    char pattern[] = "/tmp/re_xml_bench_XXXXXX";
    work = mkdtemp(pattern);
    fs::create_directories(work + "/src");
    std::ofstream(work + "/src/Generated.h") << GeneratedHeader();
    std::ofstream(work + "/Doxyfile") << "INPUT = src\nOUTPUT_DIRECTORY = .\nGENERATE_XML = YES\nXML_PROGRAMLISTING = NO\n"
                                         "GENERATE_HTML = NO\nGENERATE_LATEX = NO\nEXTRACT_ALL = YES\n"
                                         "EXTRACT_PRIVATE = YES\nHAVE_DOT = NO\nCLASS_GRAPH = YES\n"
                                         "TEMPLATE_RELATIONS = YES\nQUIET = YES\nWARNINGS = NO\n";
    const std::string command = "cd '" + work + "' && doxygen > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0) std::abort();
    for (const auto& entry : fs::directory_iterator(work + "/xml"))
      if (entry.path().filename().string().rfind("class", 0) == 0) classFiles.push_back(entry.path().string());
  }
  ~CDoxygenOutput() { fs::remove_all(work); }
  std::string work;
  std::vector<std::string> classFiles;
};

CDoxygenOutput& Output() {
  static CDoxygenOutput output;
  return output;
}

void ReadDoxygenXml(benchmark::State& state) {
  CQuietSink sink;
  TUML::re::UseDoxygen re(&sink);
  Output();  // Doxygen runs before the timing
  for (auto _ : state) {
    TUML::CUmlClassDictionary classes;
    TUML::CUmlAssociationDictionary associations;
    if (!re.ExecuteReverseEngineeringXML("P", "C", "A", Output().work.c_str(), "C++", classes, associations, {}) ||
        classes._items.Count() != kClasses + 1)
      state.SkipWithError("read failed");
  }
}

void ParseClassFilesOnce(benchmark::State& state) {
  Output();
  for (auto _ : state)
    for (const std::string& file : Output().classFiles) {
      std::unique_ptr<zx::CXmlDocument> document(zx::CParse::ParseForFile(zelstr::CZelStr(file.c_str())));
      if (!document || document->GetErrList().GetCount() > 0) state.SkipWithError("parse failed");
    }
}

BENCHMARK(ParseClassFilesOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadDoxygenXml)->Unit(benchmark::kMillisecond);

}  // namespace
