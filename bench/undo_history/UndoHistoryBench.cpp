// UndoRedo/N: N position commands recorded in a list of size N, all undone
// and all redone, over an application double whose operations cost nothing:
// the time per step at 10,000 should stay within 1.5 times of that at
// 1,000 (the list reaches a step without walking to it).
// Move/1000: one move of 1,000 selected figures (a position and a parent
// each); MoveUndo/1000: the undo of that move (the old positions and
// parents and one z-order step per figure), both over the application
// object with a diagram of 1,000 figures open in its window (the window and
// the slots still to come are the test doubles of tests/brwork). MoveUndo
// should stay within 2 times of Move.
#include <benchmark/benchmark.h>

#include <deque>
#include <string>

#include "AppWindowsTestSupport.h"
#include "app/commands/AppCommandListSetUMLObjPos.h"
#include "app/commands/AppCommandSetUMLObj.h"
#include "app/commands/uUndoRedo.h"
#include "bench/common/NullAppCommandTarget.h"
#include "drawing/shapes/DrawStart.h"
#include "model/PrjDataID.h"
#include "model/UmlClassDgm.h"

namespace {

const TUML::CPrjDataID& Diagram() {
  static const TUML::CPrjDataID id("P", "D", "CUmlClassDgm");
  return id;
}

TUML::CAppCommandSetUMLObjPos PositionCommand(int index, int x) {
  TUML::CAppCommandSetUMLObjPos command;
  command.m_sPrjName = "P";
  command.m_sDgmName = "D";
  command.m_sDgmType = "CUmlClassDgm";
  command.m_sUMLObj = AnsiString(std::to_string(index).c_str());
  command.m_ptPos = TPoint(x, 0);
  return command;
}

void UndoRedo(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  benchbase::CNullApp app;
  TUML::CUndoRedoList list;
  list.SetBufferSize(n);
  for (int i = 0; i < n; ++i) list.AddCommand(PositionCommand(i, 0), PositionCommand(i, 100));
  for (auto _ : state) {
    while (list.CanUndo()) list.Undo();
    while (list.CanRedo()) list.Redo();
  }
  state.SetItemsProcessed(state.iterations() * 2 * n);
}
BENCHMARK(UndoRedo)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Figure i: an initial node placed in a grid of 40 columns.
std::unique_ptr<TUML::CDrawStart> Figure(int index) {
  auto figure = apptest::Figure<TUML::CDrawStart>(std::to_string(index).c_str(), (index % 40) * 5000);
  figure->SetTop((index / 40) * 3000);
  return figure;
}

// The application object with the diagram of that many figures open in the
// window that shows it.
class CScreenApp {
 public:
  explicit CScreenApp(int figures) {
    apptest::CDiagramBuilder<TUML::CUmlClassDgm> builder("D");
    for (int i = 0; i < figures; ++i) builder.Add(*Figure(i));
    m_App.Open(apptest::MakeProject("P", {&builder.diagram}));
    m_App.app.ShowChildWindow(Diagram());
  }

 private:
  apptest::CAppWithWindows m_App;
};

constexpr int kMoved = 1000;

// The forward move by (dx, dy) and its inverse, as the diagram window
// builds them; the inverse steps each figure one place in the drawing order.
struct CMovePair {
  TUML::CAppCommandListMoveUMLObj forward{"P", "CUmlClassDgm", "D"};
  TUML::CAppCommandListMoveUMLObj back{"P", "CUmlClassDgm", "D"};
  TUML::CAppCommandListMoveUMLObj backPositions{"P", "CUmlClassDgm", "D"};
  CMovePair(int dx, int dy) {
    for (int i = 0; i < kMoved; ++i) {
      const std::unique_ptr<TUML::CDrawStart> figure = Figure(i);
      const AnsiString id = figure->ID();
      forward.AppendSetUMLObjPos(Diagram(), id, TPoint(figure->Left() + dx, figure->Top() + dy));
      forward.AppendSetUMLObjHierarchyParent(Diagram(), id, "");
      back.AppendSetUMLObjPos(Diagram(), id, TPoint(figure->Left(), figure->Top()));
      back.AppendSetUMLObjHierarchyParent(Diagram(), id, "");
      backPositions.AppendSetUMLObjPos(Diagram(), id, TPoint(figure->Left(), figure->Top()));
    }
    for (int i = 0; i < kMoved; ++i) back.AppendSetUMLObjZOrder(Diagram(), AnsiString(std::to_string(i).c_str()), 1);
  }
};

void Move(benchmark::State& state) {
  CScreenApp app(kMoved);
  CMovePair pair(700, 300);
  for (auto _ : state) {
    pair.forward.Execute();
    state.PauseTiming();
    pair.backPositions.Execute();
    state.ResumeTiming();
  }
}
BENCHMARK(Move)->Arg(kMoved)->Unit(benchmark::kMillisecond);

void MoveUndo(benchmark::State& state) {
  CScreenApp app(kMoved);
  CMovePair pair(700, 300);
  TUML::CUndoRedoList list;
  pair.forward.Execute();
  list.AddCommand(pair.back, pair.forward);
  for (auto _ : state) {
    list.Undo();
    state.PauseTiming();
    list.Redo();
    state.ResumeTiming();
  }
}
BENCHMARK(MoveUndo)->Arg(kMoved)->Unit(benchmark::kMillisecond);

}  // namespace
