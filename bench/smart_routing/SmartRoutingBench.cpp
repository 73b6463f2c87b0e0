// 1,000 figures and 500 Smart routes between them on one screen: random,
// overlapping, near-aligned and nested pairs, and pairs whose search runs
// into its step bound. ReRoute moves every figure once and tells each route
// of its moved end figure as the mediator does; Paint draws the same 500
// routes onto a 1920 x 1080 image. Re-routing should cost at most half of
// painting. Counters: the slowest single re-route and the routes that fell
// back to the straight line.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Graphics.h"
#include "drawing/DrawCnctLineImplSmart.h"
#include "drawing/DrawUMLBase.h"
#include "system/TObject.h"
#include "ui/canvas/DrawCnctInfo.h"
#include "ui/canvas/UmlScreenModel.h"
#include "ui/canvas/UmlScreenViewIF.h"

namespace {

constexpr int kFigures = 1000;
constexpr int kRoutes = 500;
constexpr int kRandom = 600;

class TStillView : public TUML::CUmlScreenViewIF {
 public:
  int GetZoom() const override { return 100; }
  TPoint GetViewPoint() const override { return TPoint(); }
  TSize GetImageSize() const override { return TSize(1920, 1080); }
  void SetViewRectLeftTop(TPoint) override {}
  void DoDrawImage(TRect*) override {}
};

// A box whose connection points sit at given offsets from its corner (by
// default the middles of its four sides).
class TBox : public TUML::CDrawUMLBase {
 public:
  TBox(const std::string& id, int left, int top, int width, int height, std::vector<TPoint> points = {})
      : width_(width), height_(height), points_(std::move(points)) {
    SetID(AnsiString(id.c_str()));
    SetLeft(left);
    SetTop(top);
    if (points_.empty()) points_ = {{width / 2, 0}, {width - 1, height / 2}, {width / 2, height - 1}, {0, height / 2}};
  }
  void Draw(TCanvas*, const TPoint&, const TRect&) override {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  bool HitTest(int, int) override { return false; }
  int CnnPntCnt() const override { return static_cast<int>(points_.size()); }
  TPoint CnnPnt(int index) const override {
    const TPoint& p = points_[index % points_.size()];
    return TPoint(Left() + p.x, Top() + p.y);
  }
  bool OnRestoreInstance(const TZelPropertyDataList*) override { return false; }
  bool OnSaveInstance(TZelPropertyDataList*) override { return false; }

 private:
  int width_;
  int height_;
  std::vector<TPoint> points_;
};

struct TRandom {
  unsigned seed = 20261216;
  int Next(int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
  }
};

struct TLink {
  int from, fromPoint, to, toPoint;
};

class TDiagram {
 public:
  TDiagram() {
    TRandom random;
    // 600 random boxes over the image, many overlapping.
    for (int i = 0; i < kRandom; ++i) {
      const int w = 2000 + random.Next(10000);
      const int h = 2000 + random.Next(8000);
      Add(random.Next(190000 - w), random.Next(106000 - h), w, h);
    }
    // 100 near-aligned pairs: the second a little higher or lower, further right.
    for (int i = 0; i < 100; ++i) {
      const int x = random.Next(150000);
      const int y = random.Next(95000);
      Add(x, y, 4000, 3000);
      Add(x + 8000 + random.Next(20000), y - 200 + random.Next(401), 4000, 3000);
      LinkLastTwo(1, 3);
    }
    // 75 boxes with a smaller one nested inside.
    for (int i = 0; i < 75; ++i) {
      const int x = random.Next(170000);
      const int y = random.Next(90000);
      Add(x, y, 16000, 12000);
      Add(x + 4000 + random.Next(6000), y + 3000 + random.Next(5000), 3000, 2000);
      LinkLastTwo(random.Next(4), random.Next(4));
    }
    // 25 pairs whose search never reaches its goal.
    for (int i = 0; i < 25; ++i) {
      const int x = 2000 + i * 7000;
      Add(x, 100000, 100, 100, {{49, 0}});
      Add(x, 105000, 101, 101, {{50, 100}});
      LinkLastTwo(0, 0);
    }
    // The rest between random boxes.
    while (static_cast<int>(links_.size()) < kRoutes) {
      const int a = random.Next(kRandom);
      const int b = random.Next(kRandom);
      if (a != b) links_.push_back({a, random.Next(4), b, random.Next(4)});
    }
    if (static_cast<int>(boxes_.size()) != kFigures) throw std::logic_error("figure count");
    for (TBox* box : boxes_) screen_.AddDrawObject(box, screen_.GetDrawObjectCount());
    // The lines lie in front, as the newest objects do.
    for (int i = 0; i < kRoutes; ++i) {
      auto* owner = new TBox("L" + std::to_string(i), 0, 0, 1, 1);
      screen_.AddDrawObject(owner, 0);
      auto route = std::make_unique<TUML::CDrawCnctLineImplSmart>();
      route->SetParentObject(owner);
      route->SetEndArrowType(static_cast<std::uint8_t>(i % 9));
      const TLink& l = links_[i];
      route->ChangeCnctPnt(0, TUML::CDrawCnctInfo(boxes_[l.from]->ID(), l.fromPoint));
      route->ChangeCnctPnt(1, TUML::CDrawCnctInfo(boxes_[l.to]->ID(), l.toPoint));
      routes_.push_back(std::move(route));
    }
    for (int f = 0; f < kFigures; ++f) byFigure_.emplace_back();
    for (int i = 0; i < kRoutes; ++i) {
      byFigure_[links_[i].from].push_back(i);
      if (links_[i].to != links_[i].from) byFigure_[links_[i].to].push_back(i);
    }
  }
  // The screen deletes what it holds.
  ~TDiagram() {
    while (screen_.GetDrawObjectCount() > 0) screen_.RemoveDrawObject(0);
  }
  TDiagram(const TDiagram&) = delete;
  TDiagram& operator=(const TDiagram&) = delete;

