#include "drawing/DrawCnctLineImplBreak.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "base/geometry/ZelGeometry.h"
#include "base/log/LogEntry.h"
#include "drawing/DrawUMLBase.h"
#include "ui/canvas/InclusiveRect.h"

namespace TUML {

namespace {

const TPoint kUnset(CDrawCnctLineImplBreak::Unset, CDrawCnctLineImplBreak::Unset);

int SegmentLength(const TPoint& a, const TPoint& b) { return static_cast<int>(zel::Distance(a.x, a.y, b.x, b.y)); }

}  // namespace

CDrawCnctLineImplBreak::CDrawCnctLineImplBreak() {
  points_.fill(kUnset);
  SetStartPoint(kUnset.x, kUnset.y);
  SetEndPoint(kUnset.x, kUnset.y);
  SetMiddlePoint(0, kUnset);
}

CDrawCnctLineImplBreak::~CDrawCnctLineImplBreak() = default;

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

void CDrawCnctLineImplBreak::UpdateLineRect() {
  UpdateRect();
  const TPoint& b = points_[1];
  const int left = std::min(Left(), b.x);
  const int top = std::min(Top(), b.y);
  const int right = std::max(Left() + Width() - 1, b.x);
  const int bottom = std::max(Top() + Height() - 1, b.y);
  CDrawObject::SetLeft(left);
  CDrawObject::SetTop(top);
  CDrawRectObjectIF::SetWidth(std::abs(right - left) + 1);
  CDrawRectObjectIF::SetHeight(std::abs(bottom - top) + 1);
}

void CDrawCnctLineImplBreak::InitMiddlePoint(const TPoint& start, const TPoint& end) {
  double x = 0;
  double y = 0;
  zel::MiddlePoint(start.x, start.y, end.x, end.y, x, y);
  SetStartPoint(start.x, start.y);
  SetMiddlePoint(0, TPoint(static_cast<int>(x), static_cast<int>(y)));
  SetEndPoint(end.x, end.y);
}

int CDrawCnctLineImplBreak::SumLinesLength(int count) const {
  if (count < 0 || count > 2) throw std::invalid_argument("CDrawCnctLineImplBreak::SumLinesLength");
  int sum = 0;
  for (int i = 0; i < count; ++i) sum += SegmentLength(points_[i], points_[i + 1]);
  return sum;
}

int CDrawCnctLineImplBreak::IndexAt(int len) const {
  for (int i = 0; i < 2; ++i) {
    if (SumLinesLength(i + 1) >= len) return i;
  }
  zel::PutLogEntry(__FILE__, __LINE__, "CDrawCnctLineImplBreak::IndexAt", "##### 引数が間違っている(%d) #####", len);
  throw std::invalid_argument("CDrawCnctLineImplBreak::IndexAt");
}

TPoint CDrawCnctLineImplBreak::PointAt(int len) const {
  int rest = len;
  for (int i = 0; i < 2; ++i) {
    const TPoint& a = points_[i];
    const TPoint& b = points_[i + 1];
    const int length = SegmentLength(a, b);
    if (rest <= length) {
      const double angle = zel::LineAngle(a.x, a.y, b.x, b.y);
      return TPoint(static_cast<int>(a.x + rest * std::cos(angle)), static_cast<int>(a.y + rest * std::sin(angle)));
    }
    rest -= length;
  }
  zel::PutLogEntry(__FILE__, __LINE__, "CDrawCnctLineImplBreak::PointAt", "##### 引数が間違っている(%d) #####", len);
  throw std::invalid_argument("CDrawCnctLineImplBreak::PointAt");
}

CDrawArrowLine CDrawCnctLineImplBreak::Segment(int i, bool withHeads) const {
  CDrawArrowLine segment;
  segment.SetStartPoint(points_[i].x, points_[i].y);
  segment.SetEndPoint(points_[i + 1].x, points_[i + 1].y);
  if (withHeads && i == 0) segment.SetStartArrowType(StartArrowType());
  if (withHeads && i == 1) segment.SetEndArrowType(EndArrowType());
  return segment;
}

void CDrawCnctLineImplBreak::Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) {
  for (int i = 0; i < 2; ++i) {
    CDrawArrowLine segment = Segment(i, true);
    segment.SetLineType(LineType());
    segment.SetInnerColor(InnerColor());
    segment.SetOuterColor(OuterColor());
    segment.SetLineWidth(selected_ ? 2 : 1);
    segment.Draw(canvas, origin, area);
  }
}

TRect CDrawCnctLineImplBreak::FitRect(int zoom, bool figureOnly) const {
  TRect r = Segment(0, true).Rect();
  r = UnionRect(r, Segment(1, true).Rect());
  TRect marks;
  if (!figureOnly && GetOtherRect(marks, zoom)) r = UnionRect(r, marks);
  return r;
}

bool CDrawCnctLineImplBreak::HitTest(int x, int y) {
  return Segment(0, false).NearSegment(x, y) || Segment(1, false).NearSegment(x, y);
}

TPoint CDrawCnctLineImplBreak::CnnPnt(int index) const {
  return PointAt(static_cast<int>(SumLinesLength(2) * (index * 0.0001)));
}

