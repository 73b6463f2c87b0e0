/*
 * Routes a line from start to end over a single break point, held in points_ in drawing order. The
 * setters write the ends both there and in the arrow line, then rebuild the rectangle; drawing,
 * hit tests and measurements work on a CRoutePath made from points_. ChangeCnctPnt centres the
 * break point again after attaching an end, while OnChanged carries it along when both figures
 * move. The unset value marks points not yet placed and has to be checked before any move is
 * computed from them.
 */
#include "drawing/DrawCnctLineImplBreak.h"

#include <stdexcept>

#include "base/geometry/ZelGeometry.h"
#include "base/log/LogEntry.h"
#include "drawing/DrawUMLBase.h"
#include "drawing/RoutePath.h"
#include "ui/canvas/InclusiveRect.h"

namespace TUML {

namespace {

const TPoint kUnset(CDrawCnctLineImplBreak::Unset, CDrawCnctLineImplBreak::Unset);

}  // namespace

// The fill comes first because each setter ends in UpdateLineRect, which reads the break point.
CDrawCnctLineImplBreak::CDrawCnctLineImplBreak() {
  points_.fill(kUnset);
  SetStartPoint(kUnset.x, kUnset.y);
  SetEndPoint(kUnset.x, kUnset.y);
  SetMiddlePoint(0, kUnset);
}

CDrawCnctLineImplBreak::~CDrawCnctLineImplBreak() = default;

// The start is held twice, by the arrow line for StartPoint and in points_[0] for Path, so both
// are written together. The rectangle comes last, as it depends on the new point.
void CDrawCnctLineImplBreak::SetStartPoint(int x, int y) {
  CDrawArrowLine::SetStartPoint(x, y);
  points_[0] = TPoint(x, y);
  UpdateLineRect();
}

void CDrawCnctLineImplBreak::SetEndPoint(int x, int y) {
  CDrawArrowLine::SetEndPoint(x, y);
  points_[2] = TPoint(x, y);
  UpdateLineRect();
}

void CDrawCnctLineImplBreak::SetStartArrowType(std::uint8_t type) {
  CDrawArrowLine::SetStartArrowType(type);
  UpdateLineRect();
}

void CDrawCnctLineImplBreak::SetEndArrowType(std::uint8_t type) {
  CDrawArrowLine::SetEndArrowType(type);
  UpdateLineRect();
}

void CDrawCnctLineImplBreak::SetMiddlePoint(int index, const TPoint& point) {
  if (index != 0) throw std::invalid_argument("CDrawCnctLineImplBreak::SetMiddlePoint idx!=0");
  points_[1] = point;
  UpdateLineRect();
}

TPoint CDrawCnctLineImplBreak::MiddlePoint(int index) const {
  if (index != 0) throw std::invalid_argument("CDrawCnctLineImplBreak::SetMiddlePoint idx!=0");
  return points_[1];
}

// Starts again from the arrow line's own rectangle instead of widening the present one, so that
// the bounds can shrink when the break point moves back inward.
void CDrawCnctLineImplBreak::UpdateLineRect() {
  UpdateRect();
  TRect r = Rect();
  Widen(r, points_[1]);
  SetBounds(r);
}

// The casts drop the fraction: ends (0, 0) and (5, 3) have the midpoint (2.5, 1.5) and give the
// break point (2, 1). Two unset ends give an unset break point again.
void CDrawCnctLineImplBreak::InitMiddlePoint(const TPoint& start, const TPoint& end) {
  double x = 0;
  double y = 0;
  zel::MiddlePoint(start.x, start.y, end.x, end.y, x, y);
  SetStartPoint(start.x, start.y);
  SetMiddlePoint(0, TPoint(static_cast<int>(x), static_cast<int>(y)));
  SetEndPoint(end.x, end.y);
}

// Built anew on every call, so no cached path has to be refreshed when a point changes.
CRoutePath CDrawCnctLineImplBreak::Path() const {
  return CRoutePath({points_.begin(), points_.end()}, "CDrawCnctLineImplBreak");
}

int CDrawCnctLineImplBreak::SumLinesLength(int count) const { return Path().SumLinesLength(count); }

int CDrawCnctLineImplBreak::IndexAt(int len) const { return Path().IndexAt(len); }

TPoint CDrawCnctLineImplBreak::PointAt(int len) const { return Path().PointAt(len); }

void CDrawCnctLineImplBreak::Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) {
  Path().Draw(*this, selected_, canvas, origin, area);
}

void CDrawCnctLineImplBreak::PaintedRoutes(std::vector<CRoutePath>& out) const { out.push_back(Path()); }

TRect CDrawCnctLineImplBreak::PaintedRect() const { return UnionRect(Rect(), Path().SegmentsRect(*this)); }

TRect CDrawCnctLineImplBreak::FitRect(int zoom, bool figureOnly) const {
  return RouteFitRect(Path(), zoom, figureOnly);
}

