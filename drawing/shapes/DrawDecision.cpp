/*
 * Draws a diamond inscribed in the shape's rectangle and finds its hits and connection points. All
 * three start from the same four corners, computed from the current bounds on each call, so no
 * stored points have to follow a move.
 */
#include "drawing/shapes/DrawDecision.h"

#include "drawing/DrawObjectType.h"
#include "drawing/DrawPolygon.h"
#include "drawing/shapes/LentScreen.h"

namespace TUML {

namespace {

const TKindInfo kDecisionKind = {DrawObjectType::CDrawDecision, "条件分岐", IObjectView::kindDecision};

}  // namespace

CDrawDecision::CDrawDecision() : CDrawFixedShape(kDecisionKind, FixedWidth, FixedHeight) {}

CDrawDecision::~CDrawDecision() = default;

// For a shape at (0, 0) of 3200 x 2400 the corners are (1600, 0), (0, 1200), (1600, 2399) and
// (3199, 1200). CnnPnt relies on this order.
void CDrawDecision::MakePolygonPoints(TPoint (&points)[4]) const {
  const int xs[] = {Left(), Left() + Width() / 2, Left() + Width() - 1};
  const int ys[] = {Top(), Top() + Height() / 2, Top() + Height() - 1};
  points[0] = TPoint(xs[1], ys[0]);
  points[1] = TPoint(xs[0], ys[1]);
  points[2] = TPoint(xs[1], ys[2]);
  points[3] = TPoint(xs[2], ys[1]);
}

void CDrawDecision::MakePolygon(CDrawPolygon& polygon) const {
  TPoint points[4];
  MakePolygonPoints(points);
  polygon.SetPoints(points, 4);
}

void CDrawDecision::Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) {
  CDrawPolygon diamond;
  MakePolygon(diamond);
  DrawInShapeColors(diamond, *this, canvas, origin, area);
  if (selected_) DrawFocusRect(canvas, origin);
}

bool CDrawDecision::HitTest(int x, int y) {
  CDrawPolygon diamond;
  MakePolygon(diamond);
  // The polygon decides, not the surrounding rectangle.
  return diamond.HitTest(x, y);
}

TPoint CDrawDecision::CnnPnt(int index) const {
  // The index must be 0 to 7, since half of it selects from arrays of four.
  CheckCnnPnt(index);
  TPoint vertices[4];
  MakePolygonPoints(vertices);
  // Even points are the vertices; odd ones halfway to the next vertex,
  // a quarter of the size in from the box's edges.
  if (index % 2 == 0) return vertices[index / 2];
  const int dx = Width() / 4, dy = Height() / 4;
  const int left = Left() + dx, right = Left() + Width() - 1 - dx;
  const int top = Top() + dy, bottom = Top() + Height() - 1 - dy;
  // Indexed by the edge, counter-clockwise from the upper left. At (0, 0) with 3200 x 2400, index
  // 3 is edge 1, lower left: (800, 2399 - 600) = (800, 1799).
  static const bool onLeft[] = {true, true, false, false};
  static const bool onTop[] = {true, false, false, true};
  return TPoint(onLeft[index / 2] ? left : right, onTop[index / 2] ? top : bottom);
}

}  // namespace TUML