int CDrawCnctLineImplBreak::HitTestCnnPnt(int x, int y, int) const {
  int sum = 0;
  for (int i = 0; i < 2; ++i) {
    if (Segment(i, false).NearSegment(x, y)) {
      const int total = SumLinesLength(2);
      const double d = sum + zel::Distance(points_[i].x, points_[i].y, x, y);
      if (total - d <= 0) return 10000;
      return d != 0 ? static_cast<int>(d * 10000 / total) : 0;
    }
    sum += SegmentLength(points_[i], points_[i + 1]);
  }
  return -1;
}

TPoint CDrawCnctLineImplBreak::ResizePnt(int index) const {
  if (index == 0) return StartPoint();
  if (index == 1) return EndPoint();
  if (index == 2) return MiddlePoint(0);
  throw std::out_of_range("CDrawCnctLineImplBreak::ResizePnt");
}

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

void CDrawCnctLineImplBreak::DoResizeEx(int index, CDrawObject* target, CDrawCnctInfo& end, int) {
  if (!target) return;
  if (index != 0 && index != 1) {
    if (index == 2) {
      zel::PutLogEntry(__FILE__, __LINE__, "CDrawCnctLineImplBreak::DoResizeEx",
                       "リサイズポイントに対してコネクタ用の関数が呼ばれた");
    }
    throw std::out_of_range("CDrawCnctLineImplBreak::DoResizeEx");
  }
  const CDrawCnctInfo entry = AsCnctPointEntry(end, "CDrawCnctLineImplBreak::DoResizeEx");
  ReattachEnd(index, target, entry, target->CnnPnt(entry.CnctPnt()));
}

void CDrawCnctLineImplBreak::OnChangedID(CDrawColleague* source, const AnsiString& oldID, const AnsiString& newID,
                                         void* data) {
  CDrawUMLBase::OnChangedID(source, oldID, newID, data);
  RenameEnds(oldID, newID, "CDrawCnctLineImplBreak::OnChangedID");
}

void CDrawCnctLineImplBreak::ChangeCnctPnt(int pntID, const CDrawCnctInfo& end) {
  const CDrawCnctInfo entry = AsCnctPointEntry(end, "CDrawCnctLineImplBreak::ChangeCnctPnt");
  CDrawCnctInfo old;
  if (CnctPnt(pntID, &old) && old == entry) return;
  SetCnctPnt(pntID, entry);
  TPoint point;
  if (!FigurePoint(pntID, point)) return;
  MoveEnd(pntID == 0 ? 0 : 1, point);
  InitMiddlePoint(StartPoint(), EndPoint());
}

void CDrawCnctLineImplBreak::OnChanged(CDrawColleague* source, bool deleted, void*) {
  if (DropEndsOfDeleted(source, deleted)) return;
  const bool endUnset = StartPoint() == kUnset || EndPoint() == kUnset;
  TPoint delta[2];
  bool moved = false;
  for (int id : {0, 1}) {
    TPoint point;
    if (!FigurePoint(id, point)) continue;
    const TPoint current = CnctPoint(id);
    delta[id] = TPoint(point.x - current.x, point.y - current.y);
    if (delta[id] == TPoint()) continue;
    MoveEnd(id, point);
    moved = true;
  }
  if (MiddlePoint(0) == kUnset) {
    InitMiddlePoint(StartPoint(), EndPoint());
  } else if (!endUnset && !(delta[0] == TPoint()) && !(delta[1] == TPoint())) {
    const TPoint b = MiddlePoint(0);
    SetMiddlePoint(0, TPoint(b.x + (delta[0].x + delta[1].x) / 2, b.y + (delta[0].y + delta[1].y) / 2));
  }
  if (moved) TellLineChanged();
}

TPoint CDrawCnctLineImplBreak::CnctPoint(int end) const {
  if (end == 0) return StartPoint();
  if (end == 1) return EndPoint();
  zel::PutLogEntry(__FILE__, __LINE__, "CDrawCnctLineImplBreak::CnctPoint", "##### 引数間違い #####");
  throw std::invalid_argument("CDrawCnctLineImplBreak::CnctPoint");
}

TPoint CDrawCnctLineImplBreak::CenterPoint() const {
  const int half = SumLinesLength(2) / 2;
  const int i = IndexAt(half);
  double x = 0;
  double y = 0;
  zel::MovePoint(points_[i].x, points_[i].y, points_[i + 1].x, points_[i + 1].y, half - SumLinesLength(i), x, y);
  return TPoint(static_cast<int>(x), static_cast<int>(y));
}

double CDrawCnctLineImplBreak::CnctAngle(int which) const {
  if (which == 0) return zel::LineAngle2(points_[0].x, points_[0].y, points_[1].x, points_[1].y);
  if (which == 1) return zel::LineAngle2(points_[2].x, points_[2].y, points_[1].x, points_[1].y);
  if (which == 2) {
    const int i = IndexAt(SumLinesLength(2) / 2);
    return zel::LineAngle2(points_[i].x, points_[i].y, points_[i + 1].x, points_[i + 1].y);
  }
  zel::PutLogEntry(__FILE__, __LINE__, "CDrawCnctLineImplBreak::CnctAngle", "##### 引数間違い #####");
  throw std::invalid_argument("CDrawCnctLineImplBreak::CnctAngle");
}

}  // namespace TUML
