/*
 * Keeps a line's route as one list of points, with the end anchors first and last and the middle
 * points between them, and draws, hit tests and measures it. The stored route runs from anchor to
 * anchor, while the drawn route, worked out anew at each request, stops at the borders of figures
 * whose ends are attached by position. Changes to the points or arrows finish by recomputing the
 * bounds. When a figure changes, the ends follow it first, the middle points are carried after
 * them, and only then is the change announced.
 */
#include "drawing/DrawCnctLineImplAbout.h"

#include <stdexcept>

#include "base/geometry/ZelGeometry.h"
#include "base/log/LogEntry.h"
#include "drawing/DrawUMLBase.h"
#include "drawing/RoutePath.h"
#include "ui/canvas/InclusiveRect.h"

namespace TUML {

namespace {

constexpr char kAboutClassName[] = "CDrawCnctLineImplAbout";

// Ids above 1 stand for the end.
int EndId(int id) { return id > 1 ? 1 : id; }

// Where an entry puts the end on its figure.
TPoint Anchor(const CDrawObject& figure, const CDrawCnctInfo& entry) {
  // An entry names either a connection point, which the figure places, or a position counted from
  // the figure's top left corner: position (10, 5) on a figure at (100, 200) gives (110, 205).
  if (!entry.IsPosition()) return figure.CnnPnt(entry.CnctPnt());
  const TPoint p = entry.Position();
  return TPoint(figure.Left() + p.x, figure.Top() + p.y);
}

}  // namespace

// The list starts with two points and no method here removes the first or last, so front(), back()
// and the neighbours read in VisibleTermPos exist at any time.
CDrawCnctLineImplAbout::CDrawCnctLineImplAbout() : points_(2, TPoint(Unset, Unset)) {
  SetStartPoint(Unset, Unset);
  SetEndPoint(Unset, Unset);
}

CDrawCnctLineImplAbout::~CDrawCnctLineImplAbout() = default;

CRoutePath CDrawCnctLineImplAbout::Stored() const { return CRoutePath(points_, kAboutClassName); }

// Both ends are worked out from points_ and not from the copy being changed, so replacing the
// first point cannot influence where the last one is cut.
CRoutePath CDrawCnctLineImplAbout::Drawn() const {
  std::vector<TPoint> drawn = points_;
  drawn.front() = VisibleTermPos(0);
  drawn.back() = VisibleTermPos(1);
  return CRoutePath(std::move(drawn), kAboutClassName);
}

// Points and the rectangle.

void CDrawCnctLineImplAbout::SetStartPoint(int x, int y) {
  // The start is held twice, in the arrow line's base and in points_. Both must be written
  // together, or the handles and the route would disagree.
  CDrawArrowLine::SetStartPoint(x, y);
  points_.front() = TPoint(x, y);
  UpdateLineRect();
}

void CDrawCnctLineImplAbout::SetEndPoint(int x, int y) {
  CDrawArrowLine::SetEndPoint(x, y);
  points_.back() = TPoint(x, y);
  UpdateLineRect();
}

void CDrawCnctLineImplAbout::SetStartArrowType(std::uint8_t type) {
  CDrawArrowLine::SetStartArrowType(type);
  UpdateLineRect();
}

void CDrawCnctLineImplAbout::SetEndArrowType(std::uint8_t type) {
  CDrawArrowLine::SetEndArrowType(type);
  UpdateLineRect();
}

// Starts from the arrow line's own rectangle and widens it by the points after the first. It has
// to run after every change to points_, since PaintedRect relies on the result.
void CDrawCnctLineImplAbout::UpdateLineRect() {
  UpdateRect();
  TRect r = Rect();
  for (std::size_t i = 1; i < points_.size(); ++i) Widen(r, points_[i]);
  SetBounds(r);
}

// Middle points.

void CDrawCnctLineImplAbout::SetMiddlePoint(int index, const TPoint& point) {
  if (index < 0 || index >= MiddlePointCount()) {
    throw std::invalid_argument("CDrawCnctLineImplAbout::SetMiddlePoint : 引数idxが範囲外");
  }
  // Middle point 0 is points_[1], because the start takes the first place.
  points_[index + 1] = point;
  UpdateLineRect();
}

TPoint CDrawCnctLineImplAbout::MiddlePoint(int index) const {
  if (index < 0 || index >= MiddlePointCount()) {
    throw std::invalid_argument("CDrawCnctLineImplAbout::MiddlePoint 引数idxが範囲外");
  }
  return points_[index + 1];
}

void CDrawCnctLineImplAbout::InsertMiddlePoint(int index, const TPoint& point) {
  // An index equal to the count is allowed here and adds just before the end: with two middle
  // points, index 2 inserts at position 3 and the end moves to 4.
  if (index < 0 || index > MiddlePointCount()) {
    throw std::invalid_argument("CDrawCnctLineImplAbout::InsertMiddlePoint : 引数idxが範囲外");
  }
  points_.insert(points_.begin() + index + 1, point);
  UpdateLineRect();
}

// Replaces the middle points between unchanged ends. The new list is built aside and swapped in,
// so the bounds are computed once and not for each point.
void CDrawCnctLineImplAbout::SetMiddlePoints(const std::vector<TPoint>& points) {
  std::vector<TPoint> all;
  all.reserve(points.size() + 2);
  all.push_back(points_.front());
  all.insert(all.end(), points.begin(), points.end());
  all.push_back(points_.back());
  points_.swap(all);
  UpdateLineRect();
}

void CDrawCnctLineImplAbout::DeleteMiddlePoint(int index) {
  if (index < 0 || index >= MiddlePointCount()) {
    throw std::invalid_argument("CDrawCnctLineImplAbout::DeleteMiddlePoint : 引数idxが範囲外");
  }
  // The range check above keeps the two ends out of reach, so the list never falls below two
  // points.
  points_.erase(points_.begin() + index + 1);
  UpdateLineRect();
}

// Ends.

bool CDrawCnctLineImplAbout::CnctPnt(int pntID, CDrawCnctInfo* out) const {
  return CDrawCnctIF::CnctPnt(EndId(pntID), out);
}

// Finds the anchor from the figure as it is now, not from points_. With no entry or no figure the
// answer is false and point is left untouched.
bool CDrawCnctLineImplAbout::FigurePoint(int id, TPoint& point) const {
  CDrawCnctInfo entry;
  if (!CnctPnt(id, &entry)) return false;
  const CDrawObject* figure = GetObjectA(entry.ObjID());
  if (!figure) return false;
  point = Anchor(*figure, entry);
  return true;
}

bool CDrawCnctLineImplAbout::TerminalPoint(int end, TPoint* out) const {
  if (!out) throw std::invalid_argument("CDrawCnctLineImplAbout::TerminalPoint pnt == NULL");
  // An end that is not attached is an error, but an attached end whose figure cannot be found only
  // gives false below.
  if (!CnctPnt(end, nullptr)) throw std::runtime_error("存在しない接続ポイントの座標を取得しようとしました");
  return FigurePoint(end, *out);
}

TPoint CDrawCnctLineImplAbout::VisibleTermPos(int end) const {
  if (end != 0 && end != 1) throw std::invalid_argument("CDrawCnctLineImplAbout::VisibleTermPos 引数idxが不正");
  const TPoint& anchor = end == 0 ? points_.front() : points_.back();
  // A line whose figure went keeps being drawn, hit and measured from its
  // stored anchor until it is deleted or attached again.
  CDrawCnctInfo entry;
  // Only ends attached by position are cut at the border; one on a connection point is drawn from
  // its stored anchor.
  if (!CnctPnt(end, &entry) || !entry.IsPosition()) return anchor;
  const CDrawObject* figure = GetObjectA(entry.ObjID());
  if (!figure) return anchor;
  // The neighbour is the next stored point, or the other anchor when there are no middle points.
  // With a figure spanning (0, 0) to (100, 50), anchor (50, 25) and neighbour (200, 25), the drawn
  // end is (100, 25).
  const TPoint& neighbour = end == 0 ? points_[1] : points_[points_.size() - 2];
  const TRect r = figure->VisibleTermRect();
  double x = 0;
  double y = 0;
  if (!zel::RectSegmentCrossPoint(r.Left, r.Top, r.Right, r.Bottom, anchor.x, anchor.y, neighbour.x, neighbour.y, x,
                                  y)) {
    return anchor;
  }
  // The cast drops the fraction towards zero, so 12.7 becomes 12 and -12.7 becomes -12.
  return TPoint(static_cast<int>(x), static_cast<int>(y));
}

void CDrawCnctLineImplAbout::ChangeCnctPnt(int pntID, const CDrawCnctInfo& end) {
  const int id = EndId(pntID);
  CDrawCnctInfo old;
  // An end equal to the stored one is not attached again; AttachEnd runs only for a real change.
  if (CnctPnt(id, &old) && old == end) return;
  AttachEnd(id, end);
}

void CDrawCnctLineImplAbout::DoResizeEx(int index, CDrawObject* target, CDrawCnctInfo& end, int) {
  if (!target) return;
  // Handles count along the stored route: with two middle points, 0 and 3 are the ends and 1 and 2
  // the middle points.
  const int last = MiddlePointCount() + 1;
  if (index != 0 && index != last) {
    if (index > 0 && index < last) {
      zel::PutLogEntry(__FILE__, __LINE__, "CDrawCnctLineImplAbout::DoResizeEx",
                       "中間点に対して接続先を変更しようとしました");
      throw std::out_of_range("CDrawCnctLineImplAbout::DoResizeEx 中間点に対して接続先を変更しようとしました");
    }
    throw std::out_of_range("CDrawCnctLineImplAbout::DoResizeEx 引数か不正");
  }
  // The anchor is taken from the target in hand, so it needs no lookup by ID.
  ReattachEnd(index == 0 ? 0 : 1, target, end, Anchor(*target, end));
}

void CDrawCnctLineImplAbout::OnChanged(CDrawColleague* source, bool deleted, void*) {
  // Once an end has been dropped there is no figure to follow, so the points stay where they are.
  if (DropEndsOfDeleted(source, deleted)) return;
  // Asked before FollowEnds, which may give an unset end its first place. The distance from an
  // unset point is no real movement and must not shift the middle points.
  const bool endUnset = AnEndUnset();
  TPoint delta[2];
  const bool moved = FollowEnds(delta);
  if (!endUnset) CarryMiddlePoints(delta);
  // Told last, so that whoever listens finds both the ends and the middle points in place.
  if (moved) TellLineChanged();
}

void CDrawCnctLineImplAbout::OnChangedID(CDrawColleague* source, const AnsiString& oldID, const AnsiString& newID,
                                         void* data) {
  CDrawUMLBase::OnChangedID(source, oldID, newID, data);
  int id = FirstPntID();
  if (id < 0) return;
  for (;;) {
    CDrawCnctInfo entry;
    // Every id the table holds, read as it is stored.
    if (CDrawCnctIF::CnctPnt(id, &entry) && entry.ObjID() == oldID) ChangeCnctPnt(id, WithObject(entry, newID));
    const int next = NextPntID(id);
    // NextPntID answering the same id marks the end of the table; without this test the loop would
    // not stop.
    if (next == id) return;
    id = next;
  }
}

// Resize handles.

TPoint CDrawCnctLineImplAbout::ResizePnt(int index) const {
  if (index == 0) return StartPoint();
  if (index == MiddlePointCount() + 1) return EndPoint();
  // Handle 1 is middle point 0. An index beyond the handles is refused by MiddlePoint, which
  // throws.
  return MiddlePoint(index - 1);
}

CDrawObject::ObjectResizePntType CDrawCnctLineImplAbout::ResizePntType(int index) const {
  return index == 0 || index == MiddlePointCount() + 1 ? FreeEnd : Corner;
}

void CDrawCnctLineImplAbout::DoResize(int index, int x, int y, int) {
  const int last = MiddlePointCount() + 1;
  if (index > 0 && index < last) {
    SetMiddlePoint(index - 1, TPoint(x, y));
    return;
  }
  // End handles are moved through DoResizeEx, which knows the target figure. Here they are logged
  // and then refused with the same exception as an index out of range.
  if (index == 0 || index == last) {
    zel::PutLogEntry(__FILE__, __LINE__, "CDrawCnctLineImplAbout::DoResize",
                     "接続ポイントに対してリサイズ用の関数が呼ばれた");
  }
  throw std::out_of_range("CDrawCnctLineImplAbout::DoResize");
}

// Only checks the index; no selected handle is remembered.
void CDrawCnctLineImplAbout::SelectResizePnt(int index) {
  if (index < 0 || index > MiddlePointCount() + 1) {
    throw std::invalid_argument("CDrawCnctLineImplAbout::SelectResizePnt");
  }
}

// Along the drawn route.

void CDrawCnctLineImplAbout::Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) {
  const CRoutePath drawn = Drawn();
  drawn.Draw(*this, selected_, canvas, origin, area);
  const CDrawObject* owner = ParentObject();
  // The dashed pieces depend on the selection of the parent object, while the width used below
  // depends on the routing's own.
  if (!owner || !owner->selected_) return;
  // The pieces from the anchors to the figures' borders, dashed and bare.
  const TPoint hidden[2][2] = {{points_.front(), drawn.Points().front()}, {drawn.Points().back(), points_.back()}};
  for (const auto& piece : hidden) {
    // An end that was not cut has its anchor and drawn point in the same place, so there is
    // nothing to add.
    if (piece[0] == piece[1]) continue;
    CDrawArrowLine line;
    line.SetLineType(1);
    line.SetInnerColor(InnerColor());
    line.SetOuterColor(OuterColor());
    line.SetLineWidth(selected_ ? 2 : 1);
    line.SetStartPoint(piece[0].x, piece[0].y);
    line.SetEndPoint(piece[1].x, piece[1].y);
    line.Draw(canvas, origin, area);
  }
}

