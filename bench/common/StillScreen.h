#pragma once
// What the repaint benchmarks share: the view of a screen that never
// repaints, and fixed pseudo-random numbers, the same for every side.
#include "ui/canvas/UmlScreenViewIF.h"

namespace bench {

class TStillView : public TUML::CUmlScreenViewIF {
 public:
  TStillView(int width, int height) : size_(width, height) {}
  int GetZoom() const override { return 100; }
  TPoint GetViewPoint() const override { return TPoint(); }
  TSize GetImageSize() const override { return size_; }
  void SetViewRectLeftTop(TPoint) override {}
  void DoDrawImage(TRect*) override {}

 private:
  TSize size_;
};

struct TRandom {
  unsigned seed = 4711;
  int Next(int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
  }
};

}  // namespace bench
