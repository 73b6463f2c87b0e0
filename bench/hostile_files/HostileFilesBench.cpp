// Files that are large in one direction, each beside the parse of a file of
// about the same bytes in an ordinary shape: one element with 40,000
// attributes against 40,000 elements of one attribute, and loading a
// property data file of a million properties against parsing it. Loading
// and reading should each stay within about 3x of the ordinary parse.
// The property files are made when their benchmark first runs.
//
//   hostile_files [--benchmark_filter=...]
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "ui/property/ZelPropertyDataList.h"
#include "xml/dom/CXmlDocument.h"
#include "xml/parser/CParse.h"

namespace {

const int kAttributes = 40000;

// The files live in one temporary folder for the whole run.
class CFiles {
 public:
  CFiles() {
    char pattern[] = "/tmp/hostile_files.XXXXXX";
    if (!::mkdtemp(pattern)) throw std::runtime_error("mkdtemp");
    m_dir = pattern;
    Write("attributes.xml", Document(OneElement()));
    Write("elements.xml", Document(ManyElements()));
  }

  // A property data file of count properties and its schema, made once.
  std::string PropertyFile(int count) {
    const std::string name = "properties" + std::to_string(count) + ".xml";
    if (m_made.insert(count).second) {
      Write("schema" + std::to_string(count) + ".xml", Document(Schema(count)));
      Write(name, Document(Properties(count)));
    }
    return Path(name);
  }
  ~CFiles() { std::system(("rm -rf '" + m_dir + "'").c_str()); }

  std::string Path(const std::string& name) const { return m_dir + "/" + name; }

 private:
  static std::string Document(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + body;
  }
  static std::string OneElement() {
    std::string s = "<r";
    for (int i = 0; i < kAttributes; ++i) s += " a" + std::to_string(i) + "=\"v\"";
    return s + "/>";
  }
  static std::string ManyElements() {
    std::string s = "<r>";
    for (int i = 0; i < kAttributes; ++i) s += "<e a" + std::to_string(i) + "=\"v\"/>";
    return s + "</r>";
  }
  // A few definitions; "missing" is not in the data, so its lookup passes
  // every property.
  static std::string Schema(int count) {
    return "<GeneralPropertySchema>"
           "<gpsDataType Name=\"p0\" Type=\"int\" InitData=\"0\"/>"
           "<gpsDataType Name=\"p" + std::to_string(count - 1) + "\" Type=\"int\" InitData=\"0\"/>"
           "<gpsDataType Name=\"missing\" Type=\"int\" InitData=\"0\"/>"
           "</GeneralPropertySchema>";
  }
  static std::string Properties(int count) {
    std::string s = "<GeneralPropertyData SchemaFile=\"schema" + std::to_string(count) + ".xml\">\n";
    for (int i = 0; i < count; ++i)
      s += "<gpdProperty Name=\"p" + std::to_string(i) + "\"><dpdData Data=\"" + std::to_string(i) + "\"/></gpdProperty>\n";
    return s + "</GeneralPropertyData>";
  }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }

  std::string m_dir;
  std::set<int> m_made;
};

CFiles& Files() {
  static CFiles files;
  return files;
}

void Parse(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    std::unique_ptr<zx::CXmlDocument> doc(zx::CParse::ParseForFile(zelstr::CZelStr(path.c_str())));
    if (!doc || doc->GetErrList().GetCount() > 0) state.SkipWithError("parse failed");
  }
}

void BM_ManyAttributesInOneElement(benchmark::State& state) { Parse(state, Files().Path("attributes.xml")); }
void BM_OneAttributeInManyElements(benchmark::State& state) { Parse(state, Files().Path("elements.xml")); }
void BM_ParsePropertyFile(benchmark::State& state) {
  Parse(state, Files().PropertyFile(static_cast<int>(state.range(0))));
}

void BM_LoadPropertyFile(benchmark::State& state) {
  const AnsiString path(Files().PropertyFile(static_cast<int>(state.range(0))).c_str());
  for (auto _ : state) {
    TZelPropertyDataList list;
    if (!list.LoadFromFile(path)) state.SkipWithError("load failed");
  }
}

BENCHMARK(BM_ManyAttributesInOneElement)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneAttributeInManyElements)->Unit(benchmark::kMillisecond);
// A tenth of the size first, to see that the cost grows in proportion.
BENCHMARK(BM_ParsePropertyFile)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadPropertyFile)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
