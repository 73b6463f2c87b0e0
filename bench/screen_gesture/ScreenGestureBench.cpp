// One step of a gesture on a screen of 5,000 figures that shows the whole
// diagram (2000 x 1500 pixels): a move step of 100 selected figures, which
// repaints the whole view, a band step over a quarter of the view, and a
// step of a new connection in run mode 1 (connection points shown around the
// pointer, the search for the nearest one and the repaint of the view).
// Compare with ScreenRepaint/5000 of screen_repaint: a move step should stay
// within 1.2 times of it, a band step within half of it, a connection step
// within 1.3 times. ClickStep: a click that selects another figure, its
// press, its release and the selection asked for after it (as the tool
// windows ask), with the drawing held: the repaint is the other cases'.
// Target: within 0.02 times a move step.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Forms.h"
#include "Graphics.h"
#include "ui/canvas/ZelUmlScreen.h"

namespace {

constexpr int kWidth = 200000;
constexpr int kHeight = 150000;
// 100 columns of 50 figures, overlapping, leaving the bottom-right corner free.
constexpr int kColumns = 100;
constexpr int kRows = 50;

class TGestureFigure : public TUML::CDrawObject {
 public:
  TGestureFigure(int index, int left, int top) {
    SetID(AnsiString(std::to_string(index).c_str()));
    SetLeft(left);
    SetTop(top);
  }
  void Draw(TCanvas* canvas, const TPoint& origin, const TRect&) override {
    const TRect r = ConvertPoint(Rect(), origin);
    canvas->GetBrush()->SetStyle(bsSolid);
    canvas->GetBrush()->SetColor(clAqua);
    canvas->Rectangle(r.Left, r.Top, r.Right + 1, r.Bottom + 1);
    // Text is most of a figure's cost, as in the repaint benchmark.
    canvas->GetBrush()->SetStyle(bsClear);
    canvas->TextOut(r.Left + 4, r.Top + 4, ID());
  }
  int Width() const override { return 6000; }
  int Height() const override { return 4000; }
  // The middles of the four sides.
  int CnnPntCnt() const override { return 4; }
  TPoint CnnPnt(int index) const override {
    static const TPoint at[] = {{3000, 0}, {6000, 2000}, {3000, 4000}, {0, 2000}};
    return TPoint(Left() + at[index % 4].x, Top() + at[index % 4].y);
  }
  bool HitTest(int x, int y) override {
    const TRect r = Rect();
    return r.Left <= x && x <= r.Right && r.Top <= y && y <= r.Bottom;
  }
};

// A screen showing the whole diagram with its interaction context.
class TGestureScreen {
 public:
  TGestureScreen() {
    screen = new TZelUmlScreen(&form);
    screen->SetParent(&form);
    form.SetBounds(0, 0, 2100, 1600);
    screen->SetBounds(0, 0, 2030, 1530);
    screen->SetVirtualRect(TRect(0, 0, kWidth - 1, kHeight - 1));
    screen->SetRedraw(false);
    for (int column = 0; column < kColumns; ++column)
      for (int row = 0; row < kRows; ++row)
        screen->AddDrawObject(new TGestureFigure(column * kRows + row, column * 1700, row * 2500), screen->GetDrawObjectCount());
    screen->SetRedraw(true);
  }
  ~TGestureScreen() {
    while (screen->GetDrawObjectCount() > 0) screen->RemoveDrawObject(0);
  }
  TGestureScreen(const TGestureScreen&) = delete;
  TGestureScreen& operator=(const TGestureScreen&) = delete;

  TForm form{nullptr};
  TZelUmlScreen* screen;
};

void MoveStep(benchmark::State& state) {
  TGestureScreen g;
  // The first 100 figures of the first column and its neighbours.
  for (int i = 0; i < 100; ++i) g.screen->GetDrawObject(i)->Selected(true);
  const TShiftState left = TShiftState() << ssLeft;
  g.screen->OnImageMouseDown(nullptr, mbLeft, left, 10, 10);
  int step = 0;
  for (auto _ : state) {
    ++step;
    g.screen->OnImageMouseMove(nullptr, left, 10 + step % 2 + 1, 10);
  }
  g.screen->OnImageMouseUp(nullptr, mbLeft, left, 10, 10);
  state.counters["view_width"] = g.screen->GetImageSize().cx;
  state.counters["view_height"] = g.screen->GetImageSize().cy;
}

void BandStep(benchmark::State& state) {
  TGestureScreen g;
  const TShiftState left = TShiftState() << ssLeft;
  // Empty canvas: the band starts there.
  g.screen->OnImageMouseDown(nullptr, mbLeft, left, 1990, 1490);
  if (g.screen->GetRunMode() != TUML::CUmlScreenModel::rmSelectRectObj) state.SkipWithError("no band");
  int step = 0;
  for (auto _ : state) {
    ++step;
    g.screen->OnImageMouseMove(nullptr, left, 1000 + step % 2, 750);
  }
  g.screen->OnImageMouseUp(nullptr, mbLeft, left, 1990, 1490);
}

void ConnectStep(benchmark::State& state) {
  TGestureScreen g;
  g.screen->SetRunMode(TUML::CUmlScreenModel::rmCnct);
  const TShiftState none;
  const TShiftState left = TShiftState() << ssLeft;
  // The top middle of the first figure, shown by a move before the press.
  g.screen->OnImageMouseMove(nullptr, none, 30, 0);
  g.screen->OnImageMouseDown(nullptr, mbLeft, left, 30, 0);
  int step = 0;
  for (auto _ : state) {
    ++step;
    g.screen->OnImageMouseMove(nullptr, left, 1000 + step % 2, 750);
  }
  // Ends on the top middle of the second column's first figure.
  bool connected = false;
  g.screen->OnCnnPnt = [&](System::TObject*, TUML::CDrawObject*, const TUML::CDrawCnctInfo&, TUML::CDrawObject*,
                           const TUML::CDrawCnctInfo&) { connected = true; };
  g.screen->OnImageMouseMove(nullptr, left, 47, 0);
  g.screen->OnImageMouseUp(nullptr, mbLeft, left, 47, 0);
  if (!connected) state.SkipWithError("no connection was drawn");
}

void ClickStep(benchmark::State& state) {
  TGestureScreen g;
  g.screen->SetRedraw(false);
  const TShiftState left = TShiftState() << ssLeft;
  // The first figures of the first and the last column, in turn.
  const TPoint at[2] = {{10, 10}, {1690, 10}};
  int next = 0;
  for (auto _ : state) {
    g.screen->OnImageMouseDown(nullptr, mbLeft, left, at[next].x, at[next].y);
    g.screen->OnImageMouseUp(nullptr, mbLeft, left, at[next].x, at[next].y);
    if (g.screen->GetSelectedCount() != 1) state.SkipWithError("the click selected no figure alone");
    next = 1 - next;
  }
  g.screen->SetRedraw(true);
}

BENCHMARK(MoveStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BandStep)->Unit(benchmark::kMillisecond);
BENCHMARK(ConnectStep)->Unit(benchmark::kMillisecond);
BENCHMARK(ClickStep)->Unit(benchmark::kMicrosecond);

}  // namespace
