/*
 * Draws and edits a connection line that is one straight segment between StartPoint and EndPoint.
 * The class adds no fields to its base, so positions, centre and angles are worked out from those
 * two points when asked for. CnnPnt turns a position from 0 to 10000 into coordinates and
 * HitTestCnnPnt goes the other way. Changes to the ends pass through inherited helpers that
 * attach, follow, rename or drop them.
 */
#include "drawing/DrawCnctLineImplShortest.h"

#include <stdexcept>

#include "base/geometry/ZelGeometry.h"
#include "drawing/DrawUMLBase.h"
#include "drawing/RoutePath.h"

namespace TUML {

CDrawCnctLineImplShortest::~CDrawCnctLineImplShortest() = default;

void CDrawCnctLineImplShortest::Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) {
  SetLineWidth(selected_ ? 2 : 1);
  CDrawArrowLine::Draw(canvas, origin, area);
  SetLineWidth(1);
}

TPoint CDrawCnctLineImplShortest::CnnPnt(int index) const {
  // For a segment from (0,0) to (4000,1000), index 2500 gives f = 0.25 and the point (1000,250).
  // The casts cut fractions toward zero.
  const double f = index * 0.0001;
  const TPoint& s = StartPoint();
  const TPoint& e = EndPoint();
  return TPoint(static_cast<int>(s.x + (e.x - s.x) * f), static_cast<int>(s.y + (e.y - s.y) * f));
}

int CDrawCnctLineImplShortest::HitTestCnnPnt(int x, int y, int) const {
  const TPoint& s = StartPoint();
  const TPoint& e = EndPoint();
  if (!NearSegment(x, y)) return -1;
  const double length = zel::Distance(s.x, s.y, e.x, e.y);
  // Both ends coincide, so there is no length to divide by below.
  if (length == 0) return 0;
  // Measured from the start point: on a segment from (0,0) to (4000,0), the point (1000,0) gives
  // 1000 * 10000 / 4000 = 2500.
  const double d = zel::Distance(s.x, s.y, x, y);
  if (d >= length) return 10000;
  return static_cast<int>(d * 10000 / length);
}

TPoint CDrawCnctLineImplShortest::ResizePnt(int index) const {
  if (index == 0) return StartPoint();
  if (index == 1) return EndPoint();
  throw std::out_of_range("CDrawCnctLineImplShortest::ResizePnt");
}

void CDrawCnctLineImplShortest::DoResizeEx(int index, CDrawObject* target, CDrawCnctInfo& end, int) {
  // Tested before the index, so a call without a target returns quietly even with an index that
  // would otherwise throw.
  if (!target) return;
  if (index != 0 && index != 1) throw std::out_of_range("CDrawCnctLineImplShortest::DoResizeEx");
  ReattachToCnnPnt(index, target, end, "CDrawCnctLineImplShortest::DoResizeEx");
}

void CDrawCnctLineImplShortest::OnChangedID(CDrawColleague* source, const AnsiString& oldID, const AnsiString& newID,
                                            void* data) {
  CDrawUMLBase::OnChangedID(source, oldID, newID, data);
  RenameEnds(oldID, newID, "CDrawCnctLineImplShortest::OnChangedID");
}

void CDrawCnctLineImplShortest::OnChanged(CDrawColleague* source, bool deleted, void*) {
  if (DropEndsOfDeleted(source, deleted)) return;
  // FollowEnds needs the array, but a single segment has no inner points to shift by it.
  TPoint delta[2];
  if (FollowEnds(delta)) TellLineChanged();
}

void CDrawCnctLineImplShortest::ChangeCnctPnt(int pntID, const CDrawCnctInfo& end) {
  AttachEnd(pntID, AsCnctPointEntry(end, "CDrawCnctLineImplShortest::ChangeCnctPnt"));
}

TPoint CDrawCnctLineImplShortest::CnctPoint(int end) const { return EndOfRoute(end, "CDrawCnctLineImplShortest"); }

TPoint CDrawCnctLineImplShortest::CenterPoint() const {
  return TPoint((StartPoint().x + EndPoint().x) / 2, (StartPoint().y + EndPoint().y) / 2);
}

double CDrawCnctLineImplShortest::CnctAngle(int which) const {
  const CRoutePath path({StartPoint(), EndPoint()}, "CDrawCnctLineImplShortest");
  return RouteAngle(which, path, path, "CDrawCnctLineImplShortest");
}

}  // namespace TUML
