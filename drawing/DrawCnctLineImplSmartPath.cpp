// The Smart route's drawing, hit tests, lengths, connection points along it
// and label anchors: all read the points the route search left.
#include "drawing/DrawCnctLineImplSmart.h"
#include "drawing/RoutePath.h"

namespace TUML {

namespace {

constexpr char kSmartClassName[] = "CDrawCnctLineImplSmart";

}  // namespace

// Built from points_ on each call, so there is no second copy of the route to refresh after
// MakeLines.
CRoutePath CDrawCnctLineImplSmart::Path() const {
  return CRoutePath({points_.begin(), points_.end()}, kSmartClassName, CRoutePath::AlongAxis);
}

void CDrawCnctLineImplSmart::Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) {
  Path().Draw(*this, selected_, canvas, origin, area);
}

void CDrawCnctLineImplSmart::PaintedRoutes(std::vector<CRoutePath>& out) const { out.push_back(Path()); }

TRect CDrawCnctLineImplSmart::FitRect(int zoom, bool figureOnly) const {
  return RouteFitRect(Path(), zoom, figureOnly);
}

// FindSegment answers with a segment index, so 0 is a hit on the first segment and a negative
// value a miss.
bool CDrawCnctLineImplSmart::HitTest(int x, int y) { return Path().FindSegment(x, y) >= 0; }

TPoint CDrawCnctLineImplSmart::CnnPnt(int index) const { return Path().CnnPnt(index); }

int CDrawCnctLineImplSmart::HitTestCnnPnt(int x, int y, int) const { return Path().HitTestCnnPnt(x, y); }

int CDrawCnctLineImplSmart::SumLinesLength(int count) const { return Path().SumLinesLength(count); }

int CDrawCnctLineImplSmart::IndexAt(int length) const { return Path().IndexAt(length); }

TPoint CDrawCnctLineImplSmart::PointAt(int length) const { return Path().PointAt(length); }

TPoint CDrawCnctLineImplSmart::CnctPoint(int end) const { return EndOfRoute(end, kSmartClassName); }

TPoint CDrawCnctLineImplSmart::CenterPoint() const {
  const CRoutePath path = Path();
  // Half the route's length, then the segment holding it. For points (0,0), (100,0), (100,300) the
  // total is 400 and half is 200; b is 1, 100 units lie before it, rest is 100, and the centre is
  // (100,100).
  const int half = path.SumLinesLength(path.SegmentCount()) / 2;
  const int b = path.IndexAt(half);
  const int rest = half - path.SumLinesLength(b);
  // b has to name a segment, not the last point, because the point after it is read too.
  const TPoint& p = points_[b];
  const TPoint& q = points_[b + 1];
  // Along the segment's own axis.
  if (p.x == q.x) return TPoint(p.x, q.y < p.y ? p.y - rest : p.y + rest);
  return TPoint(q.x < p.x ? p.x - rest : p.x + rest, p.y);
}

double CDrawCnctLineImplSmart::CnctAngle(int which) const {
  // Both path arguments get the same route, as this class keeps a single list of points.
  const CRoutePath path = Path();
  return RouteAngle(which, path, path, kSmartClassName);
}

}  // namespace TUML