// The stored route is listed as well because the dashed pieces run on from the drawn ends to the
// anchors.
void CDrawCnctLineImplAbout::PaintedRoutes(std::vector<CRoutePath>& out) const {
  out.push_back(Drawn());
  out.push_back(Stored());
}

// Rect() covers the stored points; the union adds what the drawn segments take up.
TRect CDrawCnctLineImplAbout::PaintedRect() const { return UnionRect(Rect(), Drawn().SegmentsRect(*this)); }

TRect CDrawCnctLineImplAbout::FitRect(int zoom, bool figureOnly) const {
  return RouteFitRect(Drawn(), zoom, figureOnly);
}

// Tests the drawn route only, so the hidden pieces between border and anchor do not answer.
bool CDrawCnctLineImplAbout::HitTest(int x, int y) { return Drawn().FindSegment(x, y) >= 0; }

bool CDrawCnctLineImplAbout::FindLine(const TPoint& pt, TPoint* segStart, TPoint* segEnd, int* segIndex) {
  const CRoutePath drawn = Drawn();
  const int i = drawn.FindSegment(pt.x, pt.y);
  if (i < 0) return false;
  if (segStart) *segStart = drawn.Points()[i];
  if (segEnd) *segEnd = drawn.Points()[i + 1];
  // Segment i joins points i and i + 1, so i is also the index with which InsertMiddlePoint would
  // put a new point on that segment.
  if (segIndex) *segIndex = i;
  return true;
}

TPoint CDrawCnctLineImplAbout::CnnPnt(int index) const { return Drawn().CnnPnt(index); }

int CDrawCnctLineImplAbout::HitTestCnnPnt(int x, int y, int) const { return Drawn().HitTestCnnPnt(x, y); }

// Lengths are measured along the drawn route, from the visible start. IndexAt and PointAt use the
// same route, so their results fit together while neither figures nor points change in between.
int CDrawCnctLineImplAbout::SumLinesLength(int count) const { return Drawn().SumLinesLength(count); }

int CDrawCnctLineImplAbout::IndexAt(int len) const { return Drawn().IndexAt(len); }

TPoint CDrawCnctLineImplAbout::PointAt(int len) const { return Drawn().PointAt(len); }

// Label anchors.

TPoint CDrawCnctLineImplAbout::CnctPoint(int end) const { return EndOfRoute(end, kAboutClassName); }

TPoint CDrawCnctLineImplAbout::CenterPoint() const { return Drawn().CenterPoint(); }

double CDrawCnctLineImplAbout::CnctAngle(int which) const {
  return RouteAngle(which, Stored(), Drawn(), kAboutClassName);
}

}  // namespace TUML
