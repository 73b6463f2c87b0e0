/*
 * Supplies a concrete CDrawObject for tests, with size, points and handle count fixed at
 * construction. Drawing does nothing and the body is never hit, so results come from the base
 * class geometry working on these values.
 */
#pragma once
#include <utility>
#include <vector>

#include "ui/canvas/DrawObject.h"

// A figure with a fixed size and, when given, connection points and the rectangle handles.
class Figure : public TUML::CDrawObject {
 public:
  Figure(int left, int top, int width, int height, std::vector<TPoint> points = {}, int handles = 0)
      : width_(width), height_(height), points_(std::move(points)), handles_(handles) {
    SetLeft(left);
    SetTop(top);
  }
  void Draw(TCanvas*, const TPoint&, const TRect&) override {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  bool HitTest(int, int) override { return false; }
  int CnnPntCnt() const override { return static_cast<int>(points_.size()); }
  // An index outside the points throws std::out_of_range from at().
  TPoint CnnPnt(int index) const override { return points_.at(index); }
  int ResizePntCnt() const override { return handles_; }
  // Places come from the base rectangle, which knows indices 0 to 7 whatever count was given.
  TPoint ResizePnt(int index) const override { return ResizePnt_Rect(index); }

 private:
  int width_, height_;
  std::vector<TPoint> points_;
  int handles_;
};
