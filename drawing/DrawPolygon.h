#pragma once
#include <vector>

#include "drawing/DrawColorObject.h"

namespace TUML {

// A closed polygon through its corners (absolute virtual coordinates, in
// drawing order). Its position is the smallest x and y of the corners;
// moving it moves them. Not selectable or movable by itself.
class CDrawPolygon : public CDrawColorObject {
 public:
  CDrawPolygon() = default;
  CDrawPolygon(const CDrawPolygon&) = default;
  CDrawPolygon& operator=(const CDrawPolygon&) = default;
  ~CDrawPolygon() override;

  void Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) override;
  void SetLeft(int left) override;
  void SetTop(int top) override;
  // From the smallest to the largest coordinate, both included; 0 without corners.
  int Width() const override;
  int Height() const override;
  bool HitTest(int x, int y) override;
  bool CanSelect() const override { return false; }
  bool CanMove() const override { return false; }
  // "Point" entries lacking "x" or "y" are skipped.
  bool OnRestoreInstance(const TZelPropertyDataList* list) override;
  bool OnSaveInstance(TZelPropertyDataList* list) override;

  // The first count points of the array become the corners.
  void SetPoints(const TPoint* points, int count);
  // The position becomes the corners' smallest x and y; the corners stay.
  void UpdatePosition();

 private:
  std::vector<TPoint> points_;
};

}  // namespace TUML