bool CDrawCnctLineImplBreak::HitTest(int x, int y) { return Path().FindSegment(x, y) >= 0; }

TPoint CDrawCnctLineImplBreak::CnnPnt(int index) const { return Path().CnnPnt(index); }

int CDrawCnctLineImplBreak::HitTestCnnPnt(int x, int y, int) const { return Path().HitTestCnnPnt(x, y); }

// Handle order is not route order: handle 1 is the end, points_[2], and handle 2 the break point,
// points_[1].
TPoint CDrawCnctLineImplBreak::ResizePnt(int index) const {
  if (index == 0) return StartPoint();
  if (index == 1) return EndPoint();
  if (index == 2) return MiddlePoint(0);
  throw std::out_of_range("CDrawCnctLineImplBreak::ResizePnt");
}

// An end needs a target figure and moves only through DoResizeEx; indexes 0 and 1 are logged here
// and then throw like an unknown index.
void CDrawCnctLineImplBreak::DoResize(int index, int x, int y, int) {
  if (index == 2) {
    SetMiddlePoint(0, TPoint(x, y));
    return;
  }
  if (index == 0 || index == 1) {
    zel::PutLogEntry(__FILE__, __LINE__, "CDrawCnctLineImplBreak::DoResize",
                     "接続ポイントに対してリサイズ用の関数が呼ばれた");
  }
  throw std::out_of_range("CDrawCnctLineImplBreak::DoResize");
}

// A null target returns before the index is looked at, so even a wrong index passes silently then.
void CDrawCnctLineImplBreak::DoResizeEx(int index, CDrawObject* target, CDrawCnctInfo& end, int) {
  if (!target) return;
  if (index != 0 && index != 1) {
    if (index == 2) {
      zel::PutLogEntry(__FILE__, __LINE__, "CDrawCnctLineImplBreak::DoResizeEx",
                       "リサイズポイントに対してコネクタ用の関数が呼ばれた");
    }
    throw std::out_of_range("CDrawCnctLineImplBreak::DoResizeEx");
  }
  ReattachToCnnPnt(index, target, end, "CDrawCnctLineImplBreak::DoResizeEx");
}

void CDrawCnctLineImplBreak::OnChangedID(CDrawColleague* source, const AnsiString& oldID, const AnsiString& newID,
                                         void* data) {
  CDrawUMLBase::OnChangedID(source, oldID, newID, data);
  // A renamed end object has not moved: the break point stays, so that
  // naming the object back gives the line back as it was.
  const TPoint breakPoint = MiddlePoint(0);
  // Reaches ChangeCnctPnt, which centres the break point again when the renamed figure is on the
  // screen; hence the copy taken above.
  RenameEnds(oldID, newID, "CDrawCnctLineImplBreak::OnChangedID");
  // A break point that was unset is not put back, which would wipe out a midpoint just computed.
  if (!(breakPoint == kUnset)) SetMiddlePoint(0, breakPoint);
}

// Attaching an end to the entry it already has returns early and leaves a dragged break point
// alone. If the figure is not on the screen, the entry is kept and the break point waits.
void CDrawCnctLineImplBreak::ChangeCnctPnt(int pntID, const CDrawCnctInfo& end) {
  const CDrawCnctInfo entry = AsCnctPointEntry(end, "CDrawCnctLineImplBreak::ChangeCnctPnt");
  CDrawCnctInfo old;
  if (CnctPnt(pntID, &old) && old == entry) return;
  if (AttachEnd(pntID, entry)) InitMiddlePoint(StartPoint(), EndPoint());
}

void CDrawCnctLineImplBreak::OnChanged(CDrawColleague* source, bool deleted, void*) {
  if (DropEndsOfDeleted(source, deleted)) return;
  // Asked before FollowEnds, which may place an unset end. Such an end going from -16777216 to 100
  // counts as a move of 16777316, and half of that would throw the break point far off.
  const bool endUnset = AnEndUnset();
  TPoint delta[2];
  const bool moved = FollowEnds(delta);
  if (MiddlePoint(0) == kUnset) {
    InitMiddlePoint(StartPoint(), EndPoint());
  } else if (!endUnset) {
    CarryMiddlePoints(delta);
  }
  // Sent last, when the ends and the break point are settled, and only if an end moved.
  if (moved) TellLineChanged();
}

TPoint CDrawCnctLineImplBreak::CnctPoint(int end) const { return EndOfRoute(end, "CDrawCnctLineImplBreak"); }

TPoint CDrawCnctLineImplBreak::CenterPoint() const { return Path().CenterPoint(); }

// Nothing is clipped at the figures here, so one path serves as both the stored and the drawn
// route.
double CDrawCnctLineImplBreak::CnctAngle(int which) const {
  const CRoutePath path = Path();
  return RouteAngle(which, path, path, "CDrawCnctLineImplBreak");
}

}  // namespace TUML
