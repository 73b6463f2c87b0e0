// A string grid of 10,000 rows and 3 columns in a window of 400 x 300
// pixels (the lists of the property grid and the dictionaries grow so):
// Fill writes every cell with redrawing on, Paint paints the view scrolled
// to the middle, HitTest finds the cells under 100 points of the view,
// SizeRows gives each row its height and then its text, row by row.
// Target: Paint and HitTest as with 100 rows (Rows/100), Fill and
// SizeRows in proportion to the rows.
#include <benchmark/benchmark.h>

#include <QtWidgets/QWidget>

#include <memory>
#include <string>

#include "Forms.h"
#include "Grids.h"

namespace {

struct CGrid {
  explicit CGrid(int rows) : form(std::make_unique<TForm>(nullptr)) {
    form->SetBounds(0, 0, 400, 300);
    grid = new TStringGrid(form.get());
    grid->SetParent(form.get());
    grid->SetAlign(alClient);
    grid->SetColCount(3);
    grid->SetRowCount(rows);
    form->Show();
  }
  void Fill() {
    for (int row = 0; row < grid->GetRowCount(); ++row)
      for (int col = 0; col < grid->GetColCount(); ++col)
        grid->SetCells(col, row, AnsiString(("項目 " + std::to_string(row * 3 + col)).c_str()));
  }
  std::unique_ptr<TForm> form;
  TStringGrid* grid = nullptr;
};

void Fill(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    CGrid g(static_cast<int>(state.range(0)));
    state.ResumeTiming();
    g.Fill();
    state.PauseTiming();
    if (g.grid->GetCells(2, g.grid->GetRowCount() - 1).IsEmpty()) state.SkipWithError("cells missing");
    state.ResumeTiming();
  }
}

void SizeRows(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    CGrid g(static_cast<int>(state.range(0)));
    state.ResumeTiming();
    for (int row = 1; row < g.grid->GetRowCount(); ++row) {
      g.grid->SetRowHeights(row, 20 + row % 3);
      g.grid->SetCells(1, row, "項目");
    }
  }
}

void Paint(benchmark::State& state) {
  CGrid g(static_cast<int>(state.range(0)));
  g.Fill();
  g.grid->SetTopRow(g.grid->GetRowCount() / 2);
  for (auto _ : state) {
    // The back buffer is drawn again only where it is out of date.
    g.grid->Invalidate();
    g.grid->Widget()->grab();
  }
}

void HitTest(benchmark::State& state) {
  CGrid g(static_cast<int>(state.range(0)));
  g.grid->SetTopRow(g.grid->GetRowCount() / 2);
  int found = 0;
  for (auto _ : state)
    for (int i = 0; i < 100; ++i) {
      int col = -1;
      int row = -1;
      g.grid->MouseToCell(3 * i + 5, 2 * i + 30, col, row);
      found += row >= 0;
    }
  if (found == 0) state.SkipWithError("no cell found");
}

BENCHMARK(Fill)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(SizeRows)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Paint)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(HitTest)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
