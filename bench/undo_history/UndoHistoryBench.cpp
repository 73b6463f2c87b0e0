// UndoRedo/N: N position commands recorded in a list of size N, all undone
// and all redone, over an application double whose operations cost nothing:
// the time per step at 10,000 should stay within 1.5 times of that at
// 1,000 (the list reaches a step without walking to it).
// Move/1000: one move of 1,000 selected figures (a position and a parent
// each); MoveUndo/1000: the undo of that move (the old positions and
// parents and one z-order step per figure), both over a double working on a
// screen model of 1,000 figures. MoveUndo should stay within 2 times of Move.
#include <benchmark/benchmark.h>

#include <deque>
#include <string>

#include "app/commands/AppCommandListSetUMLObjPos.h"
#include "app/commands/AppCommandSetUMLObj.h"
#include "app/commands/uUndoRedo.h"
#include "bench/common/NullAppCommandTarget.h"
#include "model/PrjDataID.h"
#include "system/TObject.h"
#include "ui/canvas/UmlScreenModel.h"
#include "ui/canvas/UmlScreenViewIF.h"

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

class CStillView : public TUML::CUmlScreenViewIF {
 public:
  int GetZoom() const override { return 100; }
  TPoint GetViewPoint() const override { return TPoint(); }
  TSize GetImageSize() const override { return TSize(2000, 1500); }
  void SetViewRectLeftTop(TPoint) override {}
  void DoDrawImage(TRect*) override {}
};

class CFigure : public TUML::CDrawObject {
 public:
  explicit CFigure(int index) {
    SetID(AnsiString(std::to_string(index).c_str()));
    SetLeft((index % 40) * 5000);
    SetTop((index / 40) * 3000);
  }
  void Draw(TCanvas*, const TPoint&, const TRect&) override {}
  int Width() const override { return 4000; }
  int Height() const override { return 2000; }
  bool HitTest(int, int) override { return false; }
  bool CanHierarchyChild() const override { return true; }
};

// What the application object does to a screen for the move commands: find
// the objects by ID, move them with their contents, re-parent them, select
// them and step them in the drawing order.
class CScreenApp : public benchbase::CNullApp {
 public:
  explicit CScreenApp(int figures) {
    for (int i = 0; i < figures; ++i) m_Screen.AddDrawObject(new CFigure(i), m_Screen.GetDrawObjectCount());
  }
  // Removing deletes.
  ~CScreenApp() override {
    while (m_Screen.GetDrawObjectCount() > 0) m_Screen.RemoveDrawObject(0);
  }

  bool SetUMLObjectPosition(const TUML::CPrjDataID&, AnsiString id, int x, int y) override {
    TUML::CDrawObject* obj = m_Screen.FindDrawObject(id);
    if (!obj) return false;
    if (obj->Left() == x && obj->Top() == y) return true;
    const TPoint old(obj->Left(), obj->Top());
    obj->SetLeft(x);
    obj->SetTop(y);
    m_Screen.ChangeHierarchyObject(obj, old);
    return true;
  }
  bool SetUMLObjectHierarchyParent(const TUML::CPrjDataID&, AnsiString id, AnsiString parentID) override {
    TUML::CDrawObject* obj = m_Screen.FindDrawObject(id);
    if (!obj) return false;
    return m_Screen.SetHierarchyParent(obj, parentID.IsEmpty() ? nullptr : m_Screen.FindDrawObject(parentID));
  }
  bool SetUMLObjectZOrder(const TUML::CPrjDataID&, std::deque<AnsiString> ids, int n) override {
    if (n == 0) return true;
    TUML::CDrawObjectList selection;
    for (const AnsiString& id : ids) {
      TUML::CDrawObject* obj = m_Screen.FindDrawObject(id);
      if (!obj) return false;
      selection.push_back(obj);
    }
    m_Screen.SetSelectedList(selection);
    m_Screen.SetDrawObjectZOerdrForSelecting(n);
    return true;
  }

 private:
  CStillView m_View;
  System::TObject m_Sender;
  TUML::CUmlScreenModel m_Screen{m_View, &m_Sender};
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
      const CFigure figure(i);
      const AnsiString id = figure.ID();
      forward.AppendSetUMLObjPos(Diagram(), id, TPoint(figure.Left() + dx, figure.Top() + dy));
      forward.AppendSetUMLObjHierarchyParent(Diagram(), id, "");
      back.AppendSetUMLObjPos(Diagram(), id, TPoint(figure.Left(), figure.Top()));
      back.AppendSetUMLObjHierarchyParent(Diagram(), id, "");
      backPositions.AppendSetUMLObjPos(Diagram(), id, TPoint(figure.Left(), figure.Top()));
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