  // Moves every figure once by step and tells its routes; answers the
  // slowest single re-route in microseconds.
  double MoveAll(int step) {
    double slowest = 0;
    for (int f = 0; f < kFigures; ++f) {
      TBox& box = *boxes_[f];
      box.SetLeft(box.Left() + step);
      box.SetTop(box.Top() + step / 2);
      for (int r : byFigure_[f]) {
        const auto start = std::chrono::steady_clock::now();
        routes_[r]->OnChanged(&box, false, nullptr);
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        slowest = std::max(slowest, took.count());
      }
    }
    return slowest;
  }

  int Straight() const {
    return static_cast<int>(std::count_if(routes_.begin(), routes_.end(),
                                          [](const auto& r) { return r->Points().size() == 2; }));
  }

  void Paint(TCanvas* canvas) {
    for (auto& route : routes_) route->Draw(canvas, TPoint(), TRect(0, 0, 1920, 1080));
  }

 private:
  void LinkLastTwo(int fromPoint, int toPoint) {
    const int last = static_cast<int>(boxes_.size()) - 1;
    links_.push_back({last - 1, fromPoint, last, toPoint});
  }
  void Add(int x, int y, int w, int h, std::vector<TPoint> points = {}) {
    boxes_.push_back(new TBox("F" + std::to_string(boxes_.size()), x, y, w, h, std::move(points)));
  }

  TStillView view_;
  System::TObject sender_;
  TUML::CUmlScreenModel screen_{view_, &sender_};
  // Held by the screen.
  std::vector<TBox*> boxes_;
  std::vector<std::unique_ptr<TUML::CDrawCnctLineImplSmart>> routes_;
  std::vector<TLink> links_;
  std::vector<std::vector<int>> byFigure_;
};

void ReRoute(benchmark::State& state) {
  TDiagram diagram;
  double slowest = 0;
  int step = 300;
  for (auto _ : state) {
    slowest = std::max(slowest, diagram.MoveAll(step));
    step = -step;
  }
  state.counters["slowest_route_us"] = slowest;
  state.counters["straight_routes"] = diagram.Straight();
}
BENCHMARK(ReRoute)->Unit(benchmark::kMillisecond);

void Paint(benchmark::State& state) {
  TDiagram diagram;
  TBitmap bitmap;
  bitmap.SetSize(1920, 1080);
  TCanvas* canvas = bitmap.GetCanvas();
  for (auto _ : state) {
    canvas->GetBrush()->SetColor(clWhite);
    canvas->FillRect(TRect(0, 0, 1920, 1080));
    diagram.Paint(canvas);
  }
}
BENCHMARK(Paint)->Unit(benchmark::kMillisecond);

}  // namespace
