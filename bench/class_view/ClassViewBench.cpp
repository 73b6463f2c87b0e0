// Targets: ClassViewBuild within 2 times SortedTreeFill, PropertyRebind
// within 1.2 times ScreenRepaint, each at the size its name gives.
#include <benchmark/benchmark.h>

#include <QtWidgets/QTreeWidget>

#include <string>
#include <vector>

#include "app/commands/AppCommandUMLObjList.h"
#include "forms/diagram/FrmChildDgm.h"
#include "tools/ClassViewWorld.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace {

constexpr int kPackages = 200;
constexpr int kClassesPerPackage = 10;
constexpr int kFigures = 5000;

std::string PackageName(int p) { return "パッケージ" + std::to_string(p); }
std::string ClassName(int c) { return "クラス" + std::to_string(c); }

// One project: a dictionary of the classes and a diagram of the figures.
struct CBench {
  CBench() : world(*new classviewtest::CClassViewWorld) {
    classviewtest::TDictionary dictionary{"クラス", {}};
    for (int p = 0; p < kPackages; ++p)
      for (int c = 0; c < kClassesPerPackage; ++c)
        dictionary.classes.push_back(PackageName(p) + "::" + ClassName(p * kClassesPerPackage + c));
    classviewtest::TDiagram diagram{"図", {}};
    for (int f = 0; f < kFigures; ++f) diagram.memos.push_back("M" + std::to_string(f));
    world.Open("P", {dictionary}, {diagram});
    world.View().ShowAll();
    window = dynamic_cast<TfrmChildDgm*>(world.Show(id));
  }
  // The world stays: at the program's end Qt is gone before the statics.
  classviewtest::CClassViewWorld& world;
  const TUML::CPrjDataID id{"P", "図", "CUmlClassDgm"};
  TfrmChildDgm* window = nullptr;
};

CBench& Bench() {
  static CBench bench;
  return bench;
}

void ClassViewBuild(benchmark::State& state) {
  CBench& bench = Bench();
  for (auto _ : state) {
    bench.world.View().ClassView().Refresh();
    bench.world.Tree().Widget()->grab();
  }
  if (bench.world.Tree().GetItems()->GetCount() != 1 + kPackages * (1 + kClassesPerPackage))
    state.SkipWithError("wrong tree");
}

// The same nodes in a sorted Qt tree of the same size, every branch open.
void SortedTreeFill(benchmark::State& state) {
  QWidget* shown = Bench().world.Tree().Widget();
  QTreeWidget tree;
  tree.setHeaderHidden(true);
  tree.resize(shown->size());
  tree.show();
  for (auto _ : state) {
    tree.clear();
    tree.setSortingEnabled(false);
    auto* global = new QTreeWidgetItem(&tree, QStringList(QStringLiteral("グローバル")));
    for (int p = 0; p < kPackages; ++p) {
      auto* package = new QTreeWidgetItem(global, QStringList(QStringLiteral("パッケージ") + QString::number(p)));
      for (int c = 0; c < kClassesPerPackage; ++c)
        new QTreeWidgetItem(package, QStringList(QStringLiteral("クラス") + QString::number(p * kClassesPerPackage + c)));
    }
    tree.setSortingEnabled(true);
    tree.sortItems(0, Qt::AscendingOrder);
    tree.expandAll();
    tree.grab();
  }
}

void ScreenRepaint(benchmark::State& state) {
  CBench& bench = Bench();
  if (!bench.window) return state.SkipWithError("no window");
  TZelUmlScreen* screen = bench.window->umsScreen;
  for (auto _ : state) {
    screen->RedrawObject(nullptr);
    screen->Widget()->grab();
  }
}

// Each step selects another figure: the command, the updaters (the editor
// bound to the figure's list among them), the diagram and the editor
// painted.
void PropertyRebind(benchmark::State& state) {
  CBench& bench = Bench();
  if (!bench.window) return state.SkipWithError("no window");
  TZelUmlScreen* screen = bench.window->umsScreen;
  TUML::CAppCommandSelectUMLObj select;
  select.m_sPrjName = bench.id.GetProjectName();
  select.m_sDgmName = bench.id.GetDataName();
  select.m_sDgmType = bench.id.GetDataType();
  int figure = 0;
  for (auto _ : state) {
    select.m_UMLObjList = {AnsiString(("M" + std::to_string(figure)).c_str())};
    figure = (figure + 1) % kFigures;
    if (!select.Execute()) state.SkipWithError("select failed");
    screen->Widget()->grab();
    bench.world.Editor().Widget()->grab();
  }
  if (bench.world.Row("ObjectID") < 0) state.SkipWithError("editor not bound");
}

BENCHMARK(SortedTreeFill)->Name("SortedTreeFill/2000")->Unit(benchmark::kMillisecond);
BENCHMARK(ClassViewBuild)->Name("ClassViewBuild/2000")->Unit(benchmark::kMillisecond);
BENCHMARK(ScreenRepaint)->Name("ScreenRepaint/5000")->Unit(benchmark::kMillisecond);
BENCHMARK(PropertyRebind)->Name("PropertyRebind/5000")->Unit(benchmark::kMillisecond);

}  // namespace
