#pragma once
#include <string>
#include <vector>

#include "classes/Types.h"

namespace Graphics {
class TCanvas;
}
using Graphics::TCanvas;

namespace TUML {

class CDrawArrowLine;

// A route's polyline as the routings measure, draw and hit-test it: segment
// i runs from point i to point i + 1. Lengths are truncated toward zero per
// segment; errors carry the owning routing's class name.
class CRoutePath {
 public:
  // How one segment's length counts toward the route's length.
  enum TLength { Euclidean, AlongAxis };

  CRoutePath(std::vector<TPoint> points, const char* className, TLength length = Euclidean);

  const std::vector<TPoint>& Points() const { return points_; }
  int SegmentCount() const { return static_cast<int>(points_.size()) - 1; }
  // The lengths of the first count segments (0 to SegmentCount).
  int SumLinesLength(int count) const;
  // The first segment whose end lies at len or further along the route.
  int IndexAt(int len) const;
  // The point at route length len, walked along the straight segments.
  TPoint PointAt(int len) const;
  // The point at a share of the route's length, in ten-thousandths.
  TPoint CnnPnt(int share) const;
  // The share at which (x, y) lies on the route, -1 off it.
  int HitTestCnnPnt(int x, int y) const;
  // The first segment within the hit distance of (x, y), -1 when none.
  int FindSegment(int x, int y) const;
  // The point half the route's length along the segment holding it.
  TPoint CenterPoint() const;
  // Direction of segment i (reversed: from its end toward its start).
  double SegmentAngle(int i, bool reversed) const;

  // Segment i as an arrow line of the route's look; the route's start head
  // on the first segment and its end head on the last when withHeads.
  CDrawArrowLine Segment(int i, const CDrawArrowLine& route, bool withHeads) const;
  // Every segment with its heads, twice as wide when selected.
  void Draw(const CDrawArrowLine& route, bool selected, TCanvas* canvas, const TPoint& origin,
            const TRect& area) const;
  // The union of the segments' rectangles with their heads.
  TRect SegmentsRect(const CDrawArrowLine& route) const;
  // Rectangles that together hold the segments and both heads, each widened
  // by margin: a slanting segment is cut into pieces whose boxes are at
  // most about across units on their shorter side, so that the pieces hug
  // it where one box would span both its extents.
  void Strips(const CDrawArrowLine& route, int across, int margin, std::vector<TRect>& out) const;

 private:
  int Length(int i) const;
  [[noreturn]] void Fail(const char* operation, int len) const;

  std::vector<TPoint> points_;
  std::string className_;
  TLength length_;
};

}  // namespace TUML
