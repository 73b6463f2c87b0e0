/*
 * Keeps the ends of a connection route attached to their figures and supplies the geometry its
 * routings share. When a figure changes, FollowEnds asks FigurePoint where each end now belongs,
 * moves it through MoveEnd and records the shift, which CarryMiddlePoints then spreads over the
 * middle points. Attaching an end writes its entry first and moves the point second, because
 * FigurePoint works from the stored entry. Relations and change notices go through the mediator of
 * the owning line's screen; without one the ends still move, but no relation is touched.
 */
#include "drawing/DrawCnctLineImplBase.h"

#include <stdexcept>
#include <string>

#include "base/log/LogEntry.h"
#include "drawing/RoutePath.h"
#include "ui/canvas/InclusiveRect.h"
#include "ui/canvas/DrawColleague.h"
#include "ui/canvas/DrawMediator.h"
#include "ui/canvas/UmlScreenModel.h"

namespace TUML {

// parent_ is left out of the initializer list and so starts null: a copy has no owning line until
// SetParentObject is called on it.
CDrawCnctLineImplBase::CDrawCnctLineImplBase(const CDrawCnctLineImplBase& other)
    : CDrawArrowLine(other), CDrawCnctIF(other), CDrawCnctLabelIF(other) {}

CDrawCnctLineImplBase::~CDrawCnctLineImplBase() = default;

void CDrawCnctLineImplBase::PaintedRoutes(std::vector<CRoutePath>& out) const {
  out.emplace_back(std::vector<TPoint>{StartPoint(), EndPoint()}, "CDrawCnctLineImplBase");
}

bool CDrawCnctLineImplBase::OnRestoreInstance(const TZelPropertyDataList*) { return false; }

bool CDrawCnctLineImplBase::OnSaveInstance(TZelPropertyDataList*) { return false; }

bool CDrawCnctLineImplBase::FindLine(const TPoint&, TPoint*, TPoint*, int*) {
  throw std::runtime_error("CDrawCnctLineImplBase::FindLine 未実装のメソッドを呼び出しました");
}

CDrawMediator* CDrawCnctLineImplBase::ScreenMediator() const {
  const CUmlScreenModel* screen = UmlScreen();
  return screen ? screen->Mediator : nullptr;
}

CDrawColleague* CDrawCnctLineImplBase::OwningLine() { return dynamic_cast<CDrawColleague*>(parent_); }

void CDrawCnctLineImplBase::MoveEnd(int id, const TPoint& point) {
  if (id == 0) {
    SetStartPoint(point.x, point.y);
  } else {
    SetEndPoint(point.x, point.y);
  }
}

// The other end decides whether the old figure's relation goes. With ends on A and B, dragging A's
// end to C clears A and relates C; with both ends on A, the relation to A stays, since the other
// end still needs it.
void CDrawCnctLineImplBase::ReattachEnd(int id, CDrawObject* target, const CDrawCnctInfo& entry,
                                        const TPoint& point) {
  // The old entry has to be read here, before SetCnctPnt overwrites it; afterwards the figure
  // being left could no longer be found.
  CDrawCnctInfo old;
  const bool hadEntry = CnctPnt(id, &old);
  CDrawMediator* mediator = ScreenMediator();
  CDrawCnctInfo other;
  if (hadEntry && mediator && CnctPnt(1 - id, &other) && !(other.ObjID() == old.ObjID())) {
    if (auto* oldFigure = dynamic_cast<CDrawColleague*>(GetObjectA(old.ObjID()))) {
      mediator->ClearRelationship(oldFigure, OwningLine());
    }
  }
  // The figure's ID, the rest from the entry.
  SetCnctPnt(id, WithObject(entry, target->ID()));
  MoveEnd(id, point);
  if (hadEntry && mediator) {
    if (auto* figure = dynamic_cast<CDrawColleague*>(target)) mediator->SetRelationship(figure, OwningLine());
  }
}

bool CDrawCnctLineImplBase::FigurePoint(int id, TPoint& point) const {
  CDrawCnctInfo entry;
  if (!CnctPnt(id, &entry)) return false;
  const CDrawObject* figure = GetObjectA(entry.ObjID());
  if (!figure) return false;
  point = figure->CnnPnt(entry.CnctPnt());
  return true;
}

void CDrawCnctLineImplBase::ReattachToCnnPnt(int id, CDrawObject* target, const CDrawCnctInfo& end,
                                             const char* function) {
  const CDrawCnctInfo entry = AsCnctPointEntry(end, function);
  ReattachEnd(id, target, entry, target->CnnPnt(entry.CnctPnt()));
}

// On false the entry is stored but the point has not moved. A later FollowEnds can place the end
// once its figure is on the screen.
bool CDrawCnctLineImplBase::AttachEnd(int id, const CDrawCnctInfo& entry) {
  SetCnctPnt(id, entry);
  TPoint point;
  if (!FigurePoint(id, point)) return false;
  MoveEnd(id, point);
  return true;
}

bool CDrawCnctLineImplBase::FollowEnds(TPoint (&delta)[2]) {
  bool moved = false;
  for (int id : {0, 1}) {
    delta[id] = TPoint();
    TPoint point;
    if (!FigurePoint(id, point)) continue;
    // Measured before MoveEnd, which replaces the current point; taken afterwards the difference
    // would be lost.
    const TPoint current = id == 0 ? StartPoint() : EndPoint();
    delta[id] = TPoint(point.x - current.x, point.y - current.y);
    if (delta[id] == TPoint()) continue;
    MoveEnd(id, point);
    moved = true;
  }
  return moved;
}

// With one end still, the middle points stay put, so stretching a line keeps its bends. Moves of
// (3, 0) and (2, -5) sum to (5, -5) and shift every middle point by (2, -2).
void CDrawCnctLineImplBase::CarryMiddlePoints(const TPoint (&delta)[2]) {
  if (delta[0] == TPoint() || delta[1] == TPoint()) return;
  const TPoint move((delta[0].x + delta[1].x) / 2, (delta[0].y + delta[1].y) / 2);
  for (int i = 0; i < MiddlePointCount(); ++i) {
    const TPoint p = MiddlePoint(i);
    SetMiddlePoint(i, TPoint(p.x + move.x, p.y + move.y));
  }
}

bool CDrawCnctLineImplBase::AnEndUnset() const {
  const TPoint unset(Unset, Unset);
  return StartPoint() == unset || EndPoint() == unset;
}

// Right and Bottom belong to the rectangle, hence the added 1: Left 10 and Right 14 give a width
// of 5.
void CDrawCnctLineImplBase::SetBounds(const TRect& r) {
  CDrawObject::SetLeft(r.Left);
  CDrawObject::SetTop(r.Top);
  CDrawRectObjectIF::SetWidth(r.Right - r.Left + 1);
  CDrawRectObjectIF::SetHeight(r.Bottom - r.Top + 1);
}

TRect CDrawCnctLineImplBase::RouteFitRect(const CRoutePath& path, int zoom, bool figureOnly) const {
  TRect r = path.SegmentsRect(*this);
  TRect marks;
  if (!figureOnly && GetOtherRect(marks, zoom)) r = UnionRect(r, marks);
  return r;
}

TPoint CDrawCnctLineImplBase::EndOfRoute(int end, const char* className) const {
  if (end == 0) return StartPoint();
  if (end == 1) return EndPoint();
  const std::string function = std::string(className) + "::CnctPoint";
  zel::PutLogEntry(__FILE__, __LINE__, function.c_str(), "##### 引数間違い #####");
  throw std::invalid_argument(function);
}

// The centre is found on the drawn route and its index is then used on the stored one, so both
// need the same number of segments. Drawn lengths of 4 and 10 halve to 7, which falls in segment
// 1, and the angle is that of stored segment 1.
double CDrawCnctLineImplBase::RouteAngle(int which, const CRoutePath& stored, const CRoutePath& drawn,
                                         const char* className) {
  if (which == 0) return stored.SegmentAngle(0, false);
  if (which == 1) return stored.SegmentAngle(stored.SegmentCount() - 1, true);
  if (which == 2) return stored.SegmentAngle(drawn.IndexAt(drawn.SumLinesLength(drawn.SegmentCount()) / 2), false);
  const std::string function = std::string(className) + "::CnctAngle";
  zel::PutLogEntry(__FILE__, __LINE__, function.c_str(), "##### 引数間違い #####");
  throw std::invalid_argument(function);
}

// Goes through the virtual ChangeCnctPnt, so a routing's own reaction to an attached end runs for
// each renamed end, twice when both ends are on the figure.
void CDrawCnctLineImplBase::RenameEnds(const AnsiString& oldID, const AnsiString& newID, const char* function) {
  for (int id : {0, 1}) {
    CDrawCnctInfo entry;
    if (!CnctPnt(id, &entry) || !(entry.ObjID() == oldID)) continue;
    ChangeCnctPnt(id, CDrawCnctInfo(newID, AsCnctPointEntry(entry, function).CnctPnt()));
  }
}

// True means the deletion is dealt with and the caller should stop, even if source is no
// CDrawObject and nothing was dropped.
bool CDrawCnctLineImplBase::DropEndsOfDeleted(CDrawColleague* source, bool deleted) {
  if (!deleted) return false;
  if (const auto* figure = dynamic_cast<const CDrawObject*>(source)) DeleteDrawObject(figure->ID());
  return true;
}

void CDrawCnctLineImplBase::TellLineChanged() {
  if (CDrawMediator* mediator = ScreenMediator()) mediator->ChangeObject(OwningLine(), nullptr);
}

CDrawCnctInfo CDrawCnctLineImplBase::AsCnctPointEntry(const CDrawCnctInfo& entry, const char* function) {
  if (!entry.IsPosition()) return entry;
  zel::PutLogEntry(__FILE__, __LINE__, function, "free-position end on %s taken as connection point 0",
                   entry.ObjID().c_str());
  return CDrawCnctInfo(entry.ObjID(), 0);
}

CDrawCnctInfo CDrawCnctLineImplBase::WithObject(const CDrawCnctInfo& entry, const AnsiString& objID) {
  return entry.IsPosition() ? CDrawCnctInfo(objID, entry.Position()) : CDrawCnctInfo(objID, entry.CnctPnt());
}

}  // namespace TUML
