/*
 * Measures a route along its points, turns positions into shares of its length and back, and draws
 * it segment by segment. SumLinesLength, IndexAt and CenterPoint count lengths in the mode given
 * to the constructor, while PointAt walks by straight lengths in either mode. HitTestCnnPnt yields
 * a share from 0 to 10000 or -1, and CnnPnt turns such a share into a point. Strips and
 * SegmentsRect give the areas the drawn route covers, heads included.
 */
#include "drawing/RoutePath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "base/geometry/ZelGeometry.h"
#include "base/log/LogEntry.h"
#include "drawing/ArrowHead.h"
#include "drawing/DrawArrowLine.h"
#include "ui/canvas/InclusiveRect.h"

namespace TUML {

namespace {

// The fraction is dropped: (0,0) to (10,10) measures 14.
int Truncated(const TPoint& a, const TPoint& b) { return static_cast<int>(zel::Distance(a.x, a.y, b.x, b.y)); }

}  // namespace

CRoutePath::CRoutePath(std::vector<TPoint> points, const char* className, TLength length)
    : points_(std::move(points)), className_(className), length_(length) {}

// AlongAxis takes the y difference for a vertical segment and the x difference for others: (0,0)
// to (30,40) counts 30, against 50 when Euclidean. The index is not checked here.
int CRoutePath::Length(int i) const {
  const TPoint& a = points_[i];
  const TPoint& b = points_[i + 1];
  if (length_ == Euclidean) return Truncated(a, b);
  return a.x == b.x ? std::abs(b.y - a.y) : std::abs(b.x - a.x);
}

// Never returns, which is why IndexAt and PointAt can end with it instead of a return value.
void CRoutePath::Fail(const char* operation, int len) const {
  const std::string function = className_ + "::" + operation;
  zel::PutLogEntry(__FILE__, __LINE__, function.c_str(), "##### 引数が間違っている(%d) #####", len);
  throw std::invalid_argument(function);
}

int CRoutePath::SumLinesLength(int count) const {
  // A count equal to SegmentCount is valid and gives the whole route; 0 gives 0.
  if (count < 0 || count > SegmentCount()) throw std::invalid_argument(className_ + "::SumLinesLength");
  int sum = 0;
  for (int i = 0; i < count; ++i) sum += Length(i);
  return sum;
}

int CRoutePath::IndexAt(int len) const {
  int sum = 0;
  for (int i = 0; i < SegmentCount(); ++i) {
    sum += Length(i);
    // A length exactly on a corner belongs to the segment ending there: with lengths 10 and 20, 10
    // gives segment 0 and 11 gives segment 1. Zero or less gives the first segment, 31 fails.
    if (sum >= len) return i;
  }
  Fail("IndexAt", len);
}

TPoint CRoutePath::PointAt(int len) const {
  int rest = len;
  for (int i = 0; i < SegmentCount(); ++i) {
    const TPoint& a = points_[i];
    const TPoint& b = points_[i + 1];
    const int length = Truncated(a, b);
    // With segments of 10 and 20, length 25 leaves a rest of 15 on the second one. The coordinates
    // are truncated to whole units.
    if (rest <= length) {
      const double angle = zel::LineAngle(a.x, a.y, b.x, b.y);
      return TPoint(static_cast<int>(a.x + rest * std::cos(angle)), static_cast<int>(a.y + rest * std::sin(angle)));
    }
    rest -= length;
  }
  Fail("PointAt", len);
}

TPoint CRoutePath::CnnPnt(int share) const {
  // Share 2500 of a route 200 long asks for the point at length 50.
  return PointAt(static_cast<int>(SumLinesLength(SegmentCount()) * (share * 0.0001)));
}

int CRoutePath::FindSegment(int x, int y) const {
  CDrawArrowLine segment;
  for (int i = 0; i < SegmentCount(); ++i) {
    segment.SetStartPoint(points_[i].x, points_[i].y);
    segment.SetEndPoint(points_[i + 1].x, points_[i + 1].y);
    // Where two segments meet, both may be near the point; the earlier one wins.
    if (segment.NearSegment(x, y)) return i;
  }
  return -1;
}

int CRoutePath::HitTestCnnPnt(int x, int y) const {
  const int hit = FindSegment(x, y);
  if (hit < 0) return -1;
  // Segments before the hit count by their straight lengths.
  int sum = 0;
  for (int i = 0; i < hit; ++i) sum += Truncated(points_[i], points_[i + 1]);
  const int total = SumLinesLength(SegmentCount());
  const double d = sum + zel::Distance(points_[hit].x, points_[hit].y, x, y);
  // Truncated lengths can leave the total short of the measured distance, so the share is held at
  // 10000. This also catches a total of 0 before the division.
  if (total - d <= 0) return 10000;
  // A distance of 50 on a total of 200 gives 2500.
  return d != 0 ? static_cast<int>(d * 10000 / total) : 0;
}

TPoint CRoutePath::CenterPoint() const {
  const int half = SumLinesLength(SegmentCount()) / 2;
  const int i = IndexAt(half);
  double x = 0;
  double y = 0;
  // With lengths 10 and 21 the half is 15, on segment 1, and the point moves 15 - 10 = 5 along it.
  zel::MovePoint(points_[i].x, points_[i].y, points_[i + 1].x, points_[i + 1].y, half - SumLinesLength(i), x, y);
  return TPoint(static_cast<int>(x), static_cast<int>(y));
}

double CRoutePath::SegmentAngle(int i, bool reversed) const {
  const TPoint& a = points_[reversed ? i + 1 : i];
  const TPoint& b = points_[reversed ? i : i + 1];
  return zel::LineAngle2(a.x, a.y, b.x, b.y);
}

CDrawArrowLine CRoutePath::Segment(int i, const CDrawArrowLine& route, bool withHeads) const {
  CDrawArrowLine segment;
  segment.SetLineType(route.LineType());
  segment.SetInnerColor(route.InnerColor());
  segment.SetOuterColor(route.OuterColor());
  segment.SetStartPoint(points_[i].x, points_[i].y);
  segment.SetEndPoint(points_[i + 1].x, points_[i + 1].y);
  // A route of a single segment passes both tests and gets both heads; segments in between stay
  // bare.
  if (withHeads && i == 0) segment.SetStartArrowType(route.StartArrowType());
  if (withHeads && i == SegmentCount() - 1) segment.SetEndArrowType(route.EndArrowType());
  return segment;
}

void CRoutePath::Draw(const CDrawArrowLine& route, bool selected, TCanvas* canvas, const TPoint& origin,
                      const TRect& area) const {
  for (int i = 0; i < SegmentCount(); ++i) {
    CDrawArrowLine segment = Segment(i, route, true);
    segment.SetLineWidth(selected ? 2 : 1);
    segment.Draw(canvas, origin, area);
  }
}

// The box of the segments' own rectangles, heads included, without
// building them: routing asks for it on every move of an end.
TRect CRoutePath::SegmentsRect(const CDrawArrowLine& route) const {
  // Starts as an empty box on the first point, since one at (0,0) would draw the origin into the
  // result. The route must have at least two points, as the heads read the neighbour of each end.
  TRect r(points_.front().x, points_.front().y, points_.front().x, points_.front().y);
  for (const TPoint& p : points_) Widen(r, p);
  const std::size_t last = points_.size() - 1;
  for (const TPoint& p : CArrowHead::Build(route.StartArrowType(), points_[0], points_[1], true).outline) Widen(r, p);
  for (const TPoint& p : CArrowHead::Build(route.EndArrowType(), points_[last], points_[last - 1], false).outline)
    Widen(r, p);
  return r;
}

void CRoutePath::Strips(const CDrawArrowLine& route, int across, int margin, std::vector<TRect>& out) const {
  // The rectangles are appended to out, whose earlier content stays; too short a route adds none.
  if (points_.size() < 2) return;
  // Kept within 32 bits whatever a damaged file holds.
  const auto box = [margin](long long x1, long long y1, long long x2, long long y2) {
    const auto clamp = [](long long v) { return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); };
    return TRect(clamp(std::min(x1, x2) - margin), clamp(std::min(y1, y2) - margin), clamp(std::max(x1, x2) + margin),
                 clamp(std::max(y1, y2) + margin));
  };
  // A few thousand pieces at most to a segment, wider ones beyond.
  constexpr long long kMostPieces = 4096;
  // At least 1, as it divides below.
  const long long step = std::max(1, across);
  for (int i = 0; i < SegmentCount(); ++i) {
    const TPoint& a = points_[i];
    const TPoint& b = points_[i + 1];
    const long long dx = static_cast<long long>(b.x) - a.x;
    const long long dy = static_cast<long long>(b.y) - a.y;
    const long long shorter = std::min(std::llabs(dx), std::llabs(dy));
    // Rounded up: a shorter side of 100 with across 40 gives 3 pieces. A horizontal or vertical
    // segment has a shorter side of 0 and is raised to one piece.
    const long long pieces = std::clamp<long long>((shorter + step - 1) / step, 1, kMostPieces);
    // Consecutive pieces share their ends: the rounding loses no point between them.
    long long x0 = a.x, y0 = a.y;
    for (long long k = 1; k <= pieces; ++k) {
      // Each end is computed from the segment's start, not from the piece before, so rounding does
      // not add up and the last piece ends exactly on b.
      const long long x1 = a.x + dx * k / pieces, y1 = a.y + dy * k / pieces;
      out.push_back(box(x0, y0, x1, y1));
      x0 = x1;
      y0 = y1;
    }
  }
  const std::size_t last = points_.size() - 1;
  const CArrowHead heads[] = {CArrowHead::Build(route.StartArrowType(), points_[0], points_[1], true),
                              CArrowHead::Build(route.EndArrowType(), points_[last], points_[last - 1], false)};
  for (const CArrowHead& head : heads) {
    // An end without a head has no first outline point to start the box from.
    if (head.outline.empty()) continue;
    TRect r(head.outline.front().x, head.outline.front().y, head.outline.front().x, head.outline.front().y);
    for (const TPoint& p : head.outline) Widen(r, p);
    for (const TPoint& p : head.cross) Widen(r, p);
    out.push_back(box(r.Left, r.Top, r.Right, r.Bottom));
  }
}

}  // namespace TUML
