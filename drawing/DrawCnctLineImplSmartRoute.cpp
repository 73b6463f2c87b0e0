// The Smart route search: out of each end's margin through its nearest
// side, then step by step toward the point in front of the end figure,
// detouring whenever a step would touch either margin.
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "base/geometry/ZelGeometry.h"
#include "base/log/LogEntry.h"
#include "drawing/DrawCnctLineImplSmart.h"
#include "drawing/RoutePath.h"
#include "ui/canvas/DrawCnctInfo.h"

namespace TUML {

namespace {

// The edges count as inside, which is why OutsidePoint steps one unit past them.
bool Contains(const TRect& r, const TPoint& p) {
  return r.Left <= p.x && p.x <= r.Right && r.Top <= p.y && p.y <= r.Bottom;
}

TRect Grown(const TRect& r, int by) { return TRect(r.Left - by, r.Top - by, r.Right + by, r.Bottom + by); }

CSmartVector Vector(const TPoint& start, const TPoint& end) {
  CSmartVector v;
  v.SetVector(start, end);
  return v;
}

bool Vertical(std::uint8_t direction) { return direction == CSmartVector::Up || direction == CSmartVector::Down; }

}  // namespace

// Moves pt along one axis and keeps the other coordinate, so the segment from pt to the result is
// axis-parallel. With rect.Right 5000 and pt (2000,700), Right gives (5001,700).
TPoint CDrawCnctLineImplSmart::OutsidePoint(const TRect& rect, std::uint8_t direction, const TPoint& pt) {
  switch (direction) {
    case CSmartVector::Up: return TPoint(pt.x, rect.Top - 1);
    case CSmartVector::Right: return TPoint(rect.Right + 1, pt.y);
    case CSmartVector::Down: return TPoint(pt.x, rect.Bottom + 1);
    default: return TPoint(rect.Left - 1, pt.y);
  }
}

bool CDrawCnctLineImplSmart::IsCrossRect(const CSmartVector& segment, const TRect& rect, const TPoint& pt) {
  // A pt inside rect switches the test off. Search passes the goal or the start's exit point as
  // pt, so where the margins overlap the route may enter the margin that holds it.
  if (Contains(rect, pt)) return false;
  const TPoint& a = segment.Start();
  const TPoint& b = segment.End();
  // Compares the segment's bounding box with rect, which is exact for axis-parallel segments;
  // touching an edge counts.
  return std::min(a.x, b.x) <= rect.Right && std::max(a.x, b.x) >= rect.Left && std::min(a.y, b.y) <= rect.Bottom &&
         std::max(a.y, b.y) >= rect.Top;
}

CSmartVector CDrawCnctLineImplSmart::MakeInitLine(const TPoint& pt, const TRect& rect, const TRect& otherRect) {
  // Search checks this before calling, so its own calls do not end in the exception.
  if (!Contains(rect, pt)) {
    zel::PutLogEntry(__FILE__, __LINE__, "CDrawCnctLineImplSmart::MakeInitLine",
                     "##### 外接矩形の外に接続ポイントがあった #####");
    throw std::invalid_argument("CDrawCnctLineImplSmart::MakeInitLine");
  }
  TPoint candidate[4];
  double distance[4];
  int chosen = 0;
  // d serves both as direction and as array index. The strict comparison keeps the lowest d among
  // equal distances.
  for (std::uint8_t d = 0; d < 4; ++d) {
    candidate[d] = OutsidePoint(rect, d, pt);
    distance[d] = zel::Distance(pt.x, pt.y, candidate[d].x, candidate[d].y);
    if (distance[d] < distance[chosen]) chosen = d;
  }
  // On a tie the lower side wins only when it leads into the other margin.
  for (int d = chosen + 1; d < 4; ++d) {
    // Looks no further than the first tied side. With rect from (0,0) to (3000,3000) and pt
    // (1500,1500) all four distances are 1501: direction 0 gives way to 1 unless its candidate
    // lies in otherRect, and 2 and 3 are not considered.
    if (distance[d] != distance[chosen]) continue;
    if (!Contains(otherRect, candidate[chosen])) chosen = d;
    break;
  }
  return Vector(pt, candidate[chosen]);
}

// Proposes one step from p, the end of current, toward q, the point in front of the end figure.
// The choice depends on whether q lies ahead and on how the direction e, which points away from
// the end figure, relates to the current direction d. Margins are not looked at here; Search tests
// the result against them.
CSmartVector CDrawCnctLineImplSmart::MakeNextLine(const CSmartVector& current, const CSmartVector& target) {
  const TPoint& p = current.End();
  const std::uint8_t d = current.Direction();
  const TPoint& q = target.End();
  const std::uint8_t e = target.Direction();
  const TPoint& s = target.Start();
  const bool vertical = Vertical(d);
  // Already level with q, so one segment gets there, even if it runs back against d; Search deals
  // with that case.
  if (p.x == q.x || p.y == q.y) return Vector(p, q);

  bool ahead = false;
  switch (d) {
    case CSmartVector::Up: ahead = q.y < p.y; break;
    case CSmartVector::Right: ahead = q.x > p.x; break;
    case CSmartVector::Down: ahead = q.y > p.y; break;
    default: ahead = q.x < p.x; break;
  }
  // Heading right from p (0,0) to q (300,200), straight is (300,0) and turn is (0,200). Either
  // leaves p level with q, so the following step can go directly.
  const TPoint straight = vertical ? TPoint(p.x, q.y) : TPoint(q.x, p.y);
  const TPoint turn = vertical ? TPoint(q.x, p.y) : TPoint(p.x, q.y);
  if (e == d) return Vector(p, ahead ? straight : turn);
  if (e == CSmartVector::Turned(d, 2)) {
    if (ahead) return Vector(p, turn);
    // Facing directions with q behind: go sideways halfway, leaving room to run back between the
    // ends. Heading right at (300,0) with q (100,400), the route goes to (300,200), then
    // (100,200), then q.
    return Vector(p, vertical ? TPoint((p.x + q.x) / 2, p.y) : TPoint(p.x, (p.y + q.y) / 2));
  }
  // From here on e is perpendicular to d. When p is in line with s, the end point itself, going
  // straight would land on s instead of in front of it.
  const bool onTargetLine = vertical ? p.x == s.x : p.y == s.y;
  if (onTargetLine || !ahead) return Vector(p, turn);
  // True when p lies on the side of q that e points to. Going straight and then turning then
  // brings the route into q against e, ready to run on into the figure.
  const bool faces = (e == CSmartVector::Right && p.x > q.x) || (e == CSmartVector::Left && p.x < q.x) ||
                     (e == CSmartVector::Down && p.y > q.y) || (e == CSmartVector::Up && p.y < q.y);
  return Vector(p, faces ? straight : turn);
}

bool CDrawCnctLineImplSmart::EndRect(int id, TRect& rect) const {
  CDrawCnctInfo entry;
  if (!CnctPnt(id, &entry)) return false;
  const CDrawObject* figure = GetObjectA(entry.ObjID());
  if (!figure) return false;
  // Another line stands for the rectangle of its own route.
  if (figure->Left() == UnboundedLeft()) {
    rect = figure->FitRect(100, true);
  } else {
    rect = figure->Rect();
  }
  return true;
}

void CDrawCnctLineImplSmart::MakeLines() {
  if (suspended_) {
    // ResumeMakeLines picks this up; points_ keeps the old route until then.
    routeRequested_ = true;
    return;
  }
  const TPoint unset(Unset, Unset);
  if (StartPoint() == unset || EndPoint() == unset) return;
  TRect rect[2];
  if (!EndRect(0, rect[0]) || !EndRect(1, rect[1])) {
    MakeStraight();
    return;
  }
  const TFallback fallback = Search(Grown(rect[0], Margin), Grown(rect[1], Margin));
  if (fallback == fbNone) {
    UpdateRouteRect();
    return;
  }
  // Each reason has its own bit, so a line that has logged one can still log the other once: after
  // 1 and then 2 the field holds 3 and both stay quiet.
  if ((loggedFallbacks_ & fallback) == 0) {
    loggedFallbacks_ |= fallback;
    if (fallback == fbOutsideMargin) {
      zel::PutLogEntry(__FILE__, __LINE__, "CDrawCnctLineImplSmart::MakeLines",
                       "接続ポイントがマージンの外にあるので直線で結ぶ");
    } else {
      zel::PutLogEntry(__FILE__, __LINE__, "CDrawCnctLineImplSmart::MakeLines",
                       "経路探索が%d手で終わらないので直線で結ぶ", MaxSearchSteps);
    }
  }
  MakeStraight();
}

// Grows segments from the start's exit toward goal, the outer end of b. points_ is written after
// the goal is reached, so giving up leaves the old route for MakeStraight to replace.
CDrawCnctLineImplSmart::TFallback CDrawCnctLineImplSmart::Search(const TRect& startMargin, const TRect& endMargin) {
  if (!Contains(startMargin, StartPoint()) || !Contains(endMargin, EndPoint())) return fbOutsideMargin;
  const CSmartVector a = MakeInitLine(StartPoint(), startMargin, endMargin);
  const CSmartVector b = MakeInitLine(EndPoint(), endMargin, startMargin);
  const TPoint goal = b.End();
  std::vector<CSmartVector> segments{a};
  segments.reserve(8);
  for (int step = 0; !(segments.back().End() == goal); ++step) {
    // Some geometries never reach the goal (a halfway turn of length 0
    // repeats for ever): give up for the straight line.
    if (step == MaxSearchSteps) return fbUnbounded;
    // A copy, because push_back may move the vector's storage and the last element may be
    // overwritten below.
    const CSmartVector last = segments.back();
    const CSmartVector next = MakeNextLine(last, b);
    if (!IsCrossRect(next, startMargin, goal) && !IsCrossRect(next, endMargin, a.End())) {
      segments.push_back(next);
    } else if (next.Direction() == CSmartVector::Turned(last.Direction(), 2)) {
      // Back over itself: sideways round the start margin, the shorter way.
      const CSmartVector c1 =
          Vector(last.End(), OutsidePoint(startMargin, CSmartVector::Turned(next.Direction(), 1), last.End()));
      const CSmartVector c2 =
          Vector(last.End(), OutsidePoint(startMargin, CSmartVector::Turned(next.Direction(), -1), last.End()));
      // The two candidates leave on opposite sides of the start margin; equal lengths take c1.
      segments.push_back(c2.Length() < c1.Length() ? c2 : c1);
    } else {
      // Re-aim the last segment beyond the side of the end margin it heads for.
      const CSmartVector aimed = Vector(last.Start(), OutsidePoint(endMargin, last.Direction(), last.End()));
      // The last segment already reaches past that side, so re-aiming would change nothing and the
      // search would not advance. The step is taken although it touches a margin.
      if (aimed.Length() == last.Length()) {
        segments.push_back(next);
      } else {
        // Replaces the segment instead of adding one, so the route stays joined: its start is kept
        // and just its end moves. Heading right from (0,0) to (200,0) with endMargin.Right 900, it
        // becomes (0,0) to (901,0).
        segments.back() = aimed;
      }
    }
  }
  // The end's first segment was built outward from the figure, so it is added in reverse to finish
  // at the end point.
  segments.push_back(Vector(goal, b.Start()));
  points_.clear();
  // Each segment starts where the one before it ends, so the starts and the final end give the
  // whole route: three segments make four points.
  for (const CSmartVector& segment : segments) points_.push_back(segment.Start());
  points_.push_back(segments.back().End());
  return fbNone;
}

// Still two points, so code that reads a segment from points_ finds one.
void CDrawCnctLineImplSmart::MakeStraight() { points_.assign({StartPoint(), EndPoint()}); }

void CDrawCnctLineImplSmart::UpdateRouteRect() { SetBounds(Path().SegmentsRect(*this)); }

}  // namespace TUML
