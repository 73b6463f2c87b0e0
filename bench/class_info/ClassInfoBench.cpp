// Target: SelectClassBox within 1.5 times ScreenRepaint, both over a
// diagram of 5,000 class boxes whose classes stand in the project's class
// dictionary. A click selects the other of two boxes; it is done when
// every tool window's updater has run and the diagram is painted again.
#include <benchmark/benchmark.h>

#include <QtWidgets/QWidget>

#include <string>
#include <vector>

#include "tools/ClassInfoWorld.h"

namespace {

std::vector<TUML::CUmlClassModel> Classes(int count) {
  std::vector<TUML::CUmlClassModel> classes;
  for (int i = 0; i < count; ++i)
    classes.push_back(classinfotest::Class(("pkg::C" + std::to_string(i)).c_str(),
                                           {classinfotest::Method("run", "+"), classinfotest::Method("stop", "-")},
                                           {classinfotest::Attribute("count", "-", "int")}));
  return classes;
}

struct CBench {
  // The world stays: at the program's end Qt is gone before the statics.
  CBench() : w(*new classinfotest::CClassInfoWorld(Classes(5000))) {
    window = w.ChooseOnDiagram(0);
    screen = window ? window->umsScreen : nullptr;
  }
  classinfotest::CClassInfoWorld& w;
  TfrmChildDgm* window = nullptr;
  TZelUmlScreen* screen = nullptr;
};

CBench& Bench() {
  static CBench bench;
  return bench;
}

void ScreenRepaint(benchmark::State& state) {
  TZelUmlScreen* screen = Bench().screen;
  if (!screen) return state.SkipWithError("no window");
  for (auto _ : state) {
    screen->RedrawObject(nullptr);
    screen->Widget()->grab();
  }
}

// Every tool window's updater follows each click.
void SelectClassBox(benchmark::State& state) {
  CBench& bench = Bench();
  TZelUmlScreen* screen = bench.screen;
  if (!screen) return state.SkipWithError("no window");
  QWidget* image = screen->Widget()->childAt(QPoint(5, 5));
  const auto centre = [&](int index) {
    const TUML::CDrawObject* box = screen->GetDrawObject(index);
    const TPoint at = screen->VirtualToClient(TPoint(box->Left() + box->Width() / 2, box->Top() + 500));
    return QPoint(at.x, at.y);
  };
  const QPoint boxes[2] = {centre(0), centre(1)};
  int next = 1;
  for (auto _ : state) {
    testsupport::Click(image, boxes[next]);
    screen->Widget()->grab();
    next = 1 - next;
  }
  const TUML::CEditClassTreeViewData* shown = bench.w.Record();
  const std::string name = shown ? modeltest::Bytes(shown->ObjID) : std::string();
  if (name != "pkg::C0" && name != "pkg::C1") state.SkipWithError("the class info window shows no clicked class");
}

BENCHMARK(ScreenRepaint)->Name("ScreenRepaint/5000")->Unit(benchmark::kMillisecond);
BENCHMARK(SelectClassBox)->Name("SelectClassBox/5000")->Unit(benchmark::kMillisecond);

}  // namespace
