// Snapshot/5000: the undo of a deletion in a diagram of 5,000 objects: its
// snapshot taken (the diagram's XML text), the pair recorded in the undo
// list and the snapshot run, over an application double that stores a copy
// of the document it is handed. XmlRoundTrip/5000: the same diagram saved
// to XML text and read back. Target: Snapshot within 1.5 times of
// XmlRoundTrip.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>

#include "app/commands/AppCommandAddDgm.h"
#include "app/commands/AppCommandDocument.h"
#include "bench/common/NullAppCommandTarget.h"
#include "model/UmlDgmBase.h"
#include "tests/brwork/DiagramFileText.h"

namespace {

const int kObjects = 5000;

// A class diagram of initial nodes, final nodes and rounded rectangles.
std::unique_ptr<TUML::CUmlDgmBase> Diagram() {
  static const char* const kinds[] = {"CDrawStart", "CDrawEnd", "CDrawRoundRect"};
  std::string objects;
  for (int i = 0; i < kObjects; ++i) objects += dgmtext::Object(kinds[i % 3], "図形&#32;" + std::to_string(i));
  char pattern[] = "/tmp/snapshot_undo_bench_XXXXXX";
  const std::string folder = mkdtemp(pattern);
  const std::string file = folder + "/input.kwd";
  dgmtext::TInfo info;
  info.fileName = file;
  std::ofstream(file, std::ios::binary) << dgmtext::File("ClassDgm", "Class", "1.03", info, objects);
  AnsiString error;
  std::unique_ptr<TUML::CUmlDgmBase> diagram(TUML::CUmlDgmBase::LoadFromFileByAuto(file.c_str(), error));
  unlink(file.c_str());
  rmdir(folder.c_str());
  return diagram;
}

// Keeps a copy of what it is handed, as the application object does.
class CStoringApp : public benchbase::CNullApp {
 public:
  bool UpdateProjectData(const TUML::CPrjDataID&, TUML::CUmlObject* data, int, bool) override {
    m_Stored.reset(data->Clone());
    return true;
  }

 private:
  std::unique_ptr<TUML::CUmlObject> m_Stored;
};

void Snapshot(benchmark::State& state) {
  const auto diagram = Diagram();
  if (!diagram || diagram->GetUmlObjList().Count() != kObjects) return state.SkipWithError("no diagram");
  CStoringApp app;
  for (auto _ : state) {
    TUML::CAppCommandAddDgm undo;
    undo.m_sPrjName = "P";
    undo.m_sDgmName = "D";
    undo.m_sDgmType = "CUmlClassDgm";
    undo.SetProjectData(diagram.get());
    TUML::CAppCommandDeleteDgm redo;
    redo.m_sPrjName = "P";
    redo.m_sDgmName = "D";
    redo.m_sDgmType = "CUmlClassDgm";
    app.UndoRedoList().AddCommand(undo, redo);
    if (!app.UndoRedoList().Undo()) state.SkipWithError("undo failed");
  }
}
BENCHMARK(Snapshot)->Arg(kObjects)->Unit(benchmark::kMillisecond);

void XmlRoundTrip(benchmark::State& state) {
  const auto diagram = Diagram();
  if (!diagram) return state.SkipWithError("no diagram");
  AnsiString error;
  for (auto _ : state) {
    zelstr::CZelStrW xml;
    if (!diagram->SaveToXML(xml, error)) state.SkipWithError("save failed");
    std::unique_ptr<TUML::CUmlDgmBase> read(TUML::CUmlDgmBase::LoadFromXMLByAuto(xml, error));
    if (!read) state.SkipWithError("read failed");
  }
}
BENCHMARK(XmlRoundTrip)->Arg(kObjects)->Unit(benchmark::kMillisecond);

}  // namespace
