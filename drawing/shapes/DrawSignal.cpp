/*
 * Builds a signal's outline from the box's current position and size, and uses that same polygon
 * for drawing and for hit testing. Nothing of the outline is stored, so it needs no update after a
 * move or resize.
 */
#include "drawing/shapes/DrawSignal.h"

#include "drawing/DrawPolygon.h"
#include "drawing/DrawingObjectsCommon.h"

namespace TUML {

CDrawSignal::CDrawSignal(const TKindInfo& kind, bool pointed)
    : CDrawNamedBox(kind, DrawingObjectsCommon::PROP_SignalName), pointed_(pointed) {}

CDrawSignal::~CDrawSignal() = default;

void CDrawSignal::MakePolygon(CDrawPolygon& polygon) const {
  const int l = Left(), t = Top(), r = Left() + Width(), b = Top() + Height();
  const int inner = r - NotchDepth;
  // The right-hand corners and the middle of the right side.
  const int corner = pointed_ ? inner : r;
  // For a box at 0, 0 of 10000 x 6000, the right side runs (8400, 0), (10000, 3000), (8400, 6000)
  // when pointed, and (10000, 0), (8400, 3000), (10000, 6000) when notched.
  const int middle = pointed_ ? r : inner;
  const TPoint points[] = {TPoint(l, t), TPoint(corner, t), TPoint(middle, t + Height() / 2), TPoint(corner, b),
                           TPoint(l, b)};
  polygon.SetPoints(points, 5);
}

void CDrawSignal::Draw(TCanvas* canvas, const TPoint& origin, const TRect& area) {
  CDrawPolygon outline;
  MakePolygon(outline);
  // The same box clears the point and the notch alike.
  DrawWithName(outline, canvas, origin, area, Left() + TextInset, Top() + TextInset,
               Width() - NotchDepth - 2 * TextInset, Height() - 2 * TextInset);
}

bool CDrawSignal::HitTest(int x, int y) {
  CDrawPolygon outline;
  MakePolygon(outline);
  return outline.HitTest(x, y);
}

TPoint CDrawSignal::CnnPnt(int index) const {
  CheckCnnPnt(index);
  return ResizePnt_Rect(index);
}

}  // namespace TUML
